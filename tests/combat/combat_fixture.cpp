/*
 * Builds the small game world the combat tests run in and takes it down again. SetUp points the
 * platform clock, the random source and the encounter view at members of the test object, resets
 * the global game tables and then fills them through the Define helpers. The tables are globals
 * shared by the tests of one process, so the resets have to come before the filling. A test then
 * adds agency units with Hire and puts them on the battle grid with PutPlayer, or places opponents
 * with PutComputer.
 */
#include "combat_fixture.h"

#include "model/mission_events.h"
#include "model/random.h"

// Starts from EmptyUnitRecord, so defining an id a second time leaves nothing of its earlier
// values behind.
void DefineUnit(const UnitSpec& s) {
    TUnitRecord& u = UnitCatalogue[s.id];
    u = EmptyUnitRecord;
    u.Id = s.id;
    u.Class = s.unitClass;
    u.SubType = s.subType;
    u.Name = s.name;
    // The spec counts strengths from 0 and the record from 1, so each moves up by one: the
    // Bodyguard's {0, 0, 3, 4, 0} puts army 3 in Strengths[3] and urban 4 in Strengths[4].
    for (int k = 0; k < 5; ++k) u.Strengths[size_t(k + 1)] = s.strengths[size_t(k)];
    u.Weight = s.weight;
    u.Price = s.price;
    u.Home = s.home;
    u.Availability = s.availability;
    u.Level = s.level;
    u.CargoCapacity = s.cargo;
    // Classes 4 and 7 are unique whatever their id; below 41 the id alone decides, which covers
    // Boss (1) and Leader (21) although they are of class 5.
    u.Unique = (s.unitClass == 4 || s.unitClass == 7 || s.id < 41) ? 1 : 0;
    if (s.unitClass == 3 && s.subType == 2) u.Speed = 400;
    // Entry 0 is no unit: its Id holds the highest id defined so far. Taking the maximum keeps it
    // right in any order of definition, and SetUp leaves it at 90, the Bomb.
    if (s.id > UnitCatalogue[0].Id) UnitCatalogue[0].Id = s.id;
}

namespace {

// Replaces the whole country record, so anything set separately, such as Neighbours, must be
// assigned after this call. The three force levels go to indexes 1 to 3, with a 0 in front.
void DefineCountry(uint8_t n, const char* name, uint8_t f1, uint8_t f2, uint8_t f3, uint8_t level) {
    TCountry& c = Countries[n];
    c = TCountry{};
    c.Name = name;
    c.Region = 1;
    c.Active = 1;
    c.ForceLevels = {0, f1, f2, f3};
    c.Level = level;
    c.Alignment = fx::Alpha;
}

// Row and index 0 are placeholders because station types count from 1. The strength columns are
// numbered as in the unit records, so a House (type 2) holds 4 units and has urban strength 3 in
// column 4.
void DefineStationTypes() {
    const char* names[] = {"", "Cell", "House", "Building", "Complex", "Base"};
    const uint8_t caps[] = {0, 2, 4, 6, 8, 10};
    const std::array<std::array<uint8_t, 6>, 6> strengths = {
        {{0}, {0, 0, 2, 2, 2, 2}, {0, 0, 3, 3, 3, 3}, {0, 0, 4, 4, 4, 4}, {0, 0, 4, 5, 5, 5}, {0, 0, 4, 6, 5, 6}}};
    for (int t = 1; t <= 5; ++t) {
        StationTypes[size_t(t)] = TStationType{};
        StationTypes[size_t(t)].Name = names[t];
        StationTypes[size_t(t)].Capacity = caps[t];
        StationTypes[size_t(t)].Strengths = strengths[size_t(t)];
    }
}

void DefineTypeNames() {
    UnitClasses = {};
    UnitClasses[4].Types[3].Name = "Lawyer";
    UnitClasses[5].Types[2].Name = "Criminal";
    UnitClasses[5].Types[3].Name = "Police";
    UnitClasses[5].Types[5].Name = "Soldier";
}

}  // namespace

