// The small drawing steps every panel and card is made of: fonts scaled by the game's font scale,
// filled rectangles in one colour, transparent and shadowed text, in the colours of the settings.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform_base/color.h"

// A font of the panels: the family, size n drawn as FontScale x n to the nearest whole number.
void SetPanelFont(platform::TCanvas& canvas, std::string_view name, int size, platform::TFontStyles style,
                  platform::TColor colour);
// Pen (1 pixel) and solid brush in the colour: the rectangle covers left .. right - 1, top .. bottom - 1.
void FilledRectangle(platform::TCanvas& canvas, const platform::TRect& r, platform::TColor colour);
// The brush only, without an outline; the pen stays as it is.
void FillArea(platform::TCanvas& canvas, const platform::TRect& r, platform::TColor colour);
// Text on a transparent background, in the canvas's font.
void PlainText(platform::TCanvas& canvas, int x, int y, std::string_view text);
// Text first in the shadow colour at (x + dx, y + dy), then in the colour at (x, y).
void ShadowedText(platform::TCanvas& canvas, int x, int y, std::string_view text, platform::TColor colour,
                  platform::TColor shadow, int dx = 1, int dy = 1);
// Where text centred in a width starts: left + (width - text width) / 2, truncating toward zero.
int CentredTextLeft(const platform::TCanvas& canvas, int left, int width, std::string_view text);
