#include "model/world.h"

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/mission_events.h"
#include "model/missions.h"
#include "model/politics.h"
#include "model/settings.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/unit_derivation.h"
#include "model/units.h"

// The catalogue is completed before units are placed, and countries and groups exist before anyone
// is placed in them. The screens build their own region links and shared pictures around this.
void BuildWorld() {
    SetDefaultColours();
    SetStartSettings();
    ResetGameState();
    InitUnitClasses();
    InitUnitCatalogue();
    DeriveUnitStats();
    InitCountries();
    ResetCountryStates();
    RandomiseTrends();
    InitCountryGroups();
    PlaceUnitsAtStart();
    ResetCargoAndStations();
    ResetCountryMarket();
    ResetMarketView();
    ResetAgencyUnits();
    ResetMissionEvents();
    // The missions pick their units from the placed catalogue, so they come last.
    BuildMissions();
}

void ResetGameData() {
    Settings.MapActivated = 0;
    ResetGameState();
    InitUnitCatalogue();
    DeriveUnitStats();
    ResetCountryStates();
    RandomiseTrends();
    PlaceUnitsAtStart();
    ResetCargoAndStations();
    ResetCountryMarket();
    ResetMarketView();
    ResetAgencyUnits();
    ResetMissionGroups();
    ResetMissionEvents();
}
