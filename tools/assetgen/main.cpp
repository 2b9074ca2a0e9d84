// Writes the game's data folder: the map pictures, sounds, help pages and the folders the game expects.
// Usage: assetgen <application folder>, or assetgen --layout-points to print the region point table.
#include <cstdio>
#include <exception>
#include <string>

#include "data_folder.h"
#include "model/countries.h"
#include "output.h"
#include "point_layout.h"
#include "ui/map_layout.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--layout-points") {
        InitCountries();
        InitRegionLinks();
        std::fputs(assetgen::RegionPointTable().c_str(), stdout);
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <application folder>\n", argv[0]);
        return 2;
    }
    try {
        assetgen::OutputFolder out(argv[1]);
        assetgen::WriteDataFolder(out);
        std::printf("data folder %s: %d files written, %d unchanged\n", argv[1], out.Written(), out.Unchanged());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
