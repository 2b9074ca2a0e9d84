/*
 * Prepares the game for the trade screen tests and compares the screen's grids with the lists
 * behind them. Tests adjust the lists after SetUp, then queue the opening with OpenTradeScreen.
 * The lists start at element 1 and keep their length in element 0, so list row n matches grid row
 * n below the heading.
 */
#include "trade_screen_fixture.h"

#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/trade/trade.h"
#include "trade/unit_lists.h"

void TradeScreenTest::SetUp() {
    GameTest::SetUp();
    SetupMission(1);
    AddAgencyUnit(1, BossSlotMode, 0);
    GameState.PlayerName = "John Smith";
    GameState.AgencyName = "Blue Eagle Inc.";
    GameState.MissionType = MissionMakeProfit;
    GameState.TimeLimit = 1000;
    GameState.MissionResult = 0;
}

TradeGridRow GridRow(const platform::TDataGrid& grid, int row) {
    TradeGridRow cells;
    for (int col = 0; col < TradeGridColumns; ++col) cells[size_t(col)] = grid.Cell(col, row);
    return cells;
}

void ExpectGridsShowTheLists(const char* when) {
    const uint16_t rows = ListCount(MarketView);
    // The grid keeps a heading and at least one row: an empty list gives 2 rows, three entries
    // give 4.
    ASSERT_EQ(F_BUY->DG2.RowCount(), std::max(2, rows + 1)) << when;
    for (uint16_t row = 1; row <= rows; ++row)
        ASSERT_EQ(GridRow(F_BUY->DG2, row), MarketRowCells(MarketView[row], false)) << when << ": market row " << row;
    if (rows == 0) {
        ASSERT_EQ(GridRow(F_BUY->DG2, 1), TradeGridRow{}) << when << ": an empty view";
    }

    const uint16_t lots = ListCount(CargoLoad);
    ASSERT_EQ(F_BUY->dg1.RowCount(), std::max(2, lots + 1)) << when;
    for (uint16_t lot = 1; lot <= lots; ++lot)
        ASSERT_EQ(GridRow(F_BUY->dg1, lot), CargoRowCells(CargoLoad[lot], false)) << when << ": cargo row " << lot;
    if (lots == 0) {
        // An empty cargo may appear as a blank row or as the EMPTY CARGO row; both are accepted.
        const TradeGridRow shown = GridRow(F_BUY->dg1, 1);
        ASSERT_TRUE(shown == TradeGridRow{} || shown == EmptyCargoCells()) << when << ": an empty cargo";
    }
}

void TradeScreenTest::OpenTradeScreen() {
    script().Do([] { ShowTradeScreen(); });
}

TUnitRecord& TradeScreenTest::PutFirstInMarket(uint16_t unitId, uint8_t quantity) {
    const uint16_t count = ListCount(CountryMarket);
    // Moves entries from the last to the first so that none is overwritten before it is copied.
    // With two entries, 2 goes to 3, then 1 to 2. The list needs a free element at its end.
    for (uint16_t row = count; row >= 1; --row) CountryMarket[row + 1] = CountryMarket[row];
    CountryMarket[1] = UnitCatalogue[unitId];
    CountryMarket[1].Quantity = quantity;
    CountryMarket[0].Id = uint16_t(count + 1);
    // The reference means element 1, so after another call it names the newer unit.
    return CountryMarket[1];
}
