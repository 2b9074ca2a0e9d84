// The agency's own panels: the day-and-clock strip, the agency panel of the lower right corner (boss,
// names, cash, cargo, speed, current country, the boss's strengths and the clock) and the strip of
// units travelling with the agency or kept at a station, with the agency's profit.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

// The day number and the clock; (0, 1) is the strip's place inside the agency panel, (715, 490).
// drawFrame 0 redraws only the numbers over the frame drawn before.
void DrawStatusStrip(uint16_t x, uint16_t y, uint8_t drawFrame, platform::TCanvas& canvas);
// The agency panel; every screen places it at (600, 415).
void DrawTransportPanel(platform::TCanvas& canvas, uint16_t x, uint16_t y);
// The units travelling with the agency (country 0, at most 20) or kept at its station in a country (at
// most 15), and the agency's profit line.
void DrawEscortStrip(platform::TCanvas& canvas, uint16_t x, uint16_t y, uint8_t country);
// The length of the free-cargo bar, 0..120 pixels: the share of the cargo room still free.
int FreeCargoBarLength(int32_t freeCargo, int32_t totalCargo);
