/*
 * Plays a battle turn by turn. DeployUnit and MovePlayerUnit arrange the player's units on the
 * grid; FightTurn then gives each side a half turn, in which the front unit of each lane attacks,
 * until BattleResult is decided or the turn limit is passed. EndBattle sells surplus units before
 * it applies the outcome. Fields hold copies of a unit's values, so experience and lost strength
 * must be written back to AgencyUnits, while CombatSetup carries the headquarters strengths and
 * the result.
 */
#include "combat/battle_flow.h"

#include <algorithm>

#include "combat/attack_setup.h"
#include "combat/combat_common.h"
#include "combat/combat_outcome.h"
#include "combat/combat_rules.h"
#include "combat/computer_side.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_words.h"
#include "model/group_moves.h"
#include "model/missions.h"
#include "model/money.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "model/units.h"

namespace {

// A full turn takes 10 game minutes, or 5 when its first half decides the battle.
constexpr uint8_t HalfTurnMinutes = 5;

// Relies on the order of the result codes: ResultUndecided must be below ResultAgencyLost and the
// other deciding results above it.
bool BattleDecided() { return CombatSetup.BattleResult >= ResultAgencyLost; }

// Units of these two types take the field with their women's strength, whatever the kind of the
// battle.
bool WomenColumn(uint16_t unitId) {
    const uint8_t code = CatalogueTypeCode(unitId);
    return code == SecretaryTypeCode || code == EscortTypeCode;
}

// The attacker's card goes back from where it stopped to its own field.
void ReturnToField(BattleView& view, FieldPos pos, CardPlace stop) {
    view.MoveCard(FieldAt(pos).UnitId, stop, CardPlace::On(pos));
    view.DrawFieldUnit(pos);
}

bool ComputerUnitOnField() {
    bool any = false;
    // Goes by owner and not by block, since units of either side can stand in both blocks.
    ForEachField([&](FieldPos, const TBattleField& f) { any = any || (f.UnitId != 0 && f.Owner == ComputerSide); });
    return any;
}

// Whether the agency slot already stands on a field.
bool SlotOnField(uint16_t slot) {
    bool any = false;
    ForEachField([&](FieldPos, const TBattleField& f) {
        // The owner must be tested as well, because a computer unit keeps 240 plus its level in
        // the same AgencySlot field.
        any = any || (f.UnitId != 0 && f.Owner == PlayerSide && f.AgencySlot == slot);
    });
    return any;
}

// A travelling unit whose sale gives cargo room back: not a cargo plane, and not an aircraft that
// flies by itself, with a weight.
bool SaleRaisesFreeCargo(const TAgencyUnit& u) {
    if (u.Class == AirForceClass && u.SubType != HelicopterSubType) return false;
    return CatalogueUnit(u.UnitId).Weight > 0;
}

bool SellableIn(const TAgencyUnit& u, uint8_t country) {
    if (u.UnitId == 0 || u.StationCountry != country) return false;
    // Country 0 means travelling with the agency, where only a sale that frees cargo room helps. A
    // station's capacity counts units, so there each one qualifies.
    return country != 0 || SaleRaisesFreeCargo(u);
}

}  // namespace

uint8_t DeployStrength(uint16_t slot) {
    const TAgencyUnit& u = AgencyUnits[slot];
    // Indexes the slot unchecked; CanDeploy tests it with IsAgencySlot before calling this.
    return WomenColumn(u.UnitId) ? u.Strengths[CombatKindWomen] : StrengthInKind(u.Strengths, CombatSetup.CombatKind);
}

