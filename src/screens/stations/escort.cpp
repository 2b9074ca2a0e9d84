/*
 * Shows the escort units in a grid of two columns, ten cells at a time, and lets the player
 * select, repair or sell one. Activation collects the list once per show; clicks then turn a grid
 * position into an entry and the entry into an AgencyUnits slot. Handlers draw straight to the
 * form for an immediate effect and also set the state from which FormPaint rebuilds the same
 * picture. Scrolling borrows the work bitmap, which exists from activation to close.
 */
#include "screens/stations/escort.h"

#include "model/agency.h"
#include "model/delay.h"
#include "model/game_state.h"
#include "platform/application.h"
#include "screens/navigator.h"
#include "screens/stations/station_layout.h"
#include "trade/escort_rules.h"
#include "ui/agency_panel.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_panels.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

// CardStep is the height of one grid row; five rows take 520 of the 530 pixels.
constexpr int GridLeft = 17, GridTop = 17, GridWidth = 192, GridHeight = 530, CardStep = 104;
constexpr int VisibleCells = 10;
const TRect GridArea = Rect(GridLeft, GridTop, GridLeft + GridWidth, GridTop + GridHeight);
// The detail area a sale turns black until another unit is chosen.
const TRect SoldDetailArea = Rect(244, 130, 434, 207);

// The escort screen's questions go to the coded message dialog.
class CodedQuestions : public EscortQuestions {
public:
    CodedAnswer AskCoded(int32_t code, int32_t arg1, int32_t arg2) override {
        return AskCodedMessage(code, arg1, arg2, 0);
    }
};

// Leaves pen and brush changed on the canvas it is given. The blue outline is part of the picture,
// so it travels along when the grid is copied for scrolling.
void GridFill(TCanvas& canvas, const TRect& r) {
    canvas.Pen.Color = clBlue;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clGray;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(r);
}

}  // namespace

TF_pratnja::TF_pratnja() : TForm("F_pratnja") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    SetClientSize(800, 600);

    for (TLabel* l : {&Label1, &lbNatpis}) {
        l->Caption = "Company Escort Units";
        l->Font.Name = "Arial";
        l->Font.PixelHeight = 16;
        l->Font.Style = fsBold;
    }
    Label1.Place(this, 238, 4);
    Label1.Font.Color = clNavy;
    lbNatpis.Place(this, 237, 2);
    lbNatpis.Font.Color = clYellow;
    sbtREPAIR.Place(this, 367, 296, 97, 25, "Repair Unit");
    sbtProdaj.Place(this, 367, 332, 97, 25, "Sell Unit");
    btGORE.Place(this, 17, 547, 192, 28, "UP");
    btDOLE.Place(this, 17, 575, 192, 28, "Down");
    Button1.Place(this, 683, 3, 81, 17, "Close");
    btMINIMIZE.Place(this, 765, 2, 25, 18, "_");

    sbtREPAIR.OnClick = [this] { sbtREPAIRClick(); };
    sbtProdaj.OnClick = [this] { sbtProdajClick(); };
    btGORE.OnClick = [this] { btGOREClick(); };
    btDOLE.OnClick = [this] { btDOLEClick(); };
    Button1.OnClick = [this] { btCLOSEClick(); };
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { FormMouseDown(x, y); };
}

void TF_pratnja::PlaceEscortButtons() {
    btGORE.SetBounds(17, 547, 192, 28);
    btDOLE.SetBounds(17, 575, 192, 28);
}

// Entries count from 1 and the vector from 0. Callers take 0 as "no unit here", whether the entry
// was sold or lies outside the list.
uint16_t TF_pratnja::EntrySlot(int entry) const {
    return entry >= 1 && entry <= int(entries_.size()) ? entries_[entry - 1] : 0;
}

void TF_pratnja::CollectEscortUnits() {
    entries_ = ::CollectEscortUnits();
    // A later sale empties an entry without shortening the list, so count_ keeps the number
    // collected here and the scroll range stays the same until the next show.
    count_ = int(entries_.size());
}

void TF_pratnja::FormActivate() {
    // Coming back from a message box or another window must not reset the scroll position and the
    // selection.
    if (!FirstActivationSinceShow()) return;
    NewPictureShowing();
    // One card row taller than the grid (74 + 30 = 104), to hold the old view and the row that
    // scrolls in.
    work_.SetSize(GridWidth, GridHeight + 74 + 30);
    scrollRow_ = 0;
    CollectEscortUnits();
    selectedEntry_ = 0;
    selectedSlot_ = 0;
    detailCleared_ = false;
    sbtREPAIR.Enabled = false;
}

