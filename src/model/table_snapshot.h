// A copy of every table a game changes, so that a game can be put back exactly as it was: the
// many set-ups of a seeded test, the same day timed again and again.
#pragma once

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/units.h"

struct TGameTables {
    TGameState State = GameState;
    TCombatSetup Combat = CombatSetup;
    decltype(UnitCatalogue) Catalogue = UnitCatalogue;
    decltype(Countries) CountryTable = Countries;
    decltype(CountryMarket) Market = CountryMarket;
    decltype(MarketView) View = MarketView;
    decltype(CargoLoad) Cargo = CargoLoad;
    decltype(AgencyUnits) Units = AgencyUnits;
    decltype(Stations) StationTable = Stations;
    decltype(MissionGroups) Groups = MissionGroups;
    decltype(MissionEvents) Events = MissionEvents;
    decltype(StateQuotas) Quotas = StateQuotas;
    decltype(DayMoves) Moves = DayMoves;
    decltype(DayNews) News = DayNews;
    decltype(Tenders) TenderTable = Tenders;

    void Restore() const {
        GameState = State;
        CombatSetup = Combat;
        UnitCatalogue = Catalogue;
        Countries = CountryTable;
        CountryMarket = Market;
        MarketView = View;
        CargoLoad = Cargo;
        AgencyUnits = Units;
        Stations = StationTable;
        MissionGroups = Groups;
        MissionEvents = Events;
        StateQuotas = Quotas;
        DayMoves = Moves;
        DayNews = News;
        Tenders = TenderTable;
    }
};