bool CanDeploy(uint16_t slot) {
    if (!IsAgencySlot(slot)) return false;
    const TAgencyUnit& u = AgencyUnits[slot];
    if (u.UnitId == 0) return false;
    // Only units in the station under attack can defend it; in other battles only those travelling
    // with the agency, marked by country 0, can fight.
    const uint8_t place = CombatSetup.StationBattle ? CombatSetup.BattleCountry : 0;
    if (u.StationCountry != place) return false;
    const TUnitRecord& c = CatalogueUnit(u.UnitId);
    bool fits = false;
    switch (CombatSetup.CombatKind) {
        case CombatKindLegal:
            // Women's strength also admits a unit here, but DeployStrength counts it only for
            // secretaries and escorts. Others are measured in the battle's own kind and fail the
            // last check if they have 0 there.
            fits = c.Strengths[CombatKindLegal] > 0 || c.Strengths[CombatKindWomen] > 0;
            break;
        case CombatKindArmy:
            fits = c.Strengths[CombatKindArmy] > 0;
            break;
        case CombatKindUrban:
            fits = c.Strengths[CombatKindUrban] > 0 || c.Strengths[CombatKindWomen] > 0;
            break;
        case CombatKindAir:
            fits = c.Class == AirForceClass && c.Strengths[CombatKindAir] > 0;
            // A cargo plane fights only when a second one carries the agency.
            if (fits && UnitTypeCode(c) == CargoPlaneTypeCode)
                fits = HasTwoCargoPlanes() && FindMainCargoPlane() != slot;
            break;
        // Kinds without a case, such as women's combat, leave fits false, so no unit can be
        // deployed.
        default:
            break;
    }
    // A unit with no strength left in this kind cannot take the field.
    return fits && DeployStrength(slot) > 0;
}

std::vector<uint16_t> BuildDeployList() {
    std::vector<uint16_t> tray;
    // Goes in slot order and stops when the tray is full, so units in later slots are then left
    // out of the list and of DeployableCount.
    for (uint16_t s = 1; s <= AgencyUnitSlotCount && tray.size() < DeployTrayCapacity; ++s)
        if (CanDeploy(s)) tray.push_back(s);
    CombatSetup.DeployableCount = uint16_t(tray.size());
    return tray;
}

ActionResult DeployUnit(BattleView& view, uint16_t slot, FieldPos pos) {
    if (!IsBattleField(pos)) return ActionResult::Unchanged();
    if (pos.block != 1) return ActionResult::Refused("YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE");
    TBattleField& f = FieldAt(pos);
    if (f.UnitId != 0) return ActionResult::Refused("YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD");
    // A unit can stand on one field only; otherwise two fields would write their results back to
    // the same agency slot.
    if (!CanDeploy(slot) || SlotOnField(slot)) return ActionResult::Unchanged();
    const TAgencyUnit& u = AgencyUnits[slot];
    f.UnitId = u.UnitId;
    f.Strength = DeployStrength(slot);
    // The field's level is a signed byte, so a level of 200 is stored as 127 instead of turning
    // negative.
    f.Level = int8_t(std::min<int>(u.Level, 127));
    // The link through which the battle later updates the unit's experience and strength or
    // removes it from the agency.
    f.AgencySlot = slot;
    f.Owner = PlayerSide;
    view.DrawFieldUnit(pos);
    return ActionResult::Done();
}

ActionResult MovePlayerUnit(BattleView& view, FieldPos from, FieldPos to) {
    if (!IsBattleField(from) || !IsBattleField(to)) return ActionResult::Unchanged();
    TBattleField& s = FieldAt(from);
    if (s.UnitId == 0 || from == to) return ActionResult::Unchanged();
    if (s.Holder == ComputerSide || s.Owner != PlayerSide) return ActionResult::Refused("YOU CANT MOVE ENEMY UNITS");
    TBattleField& t = FieldAt(to);
    // The holder decides, not the block: a field in the right-hand block that the player's units
    // have taken counts as blue.
    if (t.Holder != PlayerSide || (t.UnitId != 0 && t.Owner != PlayerSide))
        return ActionResult::Refused("YOU CAN ONLY MOVE UNITS ON BLUE FIELDS");
    if (t.UnitId != 0) {
        SwapFieldUnits(view, from, to);
    } else {
        MoveFieldUnit(view, from, to, s.UnitId);
    }
    return ActionResult::Done();
}

