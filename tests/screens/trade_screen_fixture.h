// A game set up through the rules for the trade screen: mission 1's start, the agency in its first
// country with the market built, a long Make Profit goal so that no sale ends the game, and helpers
// that read the screen's grids against the lists they show.
#pragma once

#include <array>
#include <string>

#include "game_fixture.h"
#include "model/units.h"
#include "platform/grid.h"
#include "screens/trade/trade_layout.h"

// The cells of a grid row as shown.
TradeGridRow GridRow(const platform::TDataGrid& grid, int row);
// Adds a fatal failure naming the first grid row that differs from its list row.
void ExpectGridsShowTheLists(const char* when);

class TradeScreenTest : public GameTest {
protected:
    void SetUp() override;
    // Opens the trade screen as the map does; the steps queued after it run inside the screen.
    void OpenTradeScreen();
    // A market entry of the country's market, placed first, with the given class, sub-type and pieces.
    static TUnitRecord& PutFirstInMarket(uint16_t unitId, uint8_t quantity);
};
