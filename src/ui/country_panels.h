// The panels of a country: the small box and the wider badge with the name of a political state or of
// the agency's standing, the country card of the map and the travel dialog, and the map's legend.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

// An 80 x 12 box: kind 0 the political state value, otherwise the attitude band of value (read as a
// signed attitude), in the colours of the settings. Leaves the canvas as it found it.
void DrawTextPanel(uint8_t value, platform::TCanvas& canvas, uint16_t x, uint16_t y, uint8_t kind);
// The 170 x 12 badge with a shadow; for a political state also who imposes the sanctions or who the
// opponent is. Leaves the canvas as it found it.
void DrawStatusBadge(uint8_t country, uint8_t value, platform::TCanvas& canvas, uint16_t x, uint16_t y, uint8_t kind);
// The country card: flag and name, level with its scale, political state and the agency's standing.
// background 0 leaves out the silver ground; titleRaise 1 lifts the title line by 15 pixels.
void DrawCountryPanel(uint8_t country, uint16_t x, uint16_t y, platform::TCanvas& canvas, uint8_t background,
                      uint8_t titleRaise);
// The legend of the map's colours, where the map shown (MapView) has room for it; mode 10 the
// agency's standing, any other mode the political states.
void DrawStatusLegend(uint8_t mode, platform::TCanvas& canvas);
