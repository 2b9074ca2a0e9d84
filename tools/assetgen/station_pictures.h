// The station pictures of \QLR\SCR\BAZ\ (B1..B5: Cell, House, Building, Complex, Base; B20: the bank)
// and the map's action-button glyphs of \QLR\SCR\BT\.
#pragma once

#include <string>
#include <vector>

#include "output.h"
#include "platform/surface.h"

namespace assetgen {

constexpr int StationPictureWidth = 100;
constexpr int StationPictureHeight = 96;

// Type 1..5 a station, 20 the bank.
platform::Surface DrawStationPicture(int type);

struct ButtonGlyph {
    std::string path;           // relative to the application folder
    platform::Surface picture;  // its bottom-left pixel and background are the transparent magenta
};
// The establish and visit glyphs and those of the trade, stations, escort and bank-robbery buttons.
std::vector<ButtonGlyph> ButtonGlyphs();

void WriteStationPictures(OutputFolder& out);

}  // namespace assetgen
