/*
 * Exercises buying, hiring and selling against the shared game tables. A visit starts with
 * ArriveIn; purchases move pieces from a MarketView row into CargoLoad, and sales pay the lot's
 * OfferedPrice and pass the pieces to CountryMarket and, if its category shows them, to the view.
 * Rows count from 1, and the Id of row 0 holds the number of rows in use. Calls that must change
 * nothing are checked with a TradeSnapshot from before and one from after, so a test has to finish
 * its setup before the first.
 */
#include "trade/cargo_trading.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "trade/market.h"
#include "trade/prices.h"
#include "trade_fixture.h"

namespace {

constexpr uint8_t Norway = 1;

// Unique rows are left out because buying one also changes its availability in the catalogue.
bool IsGoods(const TUnitRecord& row) { return row.Unique == 0 && ButtonsForMarketRow(row).Buy; }
bool IsCargoPlane(const TUnitRecord& row) { return row.Class == 3 && row.SubType == 2; }

class CargoTradingTest : public TradeWorld {
protected:
    // Puts a lot straight into the cargo, taking its room as a purchase would.
    uint16_t LoadLot(uint16_t unitId, uint8_t quantity, int32_t paid, int32_t offered) {
        // Starts from a copy of the catalogue unit, so weight and class are filled in and the
        // catalogue itself stays as it was.
        TUnitRecord lot = UnitCatalogue[unitId];
        lot.Quantity = quantity;
        lot.Price = paid;
        lot.OfferedPrice = offered;
        // The count in row 0 is raised first and its new value is the row to fill: with two lots
        // loaded the next goes into row 3. Nothing is merged and the capacity is not checked.
        const uint16_t row = ++CargoLoad[0].Id;
        CargoLoad[row] = lot;
        // Cash is not charged, so a test that compares money must read it after loading.
        GameState.FreeCargo -= lot.Weight * quantity;
        return row;
    }
    // Sets the pieces a market row has on offer, in the view and in the market.
    void SetOnOffer(uint16_t viewRow, uint8_t quantity) {
        // The view holds copies of market rows, so both tables need the same number or they would
        // be out of step.
        MarketView[viewRow].Quantity = quantity;
        for (uint16_t r = 1; r <= CountryMarket[0].Id; ++r) {
            if (CountryMarket[r].Id == MarketView[viewRow].Id) CountryMarket[r].Quantity = quantity;
        }
    }
    // A catalogue unit of the class that the current market does not list.
    uint16_t UnlistedUnit(uint8_t unitClass) {
        for (uint16_t id = 1; id <= UnitCatalogue[0].Id; ++id) {
            const TUnitRecord& unit = UnitCatalogue[id];
            // An Id of 0 marks an empty catalogue entry.
            if (unit.Id == 0 || unit.Class != unitClass || unit.Unique != 0) continue;
            bool listed = false;
            // Looks through the whole country market rather than the view, since a unit hidden by
            // the category still has a market row that a sale would add to.
            for (uint16_t r = 1; r <= CountryMarket[0].Id; ++r) listed = listed || CountryMarket[r].Id == id;
            if (!listed) return id;
        }
        ADD_FAILURE() << "every unit of class " << int(unitClass) << " is listed";
        // ADD_FAILURE does not stop the test, so the caller gets 0, which is no unit's id, and can
        // assert on it.
        return 0;
    }

