// The detail panel of the trade screen at (603, 70): the unit's picture, its type and name on the
// colours of its kind, its level stars, the price of the selected market row, its five strengths
// with their bars, and a cargo plane's speed.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

// Unit id 0 draws the panel blank (an empty market view).
void DrawItemDetails(platform::TCanvas& canvas, uint16_t unitId, int32_t price);
