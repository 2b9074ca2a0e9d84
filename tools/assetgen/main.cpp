// Writes the game's data folder: sounds, help pages and the folders the game expects.
// Usage: assetgen <application folder>
#include <cstdio>
#include <exception>

#include "help_pages.h"
#include "output.h"
#include "sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <application folder>\n", argv[0]);
        return 2;
    }
    try {
        assetgen::OutputFolder out(argv[1]);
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