void TF_pratnja::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\FULL\\GRAD2.JPG");
    DrawImageCredit(235, 587, Canvas, clNavy, clGray, 3);
    // During a scroll the grid area is a window into the work bitmap, starting at row
    // scrollOffset_; at -1 the cards are drawn directly.
    if (scrollOffset_ >= 0)
        Canvas.CopyRect(GridArea, work_.Canvas, Bounds(0, scrollOffset_, GridWidth, GridHeight));
    else
        DrawEscortGrid();
    DrawTransportPanel(Canvas, 600, 415);
    DrawDataPicture(Canvas, 224, 98, "\\QLR\\SCR\\LABEL\\LUK.BMP", 1, true);
    DrawDataPicture(Canvas, 224, 110, "\\QLR\\SCR\\LABEL\\PRbox.BMP", 1, true);
    DrawDataPicture(Canvas, 209, 2, "\\QLR\\SCR\\LABEL\\PRlamD.BMP", 1, true);
    DrawDataPicture(Canvas, 2, 2, "\\QLR\\SCR\\LABEL\\PRlamL.BMP", 1, true);
    DrawDataPicture(Canvas, 17, 2, "\\QLR\\SCR\\LABEL\\lamH1.BMP", 1, true);
    // The detail card is not stored anywhere, so each paint draws it again from the selected slot.
    if (selectedEntry_ != 0) ShowEscortUnit(selectedSlot_);
    if (detailCleared_) FilledRectangle(Canvas, SoldDetailArea, clBlack);
}

void TF_pratnja::DrawEntryCard(TCanvas& canvas, int x, int y, int entry) {
    const uint16_t slot = EntrySlot(entry);
    if (slot == 0) return;
    // The card is rendered into the shared CardBitmap, so it has to be copied out before another
    // card is rendered.
    RenderUnitCard(AgencyUnits[slot].UnitId, 0, uint8_t(slot), 0, 0);
    canvas.Draw(x, y, CardBitmap);
}

void TF_pratnja::DrawEscortGrid() {
    GridFill(Canvas, GridArea);
    for (int cell = 1; cell <= VisibleCells; ++cell) {
        const TPoint p = EscortGridPlace(cell);
        // Each scrolled row skips two entries: with scrollRow_ 2, cell 1 shows entry 5.
        DrawEntryCard(Canvas, p.X, p.Y, cell + 2 * scrollRow_);
    }
}

// Works from the old scrollRow_, so callers change it only after this returns. The current view is
// drawn on the form, copied into the work bitmap, and the entering row is added below it (down) or
// above it (up).
void TF_pratnja::ScrollEscortGrid(uint8_t direction) {
    const bool down = direction == 1;
    GridFill(work_.Canvas, Rect(0, 0, work_.Width(), work_.Height()));
    DrawEscortGrid();
    work_.Canvas.CopyRect(Bounds(0, down ? 0 : CardStep, GridWidth, GridHeight), Canvas, GridArea);
    if (down) {
        // From row 0 these are entries 11 and 12. Drawn at y 530, they appear at y 426 of the grid
        // once the offset reaches 104.
        DrawEntryCard(work_.Canvas, 10, GridHeight, VisibleCells + 2 * scrollRow_ + 1);
        DrawEntryCard(work_.Canvas, 114, GridHeight, VisibleCells + 2 * scrollRow_ + 2);
    } else {
        // From row 1 these are entries 1 and 2, placed in the 104 pixels left free above the old
        // view.
        DrawEntryCard(work_.Canvas, 10, 10, 2 * scrollRow_ - 1);
        DrawEntryCard(work_.Canvas, 114, 10, 2 * scrollRow_);
    }
    // Down moves the window through offsets 34, 52 and 104; up starts from the old view at 104 and
    // goes through 70 and 52 to 0.
    const int downSteps[] = {CardStep / 3, CardStep / 2, CardStep};
    const int upSteps[] = {70, 52, 0};
    for (int i = 0; i < 3; ++i) {
        scrollOffset_ = down ? downSteps[i] : upSteps[i];
        InvalidateRect(GridArea);
        DelayMs(50);
    }
    // The last frame shows the old grid's frame line inside the new picture: the grid is drawn anew.
    scrollOffset_ = -1;
    InvalidateRect(GridArea);
}

