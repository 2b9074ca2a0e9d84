/*
 * Fills CombatSetup for one encounter from an attack code and two country or group numbers.
 * SetupAttack resets the record, takes the combat kind, battle country and flags from AttackRows
 * or from a mission group, sets any money, then calls BuildEnemyForce and SetupSideNames. The
 * order counts: the money and the side names read the kind and battle country stored before them.
 * BattleCountry, CombatKind and AttackSubcode in the shared record carry the data from step to
 * step.
 */
#include "combat/attack_setup.h"

#include <cmath>
#include <string>

#include "combat/combat_common.h"
#include "combat/encounter_setup_view.h"
#include "combat/enemy_force.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/missions.h"
#include "model/money.h"
#include "model/politics.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"

namespace {

// Names the argument of SetupAttack that gives the battle country: its second, its third, or the
// Partner of the country in its third.
enum class Where : uint8_t { Second, Third, PartnerOfThird };
// AtStake fills the amount from MoneyAtStake and Bank from BankMoney; None leaves what the
// template holds.
enum class Money : uint8_t { None, AtStake, Bank };

// The fixed settings of one attack code. SetupAttack copies party to FightingParty, first to
// EnemyStrikesFirst and station to StationBattle.
struct AttackRow {
    uint16_t code;
    uint8_t kind;
    uint8_t subcode;
    Where country;
    uint8_t party;
    // Nonzero gives the computer the first half turn in FightTurn and lets a player's strike on
    // its headquarters make it retreat.
    uint8_t first;
    uint8_t station;
    Money money;
};

// The two group codes that SetupAttack handles apart have no use for this table, as they take
// their kind from the group. Each station row has party 2, strikes first and takes the battle
// country from the third argument.
constexpr AttackRow AttackRows[] = {
    {AttackCustoms, 2, 21, Where::Second, 1, 0, 0, Money::AtStake},
    {AttackNegotiations, 2, 27, Where::Second, 1, 0, 0, Money::None},
    {AttackArmyCheck, 3, 31, Where::Second, 1, 1, 0, Money::None},
    {AttackMilitaryCoup, 3, 37, Where::Third, 1, 0, 0, Money::None},
    {AttackBankRobbery, 4, 42, Where::Second, 1, 0, 0, Money::Bank},
    {AttackCriminals, 4, 43, Where::Second, 1, 1, 0, Money::AtStake},
    {AttackAntiDrug, 4, 45, Where::Third, 1, 1, 0, Money::None},
    {AttackPoliceCheck, 4, 46, Where::Third, 1, 1, 0, Money::None},
    {AttackEspionage, 4, 47, Where::Third, 1, 0, 0, Money::None},
    {AttackElimination, 4, 48, Where::Third, 1, 0, 0, Money::Bank},
    {AttackSanctionsZone, 5, 52, Where::PartnerOfThird, 1, 1, 0, Money::None},
    {AttackWarZone, 5, 53, Where::PartnerOfThird, 1, 1, 0, Money::None},
    {AttackAirspace, 5, 54, Where::Third, 1, 1, 0, Money::None},
    {AttackStationWomen, 1, 11, Where::Third, 2, 1, 1, Money::None},
    {AttackStationTax, 2, 21, Where::Third, 2, 1, 1, Money::AtStake},
    {AttackStationArmy, 3, 31, Where::Third, 2, 1, 1, Money::None},
    {AttackStationPolice, 4, 41, Where::Third, 2, 1, 1, Money::None},
    {AttackStationAirForce, 5, 51, Where::Third, 2, 1, 1, Money::None},
    {AttackStationCriminals, 4, 43, Where::Third, 2, 1, 1, Money::AtStake},
};

// Returns null for a code without a row; SetupAttack then stores the code and leaves the other row
// settings as the template has them.
const AttackRow* FindRow(uint16_t code) {
    for (const auto& r : AttackRows)
        if (r.code == code) return &r;
    return nullptr;
}

// Does no range check, so the caller must compare the number with CountryCapacity first.
const TCountry& CountryRecord(uint8_t country) { return Countries[country]; }

uint8_t StationSlotOf(uint8_t country) { return country <= CountryCapacity ? Countries[country].StationSlot : 0; }

// A group of kind 11, 21, 31 or 41 fights in combat kind 1..4 with that subcode.
void FillGroupKind(uint16_t base, const TMissionGroup& g) {
    TCombatSetup& cs = CombatSetup;
    // The tens digit picks the kind, and base is one below the first code of a run: kind 31 gives
    // base + 3, combat kind 3 and subcode 31. Another group kind leaves the three fields as they
    // were.
    if (g.Kind == 11 || g.Kind == 21 || g.Kind == 31 || g.Kind == 41) {
        cs.AttackCode = uint16_t(base + g.Kind / 10);
        cs.CombatKind = uint8_t(g.Kind / 10);
        cs.AttackSubcode = g.Kind;
    }
}

// Under the default rounding mode halves go to the even number, so 2.5 gives 2 and 3.5 gives 4;
// ClampMoney then narrows the result to int32_t.
int32_t Nearest(double x) { return ClampMoney(Money64(std::nearbyint(x))); }

// Side 1 as a station of the agency.
void StationSide(uint8_t country) {
    TCombatSide& side = CombatSetup.Sides[1];
    const uint8_t slot = StationSlotOf(country);
    const uint8_t type = slot <= StationSlotCount ? Stations[slot].Type : 0;
    side.Name = type >= 1 && type <= StationTypeCount ? StationTypes[type].Name.view() : std::string_view();
    // Reads the strength in the current CombatKind, so the kind must be stored before this runs.
    // Slot 0 or a slot past the table gives 0.
    side.HQStrength =
        slot >= 1 && slot <= StationSlotCount ? StrengthInKind(Stations[slot].Strengths, CombatSetup.CombatKind) : 0;
    // Kind 2 goes with an id that is no catalogue unit: the station type here, BankPicture for a
    // bank. Kind 1 goes with a unit id.
    side.CommanderKind = 2;
    side.CommanderId = type;
}

// Side 1 as the boss character.
void BossSide() {
    TCombatSide& side = CombatSetup.Sides[1];
    side.Name = GameState.PlayerName;
    side.HQStrength = StrengthInKind(AgencyUnits[0].Strengths, CombatSetup.CombatKind);
    side.CommanderKind = 1;
    side.CommanderId = AgencyUnits[0].UnitId;
}

// Side 2 led by a unit picked for the battle country.
uint16_t EnemyCommander(std::string_view name, std::string_view title, uint8_t unitClass, uint8_t subType) {
    // Needs BattleCountry already set, since the pick depends on it. The id is both stored and
    // returned, so callers can look up the commander's strength.
    TCombatSide& side = CombatSetup.Sides[2];
    side.Name = name;
    side.Title = title;
    side.CommanderKind = 1;
    side.CommanderId = PickUnitForCountry(unitClass, subType, CombatSetup.BattleCountry);
    return side.CommanderId;
}

// Gives the strength listed in the catalogue, not the current one of a unit in an agency slot.
uint8_t CatalogueStrength(uint16_t unitId, uint8_t kind) {
    return StrengthInKind(CatalogueUnit(unitId).Strengths, kind);
}

// How side 2 is named and led when a station is attacked; withCountry appends the country's name,
// so "HQ " becomes "HQ " plus that name.
struct StationAttacker {
    uint16_t code;
    const char* name;
    const char* title;
    bool withCountry;
    uint8_t unitClass, subType;
};

// AttackStationWomen has no row, so in that battle side 2 keeps the name "PC" and the strength 10
// from SetupSideNames.
constexpr StationAttacker StationAttackers[] = {
    {AttackStationTax, "Lawyer", "", false, 4, 3},
    {AttackStationArmy, "HQ ", "", true, 2, 5},
    {AttackStationPolice, "Police", "Chief", false, 5, 3},
    {AttackStationAirForce, "Wing", "Command", false, 3, 5},
    {AttackStationCriminals, "Criminal", "Boss", false, 5, 2},
};

// LegalLevels averages force levels 2 and 3, BankLevels adds half of level 2 to level 3, and
// UnitStrength takes the commander's catalogue strength.
enum class HQRule : uint8_t { LegalLevels, UnitStrength, BankLevels };

struct PartyEnemy {
    uint8_t kind, subcode;  // subcode 0: any subcode of the kind
    const char* name;
    const char* title;
    uint8_t nameRule;  // 0 literal, 1 + country name, 2 title is the country name
    uint8_t unitClass, subType;
    HQRule hq;
    // Read only under HQRule::UnitStrength; the rows with another rule hold 0.
    uint8_t strengthKind;
};

// The search stops at the first row that fits both kind and subcode. The last row has subcode 0
// and so covers every air encounter away from a station.
constexpr PartyEnemy PartyEnemies[] = {
    {2, 21, "Chief", "Lawyer ", 0, 4, 3, HQRule::LegalLevels, 0},
    {3, 31, "HQ ", "", 1, 2, 5, HQRule::UnitStrength, 3},
    {4, 41, "Police", "Chief", 0, 5, 3, HQRule::UnitStrength, 4},
    {4, 45, "Police", "Chief", 0, 5, 3, HQRule::UnitStrength, 4},
    {4, 46, "Police", "Chief", 0, 5, 3, HQRule::UnitStrength, 4},
    {4, 42, "Bank of", "", 2, 0, 0, HQRule::BankLevels, 0},
    {2, 27, "Government", "Lawyer", 0, 4, 3, HQRule::LegalLevels, 0},
    {3, 37, "HQ Base", "Commander", 0, 2, 5, HQRule::LegalLevels, 0},
    {4, 47, "Ministry", "Security", 0, 5, 3, HQRule::LegalLevels, 0},
    {4, 48, "Politician", "", 0, 4, 4, HQRule::UnitStrength, 4},
    {4, 43, "Gang", "Boss", 0, 5, 2, HQRule::UnitStrength, 4},
    {5, 0, "Wing", "Command", 0, 3, 5, HQRule::UnitStrength, 5},
};

// Stored as CommanderId together with CommanderKind 2, so it must not be looked up as a unit id.
constexpr uint16_t BankPicture = 20;

}  // namespace

