// The won and lost tests of the seven mission types.
#include "model/mission_goal.h"

#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/units.h"

namespace {

bool GoalReached(uint16_t unitId, uint8_t goalEvent) {
    const TGameState& s = GameState;
    switch (s.MissionType) {
        case MissionQuickProfit:
            // GoalAmount counts thousands: 50 asks for a profit of 50000. The 64-bit product
            // cannot overflow.
            return int64_t(AgencyProfit()) >= int64_t(s.GoalAmount) * 1000;
        case MissionFindAndDestroy:
            return unitId != 0 && unitId == s.GoalTarget;
        case MissionEstablishBase: {
            int count = 0;
            for (int slot = 1; slot <= StationSlotCount; ++slot) {
                // Without the zero test, a GoalTarget of 0 would count empty slots as stations.
                if (Stations[slot].Type != 0 && Stations[slot].Type == s.GoalTarget) ++count;
            }
            return count >= s.GoalAmount;
        }
        case MissionRobBank:
            // The event alone is not enough; it must happen in the target country.
            return goalEvent == GoalEventBankRobbed && s.CurrentCountry == s.GoalTarget;
        case MissionMakeProfit:
            // Passing the time limit wins this type. MissionFailed would report the same day as
            // lost, so CheckMissionGoal has to ask GoalReached first.
            return s.Day > s.TimeLimit;
        case MissionOverthrowGovernment:
            return goalEvent == GoalEventCoup && s.CurrentCountry == s.GoalTarget;
        default:  // Find & Rescue has no test
            return false;
    }
}

bool MissionFailed(uint16_t unitId, uint8_t owner, uint16_t agencySlot) {
    const TGameState& s = GameState;
    // Quick Profit is the one type that time cannot lose.
    if (s.MissionType != MissionQuickProfit && s.Day > s.TimeLimit) return true;
    // The two-argument check passes slot 0 with GoalOwnerNone; this line ends it before the slot
    // is taken for the boss's.
    if (owner != GoalOwnerPlayer || unitId == 0) return false;
    if (agencySlot == 0 && AgencyUnits[0].UnitId == unitId) return true;
    // Called before the destroyed plane leaves the slots: fewer than two means it was the last one.
    if (unitId <= UnitCatalogueCapacity && UnitTypeCode(UnitCatalogue[unitId]) == CargoPlaneTypeCode &&
        !HasTwoCargoPlanes()) {
        return true;
    }
    return false;
}

}  // namespace

void CheckMissionGoal(uint16_t unitId, uint8_t goalEvent, uint8_t owner, uint16_t agencySlot) {
    if (GameState.MissionResult != MissionResultRunning) return;
    if (GoalReached(unitId, goalEvent)) {
        GameState.MissionResult = MissionResultWon;
    } else if (MissionFailed(unitId, owner, agencySlot)) {
        GameState.MissionResult = MissionResultLost;
    }
}
