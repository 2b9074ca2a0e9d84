// The deployment tray under the battlefield: the units that may deploy, four at a time, scrolled by
// "<<" and ">>", and the controls of the deployment.
#include "combat/battle_flow.h"
#include "combat/combat_common.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/delay.h"
#include "platform/application.h"
#include "screens/battle/battle.h"
#include "screens/battle/battle_geometry.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_sound.h"

using namespace platform;
using namespace battle_layout;

namespace {

constexpr int SlidePauseMs = 200;
constexpr int HalfSlide = TrayPitch / 2;
constexpr int TrayStripWidth = TrayVisibleSlots * TrayPitch;  // 416
constexpr int TrayStripHeight = 100;

// The strength a tray card shows: the women's when the unit has one, else the battle kind's.
uint8_t TrayStrength(uint16_t slot) {
    // A slot beyond the agency's records reads record 0, so the index stays in range.
    const TAgencyUnit& u = AgencyUnits[slot <= AgencyUnitSlotCount ? slot : 0];
    return u.Strengths[CombatKindWomen] > 0 ? u.Strengths[CombatKindWomen]
                                            : StrengthInKind(u.Strengths, CombatSetup.CombatKind);
}

}  // namespace

void TF_COMBAT::ShowDeployControls(bool visible) {
    for (TControl* c : std::initializer_list<TControl*>{&sbtSCRlevo, &sbtSCRdesno, &sbtKrajDeploy, &lbDeployNatpis,
                                                        &lbFINISH, &lbWHOISnatpis})
        c->Visible = visible;
    // The attack button is the opposite of the deployment controls, so the two sets are not on
    // show together.
    sbtAttack.Visible = !visible;
    App().ControlChanged();
}

void TF_COMBAT::LayoutDeployTray() { tray_.assign(DeployTrayCapacity, TDeployEntry{}); }

void TF_COMBAT::BuildDeployList(const std::vector<uint16_t>& slots) {
    LayoutDeployTray();
    // Stops at the shorter of list and tray. Units beyond the capacity get no entry, and entries
    // beyond the list stay empty and are drawn as bare frames.
    for (size_t i = 0; i < slots.size() && i < tray_.size(); ++i) tray_[i] = {AgencyUnits[slots[i]].UnitId, slots[i]};
    const int count = int(std::min(slots.size(), tray_.size()));
    // Pulls the view back when the list has shrunk: with 6 units a scroll_ of 3 becomes 2, and
    // with 4 or fewer it becomes 0.
    if (scroll_ > std::max(0, count - TrayVisibleSlots)) scroll_ = std::max(0, count - TrayVisibleSlots);
}

void TF_COMBAT::DrawTrayEntry(TCanvas& canvas, int entry, int x, int y) {
    // entry counts from 1 and tray_ from 0, so the range is checked before the subtraction. An
    // entry outside the list or already deployed gets the blue frame instead of a card.
    if (entry >= 1 && entry <= int(tray_.size()) && tray_[size_t(entry - 1)].UnitId != 0) {
        const TDeployEntry& e = tray_[size_t(entry - 1)];
        // The card is taken from CardBitmap on the next line, so no other card may be rendered
        // between the two calls.
        RenderUnitCard(e.UnitId, TrayStrength(e.Slot), uint8_t(e.Slot), 0, 0);
        canvas.Draw(x, y, CardBitmap);
        return;
    }
    canvas.Pen.Color = clBlue;
    canvas.Pen.Mode = pmCopy;
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(x, y, x + CardSize, y + CardSize);
    canvas.Brush.Style = bsSolid;
}

void TF_COMBAT::DrawDeployTray() {
    Canvas.Pen.Color = clBlue;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Brush.Color = clGray;
    Canvas.Brush.Style = bsSolid;
    Canvas.Rectangle(TrayArea);
    Canvas.SetClipRect(TrayArea);
    for (int k = 1; k <= TrayVisibleSlots; ++k) {
        const TPoint p = TraySlotPlace(k);
        DrawTrayEntry(Canvas, scroll_ + k, p.X, p.Y);
    }
    Canvas.ResetClipRect();
}