std::optional<FieldPos> FindFrontUnit(uint8_t side, uint8_t lane) {
    const uint8_t enemy = uint8_t(3 - side);
    // Searches from the farthest advanced place backwards. With side 1 on block 2 depth 1 and on
    // block 1 depth 0, the unit in block 2 is the front one.
    for (int d = 2; d >= 0; --d)
        if (const TBattleField& f = BattleFields[enemy][d][lane]; f.UnitId != 0 && f.Owner == side)
            return FieldPos{enemy, uint8_t(d), lane};
    // In the side's own block depth 0 is nearest the enemy, so here the search runs upwards.
    for (uint8_t d = 0; d <= 2; ++d)
        if (const TBattleField& f = BattleFields[side][d][lane]; f.UnitId != 0 && f.Owner == side)
            return FieldPos{side, d, lane};
    return std::nullopt;
}

LaneTarget FindLaneTarget(FieldPos from, uint8_t side) {
    LaneTarget t;
    t.field = NextFieldAhead(from, side);
    t.headquarters = t.field.depth == HeadquartersDepth;
    // Headquarters is tested first because its depth 3 lies outside the grid and must not reach
    // FieldAt.
    t.occupied = !t.headquarters && FieldAt(t.field).UnitId != 0;
    return t;
}

// Sends the unit against the other side's headquarters, lowers that strength and sets BattleResult
// when the strike decides the battle. The unit's record stays on its field, where its card is
// drawn again.
void StrikeHQ(BattleView& view, FieldPos pos) {
    TCombatSetup& cs = CombatSetup;
    TBattleField& f = FieldAt(pos);
    const bool player = f.Owner == PlayerSide;
    const uint8_t struck = player ? ComputerSide : PlayerSide;
    view.RestoreField(pos);
    view.MoveCard(f.UnitId, CardPlace::On(pos), CardPlace::AtHeadquarters(struck));
    view.AnimateHQStrike(pos, struck, HQStrikeBlastKind(f.UnitId));
    uint8_t& h = cs.Sides[struck].HQStrength;
    const int damage = std::abs(RollDamage(f.Strength, uint8_t(f.Level), uint8_t(f.Experience), h, 1, 10, 0));
    // Worked out as an int and stopped at 0, as a uint8_t would wrap: strength 3 hit for 5 must
    // end at 0 and not at 254.
    h = uint8_t(std::max(0, h - damage));
    view.DrawSideStrength(struck);
    if (player && IsAgencySlot(f.AgencySlot)) {
        TAgencyUnit& u = AgencyUnits[f.AgencySlot];
        // Stops at 65535, where one more would start the count again at 0.
        u.Experience = uint16_t(std::min<uint32_t>(u.Experience + 1u, 0xFFFF));
    }
    view.DrawFieldUnit(pos);
    if (cs.Sides[1].HQStrength == 0) cs.BattleResult = ResultAgencyLost;
    if (cs.Sides[2].HQStrength == 0) cs.BattleResult = ResultEnemyLost;
    // A unit of the agency that reaches a first striker's headquarters makes it retreat, even when the
    // strike brought that headquarters to 0; a mission group whose headquarters falls is beaten,
    // though: a retreat leaves the group standing, and an aggressive target could never be destroyed.
    const bool groupFell = cs.Sides[2].HQStrength == 0 && cs.GroupIndex >= 1 && cs.GroupIndex <= MissionGroupCount &&
                           (IsGroupAtStationCode(cs.AttackCode) || IsGroupMeetingCode(cs.AttackCode));
    if (cs.EnemyStrikesFirst && player && !groupFell) cs.BattleResult = ResultEnemyRetreated;
}

