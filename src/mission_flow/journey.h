// The agency's journey to another country: the distance, the interception check, the clock, the
// flights there and back, the arrival with its encounters, and the new day when the date changed.
#pragma once

#include <cstdint>

// The screens the journey shows, passed in by the caller. Every default does nothing, so a journey
// runs without a screen (a battle left to the default is not fought).
class JourneyView {
public:
    virtual ~JourneyView() = default;

    // Map clicks on (true) or off (false) while the journey runs.
    virtual void SetMapClicks(bool /*on*/) {}
    // The flight animation of the Tag (phase x 10 + part), modal.
    virtual void ShowFlight(uint8_t /*tag*/) {}
    // The clock on the map after the first flight.
    virtual void RefreshClock() {}
    // The battle set up in CombatSetup, modal; it leaves MissionResult and EncounterOutcome.
    virtual void ShowBattle() {}
    // The map's action buttons after ActionsAllowed changed.
    virtual void UpdateCountryActions() {}
    // Drops the clicks and keys made during the flights, then lets the pending paints run.
    virtual void DropQueuedInput() {}
    // The agency has arrived: the station button, the map and the country panel.
    virtual void ShowArrival() {}
    // Closes the map and shows the result screen of the finished mission.
    virtual void ShowMissionEnd() {}
};

// The flight animation's Tags: tens digit the phase, units digit the part flown.
enum FlightTag : uint8_t {
    WholeFlight = 14,
    InterceptedHalfway = 22,
    InterceptedLate = 23,
    RestAfterHalfway = 32,
    RestAfterLate = 33,
    ReturnFromHalfway = 42,
    ReturnFromLate = 43,
};

// Miles between two countries' world-map points: the root of the squared pixel distance to the
// nearest whole number (halves to even) times 32. Russia counts from its European point when the
// other country lies in Europe. A number past the country table counts as the point 0, 0.
int32_t CountryDistance(uint16_t a, uint16_t b);

// The aircraft flying with the agency: its cargo planes and its other aircraft except helicopters,
// each counted up to 5.
struct FlyingAircraft {
    int CargoPlanes = 0;
    int Others = 0;
};
FlyingAircraft CountFlyingAircraft();

// GameState.TravelTime := the flight time to the country at the agency's speed, as the travel dialog
// shows it and the journey flies it; a number past the built-in countries flies to the point 0, 0.
void SetTravelTime(uint8_t destination);
// The whole journey to the country, with GameState.TravelTime as the travel dialog last showed it.
void TravelToCountry(JourneyView& view, uint8_t country);
