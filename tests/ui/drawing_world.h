// The world the drawing and screen tests draw: the built game tables, and a temporary application folder holding
// the generator's strips, frames and the pictures of the units a test names, loaded as at start-up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "art.h"
#include "assetgen/art_folder.h"
#include "model/units.h"
#include "model/world.h"
#include "output.h"
#include "platform/picture_io.h"
#include "platform/surface.h"
#include "platform_base/color.h"
#include "platform_base/paths.h"
#include "screen_pictures.h"
#include "station_pictures.h"
#include "strips.h"
#include "ui/first_unit_of_type.h"
#include "ui/shared_pictures.h"
#include "unit_pictures.h"

class DrawingWorld {
public:
    // Builds the world, writes the shared strips and frames and the pictures of the first unit of each
    // UnitTypeCode given, and loads the shared pictures.
    explicit DrawingWorld(std::initializer_list<int> typeCodesWithPictures);
    ArtFolder folder;
};

// The colour of a pixel, for messages.
std::string ColourText(platform::TColor c);

inline DrawingWorld::DrawingWorld(std::initializer_list<int> typeCodesWithPictures) {
    BuildWorld();
    assetgen::OutputFolder out(folder.Root());
    assetgen::WriteStrips(out);
    for (const assetgen::ButtonGlyph& glyph : assetgen::ButtonGlyphs())
        out.Write(glyph.path, platform::EncodeBmp(glyph.picture));
    std::vector<assetgen::art::Picture> frames;
    for (const assetgen::art::Picture& p : assetgen::ScreenPictures()) {
        for (const char* wanted : {"QLR/SCR/TRAM.bmp", "QLR/SCR/BERZA.BMP", "QLR/SCR/LABEL/RAMme.BMP",
                                   "QLR/SCR/LABEL/labESC.BMP", "QLR/SCR/FULL/NEBO1.JPG"})
            if (p.path == wanted) frames.push_back(p);
    }
    assetgen::art::WritePictures(out, frames);
    out.Write("QLR/ROB/BLANK.bin", assetgen::EncodeUnitPicture(assetgen::DrawBlankPicture()));
    for (const int typeCode : typeCodesWithPictures) {
        const TUnitRecord& unit = UnitCatalogue[FirstUnitOfType(typeCode)];
        out.Write("QLR/ROB/" + unit.PictureFolder.str() + "/" + unit.PictureFile.str() + ".bin",
                  assetgen::EncodeUnitPicture(assetgen::DrawUnitPicture(unit)));
    }
    platform::ForgetFolderListings();
    LoadSharedBitmaps();
}

inline std::string ColourText(platform::TColor c) {
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added before a temporary string.
    return std::string("(").append(std::to_string(c.R)) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ")";
}
