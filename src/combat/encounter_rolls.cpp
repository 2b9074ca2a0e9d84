/*
 * Holds one roll against a row of thresholds and turns it into an encounter code, or 0 when
 * nothing happens. The thresholds come from the country's attitude band, political state and
 * level, and the difficulty adds ten points to each. Checks run in a fixed order against the same
 * roll, so the first threshold above it wins. The two Roll functions seed the generator, draw, ask
 * the matching pure function and call SetupAttack only on a hit.
 */
#include "combat/encounter_rolls.h"

#include <array>

#include "combat/attack_setup.h"
#include "combat/combat_common.h"
#include "combat/encounter_setup_view.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/politics.h"
#include "model/random.h"
#include "model/unit_classes.h"
#include "model/units.h"

namespace {

// In flight, by band 1..3: sanctions (52), cold war (53), war (53), hostile air force (54).
constexpr std::array<std::array<int, 4>, 4> FlightChances = {{
    {0, 0, 0, 0},
    {10, 0, 15, 40},
    {20, 0, 25, 15},
    {30, 0, 35, 0},
}};

// On arrival, by band 1..3: anti-drug (45), army (31), police (46), customs (21), criminals (43).
constexpr std::array<std::array<int, 5>, 4> ArrivalChances = {{
    {0, 0, 0, 0, 0},
    {3, 50, 35, 0, 0},
    {17, 0, 10, 15, 18},
    {30, 0, 5, 24, 25},
}};

// Bonus by country level 1..5.
constexpr std::array<int, 6> AntiDrugLevelBonus = {0, 10, 10, 22, 22, 30};
constexpr std::array<int, 6> CustomsLevelBonus = {0, 3, 3, 5, 5, 8};
constexpr int CivilWarCriminalBonus = 10;

// Station attacks, columns legal, criminals, police, army/air.
using StationRow = std::array<int, 4>;
// One row per attitude band. The band, state and level rows are summed column by column, so a zero
// here can still become a chance through the other two tables or the difficulty.
constexpr std::array<StationRow, 4> StationByBand = {{{0, 0, 0, 0}, {0, 0, 20, 20}, {10, 0, 0, 0}, {15, 10, 0, 0}}};
constexpr std::array<StationRow, 6> StationByState = {
    {{0, 0, 0, 0}, {0, 8, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 16, 8, 8}, {0, 0, 13, 16}}};
constexpr std::array<StationRow, 6> StationByLevel = {
    {{0, 0, 0, 0}, {0, 12, 0, 0}, {0, 12, 0, 0}, {0, 8, 0, 0}, {0, 4, 0, 0}, {0, 0, 0, 0}}};

// Entry 0 of CargoLoad carries the row count in its Id; the cap keeps a larger count from running
// the loop past the list.
bool CargoHoldsMassDestruction() {
    const int rows = std::min<int>(CargoLoad[0].Id, UnitListCapacity);
    for (int i = 1; i <= rows; ++i)
        if (CargoLoad[i].Class == MassDestructionClass) return true;
    return false;
}

// A number past the capacity gets a static default record, so the returned reference stays valid
// after the call. Country 0 still reads entry 0 of Countries.
const TCountry& CountryOrEmpty(uint8_t country) {
    static const TCountry none{};
    return country <= CountryCapacity ? Countries[country] : none;
}

// The level tables end at row 5, so higher levels share it.
int LevelIndex(uint8_t level) { return level <= 5 ? level : 5; }

}  // namespace

