/*
 * Turns the end of an encounter into lasting game state. ApplyCombatOutcome takes the choice and
 * the battle result, and either sets EncounterOutcome from the decline table or hands over to the
 * defeat, victory or enemy retreat step. ApplyVictory picks a reward by combat kind and attack
 * subcode, and clears a beaten mission group by attack code. The steps read CombatSetup and write
 * GameState, Countries, Stations and the agency's units and cargo. Each reward step runs the
 * mission goal test last, once its money, attitude and station changes are in place.
 */
#include "combat/combat_outcome.h"

#include <algorithm>
#include <string>

#include "combat/battle_view.h"
#include "combat/combat_common.h"
#include "combat/combat_log.h"
#include "combat/combat_rules.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_words.h"
#include "model/mission_goal.h"
#include "model/missions.h"
#include "model/money.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "trade/cargo_trading.h"
#include "trade/unit_lists.h"

namespace {

constexpr uint8_t House = 2;
constexpr uint8_t Building = 3;
constexpr uint8_t Base = 5;
constexpr int AttitudeSwing = 70;
constexpr int AttitudeLimit = 100;

// One inclusive range of attack codes with its two outcomes. DeclineOutcomeCode takes the first
// row that contains the code, so if ranges ever overlapped the earlier row would win.
struct DeclineRule {
    uint16_t from, to;
    EncounterOutcomeCode outcome;            // when the enemy does not strike first
    EncounterOutcomeCode outcomeAggressive;  // when it does
};

constexpr DeclineRule DeclineRules[] = {
    {AttackCustoms, AttackCustoms, OutcomeLeaveCountry, OutcomeLeaveCountry},
    {AttackArmyCheck, AttackArmyCheck, OutcomeLeaveCountry, OutcomeLeaveCountry},
    {AttackBankRobbery, AttackCriminals, OutcomeLeaveCountry, OutcomeLeaveCountry},
    {AttackAntiDrug, AttackElimination, OutcomeLeaveCountry, OutcomeLeaveCountry},
    {AttackNegotiations, AttackNegotiations, OutcomeNothing, OutcomeNothing},
    {AttackMilitaryCoup, AttackMilitaryCoup, OutcomeNothing, OutcomeNothing},
    {AttackSanctionsZone, AttackAirspace, OutcomeTurnBack, OutcomeTurnBack},
    {AttackGroupAtStation, AttackGroupAtStationLast, OutcomeTurnBack, OutcomeStationNotFought},
    {AttackStationWomen, AttackStationCriminals, OutcomeStationNotFought, OutcomeStationNotFought},
    {AttackGroupMeetsAgency, AttackGroupMeetsAgencyLast, OutcomeNothing, OutcomeLeaveCountry},
};

// Indexed by country level - 1: level 4 reads {2, 5}. EspionageDocumentTypes falls back to the
// first row for a level outside 1..5.
constexpr DocumentTypes DocumentTable[] = {{2, 3}, {3, 1}, {1, 1}, {2, 5}, {5, 6}};

// The unit types a coup brings, in order: the new Base keeps them.
constexpr std::pair<uint8_t, uint8_t> CoupUnits[] = {{2, 5}, {3, 4}, {5, 5}, {5, 5}, {5, 6}};

bool Is(uint8_t kind, uint8_t subcode) {
    return CombatSetup.CombatKind == kind && CombatSetup.AttackSubcode == subcode;
}

// Moves an attitude by delta and stops at the limit: 50 + 70 gives 100, -60 - 70 gives -100. The
// sum is limited as an int before the cast, because 120 or -130 must not reach the int8_t
// arithmetic unbounded. The outer max and min keep a rise from ever lowering the value and a fall
// from ever raising it. Country 0 and countries past the table are ignored.
void ChangeAttitude(uint8_t country, int delta) {
    if (country == 0 || country > CountryCapacity) return;
    int8_t& a = Countries[country].Attitude;
    if (delta > 0) {
        a = int8_t(std::max<int>(a, std::min(AttitudeLimit, a + delta)));
    } else {
        a = int8_t(std::min<int>(a, std::max(-AttitudeLimit, a + delta)));
    }
}

uint8_t StationTypeIn(uint8_t country) { return country <= CountryCapacity ? Countries[country].StationType : 0; }

void BankRobbed(BattleView& view, uint8_t c) {
    // The country passed here is not what gets stored: for this event code LogCombatEvent records
    // CombatSetup.BattleCountry.
    LogCombatEvent(EventBankRobbed, c, 0);
    AddToCash(CombatSetup.MoneyAtStakeAmount);
    GameState.EncounterOutcome = OutcomeLeaveCountry;
    view.ShowMessage("You`ve robbed the bank for " + FormatMoney(CombatSetup.MoneyAtStakeAmount).str());
    ChangeAttitude(c, -AttitudeSwing);
    CheckMissionGoal(0, GoalEventBankRobbed);
}

void NegotiationsWon(BattleView& view, uint8_t c) {
    view.ShowMessage("Negotiations succeed. Agency status is friendly,You have agency house.");
    ChangeAttitude(c, AttitudeSwing);
    const uint8_t type = StationTypeIn(c);
    // A country without a station gets a House, and a station of a type below Building is turned
    // into one. Type 3 and above stays as it is, so winning negotiations never downgrades a better
    // station.
    if (type == 0) {
        OccupyStation(c, House, 1);
    } else if (type < Building) {
        OccupyStation(c, House, 0);
    }
    view.EnableStationButton();
    CheckMissionGoal(0, GoalEventNone);
}

void DocumentStolen(BattleView& view, uint8_t c) {
    const uint8_t level = c <= CountryCapacity ? Countries[c].Level : 0;
    const DocumentTypes types = EspionageDocumentTypes(level);
    // With no free document of those kinds left the theft brings nothing but its consequences.
    if (const uint16_t u = PickUnitTypeOfClass(7, types.first, types.second); u != 0) {
        // A reference, so the Availability set below changes the catalogue itself. The lot is a
        // separate copy: its OfferedPrice and Quantity belong to the cargo row and leave the
        // catalogue record alone.
        TUnitRecord& doc = UnitCatalogue[u];
        TUnitRecord lot = doc;
        lot.OfferedPrice = doc.Price;
        lot.Quantity = 1;
        // A full cargo list has no row for it: the document is sold instead.
        if (FitsInCargo(u, doc.Weight) && AppendListRow(CargoLoad, lot, CargoLotCapacity) != 0) {
            // Reached only when the weight fits and the list accepted the row; the && keeps
            // AppendListRow from being tried for a document too heavy to carry. The sale branch
            // leaves the document's Availability unchanged.
            doc.Availability = AvailabilityOwned;
            // The subtraction is done in Money64 and clamped on the way back into the game's
            // field.
            GameState.FreeCargo = ClampMoney(Money64(GameState.FreeCargo) - doc.Weight);
            view.ShowMessage("Steeling success. " + doc.Name.str() + " is in your possesion now");
        } else {
            view.ShowMessage("Steeling success. You have stollen " + doc.Name.str() + " and sold it for " +
                             FormatMoney(doc.Price).str());
            AddToCash(doc.Price);
            view.ShowMessage("Not enough free cargo space");
        }
    }
    GameState.EncounterOutcome = OutcomeLeaveCountry;
    ChangeAttitude(c, -AttitudeSwing);
    CheckMissionGoal(0, GoalEventNone);
}

void PoliticianRemoved(BattleView& view, uint8_t c) {
    const std::string lb(LineBreak);
    view.ShowMessage("Politician has been removed." + lb + "Profit from Contract for this job is:" +
                     FormatMoney(CombatSetup.MoneyAtStakeAmount).str() + lb + "You must leave the country now.");
    AddToCash(CombatSetup.MoneyAtStakeAmount);
    GameState.EncounterOutcome = OutcomeLeaveCountry;
    ChangeAttitude(c, -AttitudeSwing);
    CheckMissionGoal(0, GoalEventNone);
}

void CoupWon(BattleView& view, uint8_t c) {
    ChangeAttitude(c, AttitudeSwing);
    view.ShowMessage("YOU HAVE BASE");
    // The type is read before OccupyStation changes it. A station below type 5 becomes a Base,
    // while one already at Base or above is kept and still receives the units.
    const uint8_t type = StationTypeIn(c);
    if (type == 0) {
        OccupyStation(c, Base, 1);
    } else if (type < Base) {
        OccupyStation(c, Base, 0);
    }
    view.EnableStationButton();
    // The five units join the Base even beyond its capacity; the station screen lists every unit kept there.
    for (const auto& [unitClass, subType] : CoupUnits)
        if (const uint16_t u = PickUnitForCountry(unitClass, subType, 1); u != 0) AddAgencyUnit(u, 0, c);
    CheckMissionGoal(0, GoalEventCoup);
}

// Removes the beaten group from the map by zeroing its entry; a GroupIndex outside
// 1..MissionGroupCount changes nothing.
void GroupBeaten() {
    const uint8_t gi = CombatSetup.GroupIndex;
    if (gi < 1 || gi > MissionGroupCount) return;
    TMissionGroup& g = MissionGroups[gi];
    // This comparison must come before the clearing below, since Leader is what identifies the
    // group as the mission's target.
    if (GameState.MissionType == MissionFindAndDestroy && g.Leader == GameState.GoalTarget)
        GameState.MissionResult = MissionResultWon;
    g.Kind = 0;
    g.Leader = 0;
    g.Location = 0;
}

bool IsGroupCode(uint16_t code) { return IsGroupAtStationCode(code) || IsGroupMeetingCode(code); }

}  // namespace