// Changes the owner of the unit where it stands and keeps the agency's slots in step. A false
// return means that nothing changed, so the caller does not redraw the field.
bool CaptureUnit(uint8_t side, FieldPos pos) {
    TBattleField& f = FieldAt(pos);
    if (side == PlayerSide) {
        // A unique unit the agency owns already (an enemy force may field it twice, or field the
        // agency's own) is not taken a second time: it would be owned twice.
        const TUnitRecord& unit = UnitCatalogue[f.UnitId <= UnitCatalogueCapacity ? f.UnitId : 0];
        if (unit.Unique != 0 &&
            (unit.Availability == AvailabilityOwned || unit.Availability == AvailabilityOwnedReserved))
            return false;
        const uint8_t keeper = CombatSetup.StationBattle ? CombatSetup.BattleCountry : 0;
        // With every agency slot taken the capture fails and nothing changes.
        const uint8_t slot = AddAgencyUnit(f.UnitId, 0, keeper);
        if (slot == 0) return false;
        TAgencyUnit& u = AgencyUnits[slot];
        // The unit joins with the strength, level and experience it has on the field, which
        // replace those of the new slot.
        SetStrengthInKind(u.Strengths, CombatSetup.CombatKind, f.Strength);
        // The field's level can be negative while the slot's is unsigned, so a level below 0
        // becomes 0.
        u.Level = uint8_t(std::max<int>(f.Level, 0));
        u.Experience = f.Experience;
        // Makes PickUnitToSell choose captured units first if the agency has no room for all its
        // units.
        u.CapturedMark = 1;
        f.AgencySlot = slot;
        f.Owner = PlayerSide;
        f.Holder = PlayerSide;
        return true;
    }
    // Must run before AgencySlot is overwritten below, as it needs the old slot number.
    if (IsAgencySlot(f.AgencySlot)) RemoveAgencyUnit(f.AgencySlot);
    // The unit now fights for the computer and is numbered as the computer's units are: 240 plus
    // its level, kept within 240..255 for a veteran of many battles.
    f.AgencySlot = uint16_t(240 + std::clamp<int>(f.Level, 0, 15));
    f.Owner = ComputerSide;
    f.Holder = ComputerSide;
    return true;
}

// Gives each lane one action by its front unit: strike the headquarters, move into an empty field,
// try a capture, or attack the defender. Lanes run from 1 to 3, and a lane without a unit of this
// side is passed over.
void SideAttackPhase(BattleView& view, uint8_t side) {
    for (uint8_t lane = 1; lane <= LaneCount; ++lane) {
        const std::optional<FieldPos> front = FindFrontUnit(side, lane);
        if (!front) continue;
        const FieldPos attacker = *front;
        const LaneTarget target = FindLaneTarget(attacker, side);
        if (target.headquarters) {
            StrikeHQ(view, attacker);
            // A decided battle stops the remaining lanes and leaves EnemyWipedOut as it was.
            if (BattleDecided()) return;
            continue;
        }
        const FieldPos fallBack = NextFieldAhead(target.field, side);
        // Room for the defender to fall back needs a free field behind it. A defender on depth 2
        // has its headquarters there and no room; testing the depth first also keeps depth 3 from
        // FieldAt.
        const bool room = fallBack.depth != HeadquartersDepth && FieldAt(fallBack).UnitId == 0;

        // These refer to fields, not to units, so after AdvanceIntoField they show whatever the
        // field then holds.
        TBattleField& a = FieldAt(attacker);
        TBattleField& t = FieldAt(target.field);
        // The attacker runs into an empty target, and stops one card short of an occupied one.
        const CardPlace stop = target.occupied ? CardPlace::ShortOf(target.field, side) : CardPlace::On(target.field);
        view.RestoreField(attacker);
        view.MoveCard(a.UnitId, CardPlace::On(attacker), stop);
        if (!target.occupied) {
            AdvanceIntoField(view, attacker, target.field);
            view.DrawFieldUnit(target.field);
            // Moving up is the lane's whole action, so the unit does not also strike in this half
            // turn.
            continue;
        }
        // A secretary tries to take the defender over instead of fighting it. She returns to her
        // own field either way, and a captured unit stays where it stood.
        if (CatalogueTypeCode(a.UnitId) == SecretaryTypeCode) {
            view.AnimateCaptureAttempt(attacker, target.field, AttackBlastKind(a.UnitId));
            ReturnToField(view, attacker, stop);
            // The roll is tested first, so CaptureUnit, which changes the agency's slots, runs
            // only when the roll succeeds.
            if (RollCapture(a.Strength, uint16_t(a.Level), a.Experience, t.Strength, uint16_t(t.Level), t.Experience,
                            t.UnitId) == 1 &&
                CaptureUnit(side, target.field)) {
                view.DrawFieldUnit(target.field);
                view.OutlineField(target.field);
            }
            continue;
        }
        TAttackOutcome outcome = ResolveAttack(view, attacker, target.field);
        // A beaten defender with nowhere to go is destroyed. The result is changed before
        // experience is given, so both units are credited with the final outcome.
        if (outcome.Result == DefenderBeatenBack && !room) {
            DestroyFieldUnit(view, target.field);
            outcome.Result = DefenderDestroyed;
        }
        // Experience is added while both units still stand on the fields named here; the moves
        // below would put others in their place.
        AddCombatExperience(attacker, outcome);
        AddCombatExperience(target.field, outcome);
        // Writes the lowered strength of a surviving player unit back to its agency slot, so that
        // the loss outlasts the battle. It must happen before the record is moved to the field
        // behind.
        if (side == ComputerSide && outcome.Result != DefenderDestroyed && IsAgencySlot(t.AgencySlot)) {
            TAgencyUnit& u = AgencyUnits[t.AgencySlot];
            if (CatalogueTypeCode(t.UnitId) == SecretaryTypeCode) {
                u.Strengths[CombatKindWomen] = t.Strength;
            } else {
                SetStrengthInKind(u.Strengths, CombatSetup.CombatKind, t.Strength);
            }
        }
        if (outcome.Result == DefenderHolds) {
            ReturnToField(view, attacker, stop);
            continue;
        }
        if (outcome.Result == DefenderBeatenBack) {
            view.MoveCard(t.UnitId, CardPlace::On(target.field), CardPlace::On(fallBack));
            // The defender's record has to leave first, as the attacker's is copied over the same
            // field below.
            AdvanceIntoField(view, target.field, fallBack);
            view.DrawFieldUnit(fallBack);
        }
        // Reached when the defender was destroyed or pushed back: the attacker goes the last step
        // and takes the field.
        view.MoveCard(a.UnitId, stop, CardPlace::On(target.field));
        AdvanceIntoField(view, attacker, target.field);
        view.DrawFieldUnit(target.field);
    }
    // Can become 1 only after the player's attacks; a completed computer phase sets it to 0.
    CombatSetup.EnemyWipedOut = side == PlayerSide && !ComputerUnitOnField() ? 1 : 0;
}

