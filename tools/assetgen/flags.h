// The country flags: simplified national flags at 20 x 13, drawn from a table of colours and patterns,
// and the flag strip the game cuts into its flag image list.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace assetgen {

constexpr int FlagWidth = 20;
constexpr int FlagHeight = 13;
constexpr int FlagColumns = 7;
constexpr int FlagRows = 17;
// Flag numbers run 1..118; number 37 belongs to no country, and the strip's last cell (119) is spare.
constexpr int HighestFlagNumber = 118;

// The flag with this number (1..119); numbers without a country get the neutral placeholder.
platform::Surface DrawFlag(int flagNumber);
// The country the flag of this number was drawn for, as the country table names it ("" for none).
std::string_view FlagCountry(int flagNumber);
// Whether the number has no flag of its own and shows the placeholder.
bool IsPlaceholderFlag(int flagNumber);

// All flags in one strip: 7 x 17 cells one pixel apart, image k = flag number k + 1.
platform::Surface FlagStrip();

}  // namespace assetgen