void CombatTest::SetUp() {
    platform::SetClock(&clock);
    platform::SetRandom(&random);
    SetEncounterSetupView(&view);
    ResetGameState();
    ResetAgencyUnits();
    ResetCargoAndStations();
    ResetMissionGroups();
    ResetMissionEvents();
    ClearFieldGrid();
    Countries = {};
    CountryGroups = {};
    UnitCatalogue = {};
    LevelRanges = {{{0, 0}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}}};
    DefineStationTypes();
    DefineTypeNames();
    DefineCountry(fx::Alpha, "Alpha", 3, 3, 3, 3);
    DefineCountry(fx::Beta, "Beta", 5, 5, 5, 5);
    DefineCountry(fx::Gamma, "Gamma", 1, 1, 1, 1);
    DefineCountry(fx::Delta, "Delta", 2, 4, 3, 4);
    // The links run both ways and form the chain Beta, Alpha, Gamma, Delta; a change to one list
    // needs the matching change in the other country's list.
    Countries[fx::Alpha].Neighbours = {0, fx::Beta, fx::Gamma};
    Countries[fx::Beta].Neighbours = {0, fx::Alpha};
    Countries[fx::Gamma].Neighbours = {0, fx::Alpha, fx::Delta};
    Countries[fx::Delta].Neighbours = {0, fx::Gamma};
    // Location code 151 is the home given to the Criminal below, which ties that unit to Alpha and
    // Delta instead of a single country.
    CountryGroups[1].LocationCode = 151;
    CountryGroups[1].Members.set(fx::Alpha);
    CountryGroups[1].Members.set(fx::Delta);
    GameState.CountryCount = 4;
    GameState.CurrentCountry = fx::Alpha;
    GameState.PlayerName = "Player";

    using namespace fx;
    DefineUnit({Boss, 5, 1, "Boss", {0, 5, 5, 5, 5}, 80, 0, 0, AvailabilityOwned});
    DefineUnit({Leader, 5, 6, "Leader", {0, 6, 6, 6, 6}, 80, 5000, 0, AvailabilityReserved});
    DefineUnit({Secretary, 4, 1, "Veronica", {4, 0, 0, 0, 0}, 60, 3000, 0, AvailabilityReserved, 1});
    DefineUnit({Lawyer, 4, 3, "Lawyer Lee", {0, 6, 0, 0, 0}, 70, 4000, 0, AvailabilityReserved, 1});
    DefineUnit({Politician, 4, 4, "Senator", {0, 0, 0, 5, 0}, 70, 4000, 0, AvailabilityReserved, 1});
    DefineUnit({Bodyguard, 5, 1, "Bodyguard", {0, 0, 3, 4, 0}, 90, 2000, 0, AvailabilityFree, 1});
    DefineUnit({Criminal, 5, 2, "Thug", {0, 0, 2, 4, 0}, 80, 1500, 151, AvailabilityFree, 1});
    DefineUnit({Police, 5, 3, "Cop", {0, 0, 2, 5, 0}, 80, 1500, 0, AvailabilityFree, 1});
    DefineUnit({SpecialPolice, 5, 4, "SWAT", {0, 0, 3, 6, 0}, 90, 2500, 0, AvailabilityFree, 1});
    DefineUnit({Soldier, 5, 5, "Private", {0, 0, 4, 3, 0}, 90, 1200, 0, AvailabilityFree, 1});
    DefineUnit({SpecialSoldier, 5, 6, "Ranger", {0, 0, 6, 4, 0}, 90, 3000, 0, AvailabilityFree, 1});
    DefineUnit({Agent, 5, 7, "Agent", {0, 0, 3, 6, 0}, 80, 5000, 0, AvailabilityReserved, 1});
    DefineUnit({CrimeCar, 5, 8, "Getaway", {0, 0, 2, 3, 0}, 1500, 8000, 0, AvailabilityFree, 1});
    DefineUnit({PoliceCar, 5, 9, "Cruiser", {0, 0, 2, 4, 0}, 1500, 8000, 0, AvailabilityFree, 1});
    DefineUnit({LightVehicle, 2, 4, "Jeep", {0, 0, 5, 0, 0}, 3000, 20000, Alpha, AvailabilityFree, 1});
    DefineUnit({HeavyVehicle, 2, 5, "APC", {0, 0, 7, 0, 0}, 9000, 50000, Alpha, AvailabilityFree, 1});
    DefineUnit({Tank, 2, 6, "Tank", {0, 0, 9, 0, 0}, 40000, 90000, Alpha, AvailabilityFree, 1});
    DefineUnit({Helicopter, 3, 4, "Chopper", {0, 0, 6, 0, 4}, 5000, 60000, Alpha, AvailabilityFree, 1});
    DefineUnit({Fighter, 3, 5, "Fighter", {0, 0, 0, 0, 7}, 10000, 90000, Alpha, AvailabilityFree, 1});
    DefineUnit({Attacker, 3, 6, "Attacker", {0, 0, 0, 0, 6}, 10000, 80000, Alpha, AvailabilityFree, 1});
    DefineUnit({Bomber, 3, 7, "Bomber", {0, 0, 0, 0, 8}, 20000, 120000, Alpha, AvailabilityFree, 1});
    DefineUnit({CargoPlane, 3, 2, "Cessna", {0, 0, 0, 0, 2}, 2000, 40000, Alpha, AvailabilityFree, 1, 20});
    DefineUnit({BigCargoPlane, 3, 2, "Hercules", {0, 0, 0, 0, 3}, 5000, 90000, Alpha, AvailabilityFree, 1, 40});
    DefineUnit({Document1, 7, 1, "Alpha docs", {0, 0, 0, 0, 0}, 1, 30000, Alpha});
    DefineUnit({Document2, 7, 2, "Beta docs", {0, 0, 0, 0, 0}, 1, 40000, Beta});
    DefineUnit({Document3, 7, 3, "Gamma docs", {0, 0, 0, 0, 0}, 1, 50000, Gamma});
    DefineUnit({Document5, 7, 5, "Delta docs", {0, 0, 0, 0, 0}, 2, 60000, Delta});
    DefineUnit({Document6, 7, 6, "Secret plans", {0, 0, 0, 0, 0}, 2, 70000, Beta});
    DefineUnit({Bomb, 6, 1, "Bomb", {0, 0, 0, 0, 0}, 500, 900000, Beta});

    // Needs the Boss's catalogue record and the emptied agency, so it comes last. Tests read him
    // from AgencyUnits[0].
    AddAgencyUnit(Boss, BossSlotMode, 0);
}

