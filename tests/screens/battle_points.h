// Where a player points on the battle screen: the centre of a visible tray slot and of a field, in
// screen points. The screen tests and the automated player drag between them.
#pragma once

#include "combat/battle_view.h"
#include "platform/surface.h"
#include "screens/battle/battle_geometry.h"

// A tray card's centre (visible slot 1..4).
inline platform::TPoint TrayCentre(int k) {
    const platform::TPoint p = battle_layout::TraySlotPlace(k);
    return {p.X + CardSize / 2, p.Y + CardSize / 2};
}

// A field's card centre.
inline platform::TPoint FieldCentre(FieldPos field) {
    const platform::TPoint p = battle_layout::FieldPlace(field);
    return {p.X + CardSize / 2, p.Y + CardSize / 2};
}