    // Plays the part of the player: it collects messages and hire dialogs and answers the latter
    // with HireAnswer. It lasts for a whole test, so loops over cases clear Messages themselves.
    FakeTradeView view_;
};

// Buy and Hire need at least one piece on offer, BuyFive needs five. Class and subtype decide the
// rest: class 3 subtype 5 with 6 pieces lights all three buttons, while subtype 2 with 9 pieces
// lights Hire alone.
TEST(ButtonsForMarketRow, FollowTheClassAndThePiecesOnOffer) {
    const struct {
        uint8_t unitClass, subType, quantity;
        bool buy, buyFive, hire;
    } cases[] = {
        {1, 1, 0, false, false, false}, {1, 1, 4, true, false, false}, {1, 1, 5, true, true, false},
        {6, 2, 9, true, true, false},   {7, 1, 1, true, false, false}, {2, 4, 5, true, true, true},
        {5, 1, 3, true, false, true},   {5, 7, 1, true, false, true},  {3, 2, 9, false, false, true},
        {3, 1, 1, false, false, true},  {3, 5, 6, true, true, true},   {4, 1, 1, false, false, true},
        {4, 1, 0, false, false, false},
    };
    for (const auto& c : cases) {
        TUnitRecord row;
        row.Class = c.unitClass;
        row.SubType = c.subType;
        row.Quantity = c.quantity;
        const TradeButtons buttons = ButtonsForMarketRow(row);
        EXPECT_EQ(buttons.Buy, c.buy) << int(c.unitClass) << "." << int(c.subType) << " x" << int(c.quantity);
        EXPECT_EQ(buttons.BuyFive, c.buyFive) << int(c.unitClass) << "." << int(c.subType) << " x" << int(c.quantity);
        EXPECT_EQ(buttons.Hire, c.hire) << int(c.unitClass) << "." << int(c.subType) << " x" << int(c.quantity);
    }
}

// Lots merge when both the unit and the price paid are the same, not on the unit alone.
TEST_F(CargoTradingTest, PiecesAtOnePriceMergeIntoOneLot) {
    ArriveIn(Norway);
    const uint16_t row = ViewRowWhere(IsGoods);
    ASSERT_NE(row, 0);
    SetOnOffer(row, 9);
    const TUnitRecord item = MarketView[row];

    const TradeChange first = BuyGoods(view_, row, 1);
    EXPECT_EQ(first.Result.Status, ActionStatus::Done);
    EXPECT_EQ(first.CargoRowChange, RowChange::Added);
    const TradeChange second = BuyGoods(view_, row, 1);
    EXPECT_EQ(second.CargoRowChange, RowChange::Changed);
    EXPECT_EQ(second.CargoRow, 1);
    ASSERT_EQ(CargoLoad[0].Id, 1);
    EXPECT_EQ(CargoLoad[1].Quantity, 2);
    EXPECT_EQ(CargoLoad[1].Price, item.Price);
    EXPECT_EQ(CargoLoad[1].OfferedPrice, item.Price);
    EXPECT_EQ(MarketView[row].Quantity, 7);
    // ArriveIn gives 50,000,000 in cash and 500,000 of room when it is called with the country
    // alone.
    EXPECT_EQ(GameState.Cash, 50'000'000 - 2 * item.Price);
    EXPECT_EQ(GameState.FreeCargo, 500'000 - 2 * item.Weight);

    // A new market at another price: the next pieces make a lot of their own.
    MarketView[row].Price += 10;
    // The price was raised in the view and nowhere else, and the new lot records it, so a purchase
    // takes its price from the view row.
    const TradeChange third = BuyGoods(view_, row, 1);
    EXPECT_EQ(third.CargoRowChange, RowChange::Added);
    EXPECT_EQ(third.CargoRow, 2);
    EXPECT_EQ(CargoLoad[2].Price, item.Price + 10);
    EXPECT_EQ(CargoLoad[1].Quantity, 2);
    EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(CargoTradingTest, BuyFiveEmptiesARowOfFiveAndLeavesItListed) {
    ArriveIn(Norway);
    const uint16_t row = ViewRowWhere(IsGoods);
    ASSERT_NE(row, 0);
    SetOnOffer(row, 5);
    const uint16_t rows = MarketView[0].Id;
    EXPECT_EQ(BuyGoods(view_, row, 5).Result.Status, ActionStatus::Done);
    EXPECT_EQ(MarketView[row].Quantity, 0);
    // The sold-out row keeps its place, so the numbers of the rows after it stay valid and a sale
    // can put pieces back into it.
    EXPECT_EQ(MarketView[0].Id, rows);
    const TradeButtons buttons = ButtonsForMarketRow(MarketView[row]);
    EXPECT_FALSE(buttons.Buy || buttons.BuyFive || buttons.Hire);
    EXPECT_EQ(CargoLoad[1].Quantity, 5);
    // Nothing more to buy: ignored without a message.
    const TradeSnapshot before = TradeSnapshot::Take();
    EXPECT_EQ(BuyGoods(view_, row, 1).Result.Status, ActionStatus::Unchanged);
    ExpectSameTables(before, TradeSnapshot::Take());
    EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(CargoTradingTest, MoneyAndRoomExactlyEnoughBuyOneShortIsRefused) {
    const struct {
        // What the purchase would leave of cash and room; a negative margin is the amount missing.
        // With both at -1 the money message wins, so money is judged before room.
        int64_t cashMargin, roomMargin;
        uint8_t count;
        std::string_view message;
    } cases[] = {
        {0, 1000, 1, ""},
        {-1, 1000, 1, NotEnoughMoneyText},
        {0, 0, 5, ""},
        {5, -1, 5, NotEnoughRoomText},
        {-1, -1, 5, NotEnoughMoneyText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "margins " << c.cashMargin << ", " << c.roomMargin << " x" << int(c.count));
        ArriveIn(Norway);
        view_.Messages.clear();
        const uint16_t row = ViewRowWhere(IsGoods);
        ASSERT_NE(row, 0);
        SetOnOffer(row, 5);
        // Multiplied in 64 bits so that price times count cannot overflow on the way; the sum
        // still has to fit the 32 bits of Cash.
        GameState.Cash = int32_t(int64_t(MarketView[row].Price) * c.count + c.cashMargin);
        GameState.FreeCargo = int32_t(int64_t(MarketView[row].Weight) * c.count + c.roomMargin);
        // Taken after cash and room are set, as those changes are part of the setup.
        const TradeSnapshot before = TradeSnapshot::Take();
        const TradeChange change = BuyGoods(view_, row, c.count);
        if (c.message.empty()) {
            EXPECT_EQ(change.Result.Status, ActionStatus::Done);
            EXPECT_EQ(GameState.Cash, c.cashMargin);
            EXPECT_TRUE(view_.Messages.empty());
        } else {
            EXPECT_EQ(change.Result.Status, ActionStatus::Refused);
            ASSERT_EQ(view_.Messages.size(), 1u);
            EXPECT_EQ(view_.Messages[0], c.message);
            ExpectSameTables(before, TradeSnapshot::Take());
        }
    }
}

// In one visit every purchase keeps the agency's worth, and selling it straight back restores every
// table as it was.
TEST_F(CargoTradingTest, BuyingAndSellingBackConservesEverything) {
    int trades = 0;
    // Steps of six take a sample: countries 1, 7, 13 and so on up to the last built-in one.
    for (uint8_t country = 1; country <= BuiltInCountryCount; country += 6) {
        ArriveIn(country);
        SCOPED_TRACE(Countries[country].Name.str());
        for (uint16_t row = 1; row <= MarketView[0].Id; ++row) {
            for (const uint8_t count : {1, 5}) {
                const TradeButtons buttons = ButtonsForMarketRow(MarketView[row]);
                // Rows without the matching button are skipped silently, which is why the trades
                // are counted and checked at the end.
                if (!(count == 1 ? buttons.Buy : buttons.BuyFive)) continue;
                const TradeSnapshot before = TradeSnapshot::Take();
                const int32_t profit = AgencyProfit();
                ASSERT_EQ(BuyGoods(view_, row, count).Result.Status, ActionStatus::Done) << MarketView[row].Name.str();
                // The cash spent has become a lot valued at the price paid, so the total does not
                // move.
                EXPECT_EQ(AgencyProfit(), profit) << MarketView[row].Name.str();
                // The cargo is empty before the purchase, so the new lot is lot 1. The sale has to
                // empty it again or the next round would sell the wrong lot.
                const TradeChange sale = SellCargo(view_, CategoryAll, 1, SellWholeLot);
                EXPECT_EQ(sale.Gain, 0);
                // Even a row bought down to 0 is still listed, so the pieces return to the row
                // they came from.
                EXPECT_EQ(sale.MarketRow, row);
                EXPECT_EQ(sale.CargoRowChange, RowChange::Removed);
                ExpectSameTables(before, TradeSnapshot::Take());
                ++trades;
            }
        }
    }
    EXPECT_GT(trades, 100);
    EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(CargoTradingTest, HiringKeepsTheAgencysWorthAndRecordsThePricePaid) {
    ArriveIn(Norway);
    int hires = 0;
    for (uint16_t row = 1; row <= MarketView[0].Id; ++row) {
        // A copy, because the hire lowers the quantity in the view row and the old figure is
        // needed below.
        const TUnitRecord entry = MarketView[row];
        if (!ButtonsForMarketRow(entry).Hire) continue;
        const int32_t profit = AgencyProfit();
        const TradeChange change = HireMarketUnit(view_, row);
        ASSERT_EQ(change.Result.Status, ActionStatus::Done) << entry.Name.str();
        ASSERT_NE(change.HiredSlot, 0);
        EXPECT_EQ(AgencyUnits[change.HiredSlot].UnitId, entry.Id);
        // The price paid is kept with the unit and balances the cash spent, so the profit checked
        // below stays the same.
        EXPECT_EQ(AgencyUnits[change.HiredSlot].Value, entry.Price);
        // Station 0 means that the unit travels with the agency.
        EXPECT_EQ(AgencyUnits[change.HiredSlot].StationCountry, 0);
        EXPECT_EQ(MarketView[row].Quantity, entry.Quantity - 1);
        EXPECT_EQ(AgencyProfit(), profit) << entry.Name.str();
        // A unique unit also has to be marked as owned in the catalogue, just as when it is bought
        // as goods.
        if (entry.Unique != 0) {
            EXPECT_EQ(UnitCatalogue[entry.Id].Availability, AvailabilityOwned);
        }
        ++hires;
    }
    EXPECT_GT(hires, 5);
    EXPECT_EQ(view_.HireDialogs.size(), size_t(hires));
}

TEST_F(CargoTradingTest, HiredCargoPlanesAddTheirRoomUpToTen) {
    uint8_t country = 1;
    uint16_t row = 0;
    // The condition stops the loop before another ArriveIn, so the view still shows the market
    // where the plane was found. The country number has already moved one past it and is not used
    // again.
    for (; country <= BuiltInCountryCount && row == 0; ++country) {
        ArriveIn(country);
        for (uint16_t r = 1; r <= MarketView[0].Id && row == 0; ++r) {
            if (IsCargoPlane(MarketView[r]) && MarketView[r].Quantity > 0) row = r;
        }
    }
    ASSERT_NE(row, 0) << "no market sells a cargo plane";
    const TUnitRecord plane = MarketView[row];
    const int32_t total = GameState.TotalCargo, free = GameState.FreeCargo;
    ASSERT_EQ(HireMarketUnit(view_, row).Result.Status, ActionStatus::Done);
    // CargoCapacity counts in thousands of the units used by FreeCargo: a capacity of 40 would add
    // 40,000 to both figures.
    EXPECT_EQ(GameState.TotalCargo, total + plane.CargoCapacity * 1000);
    EXPECT_EQ(GameState.FreeCargo, free + plane.CargoCapacity * 1000);
    EXPECT_EQ(GameState.TravelSpeed, plane.Speed);

    // Nine more kept at a station make ten: the next one is refused before the dialog.
    for (int i = 0; i < 9; ++i) ASSERT_NE(AddAgencyUnit(plane.Id, 0, Norway), 0);
    // Pieces must be on offer, or the empty row would stop the hire before the limit on planes
    // could.
    SetOnOffer(row, 3);
    const TradeSnapshot before = TradeSnapshot::Take();
    const size_t dialogs = view_.HireDialogs.size();
    EXPECT_EQ(HireMarketUnit(view_, row).Result.Status, ActionStatus::Refused);
    ASSERT_EQ(view_.Messages.size(), 1u);
    EXPECT_EQ(view_.Messages[0], TooManyCargoPlanesText);
    EXPECT_EQ(view_.HireDialogs.size(), dialogs);
    ExpectSameTables(before, TradeSnapshot::Take());
}

// A cancelled dialog and a full unit table end quietly as Unchanged, while a lack of money or room
// is Refused with a message.
TEST_F(CargoTradingTest, HireRefusalsAndCancelChangeNothing) {
    const struct {
        const char* what;
        bool answer;
        int32_t cash, room;
        bool fillSlots;
        std::string_view message;
    } cases[] = {
        {"cancelled", false, 50'000'000, 500'000, false, ""},
        {"too dear", true, 0, 500'000, false, NotEnoughMoneyText},
        {"no room", true, 50'000'000, -1, false, NotEnoughRoomText},
        {"no free slot", true, 50'000'000, 500'000, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAgencyUnits();
        ArriveIn(Norway, c.cash, c.room);
        view_.Messages.clear();
        view_.HireAnswer = c.answer;
        const uint16_t row = ViewRowWhere([](const TUnitRecord& r) { return r.Class == 5 && r.Quantity > 0; });
        ASSERT_NE(row, 0);
        if (c.fillSlots) {
            // A slot counts as taken once its UnitId is not 0, so writing the id alone is enough
            // to fill the table.
            for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot) AgencyUnits[slot].UnitId = MarketView[row].Id;
        }
        // Taken after the slots are filled, or the filling itself would show up as a change.
        const TradeSnapshot before = TradeSnapshot::Take();
        const TradeChange change = HireMarketUnit(view_, row);
        EXPECT_EQ(change.HiredSlot, 0);
        ExpectSameTables(before, TradeSnapshot::Take());
        if (c.message.empty()) {
            EXPECT_EQ(change.Result.Status, ActionStatus::Unchanged);
            EXPECT_TRUE(view_.Messages.empty());
        } else {
            EXPECT_EQ(change.Result.Status, ActionStatus::Refused);
            ASSERT_EQ(view_.Messages.size(), 1u);
            EXPECT_EQ(view_.Messages[0], c.message);
        }
    }
}

// A lot bought in this visit sells back at its price until the screen opens again and asks the
// country's price of the day.
TEST_F(CargoTradingTest, OffersAreRepricedWhenTheTradeScreenOpens) {
    ArriveIn(Norway);
    const uint16_t row = ViewRowWhere(IsGoods);
    ASSERT_NE(row, 0);
    // Copied because PrepareTradeLists refills the view, after which the same row number may stand
    // for another unit.
    const TUnitRecord item = MarketView[row];
    ASSERT_EQ(BuyGoods(view_, row, 1).Result.Status, ActionStatus::Done);
    EXPECT_EQ(CargoLoad[1].OfferedPrice, item.Price);

    // Picks a trend that is sure to differ from the present one: 3 becomes -3 and anything else
    // becomes 3.
    Countries[Norway].Trend = int8_t(Countries[Norway].Trend == 3 ? -3 : 3);
    // Opening the screen narrows the view to CategoryHuman and prices the cargo anew.
    EXPECT_EQ(PrepareTradeLists(), CategoryHuman);
    for (uint16_t r = 1; r <= MarketView[0].Id; ++r)
        EXPECT_TRUE(CategoryIncludesClass(CategoryHuman, MarketView[r].Class));
    EXPECT_GT(MarketView[0].Id, 0);
    const TUnitRecord& unit = UnitCatalogue[item.Id];
    EXPECT_EQ(CargoLoad[1].OfferedPrice, CorrectedPrice(item.Id, unit.Price, Norway, unit.Class, unit.SubType));
    // If the two prices were equal, the check above could not tell a repriced lot from one left
    // alone.
    EXPECT_NE(CargoLoad[1].OfferedPrice, item.Price);
    // The price paid must survive the repricing, since the gain of a later sale is counted from
    // it.
    EXPECT_EQ(CargoLoad[1].Price, item.Price);
}

TEST_F(CargoTradingTest, ACountryThatOffersNothingIsNamedAndNothingIsSold) {
    ArriveIn(Norway);
    const uint16_t row = ViewRowWhere(IsGoods);
    ASSERT_NE(row, 0);
    // An OfferedPrice of 0 marks goods the country does not want, whatever was paid for them.
    LoadLot(MarketView[row].Id, 3, 500, 0);
    const TradeSnapshot before = TradeSnapshot::Take();
    // The cast gives both entries one type, which a braced list in a range loop needs. One piece
    // and the whole lot must be refused alike.
    for (const uint8_t count : {uint8_t(1), SellWholeLot}) {
        const TradeChange change = SellCargo(view_, CategoryAll, 1, count);
        EXPECT_EQ(change.Result.Status, ActionStatus::Refused);
        EXPECT_EQ(change.Result.Text, "Norway not interested for this item");
        EXPECT_EQ(change.Gain, 0);
    }
    ASSERT_EQ(view_.Messages.size(), 2u);
    EXPECT_EQ(view_.Messages[0], "Norway not interested for this item");
    ExpectSameTables(before, TradeSnapshot::Take());

    // An empty cargo sells nothing and says nothing.
    ResetCountryMarket();
    CargoLoad.fill(EmptyUnitRecord);
    EXPECT_EQ(SellCargo(view_, CategoryAll, 1, 1).Result.Status, ActionStatus::Unchanged);
    EXPECT_EQ(view_.Messages.size(), 2u);
}

TEST_F(CargoTradingTest, GoodsNewToTheMarketJoinItAndTheViewThatShowsTheirClass) {
    const struct {
        // The category is the one the view shows during the sale, and shown tells whether the
        // class belongs to it: class 5 appears under CategoryHuman but not under CategoryArmy.
        uint8_t unitClass, category;
        bool shown;
    } cases[] = {
        {5, CategoryHuman, true}, {5, CategoryArmy, false},      {2, CategoryArmy, true},
        {2, CategoryAll, true},   {1, CategoryDocuments, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << int(c.unitClass) << " category " << int(c.category));
        // Lots left from the previous case would push the new one past lot 1, which is the lot
        // sold below.
        CargoLoad.fill(EmptyUnitRecord);
        ArriveIn(Norway);
        // Narrows the view alone; the country market keeps its rows, so the two counts are checked
        // separately.
        FillMarketView(c.category);
        const uint16_t id = UnlistedUnit(c.unitClass);
        ASSERT_NE(id, 0);
        LoadLot(id, 12, 100, 5000);
        const uint16_t marketRows = CountryMarket[0].Id, viewRows = MarketView[0].Id;
        const int32_t cash = GameState.Cash, free = GameState.FreeCargo;

        const TradeChange change = SellCargo(view_, c.category, 1, SellWholeLot);
        EXPECT_EQ(change.Result.Status, ActionStatus::Done);
        // The gain is the offer less the price paid, 4,900 x 12 = 58,800, while cash rises by the
        // full 60,000.
        EXPECT_EQ(change.Gain, (5000 - 100) * 12);
        EXPECT_EQ(GameState.Cash, cash + 5000 * 12);
        EXPECT_EQ(GameState.FreeCargo, free + UnitCatalogue[id].Weight * 12);
        EXPECT_EQ(CargoLoad[0].Id, 0);
        EXPECT_EQ(change.CargoRowChange, RowChange::Removed);
        // The new row goes to the end, so the rows before it keep their numbers.
        ASSERT_EQ(CountryMarket[0].Id, marketRows + 1);
        const TUnitRecord& added = CountryMarket[marketRows + 1];
        EXPECT_EQ(added.Id, id);
        EXPECT_EQ(added.Quantity, 12);
        EXPECT_EQ(added.Price, 5000);
        EXPECT_EQ(MarketView[0].Id, viewRows + (c.shown ? 1 : 0));
        if (c.shown) {
            EXPECT_EQ(change.MarketRowChange, RowChange::Added);
            EXPECT_EQ(change.MarketRow, viewRows + 1);
            EXPECT_TRUE(SameUnitRecord(MarketView[viewRows + 1], added));
        } else {
            // The sale went through, but the view has no row that changed and needs drawing.
            EXPECT_EQ(change.MarketRowChange, RowChange::None);
        }
    }
}

TEST_F(CargoTradingTest, SellingOnePieceKeepsTheRestOfTheLot) {
    ArriveIn(Norway);
    const uint16_t row = ViewRowWhere(IsGoods);
    ASSERT_NE(row, 0);
    const TUnitRecord item = MarketView[row];
    LoadLot(item.Id, 3, item.Price + 100, item.Price);  // bought dearer elsewhere
    const TradeChange change = SellCargo(view_, CategoryAll, 1, 1);
    // The piece brings 100 less than was paid for it, and a loss is reported as a negative gain.
    EXPECT_EQ(change.Gain, -100);
    EXPECT_EQ(change.CargoRowChange, RowChange::Changed);
    EXPECT_EQ(CargoLoad[1].Quantity, 2);
    // The piece joins the row that already lists the unit instead of opening a second one.
    EXPECT_EQ(change.MarketRow, row);
    EXPECT_EQ(MarketView[row].Quantity, item.Quantity + 1);
}

TEST_F(CargoTradingTest, ASaleThatReachesAQuickProfitGoalWinsTheMission) {
    ArriveIn(Norway);
    GameState.MissionType = MissionQuickProfit;
    GameState.GoalAmount = 10;  // 10,000 $
    const uint16_t id = UnlistedUnit(1);
    LoadLot(id, 2, 1000, 5000);
    // AgencyProfit is the worth less InitialCapital, so adding the old capital back gives the
    // worth, and a capital 2,000 below that leaves a profit of 2,000. Each sale then adds 5,000 -
    // 1,000 = 4,000. The lot must be loaded first, since the price paid for it is part of the
    // worth.
    GameState.InitialCapital = AgencyProfit() + GameState.InitialCapital - 2000;  // 2,000 $ made so far

    EXPECT_FALSE(SellCargo(view_, CategoryAll, 1, 1).MissionWon);  // 6,000 $
    EXPECT_EQ(GameState.MissionResult, 0);
    const TradeChange change = SellCargo(view_, CategoryAll, 1, 1);  // 10,000 $
    // Meeting the goal exactly is enough to win.
    EXPECT_TRUE(change.MissionWon);
    EXPECT_EQ(GameState.MissionResult, 1);
}

TEST_F(CargoTradingTest, ListsAndLotsStayWithinTheirBounds) {
    ArriveIn(Norway);
    const uint16_t row = ViewRowWhere(IsGoods);
    ASSERT_NE(row, 0);
    SetOnOffer(row, 20);
    const TUnitRecord item = MarketView[row];
    const uint16_t other = UnlistedUnit(1);

    // A lot never passes 255 pieces: the pieces that would not fit open a new lot.
    LoadLot(item.Id, 251, item.Price, item.Price);
    // 251 + 5 = 256 is one too many, so all five pieces open lot 2; the purchase is not split into
    // 4 and 1.
    EXPECT_EQ(BuyGoods(view_, row, 5).CargoRowChange, RowChange::Added);
    EXPECT_EQ(CargoLoad[1].Quantity, 251);
    EXPECT_EQ(CargoLoad[2].Quantity, 5);
    CargoLoad[1].Quantity = 250;
    // 250 + 5 = 255 just fits. Lot 2 has the same price and more space, yet the earlier lot is
    // taken.
    EXPECT_EQ(BuyGoods(view_, row, 5).CargoRow, 1);
    EXPECT_EQ(CargoLoad[1].Quantity, 255);

    // The cargo keeps at most 243 lots: a new lot is refused, a merge still goes in.
    while (CargoLoad[0].Id < CargoLotCapacity) LoadLot(other, 1, 1, 1);
    // No lot was bought at this price, so the purchase would need a lot beyond the capacity.
    MarketView[row].Price += 1;
    const TradeSnapshot full = TradeSnapshot::Take();
    EXPECT_EQ(BuyGoods(view_, row, 1).Result.Status, ActionStatus::Refused);
    ASSERT_EQ(view_.Messages.size(), 1u);
    EXPECT_EQ(view_.Messages[0], NotEnoughRoomText);
    ExpectSameTables(full, TradeSnapshot::Take());
    MarketView[row].Price -= 1;
    // Lot 1 is full at 255, so the piece goes into lot 2. That it goes in at all shows the refusal
    // came from the number of lots and not from the weight.
    EXPECT_EQ(BuyGoods(view_, row, 1).CargoRow, 2);
    EXPECT_EQ(CargoLoad[0].Id, CargoLotCapacity);

    // Goods sold into a market row stop at 255 pieces on offer.
    SetOnOffer(row, 253);
    // Lot 1 has 255 pieces and the row has space for two, yet the whole lot is accepted.
    EXPECT_EQ(SellCargo(view_, CategoryAll, 1, SellWholeLot).Result.Status, ActionStatus::Done);
    EXPECT_EQ(MarketView[row].Quantity, 255);

    // A full market takes the goods and pays for them without listing them.
    while (CountryMarket[0].Id < UnitListCapacity) {
        // The added rows are copies of the first unit, so the other unit still has no row that its
        // pieces could join.
        CountryMarket[CountryMarket[0].Id + 1] = UnitCatalogue[item.Id];
        ++CountryMarket[0].Id;
    }
    const int32_t cash = GameState.Cash;
    const uint16_t lots = CargoLoad[0].Id;
    // The last lot is a single piece of the other unit with an offer of 1, so the sale pays 1,
    // removes the lot and adds no market row.
    EXPECT_EQ(SellCargo(view_, CategoryAll, lots, 1).Result.Status, ActionStatus::Done);
    EXPECT_EQ(GameState.Cash, cash + 1);
    EXPECT_EQ(CountryMarket[0].Id, UnitListCapacity);
    EXPECT_EQ(CargoLoad[0].Id, lots - 1);
}

// A unique person or document bought as goods is owned while carried, so no market offers it,
// and free again once sold.
TEST_F(CargoTradingTest, UniqueUnitsAreOwnedWhileCarried) {
    for (const uint8_t unitClass : {5, 7}) {
        SCOPED_TRACE(testing::Message() << "class " << int(unitClass));
        uint16_t id = 0;
        for (uint16_t u = 1; u <= UnitCatalogue[0].Id && id == 0; ++u) {
            const TUnitRecord& unit = UnitCatalogue[u];
            // The home has to be a built-in country, because the test travels there and expects to
            // find the unit in its market.
            if (unit.Id != 0 && unit.Class == unitClass && unit.Unique != 0 && unit.Availability == AvailabilityFree &&
                unit.Home >= 1 && unit.Home <= BuiltInCountryCount) {
                id = u;
            }
        }
        ASSERT_NE(id, 0);
        const uint8_t home = UnitCatalogue[id].Home;
        CargoLoad.fill(EmptyUnitRecord);
        ArriveIn(home);
        const uint16_t row = ViewRowWhere([id](const TUnitRecord& r) { return r.Id == id; });
        ASSERT_NE(row, 0);
        ASSERT_EQ(BuyGoods(view_, row, 1).Result.Status, ActionStatus::Done);
        EXPECT_EQ(UnitCatalogue[id].Availability, AvailabilityOwned);

        // Built again for the same country: the unit must now be missing even at home.
        BuildCountryMarket();
        for (uint16_t r = 1; r <= CountryMarket[0].Id; ++r) EXPECT_NE(CountryMarket[r].Id, id);

        // Country 2 takes over when the home is Norway itself, so the sale takes place away from
        // home.
        const uint8_t abroad = home == Norway ? 2 : Norway;
        // Travel is played by hand, and the order matters: the country first, then its market,
        // then the view drawn from that market. The lot also needs an offer from the new country
        // before it can be sold.
        GameState.CurrentCountry = abroad;
        BuildCountryMarket();
        FillMarketView(CategoryAll);
        PriceCargoOffers();
        ASSERT_EQ(SellCargo(view_, CategoryAll, 1, 1).Result.Status, ActionStatus::Done);
        EXPECT_EQ(UnitCatalogue[id].Availability, AvailabilityFree);
        // IsOfferedInCountry gets the id alone and judges by the current country, so the game must
        // be back home before the check.
        GameState.CurrentCountry = home;
        EXPECT_TRUE(IsOfferedInCountry(id));
    }
}

// An index of 0 or past the last lot is ignored. With three lots, removing lot 2 moves lot 3 into
// row 2 and clears row 3.
TEST(RemoveCargoRow, MovesTheLotsBelowUp) {
    const struct {
        uint16_t lots, index;
        std::vector<uint16_t> left;
    } cases[] = {
        {1, 1, {}}, {3, 1, {2, 3}}, {3, 2, {1, 3}}, {3, 3, {1, 2}}, {3, 0, {1, 2, 3}}, {3, 4, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        CargoLoad.fill(EmptyUnitRecord);
        for (uint16_t lot = 1; lot <= c.lots; ++lot) {
            // Ids equal to the starting row numbers show afterwards which lots moved where.
            CargoLoad[lot].Id = lot;
            CargoLoad[lot].Quantity = 1;
        }
        CargoLoad[0].Id = c.lots;
        RemoveCargoRow(c.index);
        ASSERT_EQ(CargoLoad[0].Id, c.left.size()) << c.lots << " lots, index " << c.index;
        for (size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(CargoLoad[i + 1].Id, c.left[i]);
        // The row after the last lot must be blank, so that no stale copy of a moved lot stays
        // behind.
        EXPECT_TRUE(SameUnitRecord(CargoLoad[c.left.size() + 1], EmptyUnitRecord));
    }
}

}  // namespace
