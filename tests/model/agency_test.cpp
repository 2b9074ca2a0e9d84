/*
 * Tests how units join and leave the agency's slots and what follows from it: cargo room, travel
 * speed, the availability of unique units, and the profit measured against the starting capital.
 * The functions under test share global tables (GameState, AgencyUnits, UnitCatalogue, CargoLoad),
 * so the fixture resets the agency's state and rewrites its own catalogue units before each test.
 * Tests then set single fields directly, call one function and compare the tables with worked
 * values.
 */
#include "model/agency.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"
#include "text_recorder.h"

namespace {
// Catalogue ids used only by these tests.
constexpr uint16_t PlaneA = 900;      // cargo plane, 20 t, 400 mph
constexpr uint16_t PlaneB = 901;      // cargo plane, 10 t, 300 mph
constexpr uint16_t Helicopter = 902;  // class 3 sub-type 4, 3,000 kg
// Shares class 3 with the helicopter but takes no cargo room when it joins; only the sub-type
// tells the two apart.
constexpr uint16_t Fighter = 903;     // class 3 sub-type 5, 10,000 kg
constexpr uint16_t Soldier = 904;     // class 5, 100 kg, level 1
constexpr uint16_t Agent = 905;       // unique person of class 4, free
constexpr uint16_t Leader = 906;      // unique person, reserved
constexpr uint16_t Rifle = 907;       // class 1, level 0

void PutUnit(uint16_t id, uint8_t cls, uint8_t sub, int32_t weight, int32_t price, uint8_t cargo = 0,
             uint16_t speed = 0, uint8_t unique = 0, uint8_t availability = 0, uint8_t level = 1) {
    TUnitRecord& r = UnitCatalogue[id];
    // Starting from the empty record wipes what an earlier test left in this entry, such as a
    // changed Home, Availability or Unique.
    r = EmptyUnitRecord;
    r.Id = id;
    r.Class = cls;
    r.SubType = sub;
    r.Weight = weight;
    r.Price = price;
    r.CargoCapacity = cargo;
    r.Speed = speed;
    r.Unique = unique;
    r.Availability = availability;
    r.Level = level;
    r.Home = 12;
    // Each entry holds its own index, so a copy shifted by one place would show in the slot
    // checks.
    r.Strengths = {0, 1, 2, 3, 4, 5};
}

class AgencyTest : public testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock);
        ResetGameState();
        ResetAgencyUnits();
        ResetCargoAndStations();
        GameState.CountryCount = 117;
        // Matches an agency without planes, so the stored speed agrees with SlowestCargoPlaneSpeed
        // from the start.
        GameState.TravelSpeed = NoCargoPlaneSpeed;
        PutUnit(PlaneA, 3, 2, 30000, 5000000, 20, 400);
        PutUnit(PlaneB, 3, 2, 25000, 3000000, 10, 300);
        PutUnit(Helicopter, 3, 4, 3000, 800000);
        PutUnit(Fighter, 3, 5, 10000, 9000000);
        PutUnit(Soldier, 5, 5, 100, 2000);
        PutUnit(Agent, 4, 1, 80, 50000, 0, 0, 1, AvailabilityFree, 2);
        PutUnit(Leader, 4, 2, 80, 90000, 0, 0, 1, AvailabilityReserved, 3);
        PutUnit(Rifle, 1, 1, 5, 300, 0, 0, 0, 0, 0);
    }
    // The clock is a member of the fixture, so the global pointer has to let go of it before the
    // fixture is destroyed.
    void TearDown() override { platform::SetClock(nullptr); }

    platform::VirtualClock clock{5000};
};
}  // namespace