uint8_t FindMainCargoPlane() {
    uint8_t best = 0;
    for (int s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& u = AgencyUnits[s];
        if (u.UnitId == 0 || u.Class != AirForceClass || u.SubType != CargoPlaneSubType) continue;
        // While best is 0 nothing has been found, and that test comes first so that no plane is
        // compared with the boss in slot 0.
        if (best == 0 || u.CargoCapacity > AgencyUnits[best].CargoCapacity) best = uint8_t(s);
    }
    return best;
}

int32_t BankMoney() {
    const uint8_t c = GameState.CurrentCountry;
    // The product of three levels is worked out in 64 bits, before it is multiplied by 21000.
    const int64_t f = int64_t(ForceLevel(c, 1)) * ForceLevel(c, 2) * ForceLevel(c, 3);
    const int64_t state = c <= CountryCapacity ? Countries[c].PoliticalState : 0;
    const int64_t base = (f * 21000 - state * 3000) / 100;
    const int r = platform::PlatformRandom(60) - 30;
    // Levels 5, 4 and 3 with state 10 give (60 * 21000 - 30000) / 100 = 12300; r = 10 adds 10
    // percent for 13530, and the last step makes it 1353000. Rounding before the multiplication
    // keeps the sum in whole hundreds unless the clamp cuts it.
    return ClampMoney(Money64(std::nearbyint(double(base) + r * double(base) * 0.01)) * 100);
}

