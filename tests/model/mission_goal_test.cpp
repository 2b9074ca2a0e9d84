/*
 * Checks when a mission counts as won, lost or still running. Each table row describes a whole
 * situation: Prepare writes it into the global game state, agency units, stations and unit
 * catalogue, then one call to CheckMissionGoal is made and GameState.MissionResult is compared
 * with the row. The call reads its surroundings from those globals, so Prepare must run before
 * each case. The rows cover the mission types, the time limit, losses of the boss or of cargo
 * planes, and results that were already settled.
 */
#include "model/mission_goal.h"

#include <gtest/gtest.h>

#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/units.h"

namespace {

// Prepare blanks the catalogue records of these four ids and refills three of them, so the cases
// do not need the built-in units. Guard stays blank and serves as a unit that is not the target.
constexpr uint16_t Boss = 7;
constexpr uint16_t Target = 27;
constexpr uint16_t CargoPlane = 164;
constexpr uint16_t Guard = 300;

// Selects the form of the call: without an owner, or with the destroyed unit belonging to the
// player or to the enemy.
enum class Call { Plain, Player, Enemy };

struct GoalCase {
    const char* label;
    uint8_t type;
    uint16_t target, amount, timeLimit, day;
    int32_t profit;
    uint8_t stationsOfTarget;  // stations of type `target`, plus one House that never counts
    uint8_t country;           // the agency's current country
    uint16_t unit;
    uint8_t event;
    Call call;
    uint16_t slot;
    int planes;  // cargo planes among the agency's units
    // Results are 1 for won, -1 for lost and 0 for still running. The first value is set before
    // the call, the second is expected after it.
    int8_t before, want;
};

// Clears the shared tables before filling them, so that no row sees what the previous one left
// behind.
void Prepare(const GoalCase& c) {
    GameState = TGameState{};
    for (TAgencyUnit& u : AgencyUnits) u = TAgencyUnit{};
    for (TStation& s : Stations) s = TStation{};
    for (TUnitRecord& u : CargoLoad) u = TUnitRecord{};
    for (uint16_t id : {Boss, Target, CargoPlane, Guard}) UnitCatalogue[id] = TUnitRecord{};
    UnitCatalogue[Boss].Id = Boss;
    UnitCatalogue[Boss].Class = 5;
    UnitCatalogue[Boss].SubType = 4;
    UnitCatalogue[CargoPlane].Id = CargoPlane;
    UnitCatalogue[CargoPlane].Class = 3;
    UnitCatalogue[CargoPlane].SubType = 2;
    UnitCatalogue[Target].Id = Target;
    UnitCatalogue[Target].Class = 5;
    UnitCatalogue[Target].SubType = 2;
    GameState.MissionType = c.type;
    GameState.GoalTarget = c.target;
    GameState.GoalAmount = c.amount;
    GameState.TimeLimit = c.timeLimit;
    GameState.Day = c.day;
    GameState.Cash = c.profit;
    GameState.CurrentCountry = c.country;
    GameState.MissionResult = c.before;
    // Slot 0 is the boss's own place. Losing the unit there loses the mission, while the same id
    // lost from slot 5 does not.
    AgencyUnits[0].UnitId = Boss;
    // The boss's id also stands in a hired slot, as mission content can name one person twice.
    AgencyUnits[5].UnitId = Boss;
    // Planes start at slot 10, which is the slot that the rows about a lost cargo plane pass on.
    for (int p = 0; p < c.planes; ++p) {
        AgencyUnits[10 + p].UnitId = CargoPlane;
        AgencyUnits[10 + p].Class = 3;
        AgencyUnits[10 + p].SubType = 2;
    }
    // Fills slots from 1 up. The rows ask for two stations at most, well below the House in slot
    // 20.
    for (int s = 0; s < c.stationsOfTarget; ++s) Stations[1 + s].Type = static_cast<uint8_t>(c.target);
    Stations[20].Type = 2;
    // Stations count into the profit; keep the profit what the case says.
    GameState.InitialCapital = AgencyProfit() - c.profit;
}

}  // namespace