namespace {

void HalfTurn(BattleView& view, uint8_t side) {
    // Only the computer rearranges its units here; the player's go through MovePlayerUnit.
    if (side == ComputerSide) EnemyRepositionTurn(view);
    SideAttackPhase(view, side);
    AdvanceClock(0, 0, HalfTurnMinutes);
    view.DrawStatusStrip();
}

TurnEnd EndBattle(BattleView& view) {
    SellExcessUnits(view);
    if (CombatSetup.BattleResult == ResultEnemyRetreated) {
        ForEachField([&](FieldPos p, const TBattleField& f) {
            // The target {0, 0, 0} only animates the retreat, so the records of the computer's
            // units remain on the grid.
            if (f.UnitId != 0 && f.Owner == ComputerSide) MoveFieldUnit(view, p, {0, 0, 0}, f.UnitId);
        });
    }
    ApplyCombatOutcome(view, ChoiceBattleEnded, CombatSetup.BattleResult);
    return TurnEnd::Decided;
}

}  // namespace

TurnEnd FightTurn(BattleView& view) {
    TCombatSetup& cs = CombatSetup;
    // Clears the result of an earlier turn, which BattleDecided would otherwise take for this
    // one's.
    cs.BattleResult = ResultUndecided;
    const uint8_t first = cs.EnemyStrikesFirst ? ComputerSide : PlayerSide;
    // 3 minus a side gives the other side: 1 becomes 2 and 2 becomes 1.
    const uint8_t second = uint8_t(3 - first);
    HalfTurn(view, first);
    // When the first side decides the battle, the other gets no half turn and the turn is not
    // counted.
    if (BattleDecided()) return EndBattle(view);
    HalfTurn(view, second);
    cs.Turn = uint8_t(cs.Turn + 1);
    view.ShowTurn(cs.Turn);
    if (BattleDecided()) return EndBattle(view);
    // The counter has already been raised, so the battle goes on while it is at most TurnLimit.
    if (cs.Turn <= TurnLimit) return TurnEnd::Continue;

    GameState.MessageRecord.MessageCode = MessageLastTurnOver;
    view.ShowCodedMessage();
    // A group met on the way that is not aggressive moves off when time runs out; an aggressive
    // one stays where it is.
    if (IsGroupMeetingCode(cs.AttackCode) && cs.GroupIndex >= 1 && cs.GroupIndex <= MissionGroupCount &&
        !MissionGroups[cs.GroupIndex].Aggressive) {
        GameState.MessageRecord.MessageCode = MessageEnemyLeftCountry;
        view.ShowCodedMessage();
        MissionGroups[cs.GroupIndex].Location = PickDestination(cs.GroupIndex, 1);
    }
    SellExcessUnits(view);
    StoreSideStrengths();
    // Running out of turns is a draw only while side 1 still has headquarters strength; at 0 the
    // battle ends as lost.
    if (cs.Sides[1].HQStrength != 0) return TurnEnd::Draw;
    cs.BattleResult = ResultAgencyLost;
    return EndBattle(view);
}

