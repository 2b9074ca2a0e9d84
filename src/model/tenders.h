// The developer's tenders: random offers of expensive catalogue items in the strongest countries. They
// live for the whole run and change nothing else in the game.
#pragma once

#include <cstdint>

// How much dearer than its class price a unit must be to be offered: a percentage.
inline constexpr int TenderPriceMargin = 120;

// Adds a tender in the lowest free slot: a catalogue unit dearer than 1.2 x its class price at its level
// (among the first 100 in catalogue order), a country whose third force level is 5 (among the first 100),
// and a price factor of 120..180 percent. With no free slot, no such unit or no such country it writes
// nothing and answers false.
bool NewTender();
// Every tender slot emptied.
void ClearTenders();