// The steps build on one another, so moving or dropping one changes the slots and totals of those
// after it. Total is the capacity of the planes travelling with the agency; free is that total
// less the weights on board. With both planes along, 30,000 - 100 - 3,000 = 26,900.
TEST_F(AgencyTest, CargoRoomSpeedAndPlaneCountFollowEveryJoinAndLeave) {
    enum Op { Add, Remove };
    // For Add, idOrSlot is a catalogue id; for Remove it is a slot and station is ignored. The
    // remaining fields are the state expected after the step.
    const struct Step {
        Op op;
        uint16_t idOrSlot;
        uint8_t station;
        int32_t total, free;
        uint16_t speed;
        bool twoPlanes;
    } steps[] = {
        {Add, PlaneA, 0, 20000, 20000, 400, false},            // slot 1
        {Add, Soldier, 0, 20000, 19900, 400, false},           // slot 2: its weight
        {Add, Helicopter, 0, 20000, 16900, 400, false},        // slot 3: a helicopter needs room
        {Add, Fighter, 0, 20000, 16900, 400, false},           // slot 4: other aircraft fly by themselves
        {Add, PlaneB, 12, 20000, 16900, 400, true},            // slot 5: kept at a station, counted, no room
        {Add, PlaneB, 0, 30000, 26900, 300, true},             // slot 6: the slower plane sets the speed
        {Remove, 1, 0, 10000, 6900, 300, true},                // the faster plane leaves
        {Add, PlaneA, 0, 30000, 26900, 300, true},             // slot 1 again
        {Remove, 6, 0, 20000, 16900, 400, true},               // the slowest leaves: speed rises
        {Remove, 5, 0, 20000, 16900, 400, false},              // the station's plane: no cargo change
        {Remove, 1, 0, 0, -3100, NoCargoPlaneSpeed, false},    // no plane left: room goes negative
        {Remove, 3, 0, 0, -100, NoCargoPlaneSpeed, false},     // the helicopter gives its weight back
        {Remove, 4, 0, 0, -100, NoCargoPlaneSpeed, false},     // the fighter never took any
        {Add, Soldier, 7, 0, -100, NoCargoPlaneSpeed, false},  // at a station: no cargo change
    };
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++index);
        // Outside boss mode a result of 0 means that no slot was free, since ordinary units go
        // into slots from 1 up.
        if (s.op == Add)
            EXPECT_NE(AddAgencyUnit(s.idOrSlot, 0, s.station), 0);
        else
            RemoveAgencyUnit(s.idOrSlot);
        EXPECT_EQ(GameState.TotalCargo, s.total);
        EXPECT_EQ(GameState.FreeCargo, s.free);
        EXPECT_EQ(GameState.TravelSpeed, s.speed);
        // The speed is also worked out afresh from the slots, so a stored TravelSpeed that missed
        // an update would differ. The plane kept at a station must not slow the agency: once slot
        // 6 leaves, the speed returns to 400 although slot 5 still holds a 300 mph plane.
        EXPECT_EQ(SlowestCargoPlaneSpeed(), s.speed);
        EXPECT_EQ(HasTwoCargoPlanes(), s.twoPlanes);
    }
}

TEST_F(AgencyTest, AddFillsTheSlotFromTheCatalogue) {
    EXPECT_EQ(AddAgencyUnit(Soldier, 0, 0), 1);
    // Boss mode fills slot 0 and returns 0, the same value a full table gives, so the result alone
    // does not show success here. It uses up no ordinary slot: the rifle that follows still gets
    // slot 2.
    EXPECT_EQ(AddAgencyUnit(Agent, BossSlotMode, 0), 0);
    EXPECT_EQ(AddAgencyUnit(Rifle, 0, 44), 2);
    const TAgencyUnit& soldier = AgencyUnits[1];
    EXPECT_EQ(soldier.UnitId, Soldier);
    EXPECT_EQ(soldier.Class, 5);
    EXPECT_EQ(soldier.SubType, 5);
    // The slot's own value starts at the catalogue price and can change later without touching the
    // catalogue.
    EXPECT_EQ(soldier.Value, 2000);
    EXPECT_EQ(soldier.Strengths[3], 3);
    EXPECT_EQ(soldier.Strengths[5], 5);
    EXPECT_EQ(soldier.Experience, 0);
    // The catalogue level of the soldier is 1, so this shows that a new unit's slot starts at
    // level 0 rather than taking that level over.
    EXPECT_EQ(soldier.Level, 0);
    EXPECT_EQ(AgencyUnits[0].UnitId, Agent);
    EXPECT_EQ(AgencyUnits[2].StationCountry, 44);
    // Removing a slot frees it for the next unit.
    RemoveAgencyUnit(1);
    EXPECT_EQ(AgencyUnits[1].UnitId, 0);
    EXPECT_EQ(AddAgencyUnit(Rifle, 0, 0), 1);
}