// Picks a unit and removes it from the agency at once, returning its id, or 0 if none can be sold.
// Captured units go first, and among equals the one in the lowest slot.
uint16_t PickUnitToSell(uint8_t country) {
    bool anyCaptured = false;
    for (int s = 1; s <= AgencyUnitSlotCount; ++s)
        if (SellableIn(AgencyUnits[s], country) && AgencyUnits[s].CapturedMark) anyCaptured = true;
    for (int s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& u = AgencyUnits[s];
        if (!SellableIn(u, country) || (anyCaptured && !u.CapturedMark)) continue;
        // Copied before the removal, because u refers to the slot that is about to be emptied.
        const uint16_t id = u.UnitId;
        RemoveAgencyUnit(uint16_t(s));
        return id;
    }
    return 0;
}

// Removes units until the rest fit, then reports and pays for each. With 8 units in a station of
// capacity 6, two are sold.
std::vector<uint16_t> SellExcessUnits(BattleView& view) {
    const TCombatSetup& cs = CombatSetup;
    std::vector<uint16_t> sold;
    if (cs.StationBattle) {
        const uint8_t country = cs.BattleCountry;
        const uint8_t type = country <= CountryCapacity ? Countries[country].StationType : 0;
        // An unknown station type gives capacity 0, so every unit kept in that country is surplus.
        const int capacity = type >= 1 && type <= StationTypeCount ? StationTypes[type].Capacity : 0;
        int n = 0;
        for (int s = 1; s <= AgencyUnitSlotCount; ++s)
            if (AgencyUnits[s].UnitId != 0 && AgencyUnits[s].StationCountry == country) ++n;
        for (; n > capacity; --n) {
            const uint16_t id = PickUnitToSell(country);
            // Ends the loop when nothing more can be sold, even if the count is still above the
            // capacity.
            if (id == 0) break;
            sold.push_back(id);
        }
    } else {
        // Only units whose sale gives room back are sold, so the loop ends when none is left.
        while (GameState.FreeCargo < 0) {
            const uint16_t id = PickUnitToSell(0);
            if (id == 0) break;
            sold.push_back(id);
        }
    }
    const std::string lb(LineBreak);
    for (const uint16_t id : sold) {
        const TUnitRecord& unit = CatalogueUnit(id);
        std::string text = "No free capacity for:" + unit.Name.str() + lb;
        if (cs.StationBattle) {
            const uint8_t type = cs.BattleCountry <= CountryCapacity ? Countries[cs.BattleCountry].StationType : 0;
            const std::string typeName = type >= 1 && type <= StationTypeCount ? StationTypes[type].Name.str() : "";
            text += "in " + CountryName(cs.BattleCountry) + " " + typeName + lb;
        }
        text += "Unit sold for " + FormatMoney(unit.Price).str();
        view.ShowMessage(text);
        // The slot is gone by now, so the price comes from the catalogue by the saved id.
        AddToCash(unit.Price);
    }
    // Cleared even when nothing was sold, so a unit counts as newly captured only up to this
    // point.
    for (int s = 1; s <= AgencyUnitSlotCount; ++s) AgencyUnits[s].CapturedMark = 0;
    return sold;
}

