#include "combat/battle_fields.h"

#include "model/game_state.h"

std::array<std::array<std::array<TBattleField, LaneCount + 1>, 3>, 3> BattleFields{};

namespace {

constexpr int MoveStep = 25;
constexpr int RunOffStep = 40;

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

void LayoutFieldPositions() {
    constexpr int pitchX = CardSize + 37;
    constexpr int pitchY = CardSize + 51;
    for (uint8_t d = 0; d <= 2; ++d)
        for (uint8_t l = 1; l <= LaneCount; ++l) {
            const int y = 31 + (l - 1) * pitchY;
            const int shift = l == 2 ? 26 : 0;
            TBattleField& blue = BattleFields[1][d][l];
            blue.X = uint16_t(56 + (2 - d) * pitchX + shift);
            blue.Y = uint16_t(y);
            TBattleField& red = BattleFields[2][d][l];
            red.X = uint16_t(446 + d * pitchX - shift);
            red.Y = uint16_t(y);
        }
}

FieldPos NextFieldAhead(FieldPos from, uint8_t side) {
    if (from.block == side) {
        if (from.depth == 0) return {uint8_t(3 - side), 0, from.lane};
        return {from.block, uint8_t(from.depth - 1), from.lane};
    }
    return {from.block, uint8_t(from.depth + 1), from.lane};
}

void AdvanceIntoField(FieldPos from, FieldPos to) {
    TBattleField& s = FieldAt(from);
    TBattleField& t = FieldAt(to);
    t.UnitId = s.UnitId;
    t.Strength = s.Strength;
    t.Level = s.Level;
    t.AgencySlot = s.AgencySlot;
    t.Owner = s.Owner;
    t.Holder = s.Holder;
    t.Experience = s.Experience;
    t.Moved = s.Moved;
    EmptyField(s);
    s.Experience = 0;
    s.Moved = 0;
    CurrentBattleView().OutlineField(from);
    CurrentBattleView().OutlineField(to);
}

void SwapFieldUnits(FieldPos a, FieldPos b) {
    TBattleField& fa = FieldAt(a);
    TBattleField& fb = FieldAt(b);
    BattleView& view = CurrentBattleView();
    int besideX = fa.Owner == PlayerSide ? fb.X - CardSize : fb.X + CardSize;
    if (besideX < 0) besideX = fb.X + CardSize;
    view.RestoreField(a);
    view.MoveCard(fa.UnitId, fa.X, fa.Y, besideX, fb.Y, MoveStep);
    view.MoveCard(fb.UnitId, fb.X, fb.Y, fb.X, fb.Y + CardSize, MoveStep);
    view.MoveCard(fa.UnitId, besideX, fb.Y, fb.X, fb.Y, MoveStep);
    view.MoveCard(fb.UnitId, fb.X, fb.Y + CardSize, fa.X, fa.Y, MoveStep);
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

void MoveFieldUnit(FieldPos from, FieldPos to, uint16_t unitId) {
    TBattleField& s = FieldAt(from);
    BattleView& view = CurrentBattleView();
    view.RestoreField(from);
    if (to.block == 0) {
        view.MoveCard(unitId, s.X, s.Y, 800, s.Y, RunOffStep);
        return;
    }
    TBattleField& t = FieldAt(to);
    view.MoveCard(unitId, s.X, s.Y, t.X, t.Y, MoveStep);
    t.UnitId = s.UnitId;
    t.Strength = s.Strength;
    t.Level = s.Level;
    t.AgencySlot = s.AgencySlot;
    t.Owner = s.Owner;
    t.Experience = s.Experience;
    EmptyField(s);
    view.DrawFieldUnit(to);
}