TEST_F(AgencyTest, FullTableRefusesWithoutChangingAnything) {
    // Units kept at a station take no cargo room, so filling the table leaves the free cargo
    // alone.
    for (int i = 1; i <= AgencyUnitSlotCount; ++i) ASSERT_EQ(AddAgencyUnit(Soldier, 0, 3), i);
    AddAgencyUnit(Leader, BossSlotMode, 0);
    const TGameState before = GameState;
    const auto unitsBefore = AgencyUnits;
    // The two refused units cover different side effects: the unique Agent would change its
    // availability and the plane would add cargo capacity. Neither may happen when there is no
    // slot.
    EXPECT_EQ(AddAgencyUnit(Agent, 0, 0), 0);
    EXPECT_EQ(AddAgencyUnit(PlaneA, 0, 0), 0);
    EXPECT_EQ(GameState.FreeCargo, before.FreeCargo);
    EXPECT_EQ(GameState.TotalCargo, before.TotalCargo);
    EXPECT_EQ(UnitCatalogue[Agent].Availability, AvailabilityFree);
    EXPECT_EQ(AgencyUnits[0].UnitId, Leader);
    // The loop includes slot 0, because a refused add returns 0 and must not be taken as an index
    // to write to.
    for (std::size_t s = 0; s < AgencyUnits.size(); ++s) EXPECT_EQ(AgencyUnits[s].UnitId, unitsBefore[s].UnitId);
}

TEST_F(AgencyTest, UniqueUnitsChangeAvailabilityWhenTheyJoinAndLeave) {
    // A reserved unit that joins normally keeps its reservation: it becomes OwnedReserved, then
    // Reserved again with its home untouched. Joining as the boss drops the reservation, so on
    // leaving it is free and gets a new home.
    const struct {
        uint8_t startAvailability;
        uint8_t slotMode;
        uint8_t afterAdd, afterRemove;
        bool homeRedrawn;
    } cases[] = {
        {AvailabilityFree, 0, AvailabilityOwned, AvailabilityFree, true},
        {AvailabilityReserved, 0, AvailabilityOwnedReserved, AvailabilityReserved, false},
        {AvailabilityOwned, 0, AvailabilityOwned, AvailabilityFree, true},
        {AvailabilityReserved, BossSlotMode, AvailabilityOwned, AvailabilityFree, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.startAvailability) << " mode " << int(c.slotMode));
        ResetAgencyUnits();
        UnitCatalogue[Agent].Availability = c.startAvailability;
        UnitCatalogue[Agent].Home = 200;  // no draw gives 200, so a redraw always shows
        const uint8_t slot = AddAgencyUnit(Agent, c.slotMode, 0);
        EXPECT_EQ(UnitCatalogue[Agent].Availability, c.afterAdd);
        RemoveAgencyUnit(slot);
        EXPECT_EQ(UnitCatalogue[Agent].Availability, c.afterRemove);
        if (c.homeRedrawn) {
            EXPECT_GE(UnitCatalogue[Agent].Home, 1);
            EXPECT_LE(UnitCatalogue[Agent].Home, 116);
        } else {
            EXPECT_EQ(UnitCatalogue[Agent].Home, 200);
        }
    }
    // The boss's unit is marked unique even when the catalogue did not say so.
    ResetAgencyUnits();
    // SetUp wrote this unit with Unique 0, so the 1 can only come from joining in boss mode.
    AddAgencyUnit(Soldier, BossSlotMode, 0);
    EXPECT_EQ(UnitCatalogue[Soldier].Unique, 1);
}

