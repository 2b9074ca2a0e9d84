// The mouse on the battle screen: a tray unit dragged onto a blue field during the deployment, a
// player's unit dragged to another field between turns, and the hover panel of the field under the
// pointer.
#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "model/game_state.h"
#include "platform/application.h"
#include "screens/battle/battle.h"
#include "screens/battle/battle_geometry.h"

using namespace platform;
using namespace battle_layout;

namespace {

constexpr int DragSquare = 50;

void ShowRefusal(const ActionResult& r, BattleView& view) {
    if (r.IsRefused()) view.ShowMessage(r.Text);
}

}  // namespace

void TF_COMBAT::DrawDragRectangle(TPoint centre) {
    Canvas.Pen.Color = clRed;
    Canvas.Pen.Mode = pmNot;
    Canvas.Pen.Width = 1;
    Canvas.Brush.Style = bsClear;
    const int half = DragSquare / 2;
    Canvas.Rectangle(centre.X - half, centre.Y - half, centre.X + half, centre.Y + half);
    Canvas.Pen.Mode = pmCopy;
    Canvas.Brush.Style = bsSolid;
}

// Inverting the same square again gives back what was under it; once erased it is never drawn
// twice, so no square stays behind where the last drag ended.
void TF_COMBAT::EraseDragRectangle() {
    if (dragDrawn_) DrawDragRectangle(dragCentre_);
    dragDrawn_ = false;
}

void TF_COMBAT::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
    EraseDragRectangle();
    dragging_ = false;
    draggedSlot_ = 0;
    if (GameState.CombatPhase == CombatPhaseCode::Deployment) {
        draggedSlot_ = DeployTrayUnitAt(x, y);
        dragging_ = draggedSlot_ != 0;
        return;
    }
    if (GameState.CombatPhase != CombatPhaseCode::Fight) return;
    const FieldPos pos = FieldAtPoint(x, y);
    if (!IsField(pos) || FieldAt(pos).UnitId == 0) return;
    const TBattleField& f = FieldAt(pos);
    if (f.Holder == ComputerSide || f.Owner != PlayerSide) {
        ShowMessage("YOU CANT MOVE ENEMY UNITS");
        return;
    }
    ShowHoverPanel(pos);
    hover_ = HoverCode(pos);
    pickedField_ = pos;
    dragging_ = true;
}

void TF_COMBAT::FormMouseMove(TShiftState, int x, int y) {
    if (dragging_) {
        EraseDragRectangle();
        dragCentre_ = {x, y};
        DrawDragRectangle(dragCentre_);
        dragDrawn_ = true;
        return;
    }
    // Before the flow has set the grid up, it holds the last battle's units, which are not on show.
    const FieldPos pos = GameState.CombatPhase >= CombatPhaseCode::Deployment ? HoverFieldAt(x, y) : NoField;
    const int code = IsField(pos) && FieldAt(pos).UnitId != 0 ? HoverCode(pos) : 0;
    if (code == hover_) return;
    if (hover_ != 0) ClearHoverPanel();
    hover_ = code;
    if (code != 0) ShowHoverPanel(pos);
}

// Only a drag that began on a tray unit or on a player's unit acts on its release.
void TF_COMBAT::FormMouseUp(TMouseButton, TShiftState, int x, int y) {
    if (!dragging_) return;
    EraseDragRectangle();
    dragging_ = false;
    const FieldPos to = FieldAtPoint(x, y);
    if (GameState.CombatPhase == CombatPhaseCode::Deployment) {
        const uint16_t slot = draggedSlot_;
        draggedSlot_ = 0;
        if (!IsField(to) || slot == 0) return;
        const ActionResult r = Place(slot, to);
        ShowRefusal(r, *this);
        if (r.IsDone()) ClearTrayEntry(slot);
        return;
    }
    if (!IsField(to) || to == pickedField_) return;
    ShowRefusal(Move(pickedField_, to), *this);
    SettleFloatingCards();
    App().DiscardPendingInput();
}
