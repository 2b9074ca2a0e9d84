// The developer's tenders: random offers of expensive catalogue items in the strongest countries. They
// live for the whole run and change nothing else in the game.
#pragma once

#include <array>
#include <cstdint>

// Tender slots 1..10; slot 0 unused.
inline constexpr int TenderCount = 10;

struct TTender {
    uint16_t UnitId = 0;  // 0 = empty
    uint8_t Country = 0;
    uint16_t PriceFactor = 0;  // percent, 120..180
};

extern std::array<TTender, TenderCount + 1> Tenders;  // 1..10

// How much dearer than its class price a unit must be to be offered: a percentage.
inline constexpr int TenderPriceMargin = 120;

// Adds a tender in the lowest free slot: a catalogue unit dearer than 1.2 x its class price at its level
// (among the first 100 in catalogue order), a country whose third force level is 5 (among the first 100),
// and a price factor of 120..180 percent. With no free slot, no such unit or no such country it writes
// nothing and answers false.
bool NewTender();
// Every tender slot emptied.
void ClearTenders();
