/*
 * Turns grid positions into screen points and mouse points back into grid positions, keeping no
 * state. The field points and both hit tests rest on FieldPlace, so a changed layout constant
 * moves them together. A point that hits nothing comes back as NoField or slot 0, which has to be
 * tested before it is used as a position. CardPoint is the one switch from a CardPlace to these
 * points.
 */
#include "screens/battle/battle_geometry.h"

namespace battle_layout {

using platform::TPoint;

namespace {

constexpr int ChevronOffset = 105;  // the outer chevron beyond a block's rear column
constexpr int StrikeY = BoxTop;
constexpr int ScreenRight = 800;

// Every field, in the grid's record order (block, depth, lane).
template <typename F>
FieldPos FirstField(F&& holds) {
    for (uint8_t b = 1; b <= 2; ++b)
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= 3; ++l)
                if (holds(FieldPlace({b, d, l}))) return {b, d, l};
    return NoField;
}

}  // namespace

bool IsField(FieldPos p) { return p.block >= 1 && p.block <= 2 && p.depth <= 2 && p.lane >= 1 && p.lane <= 3; }

// Block 1 counts its columns leftwards and block 2 rightwards, so depth 0 faces the middle in
// both. {1, 0, 2} gives x 56 + 2 * 111 + 26 = 304 and y 31 + 125 = 156; {2, 0, 2} gives x 446 - 26
// = 420.
TPoint FieldPlace(FieldPos p) {
    if (!IsField(p)) return {};
    const int y = FirstLaneTop + (p.lane - 1) * LanePitch;
    const int shift = p.lane == 2 ? MiddleLaneShift : 0;
    if (p.block == 1) return {BlueLeft + (2 - p.depth) * ColumnPitch + shift, y};
    return {RedLeft + p.depth * ColumnPitch - shift, y};
}

FieldPos FieldAtPoint(int x, int y) {
    return FirstField([&](TPoint f) { return x > f.X && x < f.X + FieldSize && y > f.Y && y < f.Y + FieldSize; });
}

FieldPos HoverFieldAt(int x, int y) {
    return FirstField([&](TPoint f) { return x >= f.X && x < f.X + HoverSquare && y >= f.Y && y < f.Y + HoverSquare; });
}

// {1, 2, 3} gives 123. The lowest real code is 101, which leaves 0 free for no field.
int HoverCode(FieldPos p) { return IsField(p) ? p.block * 100 + p.depth * 10 + p.lane : 0; }

// Tip and notch swap with d. For d = 1 the third corner, x + 110, is the tip and the last, x + 39,
// the notch; for d = -1 the last, x - 39, is the tip and the third, x + 32, the notch.
std::array<TPoint, 6> FieldFramePolygon(int x, int y, int d) {
    const int left = x - 27 * d;
    return {{{left, y - 14},
             {left + 71, y - 14},
             {left + 71 + 66 * d, y + 162},
             {left + 71, y + 338},
             {left, y + 338},
             {left + 66 * d, y + 162}}};
}

std::array<TPoint, 4> ChevronOrigins(uint8_t block) {
    const TPoint rear = FieldPlace({block, 2, 1});
    const int beyond = block == 1 ? rear.X - ChevronOffset : rear.X + ChevronOffset;
    return {{FieldPlace({block, 2, 1}), FieldPlace({block, 1, 1}), FieldPlace({block, 0, 1}), {beyond, rear.Y}}};
}

TPoint TraySlotPlace(int k) { return {TrayArea.Left + TraySlotX(k), TrayTop}; }

int TraySlotAt(int x, int y) {
    for (int k = 1; k <= TrayVisibleSlots; ++k) {
        const TPoint p = TraySlotPlace(k);
        if (x >= p.X && x <= p.X + CardSize && y >= p.Y && y <= p.Y + CardSize) return k;
    }
    return 0;
}

bool TrayCanScroll(int scroll, int count, int direction) {
    // With 6 units and scroll 2, 2 + 4 is not below 6, so the right end is reached.
    if (direction > 0) return scroll + TrayVisibleSlots < count;
    return scroll > 0;
}

TPoint StrikePoint(uint8_t struckSide) {
    return struckSide == 2 ? TPoint{RightBoxX - CardSize - 2, StrikeY} : TPoint{LeftBoxX + 54, StrikeY};
}

TPoint ShortOfField(FieldPos target, uint8_t attackerSide) {
    const TPoint t = FieldPlace(target);
    return {attackerSide == 1 ? t.X - CardSize : t.X + CardSize, t.Y};
}

TPoint BesideField(FieldPos target, uint8_t moverSide) {
    const TPoint t = FieldPlace(target);
    int x = moverSide == 1 ? t.X - CardSize : t.X + CardSize;
    // Only block 1's rear column needs this: x 56 - 74 = -18 becomes 130, while lane 2 starts at
    // 82 and keeps its 8.
    if (x < 0) x = t.X + CardSize;
    return {x, t.Y};
}

TPoint CardPoint(CardPlace place) {
    switch (place.kind) {
        case CardPlace::Kind::ShortOfField:
            return ShortOfField(place.field, place.side);
        case CardPlace::Kind::BesideField:
            return BesideField(place.field, place.side);
        case CardPlace::Kind::BelowField:
            return {FieldPlace(place.field).X, FieldPlace(place.field).Y + CardSize};
        case CardPlace::Kind::Headquarters:
            return StrikePoint(place.side);
        case CardPlace::Kind::OffBattlefield:
            return OffTheField(place.field);
        case CardPlace::Kind::Field:
            break;
    }
    return FieldPlace(place.field);
}

TPoint OffTheField(FieldPos from) { return {ScreenRight, FieldPlace(from).Y}; }

}  // namespace battle_layout