uint8_t ArrivalEncounterFor(uint8_t when, uint8_t arrival, int r) {
    const TCountry& c = CountryOrEmpty(arrival);
    const int band = AttitudeBand(c.Attitude);
    // Comparisons are strict and r starts at 1: a threshold of 10 hits on 1..9 and a threshold of
    // 0 never hits. At difficulty 1 even the zero columns reach 10.
    const int d = 10 * GameState.Difficulty;
    if (when == CheckInFlight) {
        const auto& ch = FlightChances[size_t(band)];
        if (c.PoliticalState == StateSanctions && r < ch[0] + d) return AttackSanctionsZone;
        if (c.PoliticalState == StateColdWar && r < ch[1] + d) return AttackWarZone;
        if (c.PoliticalState == StateWar && r < ch[2] + d) return AttackWarZone;
        // Needs no political state, so it catches what the state checks let pass: at difficulty 0,
        // war in band 1 gives a war zone for 1..14 and this code for 15..39.
        if (r < ch[3] + d) return AttackAirspace;
        return 0;
    }
    if (when == CheckOnArrival) {
        const auto& ch = ArrivalChances[size_t(band)];
        const int level = LevelIndex(c.Level);
        if (CargoHoldsMassDestruction() && r < ch[0] + AntiDrugLevelBonus[size_t(level)] + d) return AttackAntiDrug;
        if (r < ch[1] + d) return AttackArmyCheck;
        if (r < ch[2] + d) return AttackPoliceCheck;
        if (r < ch[3] + CustomsLevelBonus[size_t(level)] + d) return AttackCustoms;
        // Reached only by rolls that customs let through. In band 3 at level 5 and difficulty 0,
        // customs takes rolls up to 31 (24 + 8 = 32), so criminals get 32..34 in a civil war (25 +
        // 10 = 35) and nothing otherwise.
        if (r < ch[4] + (c.PoliticalState == StateCivilWar ? CivilWarCriminalBonus : 0) + d) return AttackCriminals;
    }
    return 0;
}

uint8_t RollArrivalEncounter(uint8_t when, uint8_t departure, uint8_t arrival) {
    EncounterSetupView& view = CurrentEncounterSetupView();
    if (departure == 0) view.ShowMessage("0 for Dep. Country in C3 Poss.Att.");
    if (arrival == 0) view.ShowMessage("0 for Arr. Country in C3 Poss.Att.");
    RandomSeed(TickSeed(5u * arrival + ClockSalt()));
    const int r = RandomRange(1, 101);
    const uint8_t code = ArrivalEncounterFor(when, arrival, r);
    if (code == 0) return 0;
    if (departure == 0) view.ShowMessage("0 for dep. country in C3 possible attack end");
    if (arrival == 0) view.ShowMessage("0 for arr. country in C3 possible attack end");
    SetupAttack(code, departure, arrival);
    return code;
}

uint8_t StationAttackFor(uint8_t country, int r) {
    const TCountry& c = CountryOrEmpty(country);
    const int d = 10 * GameState.Difficulty;
    const StationRow& byBand = StationByBand[size_t(AttitudeBand(c.Attitude))];
    // States past StateWar fall back to the normal row, which keeps the index inside the table.
    const StationRow& byState =
        StationByState[size_t(c.PoliticalState <= StateWar ? c.PoliticalState : uint8_t(StateNormal))];
    const StationRow& byLevel = StationByLevel[size_t(LevelIndex(c.Level))];
    std::array<int, 4> chance{};
    // Band 2, state row 4, level 1 and difficulty 1 give 20, 38, 18, 18: rolls 1..19 mean tax,
    // 20..37 criminals, and the last two columns are never reached.
    for (size_t k = 0; k < 4; ++k) chance[k] = byBand[k] + byState[k] + byLevel[k] + d;
    if (r < chance[0]) return AttackStationTax;
    if (r < chance[1]) return AttackStationCriminals;
    if (c.StationType >= StationTypeCell && c.StationType <= StationTypeBuilding) {
        if (r < chance[2]) return AttackStationPolice;
    } else if (c.StationType >= StationTypeComplex && c.StationType <= StationTypeBase) {
        // The remainder reuses the same roll instead of drawing again, so about a third of these
        // hits come from the air when the second force level is 5.
        if (r < chance[3])
            return (ForceLevel(country, 2) == 5 && r % 3 == 0) ? AttackStationAirForce : AttackStationArmy;
    }
    return 0;
}

uint8_t RollStationAttack(uint8_t country) {
    RandomSeed(TickSeed(21u * country + ClockSalt()));
    const int r = RandomRange(1, 101);
    const uint8_t code = StationAttackFor(country, r);
    if (code != 0) SetupAttack(code, country, country);
    return code;
}
