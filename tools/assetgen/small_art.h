// The data folder's small pictures: the strips of \QLR\IL\, the unit pictures of \QLR\ROB\, the
// station pictures and the map's button glyphs.
#pragma once

#include "output.h"

namespace assetgen {

// Builds the unit classes and the catalogue the unit pictures are named by, then writes every file.
void WriteSmallArt(OutputFolder& out);

}  // namespace assetgen
