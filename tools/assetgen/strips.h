// The picture strips of \QLR\IL\ that the game cuts into its image lists: class symbols, explosion
// frames, rank marks, flags, region-link arrows and the two sizes of station icons.
#pragma once

#include <string>
#include <vector>

#include "output.h"
#include "platform/surface.h"
#include "platform_base/color.h"

namespace assetgen {

struct StripSpec {
    // Relative to the application folder: the file as the game spells it, in one spelling of the folder
    // (the game asks for both \QLR\IL\ and \QLR\il\, and matches folders without regard to case).
    const char* path;
    int cellWidth, cellHeight, columns, rows;
    bool masked;
    platform::TColor key;  // the mask colour of masked strips
};

// The seven strips, in the order the game loads them.
const std::vector<StripSpec>& StripSpecs();

// Lays equal cells out row by row, one pixel apart, on a gap colour.
platform::Surface StripOf(const std::vector<platform::Surface>& cells, int columns, platform::TColor gap);

platform::Surface SymbolStrip();  // 5 x 4 of 28 x 20: unit-class symbols on black
platform::Surface BlastStrip();   // 6 x 4 of 42 x 42, white transparent: four kinds of hit, six frames each
platform::Surface RankStrip();    // 6 x 2 of 15 x 31: 0..5 marks, blue for the player, red for the enemy
platform::Surface ArrowStrip();   // 4 of 20 x 20 on the region maps' sea: left, up, right, down
platform::Surface StationStrip(int cellSize);  // 5 station icons, magenta transparent (15 or 12 px)

// The strip of a spec, drawn.
platform::Surface DrawStrip(const StripSpec& spec);

void WriteStrips(OutputFolder& out);

}  // namespace assetgen
