// A game in play for the saved-game tests: a mission started as a new game starts it, and then a
// good deal of play written into every saved table.
#pragma once

#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/mission_events.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/units.h"
#include "model/world.h"

// A new game as the player meets it on the map: the mission set up, the boss chosen and named,
// the map shown on its world view.
inline void StartMission(uint8_t number) {
    SetupMission(number);
    AddAgencyUnit(1, BossSlotMode, 0);
    GameState.PlayerName = "Vera";
    GameState.AgencyName = "SpyCom";
    GameState.MapView = 10;
}

// Distinct values in every field the file keeps, signs and widths at their edges.
inline void PlaySomeDays() {
    TGameState& g = GameState;
    g.CombatPhase = CombatPhaseCode::Deployment;
    g.CurrentCountry = 117;
    g.MapView = 4;
    g.Cash = -123456;
    g.TotalCargo = 40000;
    g.FreeCargo = -2500;
    g.TravelSpeed = 480;
    g.Reserved1 = {1, 65535, 3};
    g.PlayerName = "abcdefghijklmnopqr";
    g.AgencyName = "";
    g.Day = 65535;
    g.Hour = 23;
    g.Minute = 59;
    g.InitialCapital = 2000000;
    g.DaysAdvanced = 4;
    g.ActionsAllowed = 0;
    g.MapColouring = 102;
    g.TravelTime = {2, 5, 45};
    g.Reserved2 = 200;
    g.MessageRecord = {31, -7, 100000, -2147483647 - 1};
    g.Reserved3 = 9;
    g.Difficulty = 3;
    g.MissionResult = -1;
    g.GoalAmount = 65000;
    g.EncounterOutcome = OutcomeLeaveCountry;
    g.AgencyStatus = -100;
    g.DiagnosticSwitch = 1;

    for (int c = 1; c <= 117; ++c) {
        TCountry& country = Countries[c];
        country.PoliticalState = uint8_t(c % 6);
        country.StateDay = uint16_t(c * 500);
        country.Partner = uint8_t(118 - c);
        country.Attitude = int8_t(c % 201 - 100);
        country.Trend = int8_t(c % 7 - 3);
        country.Active = uint8_t(c % 2);
    }

    AgencyUnits[0].Experience = 65535;
    for (int slot : {1, 2, 120, 239}) {
        const uint16_t id = slot == 1 ? 170 : slot == 2 ? 300 : slot == 120 ? 41 : 592;
        AgencyUnits[slot].UnitId = id;
        AgencyUnits[slot].Reserved = uint16_t(slot);
        for (int k = 1; k <= 5; ++k) AgencyUnits[slot].Strengths[k] = uint8_t(k * 50 + slot % 5);
        AgencyUnits[slot].Spare = 4;
        AgencyUnits[slot].Class = UnitCatalogue[id].Class;
        AgencyUnits[slot].SubType = UnitCatalogue[id].SubType;
        AgencyUnits[slot].StationCountry = slot == 2 ? 88 : 0;
        AgencyUnits[slot].Experience = uint16_t(slot * 20);
        AgencyUnits[slot].Level = uint8_t(slot % 4);
        AgencyUnits[slot].CargoCapacity = uint8_t(slot);
        AgencyUnits[slot].Value = -slot * 1000;
    }

    CargoLoad[0].Id = 3;
    const uint16_t cargoIds[] = {41, 200, 592};
    for (int row = 1; row <= 3; ++row) {
        CargoLoad[row] = UnitCatalogue[cargoIds[row - 1]];
        CargoLoad[row].Price = row * 1500;
        CargoLoad[row].OfferedPrice = row == 2 ? 0 : -row;
        CargoLoad[row].Quantity = uint8_t(row == 3 ? 255 : row);
    }
    // A row past the count without a unit still carries its prices and quantity in the file.
    CargoLoad[5].Price = 77;
    CargoLoad[5].OfferedPrice = -88;
    CargoLoad[5].Quantity = 9;

    for (int slot = 1; slot <= StationSlotCount; slot += 7) {
        TStation& station = Stations[slot];
        station.Country = uint8_t(slot + 80);
        station.Type = uint8_t(slot % 5 + 1);
        station.Reserved = 77;
        for (int k = 1; k <= 5; ++k) {
            station.MaxStrengths[k] = uint8_t(10 * k);
            station.Strengths[k] = uint8_t(10 * k - slot % 10);
        }
        Countries[station.Country].StationSlot = uint8_t(slot);
        Countries[station.Country].StationType = station.Type;
    }

    MissionGroups[1].Location = 250;
    MissionGroups[20] = {41, 497, 66, 0, {}, 0, 0};
    MissionGroups[20].Forces[3] = {9, 5, 7, 3, 350};

    UnitCatalogue[592].MarketCountries = {0, 117, 1, 0, 50, 3};
    UnitCatalogue[392].Availability = AvailabilityOwnedReserved;
    UnitCatalogue[41].Unique = 1;
    UnitCatalogue[592].Unique = 0;

    MissionEvents[0].Value = 458;
    for (int e = 1; e <= 458; ++e) MissionEvents[e] = {uint8_t(e % 256), uint16_t(e * 143)};
}
