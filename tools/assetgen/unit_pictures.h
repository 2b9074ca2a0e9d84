// The unit pictures under \QLR\ROB\: one JPEG per picture file the unit catalogue names, 50 x 50 for
// ordinary units and 100 x 100 portraits for the boss characters, plus the stand-in BLANK.bin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/units.h"
#include "output.h"
#include "platform/surface.h"

namespace assetgen {

constexpr int UnitPictureSize = 50;
constexpr int BossPictureSize = 100;

// The picture of a catalogue unit: what its sub-type is, on its class's colour, varied by its id.
platform::Surface DrawUnitPicture(const TUnitRecord& unit);
// The grey stand-in drawn where a unit has no picture.
platform::Surface DrawBlankPicture();
// A picture as the file holds it (JPEG data).
std::vector<uint8_t> EncodeUnitPicture(const platform::Surface& picture);

// Writes every picture the catalogue names (units that share a file share one picture) and BLANK.bin.
// Each picture folder is written in the spelling most of its units use; the game matches folders
// without regard to case.
// The catalogue must be built.
void WriteUnitPictures(OutputFolder& out);

}  // namespace assetgen