int32_t MoneyAtStake(uint16_t code, uint8_t country) {
    int32_t m = 0;
    const uint8_t type = country <= CountryCapacity ? Countries[country].StationType : 0;
    switch (code) {
        case AttackCustoms: {
            Money64 goods = 0;
            // Entry 0 holds the number of rows in its Id and the goods start at 1; the cap keeps a
            // larger count from reading past the list.
            const int rows = std::min<int>(CargoLoad[0].Id, UnitListCapacity);
            for (int i = 1; i <= rows; ++i) goods += MoneyTimes(CargoLoad[i].Price, CargoLoad[i].Quantity);
            // A tenth of the cargo's value: goods worth 48000 give 4800. With nothing aboard it is
            // a tenth of the cash, and with no cash either 500 for each day played, so day 3 gives
            // 1500.
            m = Nearest(0.1 * double(goods));
            if (m == 0) m = Nearest(0.1 * GameState.Cash);
            if (m == 0) m = GameState.Day * 500;
            break;
        }
        case AttackCriminals: {
            // The share of the cash in twelfths, smaller where the force levels are high: levels 4
            // and 3 at difficulty 1 give 6, half the cash. The result is capped at the cash and
            // raised to at least 500.
            const int factor = 12 - ForceLevel(country, 1) - ForceLevel(country, 2) + GameState.Difficulty;
            m = Nearest(factor * (1.0 / 12.0) * GameState.Cash);
            m = std::min(m, GameState.Cash);
            m = std::max(m, 500);
            break;
        }
        case AttackStationTax:
        case AttackStationCriminals: {
            // The hour picks a factor of 2 to 4. At hour 14 a price of 10000 gives 40000, and
            // criminals add 14 * 700 for 49800.
            Money64 amount = Money64(StationPrice(country, type, 1)) * (GameState.Hour % 3 + 2);
            if (code == AttackStationCriminals) amount += Money64(GameState.Hour) * 700;
            m = ClampMoney(amount);
            break;
        }
        default:
            break;
    }
    // Replaces each amount below 1000, including the 0 of a code without a case and the 500 floor
    // for criminals. A draw of 3 gives 8000.
    if (m < 1000) m = 2000 * (1 + platform::PlatformRandom(5));
    return m;
}

