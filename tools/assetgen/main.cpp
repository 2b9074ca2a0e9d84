// Writes the game's data folder: the map pictures, sounds, help pages and the folders the game expects.
// Usage: assetgen <application folder>
#include <cstdio>
#include <exception>
#include <string>

#include "help_pages.h"
#include "maps.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "platform/picture_io.h"
#include "shell/map_layout.h"
#include "output.h"
#include "point_layout.h"
#include "sounds.h"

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
        InitCountries();
        InitRegionLinks();
        SetDefaultColours();
        assetgen::OutputFolder out(argv[1]);
        for (const uint8_t view : {1, 2, 3, 4, 5, 6, 10}) {
            const assetgen::MapPlan plan = assetgen::PlanMap(view);
            const platform::Surface picture = assetgen::PaintMap(plan, assetgen::BuildOwners(plan));
            out.Write("QLR/SCR/K" + std::to_string(view) + ".BMP", platform::EncodeBmp(picture));
        }
        for (const auto& sound : assetgen::MakeSounds()) out.Write("EFF/" + sound.name, sound.wav);
        out.Write("help/help.htm", assetgen::HelpPage());
        out.Write("help/submit.htm", assetgen::SubmitPage());
        out.MakeFolder("SAVE");
        std::printf("data folder %s: %d files written, %d unchanged\n", argv[1], out.Written(), out.Unchanged());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