// The tray slides one place: half-way, a pause, then the whole place.
void TF_COMBAT::ScrollDeployTray(int direction) {
    // Without the work bitmap only the slide is lost; the click handlers still change scroll_ and
    // redraw the tray.
    if (!trayWork_) return;
    const TPoint left = TraySlotPlace(1);
    TCanvas& work = trayWork_->Canvas;
    work.Brush.Color = clGray;
    work.Brush.Style = bsSolid;
    work.FillRect(Rect(0, 0, trayWork_->Width(), trayWork_->Height()));
    // The strip starts at the first slot's left edge and 4 pixels above the cards, which is why
    // the incoming card is drawn at y 4 of the work bitmap.
    const TRect visible = Bounds(left.X, left.Y - 4, TrayStripWidth, TrayStripHeight);
    // The visible strip and the incoming card lie side by side, 416 + 104 = 520 pixels wide. Going
    // right, the strip is at 0 and the new card at 416; going left, the new card is at 0 and the
    // strip at 104.
    const int at = direction > 0 ? 0 : TrayPitch;
    work.CopyRect(Bounds(at, 0, TrayStripWidth, TrayStripHeight), Canvas, visible);
    if (direction > 0) {
        // scroll_ still holds the old value here: at scroll_ 2 the entry coming in is 7 on the
        // right, or 2 on the left.
        DrawTrayEntry(work, scroll_ + TrayVisibleSlots + 1, TrayStripWidth, 4);
    } else {
        DrawTrayEntry(work, scroll_, 0, 4);
    }
    // The window on the work bitmap moves from 0 to 52 to 104 going right, and from 104 to 52 to 0
    // going left.
    const int halfway = direction > 0 ? HalfSlide : TrayPitch - HalfSlide;
    const int whole = direction > 0 ? TrayPitch : 0;
    // The strip reaches from x 32 to 448, past the tray's right edge at 433, so the clip protects
    // the frame and what lies beyond it.
    Canvas.SetClipRect(Rect(TrayArea.Left + 1, TrayArea.Top + 1, TrayArea.Right - 1, TrayArea.Bottom - 1));
    Canvas.CopyRect(visible, work, Bounds(halfway, 0, TrayStripWidth, TrayStripHeight));
    DelayMs(SlidePauseMs);
    Canvas.CopyRect(visible, work, Bounds(whole, 0, TrayStripWidth, TrayStripHeight));
    Canvas.ResetClipRect();
}

void TF_COMBAT::sbtSCRdesnoClick() {
    const int count = CombatSetup.DeployableCount;
    if (!TrayCanScroll(scroll_, count, +1)) return;
    PlayUnitSound(ClickSoundCode);
    // The slide has to run before scroll_ changes, since it works out the incoming entry from the
    // old value. The full redraw afterwards settles the tray at its new position.
    ScrollDeployTray(+1);
    ++scroll_;
    DrawDeployTray();
    App().DiscardPendingInput();
}

void TF_COMBAT::sbtSCRlevoClick() {
    if (!TrayCanScroll(scroll_, CombatSetup.DeployableCount, -1)) return;
    PlayUnitSound(ClickSoundCode);
    ScrollDeployTray(-1);
    --scroll_;
    DrawDeployTray();
    App().DiscardPendingInput();
}

uint16_t TF_COMBAT::DeployTrayUnitAt(int x, int y) const {
    const int k = TraySlotAt(x, y);
    if (k == 0) return 0;
    // With scroll_ 2, visible slot 3 is index 4, the same entry DrawDeployTray puts there as
    // number 5. An empty place gives 0, which FormMouseDown takes as no drag.
    const size_t entry = size_t(scroll_ + k - 1);
    return entry < tray_.size() && tray_[entry].UnitId != 0 ? tray_[entry].Slot : 0;
}

// A deployed unit leaves the tray whole: its unit and its slot, so it can never be dropped again.
void TF_COMBAT::ClearTrayEntry(uint16_t slot) {
    for (size_t i = 0; i < tray_.size(); ++i) {
        if (tray_[i].Slot != slot || tray_[i].UnitId == 0) continue;
        tray_[i] = TDeployEntry{};
        // Index 4 at scroll_ 2 is visible slot 3. An entry scrolled out of view is emptied in the
        // list and nothing is painted.
        const int k = int(i) - scroll_ + 1;
        if (k < 1 || k > TrayVisibleSlots) return;
        const TPoint p = TraySlotPlace(k);
        Canvas.Brush.Color = clGray;
        Canvas.Brush.Style = bsSolid;
        // Held inside the tray's frame, which the last slot's fill would reach.
        Canvas.SetClipRect(Rect(TrayArea.Left + 1, TrayArea.Top + 1, TrayArea.Right - 1, TrayArea.Bottom - 1));
        Canvas.FillRect(Rect(p.X, p.Y, p.X + 94, p.Y + 95));
        Canvas.ResetClipRect();
        return;
    }
}