DocumentTypes EspionageDocumentTypes(uint8_t countryLevel) {
    if (countryLevel < 1 || countryLevel > 5) return DocumentTable[0];
    return DocumentTable[countryLevel - 1];
}

EncounterOutcomeCode DeclineOutcomeCode() {
    const uint16_t code = CombatSetup.AttackCode;
    for (const auto& r : DeclineRules)
        if (code >= r.from && code <= r.to) return CombatSetup.EnemyStrikesFirst ? r.outcomeAggressive : r.outcome;
    return OutcomeNothing;
}

// Declining and withdrawing share the same outcome table, but only a withdrawal costs units,
// because only then was a battle running. When a battle ended, EncounterOutcome is left to the
// step for the result, and some steps do not set it. An unknown choice or result changes nothing.
void ApplyCombatOutcome(BattleView& view, uint8_t choice, uint8_t result) {
    switch (choice) {
        case ChoiceNoConsequence:
            GameState.EncounterOutcome = OutcomeNothing;
            break;
        case ChoiceWithdraw:
            GameState.EncounterOutcome = DeclineOutcomeCode();
            ApplyRetreatLosses();
            break;
        case ChoiceBattleEnded:
            if (result == ResultAgencyLost) ApplyDefeat(view);
            if (result == ResultEnemyLost) ApplyVictory(view);
            if (result == ResultEnemyRetreated) ApplyEnemyRetreat(view);
            break;
        case ChoiceDeclined:
            GameState.EncounterOutcome = DeclineOutcomeCode();
            break;
        default:
            break;
    }
}