namespace {

// Title and side line for an encounter without a group; the line is prefix, country name and
// suffix, or the bank's name in place of the country's if bank is set.
struct TitleRow {
    uint8_t kind, subcode;  // kind 0: any kind with a subcode in 51..54
    const char* title;
    const char* prefix;
    const char* suffix;
    bool bank;
};

constexpr TitleRow TitleRows[] = {
    {2, 21, "Legal Combat", "Attacker: Lawyers of ", "", false},
    {3, 31, "Army Combat", "Attacker: Army of ", "", false},
    {4, 42, "Urban Combat", "Defender: ", "", true},
    {4, 43, "Urban Combat", "Attacker: Criminals of ", "", false},
    {4, 45, "Urban Combat", "Attacker: AntiDrug Team of ", "", false},
    {4, 46, "Urban Combat", "Attacker: Police of ", "", false},
    {0, 0, "Air Combat", "Attacker: Air Force of ", "", false},
    {2, 27, "Legal Combat - Negotiations", "Defender: ", " Legal Officials", false},
    {3, 37, "Army Combat - Military Coup", "Defender: Army HQ of ", "", false},
    {4, 47, "Urban Combat - Espionage", "Defender: ", " Ministry", false},
    {4, 48, "Urban Combat - Political Elimination", "Defender: ", " Politician", false},
};

// Titles chosen by attack code for attacks on a station.
struct StationTitle {
    uint16_t code;
    const char* title;
    const char* prefix;
};

// Applied after TitleRows, so these win where both match: AttackStationTax has kind 2 and subcode
// 21 and also fits the first row there.
constexpr StationTitle StationTitles[] = {
    {AttackStationWomen, "Sex Combat", "Attacker: Girls of "},
    {AttackStationTax, "Legal Combat", "Attacker: Lawyers of "},
    {AttackStationArmy, "Army Combat", "Attacker: Army of "},
    {AttackStationPolice, "Urban Combat", "Attacker: Police of "},
    {AttackStationAirForce, "Air Combat", "Attacker: Air Force of "},
    {AttackStationCriminals, "Urban Combat", "Attacker: Criminals of "},
};

// Titles for mission groups, chosen by the subcode that FillGroupKind copied from the group's
// kind.
struct GroupTitle {
    uint8_t subcode;
    const char* title;
};

constexpr GroupTitle GroupTitles[] = {
    {11, "Women Combat"}, {21, "Legal Combat"}, {31, "Army Combat"}, {41, "Urban Combat"}};

constexpr size_t TitleLineLimit = 50;
constexpr size_t GroupLeaderNameLimit = 30;

}  // namespace

CombatTitle GetCombatTitle() {
    const TCombatSetup& cs = CombatSetup;
    CombatTitle t;
    if (cs.GroupIndex != 0) {
        const bool valid = cs.GroupIndex <= MissionGroupCount;
        // An index past the table falls back to record 0 instead of reading beyond it.
        const TMissionGroup& g = MissionGroups[valid ? cs.GroupIndex : 0];
        t.Line = std::string(g.Aggressive ? "Attacker:" : "Defender:") +
                 CatalogueUnit(g.Leader).Name.str().substr(0, GroupLeaderNameLimit);
        for (const auto& row : GroupTitles)
            if (row.subcode == cs.AttackSubcode) t.Title = row.title;
    } else {
        const std::string country = CountryName(cs.BattleCountry);
        for (const auto& row : TitleRows) {
            // Air encounters share one row through their subcodes 51 to 54, whatever the kind.
            const bool match = row.kind == 0 ? cs.AttackSubcode >= 51 && cs.AttackSubcode <= 54
                                             : row.kind == cs.CombatKind && row.subcode == cs.AttackSubcode;
            if (!match) continue;
            t.Title = row.title;
            t.Line = row.prefix + (row.bank ? BankName(cs.BattleCountry).str() : country) + row.suffix;
        }
        for (const auto& row : StationTitles)
            if (row.code == cs.AttackCode) {
                t.Title = row.title;
                t.Line = row.prefix + country;
            }
    }
    // Applies to both ways of building the line, so a long country or bank name is cut at 50
    // characters too.
    if (t.Line.size() > TitleLineLimit) t.Line.resize(TitleLineLimit);
    return t;
}