// Takes an entry number, not a cell. Entry 7 with scrollRow_ 1 is in the left column, row 3, so
// cell 5 is painted over. An entry outside the view is cleared in the list alone.
void TF_pratnja::ClearEscortSlot(int index) {
    const int column = index % 2 == 1 ? 0 : 1;
    const int row = (index + 1) / 2 - scrollRow_;
    if (row >= 1 && row <= 5) {
        const TPoint p = EscortGridPlace(2 * (row - 1) + column + 1);
        GridFill(Canvas, Bounds(p.X, p.Y, 74, 99));
    }
    // Zeroing instead of erasing keeps the other entries at their numbers and places.
    if (index >= 1 && index <= int(entries_.size())) entries_[index - 1] = 0;
}

void TF_pratnja::ShowEscortUnit(uint16_t slot) {
    if (slot == 0 || AgencyUnits[slot].UnitId == 0) return;
    RenderUnitCard(AgencyUnits[slot].UnitId, 0, uint8_t(slot), 0, 0);
    Canvas.Draw(244, 130, CardBitmap);
    DrawUnitStats(320, 130, 0, slot, Canvas);
}

void TF_pratnja::FormMouseDown(int x, int y) {
    const int entry = EscortEntryAt(x, y, scrollRow_);
    const uint16_t slot = EntrySlot(entry);
    // A click on an empty cell or outside the cards leaves the current selection as it was.
    if (slot == 0) return;
    selectedEntry_ = entry;
    selectedSlot_ = slot;
    // Choosing a unit ends the blackout, or FormPaint would cover the new card with the black
    // area.
    detailCleared_ = false;
    ShowEscortUnit(slot);
    sbtREPAIR.Enabled = NeedsRepair(slot);
    Invalidate();
}

void TF_pratnja::btGOREClick() {
    if (scrollRow_ <= 0) return;
    PlayUnitSound(ClickSoundCode);
    // The animation needs the row number from before the step, so the counter changes afterwards.
    ScrollEscortGrid(255);
    --scrollRow_;
}

void TF_pratnja::btDOLEClick() {
    if (!EscortCanScrollDown(scrollRow_, count_)) return;
    PlayUnitSound(ClickSoundCode);
    ScrollEscortGrid(1);
    ++scrollRow_;
}

void TF_pratnja::sbtREPAIRClick() {
    if (selectedSlot_ == 0) return;
    PlayUnitSound(ClickSoundCode);
    CodedQuestions questions;
    const ActionResult repaired = RepairAgencyUnit(selectedSlot_, questions);
    if (repaired.IsRefused()) ShowMessage(repaired.Text);
    // A result that is neither refused nor done ends here without a message, and nothing on the
    // screen changes.
    if (!repaired.IsDone()) return;
    sbtREPAIR.Enabled = false;
    DrawEscortGrid();
    DrawTransportPanel(Canvas, 600, 415);
    ShowEscortUnit(selectedSlot_);
    Invalidate();
}

void TF_pratnja::sbtProdajClick() {
    if (selectedEntry_ == 0) return;
    PlayUnitSound(ClickSoundCode);
    CodedQuestions questions;
    // The entry is kept aside because the selection is reset before ClearEscortSlot needs it.
    const int entry = selectedEntry_;
    const ActionResult sold = SellEscortUnit(selectedSlot_, questions);
    if (!sold.IsDone()) return;
    selectedEntry_ = 0;
    selectedSlot_ = 0;
    sbtREPAIR.Enabled = false;
    DrawTransportPanel(Canvas, 600, 415);
    ClearEscortSlot(entry);
    // The flag makes later paints repeat the black area, which the next line draws at once.
    detailCleared_ = true;
    FilledRectangle(Canvas, SoldDetailArea, clBlack);
    Invalidate();
    // A sale after which the mission counts as won closes the screen.
    if (GameState.MissionResult == MissionResultWon) Close();
}

// Gives up the work bitmap's pixels; the next activation sizes it again.
void TF_pratnja::FormClose() { work_.SetSize(0, 0); }

void TF_pratnja::btCLOSEClick() {
    PlayUnitSound(ClickSoundCode);
    Close();
}

void TF_pratnja::btMINIMIZEClick() { App().Minimize(); }