// Takes one of three ways: a mission group, a station under attack, or the boss against a party of
// the country. Each reads fields of CombatSetup that must be complete by then.
void SetupSideNames() {
    TCombatSetup& cs = CombatSetup;
    const uint8_t kind = cs.CombatKind;
    TCombatSide& enemy = cs.Sides[2];
    if (cs.GroupIndex > 0 && cs.GroupIndex <= MissionGroupCount) {
        const TMissionGroup& g = MissionGroups[cs.GroupIndex];
        enemy.Name = CatalogueUnit(g.Leader).Name.view();
        enemy.CommanderKind = 1;
        enemy.CommanderId = g.Leader;
        enemy.HQStrength = CatalogueStrength(g.Leader, kind);
        if (cs.StationBattle) {
            // The station is looked up by the group's own location, as SetupAttack does for
            // StationSlot, and not by BattleCountry.
            StationSide(g.Location);
        } else {
            BossSide();
        }
        return;
    }
    // These values stand when no row of the tables below matches.
    enemy.Name = "PC";
    enemy.HQStrength = 10;
    const std::string countryName = CountryName(cs.BattleCountry);

    if (cs.StationBattle) {
        StationSide(cs.BattleCountry);
        for (const auto& a : StationAttackers) {
            if (a.code != cs.AttackCode) continue;
            const std::string name = a.withCountry ? a.name + countryName : std::string(a.name);
            const uint16_t unit = EnemyCommander(name, a.title, a.unitClass, a.subType);
            enemy.HQStrength = CatalogueStrength(unit, kind);
        }
        return;
    }

    BossSide();
    const int f2 = ForceLevel(cs.BattleCountry, 2), f3 = ForceLevel(cs.BattleCountry, 3);
    for (const auto& e : PartyEnemies) {
        // Subcode 0 in a row accepts whatever subcode the encounter has.
        if (e.kind != kind || (e.subcode != 0 && e.subcode != cs.AttackSubcode)) continue;
        // A bank has no commander unit, so nothing is picked and the title line shows the country.
        if (e.nameRule == 2) {
            enemy.Name = e.name;
            enemy.Title = countryName;
            enemy.CommanderKind = 2;
            enemy.CommanderId = BankPicture;
        } else {
            const std::string name = e.nameRule == 1 ? e.name + countryName : std::string(e.name);
            EnemyCommander(name, e.title, e.unitClass, e.subType);
        }
        switch (e.hq) {
            case HQRule::LegalLevels:
                // Whole-number division drops the half: levels 5 and 4 give 4 here, and 5 / 2 + 4
                // = 6 under the bank rule.
                enemy.HQStrength = uint8_t((f2 + f3) / 2);
                break;
            case HQRule::BankLevels:
                enemy.HQStrength = uint8_t(f2 / 2 + f3);
                break;
            case HQRule::UnitStrength:
                // Relies on EnemyCommander having stored the picked id just above.
                enemy.HQStrength = CatalogueStrength(enemy.CommanderId, e.strengthKind);
                break;
        }
        break;
    }
    if (kind == CombatKindAir) {
        // In the air the agency's headquarters is its main cargo plane.
        const uint8_t p = FindMainCargoPlane();
        // Overwrites what BossSide set but keeps its CommanderKind 1, as the plane's id is a
        // catalogue unit too. Without a cargo plane p is 0, the boss's own slot.
        TCombatSide& own = cs.Sides[1];
        own.Name = CatalogueUnit(AgencyUnits[p].UnitId).Name.view();
        own.CommanderId = AgencyUnits[p].UnitId;
        own.HQStrength = AgencyUnits[p].Strengths[CombatKindAir];
        own.CargoPlaneSlot = p;
    }
}

