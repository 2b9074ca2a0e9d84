/*
 * Owns the battle grid and carries unit records between its fields, while BattleView animates the
 * cards. SwapFieldUnits and MoveFieldUnit play their card moves while the records still hold the
 * old places, then change the records and draw the result.
 */
#include "combat/battle_fields.h"

std::array<std::array<std::array<TBattleField, LaneCount + 1>, 3>, 3> BattleFields{};

namespace {

// Holder, Experience and Moved stay as they are; a caller that needs them cleared does so itself.
void EmptyField(TBattleField& f) {
    f.UnitId = 0;
    f.Strength = 0;
    f.Level = 0;
    f.AgencySlot = 0;
    f.Owner = NoOwner;
}

}  // namespace

void ClearFieldGrid() {
    ForEachField([](FieldPos p, TBattleField& f) {
        f = TBattleField{};
        f.Holder = p.block;
    });
}

FieldPos NextFieldAhead(FieldPos from, uint8_t side) {
    if (from.block == side) {
        // Depth 0 is the row at the middle. Side 1 goes from block 1 depth 2 through 1 and 0 to
        // block 2 depth 0, then 1, 2 and 3.
        if (from.depth == 0) return {uint8_t(3 - side), 0, from.lane};
        return {from.block, uint8_t(from.depth - 1), from.lane};
    }
    return {from.block, uint8_t(from.depth + 1), from.lane};
}

void AdvanceIntoField(BattleView& view, FieldPos from, FieldPos to) {
    TBattleField& s = FieldAt(from);
    TBattleField& t = FieldAt(to);
    t.UnitId = s.UnitId;
    t.Strength = s.Strength;
    t.Level = s.Level;
    t.AgencySlot = s.AgencySlot;
    t.Owner = s.Owner;
    // Carrying the holder along turns a conquered field to the colour of the advancing side.
    t.Holder = s.Holder;
    t.Experience = s.Experience;
    t.Moved = s.Moved;
    EmptyField(s);
    s.Experience = 0;
    s.Moved = 0;
    view.OutlineField(from);
    view.OutlineField(to);
}

void SwapFieldUnits(BattleView& view, FieldPos a, FieldPos b) {
    TBattleField& fa = FieldAt(a);
    TBattleField& fb = FieldAt(b);
    const CardPlace beside = CardPlace::Beside(b, fa.Owner);
    view.RestoreField(a);
    view.MoveCard(fa.UnitId, CardPlace::On(a), beside);
    view.MoveCard(fb.UnitId, CardPlace::On(b), CardPlace::Below(b));
    view.MoveCard(fa.UnitId, beside, CardPlace::On(b));
    view.MoveCard(fb.UnitId, CardPlace::Below(b), CardPlace::On(a));
    // Swapped only after the animation, which reads both ids from their old fields.
    std::swap(fa.UnitId, fb.UnitId);
    std::swap(fa.Strength, fb.Strength);
    std::swap(fa.Level, fb.Level);
    std::swap(fa.Owner, fb.Owner);
    std::swap(fa.AgencySlot, fb.AgencySlot);
    std::swap(fa.Experience, fb.Experience);
    std::swap(fa.Holder, fb.Holder);
    std::swap(fa.Moved, fb.Moved);
    view.DrawFieldUnit(a);
    view.DrawFieldUnit(b);
}

void MoveFieldUnit(BattleView& view, FieldPos from, FieldPos to, uint16_t unitId) {
    TBattleField& s = FieldAt(from);
    view.RestoreField(from);
    if (to.block == 0) {
        view.MoveCard(unitId, CardPlace::On(from), CardPlace::OffBattlefield(from));
        return;
    }
    TBattleField& t = FieldAt(to);
    view.MoveCard(unitId, CardPlace::On(from), CardPlace::On(to));
    t.UnitId = s.UnitId;
    t.Strength = s.Strength;
    t.Level = s.Level;
    t.AgencySlot = s.AgencySlot;
    t.Owner = s.Owner;
    // Holder and Moved are not copied, so the target field keeps its own.
    t.Experience = s.Experience;
    EmptyField(s);
    view.DrawFieldUnit(to);
}
