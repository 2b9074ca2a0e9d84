/*
 * Checks buying and improving stations and moving units between the agency's escort and a station.
 * The tests run on global tables: AgencyUnits holds the units, and a unit's StationCountry is 0
 * while it travels with the agency. CollectStationCells turns that table into two lists of cells,
 * each cell holding a unit slot or 0, and the move functions then change the cells and the tables
 * together. Most tests therefore add units first, collect the cells next and move last. Refused
 * actions must leave the state as it was, so the checks look at cells, units, cargo and cash as
 * well as at the message.
 */
#include "trade/station_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/mission_goal.h"
#include "model/missions.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "trade_fixture.h"

namespace {

constexpr uint8_t Country = 1;
constexpr uint8_t OtherCountry = 2;

class StationRulesTest : public TradeWorld {
protected:
    // The base set-up builds the world and has to run first; the units and stations are then
    // cleared so that slots are handed out from 1, which several tests count on. The cash and
    // cargo room are large enough that a refusal comes from the rule under test unless a test
    // lowers them.
    void SetUp() override {
        TradeWorld::SetUp();
        ResetAgencyUnits();
        for (int s = 1; s <= StationSlotCount; ++s) FreeStation(uint8_t(s));
        ArriveIn(Country, 50'000'000, 500'000);
    }
    // The first catalogue unit of the class (and sub-type, when given) that is not unique.
    static uint16_t UnitOfClass(uint8_t unitClass, uint8_t subType = 0) {
        for (uint16_t id = 1; id <= UnitCatalogue[0].Id; ++id) {
            const TUnitRecord& u = UnitCatalogue[id];
            // Cargo planes are passed over because they get no escort cell, and the transfer tests
            // need the unit to appear in one.
            if (u.Id != 0 && u.Class == unitClass && u.Unique == 0 && (subType == 0 || u.SubType == subType) &&
                !IsCargoPlane(u.Class, u.SubType))
                return id;
        }
        ADD_FAILURE() << "no unit of class " << int(unitClass);
        // ADD_FAILURE records the failure but does not stop the test, so callers still get a
        // value: 0, which is no unit.
        return 0;
    }
    // ASSERT_NE leaves this helper only; the calling test is marked as failed but runs on.
    static void Establish(StationTypeCode type) { ASSERT_NE(OccupyStation(Country, type, 0), 0); }
};

// Class 2 army, 3 air (sub-type 4 the helicopter), 5 troops.
TEST_F(StationRulesTest, TransfersFollowTheStationTypeAndTheUnitClass) {
    struct Case {
        StationTypeCode type;
        uint8_t unitClass, subType;
        const char* refusal;  // nullptr: moved
    };
    const Case cases[] = {
        {1, 5, 0, nullptr},
        {1, 1, 0, nullptr},
        {1, 2, 0, "You can`t have Army unit in Cell"},
        {1, 3, 4, "You can`t have Air unit in Cell"},
        {2, 2, 0, nullptr},
        {2, 3, 4, "You can`t have Air unit in House"},
        {3, 5, 0, nullptr},
        {3, 3, 5, "You can`t have Air unit in Building"},
        {4, 3, 5, nullptr},
        {4, 3, 4, nullptr},
        {5, 2, 0, nullptr},
        {5, 3, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " class " + std::to_string(c.unitClass));
        // GoogleTest calls SetUp once per test, so it is repeated here to give each row a clean
        // world with no station or unit from the row before.
        SetUp();
        Establish(c.type);
        const uint16_t unitId = UnitOfClass(c.unitClass, c.subType);
        const uint8_t slot = AddAgencyUnit(unitId, 0, 0);
        ASSERT_NE(slot, 0);
        StationCells cells = CollectStationCells(Country);
        ASSERT_EQ(cells.Escort[1], slot);
        // Read after the unit was added, so its weight is already counted and the later
        // differences come from the moves alone.
        const int32_t freeCargo = GameState.FreeCargo;

        const ActionResult toStation = MoveUnitToStation(cells, 1);
        if (c.refusal) {
            EXPECT_TRUE(toStation.IsRefused());
            EXPECT_EQ(toStation.Text, c.refusal);
            // A refusal must change nothing: the unit still travels, keeps its escort cell and
            // still takes up its cargo space.
            EXPECT_EQ(AgencyUnits[slot].StationCountry, 0);
            EXPECT_EQ(cells.Escort[1], slot);
            EXPECT_EQ(GameState.FreeCargo, freeCargo);
            continue;
        }
        ASSERT_TRUE(toStation.IsDone()) << toStation.Text;
        EXPECT_EQ(AgencyUnits[slot].StationCountry, Country);
        EXPECT_EQ(cells.Escort[1], 0);
        EXPECT_EQ(cells.Station[1], slot);
        // Class 3 units other than the helicopter take no cargo space, so leaving them at a
        // station frees none. Other units give back their weight.
        const bool flies = c.unitClass == 3 && c.subType != 4;
        EXPECT_EQ(GameState.FreeCargo, freeCargo + (flies ? 0 : UnitCatalogue[unitId].Weight));

        const ActionResult toEscort = MoveUnitToEscort(cells, 1);
        ASSERT_TRUE(toEscort.IsDone()) << toEscort.Text;
        EXPECT_EQ(AgencyUnits[slot].StationCountry, 0);
        EXPECT_EQ(cells.Escort[1], slot);
        EXPECT_EQ(cells.Station[1], 0);
        EXPECT_EQ(GameState.FreeCargo, freeCargo);
    }
}

// A Cell has two places, so the third of three units is refused.
TEST_F(StationRulesTest, AFullStationAndAFullCargoRefuseTheMove) {
    Establish(1);
    const uint16_t person = UnitOfClass(5);
    for (int i = 0; i < 3; ++i) AddAgencyUnit(person, 0, 0);
    StationCells cells = CollectStationCells(Country);
    EXPECT_TRUE(MoveUnitToStation(cells, 1).IsDone());
    // Moving a unit out empties its cell without shifting the others, so the second unit is still
    // in cell 2.
    EXPECT_TRUE(MoveUnitToStation(cells, 2).IsDone());
    const ActionResult full = MoveUnitToStation(cells, 3);
    EXPECT_EQ(full.Text, "Maximum capacity for Cellis 2");
    EXPECT_EQ(cells.Escort[3], 3);
    EXPECT_EQ(AgencyUnits[3].StationCountry, 0);

    // Taking a unit out needs room for its weight.
    GameState.FreeCargo = UnitCatalogue[person].Weight - 1;
    const ActionResult noRoom = MoveUnitToEscort(cells, 1);
    EXPECT_EQ(noRoom.Text, "No free cargo space");
    EXPECT_EQ(AgencyUnits[cells.Station[1]].StationCountry, Country);
    // Empty cells and cells out of range do nothing.
    EXPECT_TRUE(MoveUnitToStation(cells, 1).IsUnchanged());
    // 51 is one past the last escort cell.
    EXPECT_TRUE(MoveUnitToStation(cells, 51).IsUnchanged());
    EXPECT_TRUE(MoveUnitToEscort(cells, 3).IsUnchanged());
    EXPECT_TRUE(MoveUnitToEscort(cells, StationCellCount + 1).IsUnchanged());
}

TEST_F(StationRulesTest, EveryUnitKeptAtTheStationHasACellAndTheEscortStopsAtFifty) {
    Establish(5);
    const uint16_t person = UnitOfClass(5);
    // Units left at the country's earlier station: more than the Base holds.
    for (int i = 0; i < 15; ++i) AddAgencyUnit(person, 0, Country);
    // Slots are given in order: 1 to 15 stay at the station, 16 to 70 travel, and 71 belongs to
    // the other country. The fifty escort cells then show slots 16 to 65, and the last five
    // travellers have no cell.
    for (int i = 0; i < 55; ++i) AddAgencyUnit(person, 0, 0);
    AddAgencyUnit(person, 0, OtherCountry);
    StationCells cells = CollectStationCells(Country);
    for (int c = 1; c <= 15; ++c) EXPECT_EQ(cells.Station[c], c);
    EXPECT_EQ(cells.Station[16], 0) << "the unit at another station is not listed";
    EXPECT_EQ(LastStationCell(cells), 15);
    EXPECT_EQ(cells.Escort[1], 16);
    EXPECT_EQ(cells.Escort[EscortCellCount], 65);

    // The Base's ten places are taken: nothing moves in.
    const ActionResult full = MoveUnitToStation(cells, 1);
    EXPECT_EQ(full.Text, "Maximum capacity for Baseis 10");
    // A full escort list refuses the way back.
    EXPECT_EQ(MoveUnitToEscort(cells, 1).Text, "THERE IS NO ROOM FOR UNIT IN ESCORT");
}

// A Cell keeping four units (left there by an earlier, bigger station): each can leave, none comes in
// while it keeps two or more, and one comes in again to the first free place once it keeps one.
TEST_F(StationRulesTest, AStationOverItsCapacityLetsItsUnitsOutAndTakesNoneIn) {
    Establish(1);
    const uint16_t person = UnitOfClass(5);
    for (int i = 0; i < 4; ++i) AddAgencyUnit(person, 0, Country);
    const uint8_t traveller = AddAgencyUnit(person, 0, 0);
    StationCells cells = CollectStationCells(Country);
    ASSERT_EQ(LastStationCell(cells), 4);
    // Counts in the unit table rather than in the cells, so the result does not depend on the
    // cells being kept up to date.
    const auto keptHere = [] {
        int n = 0;
        for (int s = 1; s <= AgencyUnitSlotCount; ++s)
            n += AgencyUnits[s].UnitId != 0 && AgencyUnits[s].StationCountry == Country;
        return n;
    };
    // Captures by reference because it is run again after the cells have changed. The traveller
    // stays in escort cell 1, as units coming out take other cells.
    const auto refusedIn = [&] {
        const ActionResult in = MoveUnitToStation(cells, 1);
        EXPECT_EQ(in.Text, "Maximum capacity for Cellis 2");
        EXPECT_EQ(AgencyUnits[traveller].StationCountry, 0);
    };
    refusedIn();
    // Trace of the places: cell 4 leaves and three units are kept, cell 1 leaves and two are kept,
    // which is still full. After cell 2 leaves, the last unit stands in cell 3, so the traveller
    // enters at cell 1.
    ASSERT_TRUE(MoveUnitToEscort(cells, 4).IsDone()) << "the surplus beyond the Cell's two places can leave";
    EXPECT_EQ(AgencyUnits[4].StationCountry, 0);
    ASSERT_TRUE(MoveUnitToEscort(cells, 1).IsDone());
    EXPECT_EQ(keptHere(), 2);
    refusedIn();
    ASSERT_TRUE(MoveUnitToEscort(cells, 2).IsDone());
    EXPECT_EQ(keptHere(), 1);
    ASSERT_TRUE(MoveUnitToStation(cells, 1).IsDone());
    EXPECT_EQ(cells.Station[1], traveller) << "the first free place";
    EXPECT_EQ(keptHere(), 2);
}

TEST_F(StationRulesTest, CargoPlanesStayOutOfTheEscortCellsButLeaveAStation) {
    Establish(5);
    uint16_t plane = 0;
    // The extra condition ends the search at the first cargo plane; plane stays 0 if there is
    // none, and the assertion below stops the test.
    for (uint16_t id = 1; id <= UnitCatalogue[0].Id && plane == 0; ++id)
        if (IsCargoPlane(UnitCatalogue[id].Class, UnitCatalogue[id].SubType)) plane = id;
    ASSERT_NE(plane, 0);
    AddAgencyUnit(plane, 0, 0);
    const uint8_t kept = AddAgencyUnit(plane, 0, Country);
    StationCells cells = CollectStationCells(Country);
    EXPECT_EQ(cells.Escort[1], 0);
    ASSERT_EQ(cells.Station[1], kept);
    const int32_t total = GameState.TotalCargo;
    ASSERT_TRUE(MoveUnitToEscort(cells, 1).IsDone());
    // A plane that leaves the station adds its capacity to the agency's total cargo. The capacity
    // is held in thousands of the unit that the total uses, hence the factor.
    EXPECT_EQ(GameState.TotalCargo, total + UnitCatalogue[plane].CargoCapacity * 1000);
}

TEST_F(StationRulesTest, PurchaseEstablishesImprovesAndRefusesBeforeAnyChange) {
    const int level = Countries[Country].Level;
    EXPECT_EQ(StationPurchaseCost(1), 100'000 * level);
    ASSERT_TRUE(PurchaseStation(1).IsDone());
    EXPECT_EQ(OwnedStationType(), 1);
    EXPECT_EQ(GameState.Cash, 50'000'000 - 100'000 * level);
    const uint8_t slot = StationSlotOf(Country);
    for (StationTypeCode type = 2; type <= 5; ++type) {
        const int32_t cash = GameState.Cash;
        // Has to be read before the purchase, because the cost is the difference between the
        // wanted type and the one owned now. The purchase itself changes the latter.
        const int32_t cost = StationPurchaseCost(type);
        EXPECT_EQ(cost, StationPrice(Country, type, 0) - StationPrice(Country, type - 1, 0));
        ASSERT_TRUE(PurchaseStation(type).IsDone());
        EXPECT_EQ(GameState.Cash, cash - cost);
        // An improvement keeps the station's slot and gives it the strengths of the new type.
        EXPECT_EQ(StationSlotOf(Country), slot);
        EXPECT_EQ(Stations[slot].Type, type);
        EXPECT_EQ(Stations[slot].Strengths[1], StationTypes[type].Strengths[1]);
    }

    // A Base is the biggest type: nothing is bought and its strength stays as the attacks left it.
    Stations[slot].Strengths[1] = 1;
    const int32_t cash = GameState.Cash;
    EXPECT_TRUE(PurchaseStation(5).IsRefused());
    EXPECT_EQ(Stations[slot].Strengths[1], 1);
    EXPECT_EQ(GameState.Cash, cash);

    // Too little money.
    GameState.CurrentCountry = OtherCountry;
    // The current country is switched first because the cost depends on it. One less than the cost
    // is refused; adding 1 makes the cash exact, which is accepted and leaves 0.
    GameState.Cash = StationPurchaseCost(1) - 1;
    EXPECT_EQ(PurchaseStation(1).Text, "Not enough money");
    EXPECT_EQ(OwnedStationType(), 0);
    GameState.Cash += 1;
    EXPECT_TRUE(PurchaseStation(1).IsDone());
    EXPECT_EQ(GameState.Cash, 0);
}

TEST_F(StationRulesTest, AThirtyFirstStationIsRefusedWithTheCashUnchanged) {
    // Fills each slot with a station in countries 2 to 31, so the agency can then stand in country
    // 32, which has none.
    for (uint8_t c = 1; c <= StationSlotCount; ++c) ASSERT_NE(OccupyStation(c + 1, 1, 1), 0);
    GameState.CurrentCountry = StationSlotCount + 2;
    const TradeSnapshot before = TradeSnapshot::Take();
    const ActionResult refused = PurchaseStation(3);
    EXPECT_TRUE(refused.IsRefused());
    EXPECT_FALSE(refused.Text.empty());
    // The snapshot does not include the stations, so their state is checked separately here.
    EXPECT_EQ(OwnedStationType(), 0);
    ExpectSameTables(before, TradeSnapshot::Take());
    // Improving one of the thirty still works.
    GameState.CurrentCountry = 2;
    // An improvement reuses the country's slot, so it works with no slot free.
    EXPECT_TRUE(PurchaseStation(2).IsDone());
}

TEST_F(StationRulesTest, EstablishingTheGoalStationsWinsTheMission) {
    GameState.MissionType = MissionEstablishBase;
    GameState.GoalTarget = 2;
    // The goal is one station of type 2. The type 1 station bought first does not count, so the
    // mission keeps running until the improvement.
    GameState.GoalAmount = 1;
    ASSERT_TRUE(PurchaseStation(1).IsDone());
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, MissionResultRunning);
    ASSERT_TRUE(PurchaseStation(2).IsDone());
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, MissionResultWon);
}

}  // namespace