void ApplyDefeat(BattleView& view) {
    TMessageRecord& m = GameState.MessageRecord;
    // Losing any battle that is not for a station ends the mission; losing a station battle costs
    // only the station.
    if (!CombatSetup.StationBattle) {
        GameState.MissionResult = MissionResultLost;
        m.MessageCode = MessageBossDead;
        view.ShowCodedMessage();
        return;
    }
    const uint8_t slot = CombatSetup.StationSlot;
    const bool valid = slot >= 1 && slot <= StationSlotCount;
    m.MessageCode = MessageStationDestroyed;
    // Country and type are copied into the message before FreeStation gives the station up. An
    // invalid slot reports 0 for both and frees nothing.
    m.Arg1 = valid ? Stations[slot].Country : 0;
    m.Arg2 = valid ? Stations[slot].Type : 0;
    view.ShowCodedMessage();
    if (valid && Stations[slot].Type != 0) FreeStation(slot);
}

void ApplyEnemyRetreat(BattleView& view) {
    // The whole record is reset first so that no arguments of an earlier message stay beside the
    // new code.
    GameState.MessageRecord = TMessageRecord{};
    GameState.MessageRecord.MessageCode = MessageEnemyRetreated;
    view.ShowCodedMessage();
}

// The reward tests need both the kind and the subcode to match, so subcode 42 in another combat
// kind brings no bank money. The group test looks at the attack code alone.
void ApplyVictory(BattleView& view) {
    const uint8_t c = GameState.CurrentCountry;
    if (Is(CombatKindUrban, 42)) BankRobbed(view, c);
    if (Is(CombatKindLegal, 27)) NegotiationsWon(view, c);
    if (Is(CombatKindUrban, 47)) DocumentStolen(view, c);
    if (Is(CombatKindUrban, 48)) PoliticianRemoved(view, c);
    if (Is(CombatKindArmy, 37)) CoupWon(view, c);
    if (IsGroupCode(CombatSetup.AttackCode)) GroupBeaten();
}

// Picks one destination for the headquarters strength and changes only the entry of the current
// combat kind. A station battle is settled first and returns even when the country has no usable
// station, so the boss and the plane are untouched by it.
void StoreSideStrengths() {
    const TCombatSetup& cs = CombatSetup;
    const uint8_t hq = cs.Sides[1].HQStrength;
    const uint8_t kind = cs.CombatKind;
    if (cs.StationBattle) {
        const uint8_t country = cs.BattleCountry;
        const uint8_t slot = country <= CountryCapacity ? Countries[country].StationSlot : 0;
        if (slot >= 1 && slot <= StationSlotCount && Stations[slot].Type != 0)
            SetStrengthInKind(Stations[slot].Strengths, kind, hq);
        return;
    }
    // These subcodes are tested before the combat kind, so an air battle with one of them writes
    // to slot 0 and not to the cargo plane. Another subcode in a ground battle stores nothing.
    switch (cs.AttackSubcode) {
        case 21:
        case 27:
        case 31:
        case 37:
        case 41:
        case 42:
        case 43:
        case 47:
        case 48:
            SetStrengthInKind(AgencyUnits[0].Strengths, kind, hq);
            return;
        default:
            break;
    }
    if (kind == CombatKindAir) AgencyUnits[cs.Sides[1].CargoPlaneSlot].Strengths[CombatKindAir] = hq;
}