// The installed pointers lead to members of this object, which is destroyed after the test; left
// in place they would dangle.
void CombatTest::TearDown() {
    SetEncounterSetupView(nullptr);
    platform::SetRandom(nullptr);
    platform::SetClock(nullptr);
}

uint16_t CombatTest::Hire(uint16_t unitId, uint8_t stationCountry) { return AddAgencyUnit(unitId, 0, stationCountry); }

// Unit, level and owner data come from the slot, so change the slot before placing it. The
// strength is the caller's and is not written back: slot and field may differ unless the test sets
// both.
void CombatTest::PutPlayer(FieldPos pos, uint16_t slot, uint8_t strength) {
    TBattleField& f = FieldAt(pos);
    f.UnitId = AgencyUnits[slot].UnitId;
    f.Strength = strength;
    f.Level = int8_t(AgencyUnits[slot].Level);
    f.AgencySlot = slot;
    f.Owner = PlayerSide;
    f.Holder = PlayerSide;
}

void CombatTest::PutComputer(FieldPos pos, uint16_t unitId, uint8_t strength, uint16_t experience) {
    TBattleField& f = FieldAt(pos);
    f.UnitId = unitId;
    f.Strength = strength;
    f.Experience = experience;
    // Whole division: experience short of one full ExperiencePerLevel leaves the unit at level 0.
    f.Level = int8_t(experience / ExperiencePerLevel);
    // Not a slot returned by Hire: the number carries the level, so a level 2 unit gets 242.
    f.AgencySlot = uint16_t(240 + f.Level);
    f.Owner = ComputerSide;
    f.Holder = ComputerSide;
}