TEST(CheckMissionGoal, WinsAndLosesByTypeEventAndUnit) {
    // Quick profit counts its amount in thousands: 100 is reached at 100000 but not at 99999. With
    // a limit of 10, day 10 still runs and day 11 is over. What happens then depends on the type:
    // make profit ends won, while find and destroy is lost unless this very call reports the
    // target destroyed. A lost plane still stands in its slot during the check, so one plane on
    // the list means none is left and two mean the mission goes on.
    const GoalCase cases[] = {
        // label, type, target, amount, limit, day, profit, stations, country, unit, event, call, slot,
        // planes, result before, result wanted
        {"quick profit reached", 1, 0, 100, 0, 3, 100000, 0, 5, 0, 0, Call::Plain, 0, 1, 0, 1},
        {"quick profit one dollar short", 1, 0, 100, 0, 3, 99999, 0, 5, 0, 0, Call::Plain, 0, 1, 0, 0},
        {"quick profit has no time limit", 1, 0, 100, 0, 900, 0, 0, 5, 0, 0, Call::Plain, 0, 1, 0, 0},
        {"target destroyed", 2, Target, 1, 10, 3, 0, 0, 5, Target, 0, Call::Enemy, 0, 1, 0, 1},
        {"plain check never destroys the target", 2, Target, 1, 10, 3, 0, 0, 5, 0, 0, Call::Plain, 0, 1, 0, 0},
        {"another unit destroyed", 2, Target, 1, 10, 3, 0, 0, 5, Guard, 0, Call::Enemy, 0, 1, 0, 0},
        {"target destroyed after the time ran out", 2, Target, 1, 10, 11, 0, 0, 5, Target, 0, Call::Enemy, 0, 1, 0, 1},
        {"find and destroy out of time", 2, Target, 1, 10, 11, 0, 0, 5, 0, 0, Call::Plain, 0, 1, 0, -1},
        {"last day still running", 2, Target, 1, 10, 10, 0, 0, 5, 0, 0, Call::Plain, 0, 1, 0, 0},
        {"enough stations of the type", 3, 3, 2, 10, 3, 0, 2, 5, 0, 0, Call::Plain, 0, 1, 0, 1},
        {"one station short", 3, 3, 2, 10, 3, 0, 1, 5, 0, 0, Call::Plain, 0, 1, 0, 0},
        {"bank robbed in the target country", 4, 44, 0, 10, 3, 0, 0, 44, 0, 1, Call::Plain, 0, 1, 0, 1},
        {"bank robbed elsewhere", 4, 44, 0, 10, 3, 0, 0, 45, 0, 1, Call::Plain, 0, 1, 0, 0},
        {"no robbery in the target country", 4, 44, 0, 10, 3, 0, 0, 44, 0, 0, Call::Plain, 0, 1, 0, 0},
        {"a coup is not a robbery", 4, 44, 0, 10, 3, 0, 0, 44, 0, 2, Call::Plain, 0, 1, 0, 0},
        {"rescue has no won test", 5, Target, 0, 10, 3, 0, 0, 5, Target, 1, Call::Enemy, 0, 1, 0, 0},
        {"rescue out of time", 5, Target, 0, 10, 11, 0, 0, 5, 0, 0, Call::Plain, 0, 1, 0, -1},
        {"make profit ends won", 6, 0, 0, 10, 11, 0, 0, 5, 0, 0, Call::Plain, 0, 1, 0, 1},
        {"make profit on its last day", 6, 0, 0, 10, 10, -500, 0, 5, 0, 0, Call::Plain, 0, 1, 0, 0},
        {"coup in the target country", 7, 60, 0, 10, 3, 0, 0, 60, 0, 2, Call::Plain, 0, 1, 0, 1},
        {"coup elsewhere", 7, 60, 0, 10, 3, 0, 0, 61, 0, 2, Call::Plain, 0, 1, 0, 0},
        {"boss destroyed", 6, 0, 0, 10, 3, 0, 0, 5, Boss, 0, Call::Player, 0, 1, 0, -1},
        {"boss's id in a hired slot", 6, 0, 0, 10, 3, 0, 0, 5, Boss, 0, Call::Player, 5, 1, 0, 0},
        {"enemy with the boss's id", 6, 0, 0, 10, 3, 0, 0, 5, Boss, 0, Call::Enemy, 0, 1, 0, 0},
        {"boss's id in a plain check", 6, 0, 0, 10, 3, 0, 0, 5, Boss, 0, Call::Plain, 0, 1, 0, 0},
        {"last cargo plane destroyed", 1, 0, 100, 0, 3, 0, 0, 5, CargoPlane, 0, Call::Player, 10, 1, 0, -1},
        {"one of two cargo planes", 1, 0, 100, 0, 3, 0, 0, 5, CargoPlane, 0, Call::Player, 10, 2, 0, 0},
        {"enemy cargo plane", 1, 0, 100, 0, 3, 0, 0, 5, CargoPlane, 0, Call::Enemy, 0, 1, 0, 0},
        {"cargo plane in a plain check", 1, 0, 100, 0, 3, 0, 0, 5, CargoPlane, 0, Call::Plain, 0, 1, 0, 0},
        {"a lost mission stays lost", 6, 0, 0, 10, 11, 0, 0, 5, 0, 0, Call::Plain, 0, 1, -1, -1},
        {"a won mission stays won", 2, Target, 1, 10, 11, 0, 0, 5, Boss, 0, Call::Player, 0, 1, 1, 1},
        {"unknown type only loses by time", 9, 0, 0, 10, 11, 0, 0, 5, 0, 0, Call::Plain, 0, 1, 0, -1},
    };
    for (const GoalCase& c : cases) {
        Prepare(c);
        // The plain form leaves owner and slot to their defaults. A unit id passed this way does
        // not count as destroyed, which the rows with the boss and the cargo plane in a plain
        // check rely on.
        switch (c.call) {
            case Call::Plain:
                CheckMissionGoal(c.unit, c.event);
                break;
            case Call::Player:
                CheckMissionGoal(c.unit, c.event, GoalOwnerPlayer, c.slot);
                break;
            case Call::Enemy:
                CheckMissionGoal(c.unit, c.event, GoalOwnerEnemy, c.slot);
                break;
        }
        EXPECT_EQ(GameState.MissionResult, c.want) << c.label;
    }
}