uint8_t SetupAttack(uint16_t code, uint8_t country, uint8_t country2OrGroup) {
    TCombatSetup& cs = CombatSetup;
    EncounterSetupView& view = CurrentEncounterSetupView();
    // Comes first so that nothing of the previous encounter remains, also when a group without a
    // leader makes the function return early.
    cs = NewCombatSetup;
    if (country == 0) view.ShowMessage("0 for Dep. Country in C3 Gen.Att. start");
    if (country2OrGroup == 0) view.ShowMessage("0 for Arr. Country in C3 Gen.Att. start");

    if (code == AttackGroupMeeting || code == AttackGroupAtStation) {
        // A beaten or vanished group (no leader) brings no battle.
        if (country2OrGroup < 1 || country2OrGroup > MissionGroupCount || MissionGroups[country2OrGroup].Leader == 0)
            return 0;
        const TMissionGroup& g = MissionGroups[country2OrGroup];
        cs.AttackCode = code;
        cs.GroupIndex = country2OrGroup;
        cs.EnemyStrikesFirst = g.Aggressive;
        // Replaces the AttackCode stored above with the one for the group's kind, so the record
        // can differ from the code argument, which is what BuildEnemyForce and the return value
        // use.
        FillGroupKind(code == AttackGroupMeeting ? AttackGroupMeetsAgency - 1 : AttackGroupAtStation - 1, g);
        if (code == AttackGroupMeeting) {
            // The meeting takes place where the group stands; the country argument only serves the
            // zero check above.
            cs.BattleCountry = g.Location;
            cs.FightingParty = 1;
        } else {
            cs.BattleCountry = country;
            cs.FightingParty = 2;
            cs.StationBattle = 1;
            cs.StationSlot = StationSlotOf(g.Location);
        }
    } else {
        cs.AttackCode = code;
        if (const AttackRow* row = FindRow(code)) {
            cs.CombatKind = row->kind;
            cs.AttackSubcode = row->subcode;
            cs.FightingParty = row->party;
            cs.EnemyStrikesFirst = row->first;
            cs.StationBattle = row->station;
            switch (row->country) {
                case Where::Second:
                    cs.BattleCountry = country;
                    break;
                case Where::Third:
                    cs.BattleCountry = country2OrGroup;
                    break;
                case Where::PartnerOfThird:
                    cs.BattleCountry = country2OrGroup <= CountryCapacity ? CountryRecord(country2OrGroup).Partner : 0;
                    break;
            }
            // Only an encounter in flight has a destination; an air attack on a station does not
            // set it.
            if (row->kind == CombatKindAir && row->station == 0) cs.ArrivalCountry = country2OrGroup;
            if (row->station) cs.StationSlot = StationSlotOf(country2OrGroup);
            // BankMoney goes by GameState.CurrentCountry, not by the battle country just chosen.
            if (row->money == Money::Bank) cs.MoneyAtStakeAmount = BankMoney();
            // Must follow the switch, because the amount depends on the battle country.
            if (row->money == Money::AtStake) cs.MoneyAtStakeAmount = MoneyAtStake(code, cs.BattleCountry);
        }
    }
    if (cs.BattleCountry == 0) view.ShowMessage("0 for Dep. Country in C3 Gen.Att.");
    BuildEnemyForce(code);
    SetupSideNames();
    return uint8_t(code & 0xFF);
}

bool NegotiationsRefused(uint8_t country) {
    // A country number past the table counts as not refused.
    return country <= CountryCapacity && Countries[country].Attitude >= AllyAttitudeFrom;
}

bool CoupRefused(uint8_t country) {
    // The comparison also refuses station types numbered above the Base.
    return country <= CountryCapacity && Countries[country].StationType >= StationTypeBase;
}
