#include "mission_flow/journey.h"

#include <algorithm>
#include <cmath>

#include "combat/attack_setup.h"
#include "combat/encounter_rolls.h"
#include "mission_flow/day_cycle.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/units.h"
#include "trade/market.h"

namespace {

// The sanctions zone intercepts a flight halfway; every other interception later.
constexpr uint8_t InterceptionHalfway = uint8_t(AttackSanctionsZone);
// Russia's point for a journey within Europe: its European part, not the middle of Siberia.
constexpr TMapPoint RussiaInEurope{408, 151};

TMapPoint WorldPointOf(uint16_t country) {
    if (country > CountryCapacity) return {};
    return Countries[country].WorldPoint;
}

bool InEurope(uint16_t country) { return country <= CountryCapacity && Countries[country].Region == 1; }

bool MissionOver() {
    return GameState.MissionResult == MissionResultWon || GameState.MissionResult == MissionResultLost;
}

void AdvanceMinutes(uint32_t minutes) { AdvanceClock(0, 0, uint16_t(minutes)); }

void LeaveCountry(JourneyView& view) {
    GameState.ActionsAllowed = 0;
    view.UpdateCountryActions();
}

// Meets the first mission group that stands in the country; the agency leaves when it is sent away.
void MeetGroupIn(JourneyView& view, uint8_t country) {
    for (int g = 1; g <= MissionGroupCount; ++g) {
        const TMissionGroup& group = MissionGroups[g];
        if (group.Leader == 0 || group.Location != country) continue;
        if (SetupAttack(AttackGroupMeeting, country, uint8_t(g)) != 0) view.ShowBattle();
        if (!MissionOver() && GameState.EncounterOutcome == OutcomeLeaveCountry) LeaveCountry(view);
        return;
    }
}

// The flights and the interception battle; false when the agency is back where it started or the
// mission ended on the way.
bool Fly(JourneyView& view, uint8_t country) {
    const uint8_t interception = RollArrivalEncounter(CheckInFlight, GameState.CurrentCountry, country);
    const TTravelTime& time = GameState.TravelTime;
    const uint32_t total = uint32_t(time.Days) * 1440 + uint32_t(time.Hours) * 60 + time.Minutes;
    const bool halfway = interception == InterceptionHalfway;
    // Halfway the flown part is half the way; later it is nine tenths of it.
    const uint32_t flown = halfway ? total / 2 : total / 10 * 9;
    const uint32_t rest = halfway ? total / 2 : total / 10;

    AdvanceMinutes(interception == 0 ? total : flown);
    GameState.ActionsAllowed = 1;
    view.UpdateCountryActions();
    view.SetMapClicks(false);
    view.ShowFlight(interception == 0 ? WholeFlight : halfway ? InterceptedHalfway : InterceptedLate);
    view.RefreshClock();
    bool arrives = true;
    if (interception != 0) {
        view.ShowBattle();
        // A battle that ends the mission, lost or won, ends the journey where it stands.
        if (MissionOver()) return false;
        if (GameState.EncounterOutcome == OutcomeTurnBack) {
            AdvanceMinutes(flown);
            view.SetMapClicks(false);
            view.ShowFlight(halfway ? ReturnFromHalfway : ReturnFromLate);
            arrives = false;
        } else {
            AdvanceMinutes(rest);
            view.SetMapClicks(false);
            view.ShowFlight(halfway ? RestAfterHalfway : RestAfterLate);
        }
    }
    view.SetMapClicks(false);
    view.DropQueuedInput();
    view.SetMapClicks(true);
    return arrives;
}

// The arrival: the country, its market, the arrival encounter and the mission group standing there.
void Arrive(JourneyView& view, uint8_t country) {
    GameState.CurrentCountry = country;
    BuildCountryMarket();
    view.ShowArrival();
    if (RollArrivalEncounter(CheckOnArrival, country, country) != 0) {
        view.ShowBattle();
        if (MissionOver()) return;
        if (GameState.EncounterOutcome == OutcomeLeaveCountry) {
            LeaveCountry(view);
            return;
        }
    }
    MeetGroupIn(view, country);
}

}  // namespace

int32_t CountryDistance(uint16_t a, uint16_t b) {
    TMapPoint pa = WorldPointOf(a), pb = WorldPointOf(b);
    if (a == Russia && InEurope(b)) pa = RussiaInEurope;
    if (b == Russia && InEurope(a)) pb = RussiaInEurope;
    const int64_t dx = int64_t(pa.X) - pb.X, dy = int64_t(pa.Y) - pb.Y;
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    return int32_t(std::nearbyint(std::sqrt(double(dx * dx + dy * dy)))) * 32;
}

void SetTravelTime(uint8_t destination) {
    const bool known = destination >= 1 && destination <= BuiltInCountryCount;
    const int32_t distance = CountryDistance(GameState.CurrentCountry, known ? destination : 0);
    GameState.TravelTime = SplitTravelTime(uint16_t(distance), GameState.TravelSpeed);
}

FlyingAircraft CountFlyingAircraft() {
    FlyingAircraft aircraft;
    for (const TAgencyUnit& unit : AgencyUnits) {
        if (unit.UnitId == 0 || unit.Class != AirForceClass || unit.StationCountry != 0) continue;
        if (unit.SubType == CargoPlaneSubType) {
            ++aircraft.CargoPlanes;
        } else if (unit.SubType != HelicopterSubType) {
            ++aircraft.Others;
        }
    }
    aircraft.CargoPlanes = std::min(aircraft.CargoPlanes, 5);
    aircraft.Others = std::min(aircraft.Others, 5);
    return aircraft;
}

void TravelToCountry(JourneyView& view, uint8_t country) {
    const uint8_t dayBefore = uint8_t(GameState.Day);
    GameState.EncounterOutcome = OutcomeNothing;
    if (Fly(view, country)) Arrive(view, country);
    if (MissionOver()) {
        view.ShowMissionEnd();
        return;
    }
    GameState.DaysAdvanced = uint8_t(uint8_t(GameState.Day) - dayBefore);
    if (GameState.DaysAdvanced > 0) EndOfDay();
}
