// The primitives the panels and a few screens draw with: a filled arrow, a bar of segments with its
// shadow, the dark bottom and right edge of a borderless dialog, and the credit line of a background
// picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"
#include "platform_base/color.h"

// A triangle from (x, y) to (x, y + 2 size), its tip size pixels to the left (direction 1) or to the
// right (direction 2), pen and brush in the colour.
void DrawArrow(uint16_t x, uint16_t y, uint8_t size, uint8_t direction, platform::TCanvas& canvas,
               platform::TColor colour);
// Count segments of width x height, gap pixels apart, each over a black shadow one pixel right and down.
// Leaves the brush and the pen colour as they were.
void DrawSegmentBar(uint16_t x, uint16_t y, uint8_t width, uint8_t height, uint8_t gap, uint8_t count,
                    platform::TColor colour, platform::TCanvas& canvas);
// A black line 3 pixels wide along the bottom and the right edge of a width x height form.
void DrawFrameCorner(platform::TCanvas& canvas, uint16_t width, uint16_t height);
// The credit line of kind 1..5 (result screen, mission list, escort screen, boss choice, briefing);
// empty for any other kind.
std::string_view ImageCreditText(uint8_t kind);
// Writes the credit line in Arial 7 at (x, y) on a transparent background; the brush colour has no
// visible effect. Leaves the brush and the font colour as they were.
void DrawImageCredit(uint16_t x, uint16_t y, platform::TCanvas& canvas, platform::TColor textColour,
                     platform::TColor brushColour, uint8_t kind);
