// The strength panels of one unit: the 100 x 74 panel of an escort, station or catalogue unit, the
// same panel for a boss candidate, and the 100 x 47 box of the boss inside the agency panel. Each
// strength is a row: its label, its value, and bar gauges with one segment per point (tall bars for
// the current value over short marks for the maximum).
#pragma once

#include <cstdint>

#include "platform/canvas.h"

// The panel of a catalogue unit (slot 0: every current value is its maximum, experience 0) or of the
// agency unit in slot 1..239 (unit id 0: its current strengths over the catalogue's, its experience
// points). Serves units of classes 2 to 5; others get the panel with their name and no rows.
void DrawUnitStats(uint16_t x, uint16_t y, uint16_t unitId, uint16_t slot, platform::TCanvas& canvas);
// The panel of a boss candidate: army, urban, legal and convert rows of catalogue unit unitId.
void DrawPlayerPanel(uint16_t x, uint16_t y, uint16_t unitId, uint16_t slot, platform::TCanvas& canvas);
// The boss's four strengths (agency slot 0) over the catalogue maxima of unitId; while the boss's four
// current strengths are all 0 the maxima are shown as current values.
void DrawStrengthBox(uint16_t x, uint16_t y, uint16_t unitId, platform::TCanvas& canvas);