// Adding a unique unit that is already held is not refused. Each removal has to look for another
// slot with the same unit, at a station too, before it frees the unit and draws a new home.
TEST_F(AgencyTest, UniqueUnitHeldTwiceStaysOwnedUntilTheLastSlotLeaves) {
    const uint8_t first = AddAgencyUnit(Agent, 0, 0);
    const uint8_t second = AddAgencyUnit(Agent, 0, 9);
    UnitCatalogue[Agent].Home = 200;
    RemoveAgencyUnit(first);
    EXPECT_EQ(UnitCatalogue[Agent].Availability, AvailabilityOwned);
    EXPECT_EQ(UnitCatalogue[Agent].Home, 200);
    RemoveAgencyUnit(second);
    EXPECT_EQ(UnitCatalogue[Agent].Availability, AvailabilityFree);
    EXPECT_NE(UnitCatalogue[Agent].Home, 200);
}

TEST_F(AgencyTest, FitsInCargoComparesSignedFreeRoom) {
    // The weight passed in counts, not the catalogue's: 1,001 fails against 1,000 though a soldier
    // weighs 100. The test is free >= weight with signs kept, so at -50 a weight of 0 fails and
    // -60 passes. The fighter fits whatever the room, as it needs none.
    const struct {
        int32_t free;
        uint16_t unit;
        int32_t weight;
        bool fits;
    } cases[] = {
        {1000, Soldier, 1000, true},    {1000, Soldier, 1001, false}, {1000, Helicopter, 3000, false},
        {5000, Helicopter, 3000, true}, {0, Fighter, 10000, true},    {-50, Fighter, 10000, true},
        {-50, Soldier, 0, false},       {-50, Rifle, -60, true},      {0, Soldier, 0, true},
    };
    for (const auto& c : cases) {
        GameState.FreeCargo = c.free;
        EXPECT_EQ(FitsInCargo(c.unit, c.weight), c.fits) << c.free << " " << c.unit << " " << c.weight;
    }
}

TEST_F(AgencyTest, GoodsBoughtIntoTheCargoTakeWeightTimesCount) {
    GameState.FreeCargo = 10000;
    // A rifle weighs 5, so 200 of them take 1,000 from the 10,000.
    ChangeCargoCapacity(-1, Rifle, 0, 200, 0);
    EXPECT_EQ(GameState.FreeCargo, 9000);
    // A bought aircraft travels as cargo and takes its weight.
    ChangeCargoCapacity(-1, Fighter, 0, 1, 0);
    // The room is not held at zero: 9,000 - 10,000 is stored as it is.
    EXPECT_EQ(GameState.FreeCargo, -1000);
    EXPECT_EQ(GameState.TotalCargo, 0);
}

TEST_F(AgencyTest, LevelAllowedByTheCountrysRange) {
    // Indexed by country level, each entry gives the lowest and highest unit level allowed, both
    // included. A country of level 3 has {1, 2}: unit level 0 is refused, 2 is accepted.
    LevelRanges = {TLevelRange{0, 0}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}};
    const struct {
        uint8_t unitLevel, countryLevel;
        bool allowed;
    } cases[] = {
        {0, 1, true}, {0, 2, true},  {0, 3, false}, {0, 4, false}, {0, 5, false}, {1, 1, true},
        {1, 5, true}, {2, 2, false}, {2, 3, true},  {2, 4, true},  {3, 4, false}, {3, 5, true},
    };
    for (const auto& c : cases) {
        Countries[40].Level = c.countryLevel;
        UnitCatalogue[Soldier].Level = c.unitLevel;
        UnitCatalogue[Agent].Level = c.unitLevel;
        EXPECT_EQ(LevelAllowedInCountry(Soldier, 40), c.allowed)
            << "unit level " << int(c.unitLevel) << " country level " << int(c.countryLevel);
        EXPECT_TRUE(LevelAllowedInCountry(Agent, 40));  // class 4 appears everywhere
    }
}

