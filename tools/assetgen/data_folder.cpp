/*
 * Sets up the shared country, link and colour tables, then sends each group of generated files
 * through one OutputFolder, whose counts main reports.
 */
#include "data_folder.h"

#include <cstdint>
#include <string>

#include "help_pages.h"
#include "maps.h"
#include "model/countries.h"
#include "model/settings.h"
#include "output.h"
#include "platform/picture_io.h"
#include "screen_pictures.h"
#include "small_art.h"
#include "sounds.h"
#include "tables.h"
#include "ui/map_layout.h"

namespace assetgen {

void WriteDataFolder(OutputFolder& out) {
    InitCountries();
    InitRegionLinks();
    SetDefaultColours();
    // The view number becomes the file name, so 10 gives K10.BMP; to_string promotes the uint8_t
    // to int and prints digits, not a character.
    for (const uint8_t view : {1, 2, 3, 4, 5, 6, 10}) {
        const MapPlan plan = PlanMap(view);
        const platform::Surface picture = PaintMap(plan, BuildOwners(plan));
        out.Write("QLR/SCR/K" + std::to_string(view) + ".BMP", platform::EncodeBmp(picture));
    }
    for (const auto& sound : MakeSounds()) out.Write("EFF/" + sound.name, sound.wav);
    out.Write("help/help.htm", HelpPage());
    out.Write("help/submit.htm", SubmitPage());
    WriteScreenPictures(out);
    WriteSmallArt(out);
    WriteTables(out);
    out.MakeFolder("SAVE");
}

}  // namespace assetgen
