// Where the battle screen puts things, as plain functions: the 18 field places of the two blocks,
// the field under a point for a drop and for the hover panel, the chevron frames, the deployment
// tray's slots and scroll, the headquarters boxes and the points the cards run to.
#pragma once

#include <array>
#include <cstdint>

#include "combat/battle_view.h"
#include "platform/surface.h"
#include "ui/unit_card.h"

namespace battle_layout {

// A field is a 74 x 74 card place with a 30-pixel caption area under it.
inline constexpr int FieldSize = CardSize;
inline constexpr int FieldHeight = CardSize + CardCaptionHeight;
inline constexpr int ColumnPitch = CardSize + 37;
inline constexpr int LanePitch = CardSize + 51;
inline constexpr int BlueLeft = 56;  // block 1, depth 2
inline constexpr int RedLeft = 446;  // block 2, depth 0
inline constexpr int FirstLaneTop = 31;
inline constexpr int MiddleLaneShift = 26;  // lane 2 lies this much nearer the middle
// The hover panel reacts to a square a little smaller than the card.
inline constexpr int HoverSquare = 70;

// Headquarters boxes: 50 x 50 pictures with the names and the strength box under them.
inline constexpr int LeftBoxX = 5;
inline constexpr int RightBoxX = 743;
inline constexpr int BoxTop = 160;
inline constexpr int BoxWidth = 52;
inline constexpr int StrengthBoxTop = 240;
inline constexpr int SideBoxX(uint8_t side) { return side == 2 ? RightBoxX : LeftBoxX; }

// The deployment tray: four visible 74 x 74 slots, 104 apart, in the area (17, 474)-(433, 574).
inline constexpr platform::TRect TrayArea{17, 474, 433, 574};
inline constexpr int TrayVisibleSlots = 4;
inline constexpr int TrayPitch = CardSize + 30;
inline constexpr int TrayTop = 478;
// Left of tray slot n counted from the tray's left: 15 + 104 (n - 1).
inline constexpr int TraySlotX(int n) { return 15 + TrayPitch * (n - 1); }

// The hover panel: the card at (599, 492), the information beside it, the whole cleared to silver.
inline constexpr platform::TPoint HoverCardPoint{599, 492};
inline constexpr platform::TPoint HoverInfoPoint{677, 492};
inline constexpr platform::TRect HoverArea{599, 492, 779, 570};

// No field: lane 0.
inline constexpr FieldPos NoField{0, 0, 0};
bool IsField(FieldPos p);

// The top-left corner of a field's card place.
platform::TPoint FieldPlace(FieldPos p);
// The field whose card place holds the point strictly inside (its edges belong to no field).
FieldPos FieldAtPoint(int x, int y);
// The field whose hover square [x, x + 70) x [y, y + 70) holds the point.
FieldPos HoverFieldAt(int x, int y);
// The hover code of a field: block x 100 + depth x 10 + lane; 0 for none.
int HoverCode(FieldPos p);

// The six corners of a chevron frame drawn from (x, y) pointing the way of direction (+1 right,
// -1 left).
std::array<platform::TPoint, 6> FieldFramePolygon(int x, int y, int direction);
// The four chevrons of a block: at the lane-1 field of depths 2, 1, 0 and one more 105 pixels
// beyond the rear column, on the headquarters' side.
std::array<platform::TPoint, 4> ChevronOrigins(uint8_t block);
// The chevrons of block 1 point right, those of block 2 left.
inline constexpr int ChevronDirection(uint8_t block) { return block == 1 ? 1 : -1; }

// The top-left of visible tray slot k (1..4).
platform::TPoint TraySlotPlace(int k);
// The visible tray slot (1..4) whose 74 x 74 square holds the point, edges included; 0 for none.
int TraySlotAt(int x, int y);
// Whether the tray moves: +1 shows the next unit while one is hidden on the right, -1 the previous
// while one is hidden on the left.
bool TrayCanScroll(int scroll, int count, int direction);

// Where a card stops to strike the headquarters of a side: beside the box.
platform::TPoint StrikePoint(uint8_t struckSide);
// The point a card stops at before an occupied field: one card short of it, on the attacker's side.
platform::TPoint ShortOfField(FieldPos target, uint8_t attackerSide);
// Where a card waits beside a field while two units change places: one card to its left for the
// player's units (to its right where that would leave the screen), to its right for the computer's.
platform::TPoint BesideField(FieldPos target, uint8_t moverSide);
// Where a card screen point stands: a field, short of or below a field, beside a headquarters box,
// or off the battlefield.
platform::TPoint CardPoint(CardPlace place);
// Where a fleeing card leaves the screen: x 800 at the height of its field.
platform::TPoint OffTheField(FieldPos from);

}  // namespace battle_layout