TEST_F(AgencyTest, ProfitCountsCashCargoUnitsAndStationsAgainstTheStartCapital) {
    Countries[20].Level = 2;
    StationTypes[1].Strengths = {0, 1, 1, 1, 1, 1};
    GameState.CurrentCountry = 20;
    GameState.Cash = 1000000;
    AddAgencyUnit(Leader, BossSlotMode, 0);  // slot 0 is not counted
    AddAgencyUnit(Soldier, 0, 0);
    // Differs from the catalogue price of 2,000, so the sum shows that the slot's value is what
    // counts.
    AgencyUnits[1].Value = 2500;
    OccupyStation(20, 1, 1);  // a Cell in a level-2 country: 200,000
    CargoLoad[0].Id = 2;
    CargoLoad[1].Price = 300;
    CargoLoad[1].Quantity = 10;
    CargoLoad[2].Price = 1000;
    CargoLoad[2].Quantity = 4;
    // Equal to everything held, 1,209,500 in all, so the profit starts at exactly 0. Had the boss
    // in slot 0 counted, it would be 90,000 too high.
    GameState.InitialCapital = 1000000 + 2500 + 200000 + 3000 + 4000;
    EXPECT_EQ(AgencyProfit(), 0);
    GameState.Cash += 750;
    EXPECT_EQ(AgencyProfit(), 750);
}

TEST_F(AgencyTest, ProfitIsHeldToTheStoredRange) {
    GameState.Cash = 2147483647;
    CargoLoad[0].Id = 1;
    // This load is worth 2,000,000,000 * 200, far beyond 32 bits, so the sum has to be made in a
    // wider type and cut to the range only at the end.
    CargoLoad[1].Price = 2000000000;
    CargoLoad[1].Quantity = 200;
    EXPECT_EQ(AgencyProfit(), 2147483647);
    GameState.Cash = -2147483647 - 1;
    // A count of 0 hides the load although its price and quantity are still in entry 1.
    CargoLoad[0].Id = 0;
    GameState.InitialCapital = 5000000;
    EXPECT_EQ(AgencyProfit(), -2147483647 - 1);
}

TEST_F(AgencyTest, AddedCapitalLeavesTheProfitAndStopsAtTheTopOfCash) {
    // The room left in cash limits what is added to both fields: 2,147,483,647 - 2,147,000,000 =
    // 483,647, so the capital becomes 2,483,647. With no room left nothing changes and the status
    // says so.
    const struct {
        int32_t cash, capital, amount;
        int32_t wantCash, wantCapital;
        ActionStatus status;
    } cases[] = {
        {-50000, 2000000, 1000000, 950000, 3000000, ActionStatus::Done},
        {2147000000, 2000000, 1000000, 2147483647, 2483647, ActionStatus::Done},
        {2147483647, 2000000, 1000000, 2147483647, 2000000, ActionStatus::Unchanged},
        {0, 2147000000, 1000000, 1000000, 2147483647, ActionStatus::Done},
    };
    for (const auto& c : cases) {
        GameState.Cash = c.cash;
        GameState.InitialCapital = c.capital;
        // The agency holds nothing else here, so profit is cash less capital. In the last case
        // cash gains 1,000,000 but the capital only 483,647 before its top, which raises the
        // profit by 516,353.
        const int32_t profit = AgencyProfit();
        EXPECT_EQ(AddCapital(c.amount).Status, c.status) << c.cash;
        EXPECT_EQ(GameState.Cash, c.wantCash) << c.cash;
        EXPECT_EQ(GameState.InitialCapital, c.wantCapital) << c.cash;
        // Only a capital held at the top of its range moves the profit.
        if (c.wantCapital != 2147483647) {
            EXPECT_EQ(AgencyProfit(), profit) << c.cash;
        }
    }
}

TEST_F(AgencyTest, CargoDiagnosticSeesTheNewFreeCargoOnlyWhenSwitchedOn) {
    TextRecorder texts;
    GameState.FreeCargo = 500;
    AddAgencyUnit(Soldier, 0, 0);
    EXPECT_TRUE(texts.Cargo.empty());
    GameState.DiagnosticSwitch = 1;
    AddAgencyUnit(Soldier, 0, 0);
    ASSERT_EQ(texts.Cargo.size(), 1u);
    // The first soldier brought 500 down to 400 without a text, the second to 300. Finding 300
    // shows that the text is made after the room is updated; before it, the figure would still be
    // 400.
    EXPECT_NE(texts.Cargo[0].find("300"), std::string::npos);
}
