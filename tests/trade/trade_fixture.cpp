/*
 * Gives the trade tests a freshly built world on a controllable clock, plus helpers that place the
 * agency in a country, write a scratch unit, find a market row and compare game tables. The
 * helpers work directly on the global game state, so their effects last until the next SetUp or
 * until a test overwrites them. A test takes a TradeSnapshot before and after an action and passes
 * both to ExpectSameTables to show that nothing in them changed.
 */
#include "trade_fixture.h"

#include <tuple>

#include "model/game_state.h"
#include "model/missions.h"
#include "model/world.h"
#include "trade/market.h"

void TradeWorld::SetUp() {
    // Set before the world is built, so that any time read during the build comes from the test's
    // clock.
    platform::SetClock(&clock_);
    BuildWorld();
    // A long Make Profit mission: no sale wins or loses it unless a test says so.
    GameState.MissionType = MissionMakeProfit;
    GameState.TimeLimit = 1000;
    GameState.MissionResult = 0;
}

// The fixture object is destroyed after each test, so the global pointer to its clock must not
// outlive it.
void TradeWorld::TearDown() { platform::SetClock(nullptr); }

void TradeWorld::ArriveIn(uint8_t country, int32_t cash, int32_t freeCargo) {
    // The country has to be set before the market is built, and the market before the view that is
    // filtered from it.
    GameState.CurrentCountry = country;
    GameState.Cash = cash;
    GameState.TotalCargo = freeCargo;
    GameState.FreeCargo = freeCargo;
    BuildCountryMarket();
    FillMarketView(CategoryAll);
    // Cleared before the call so that the capital of an earlier arrival cannot enter the new
    // figure.
    GameState.InitialCapital = 0;
    GameState.InitialCapital = AgencyProfit();
}

TUnitRecord& TradeWorld::ScratchUnit(uint8_t unitClass, uint8_t subType, uint8_t level, int32_t price) {
    TUnitRecord& unit = UnitCatalogue[ScratchUnitId];
    // Wipes the record first, so fields a test set earlier, such as Unique or Home, are gone. The
    // returned reference points into the catalogue: callers change the live unit through it, and a
    // second call overwrites what an earlier reference shows.
    unit = EmptyUnitRecord;
    unit.Id = ScratchUnitId;
    unit.Class = unitClass;
    unit.SubType = subType;
    unit.Name = "Test item";
    unit.Level = level;
    unit.Price = price;
    unit.Weight = 100;
    return unit;
}

uint16_t TradeWorld::ViewRowWhere(const std::function<bool(const TUnitRecord&)>& test) {
    for (uint16_t row = 1; row <= MarketView[0].Id; ++row) {
        if (test(MarketView[row])) return row;
    }
    // Marks the test as failed without stopping it; the caller receives 0, the header row, which
    // is not a unit.
    ADD_FAILURE() << "no market row of the kind asked for in country " << int(GameState.CurrentCountry);
    return 0;
}

// Compares field by field through tuples of references. A field added to the record must be added
// here too, or differences in it go unnoticed. The lambda takes its argument by reference because
// the tuple would otherwise refer to a destroyed copy.
bool SameUnitRecord(const TUnitRecord& a, const TUnitRecord& b) {
    auto fields = [](const TUnitRecord& r) {
        return std::tie(r.Id, r.Class, r.SubType, r.Name, r.Home, r.PictureFile, r.Strengths, r.Spare, r.CargoCapacity,
                        r.Weight, r.Price, r.PriceModifier, r.OfferedPrice, r.Quantity, r.PictureFolder, r.Level,
                        r.Unique, r.Speed, r.Availability, r.MarketCountries);
    };
    return fields(a) == fields(b);
}

bool SameAgencyUnit(const TAgencyUnit& a, const TAgencyUnit& b) {
    auto fields = [](const TAgencyUnit& u) {
        return std::tie(u.Reserved, u.UnitId, u.Strengths, u.Spare, u.Class, u.SubType, u.StationCountry, u.Experience,
                        u.Level, u.CargoCapacity, u.CapturedMark, u.Value);
    };
    return fields(a) == fields(b);
}

TradeSnapshot TradeSnapshot::Take() {
    // Values are matched to members by position, so this order must follow the declaration.
    return TradeSnapshot{UnitCatalogue,         CountryMarket,          MarketView,           CargoLoad,
                         AgencyUnits,           GameState.Cash,         GameState.TotalCargo, GameState.FreeCargo,
                         GameState.TravelSpeed, GameState.MissionResult};
}

namespace {
template <typename Table, typename Same>
void ExpectSameRows(const char* name, const Table& before, const Table& after, Same same) {
    // Starts at row 0 so that the header counts are compared too, and stops at the first
    // difference to keep the report short. Both tables must have the same number of rows.
    for (std::size_t row = 0; row < before.size(); ++row) {
        if (!same(before[row], after[row])) {
            ADD_FAILURE() << name << " row " << row << " differs";
            return;
        }
    }
}
}  // namespace

void ExpectSameTables(const TradeSnapshot& before, const TradeSnapshot& after) {
    ExpectSameRows("UnitCatalogue", before.Catalogue, after.Catalogue, SameUnitRecord);
    ExpectSameRows("CountryMarket", before.Market, after.Market, SameUnitRecord);
    ExpectSameRows("MarketView", before.View, after.View, SameUnitRecord);
    ExpectSameRows("CargoLoad", before.Cargo, after.Cargo, SameUnitRecord);
    ExpectSameRows("AgencyUnits", before.Units, after.Units, SameAgencyUnit);
    EXPECT_EQ(before.Cash, after.Cash);
    EXPECT_EQ(before.TotalCargo, after.TotalCargo);
    EXPECT_EQ(before.FreeCargo, after.FreeCargo);
    EXPECT_EQ(before.TravelSpeed, after.TravelSpeed);
    EXPECT_EQ(before.MissionResult, after.MissionResult);
}
