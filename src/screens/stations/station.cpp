/*
 * Shows the current country's station with its strengths and units, and moves units between the
 * station and the escort. PrepareStationScreen loads the station and both cell lists,
 * LayoutStationPanels sizes the panels from them, and FormPaint redraws everything from that
 * state. A click on a card selects it on one side, deselects the other side and fills the transfer
 * panel; the move button then acts on whichever side is selected. Cell numbers count from 1, and 0
 * means no selection.
 */
#include "screens/stations/station.h"

#include <algorithm>
#include <string>

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/delay.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/mission_goal.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "platform/application.h"
#include "screens/navigator.h"
#include "screens/stations/station_layout.h"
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

// Distance from one cell to the next, and so also the distance one scroll step moves the image.
constexpr int CellStep = 84;
constexpr int DrawnStationCells = 10;  // the largest capacity
constexpr int VisibleEscortRows = 4;
constexpr int VisibleStationRows = 5;

void ArialBold(TSpeedButton& button) {
    button.Font.Name = "Arial";
    button.Font.PixelHeight = 12;
    button.Font.Style = fsBold;
}

// Covers the whole picture, including rows scrolled out of view, so old cards and frames are gone
// before the cells are drawn again.
void Grey(TImage& image) {
    FilledRectangle(image.Canvas, Rect(0, 0, image.Picture.Width(), image.Picture.Height()), clGray);
}

}  // namespace

TF_BAZA::TF_BAZA() : TForm("F_BAZA") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    SetClientSize(792, 532);

    sbtTransferUnits.Place(this, 0, 402, 95, 33, "Transfer Units");
    sbtTransferUnits.Hint = "Move units from escort to station";
    sbtImproveBase.Place(this, 95, 402, 95, 33, "Improve Station");
    sbtImproveBase.Hint = "Buy bigger station";
    sbtClose.Place(this, 190, 402, 95, 33, "Close");
    for (TSpeedButton* b : {&sbtTransferUnits, &sbtImproveBase, &sbtClose}) ArialBold(*b);
    btMINIMIZE.Place(this, 773, 2, 25, 18, "_");

    // The 1 by 1 sizes are placeholders. LayoutStationPanels, called at the end of the
    // constructor, gives these controls their real bounds.
    Pn2.Place(this, 0, 0, 1, 1);
    Im2.Place(&Pn2, 0, 0, 1, 1);
    pnTRANS.Place(this, 0, 0, 1, 1);
    imTRANSram.Place(&pnTRANS, 0, 0, 1, 1);
    IMtrans.Place(&pnTRANS, 0, 0, 1, 1);
    btMOVE.Place(&pnTRANS, 22, 186, 89, 25);
    btMOVE.Hint = "Move unit to/from Station";
    pn0.Place(this, 0, 0, 1, 1);
    im0.Place(&pn0, 0, 0, 1, 1);
    // Pn1 sits inside pn0 and IM1 inside Pn1, so hiding pn0 hides the whole escort side, and Pn1
    // acts as the window through which the taller IM1 is seen.
    Pn1.Place(&pn0, 0, 0, 1, 1);
    IM1.Place(&Pn1, 0, 0, 1, 1);
    BTgore.Place(&pn0, 0, 0, 1, 1, "Up");
    BTdole.Place(&pn0, 0, 0, 1, 1, "Down");
    btStationUp.Place(this, 0, 0, 1, 1, "Up");
    btStationDown.Place(this, 0, 0, 1, 1, "Down");
    btStationUp.Visible = btStationDown.Visible = false;
    for (TPanel* p : {&Pn2, &pnTRANS, &pn0, &Pn1}) p->Bevel = false;

    sbtTransferUnits.OnClick = [this] { sbtTransferUnitsClick(); };
    sbtImproveBase.OnClick = [this] { sbtImproveBaseClick(); };
    sbtClose.OnClick = [this] { sbtCloseClick(); };
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    btMOVE.OnClick = [this] { btMOVEClick(); };
    BTgore.OnClick = [this] { BTgoreClick(); };
    BTdole.OnClick = [this] { BTdoleClick(); };
    btStationUp.OnClick = [this] { btStationUpClick(); };
    btStationDown.OnClick = [this] { btStationDownClick(); };
    IM1.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { IM1MouseDown(x, y); };
    Im2.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { Im2MouseDown(x, y); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    LayoutStationPanels();
}

// Reads the state for GameState.CurrentCountry and returns to the plain view with transfer off.
// Activation does not do this, so it has to run again when the country or the station's type has
// changed.
void TF_BAZA::PrepareStationScreen() {
    pn0.Visible = false;
    pnTRANS.Visible = false;
    transferMode_ = false;
    sbtTransferUnits.Caption = "Transfer Units";
    stationSlot_ = StationSlotOf(GameState.CurrentCountry);
    // Without a station the type is 0 and its table entry supplies the capacity.
    type_ = stationSlot_ == 0 ? 0 : Stations[stationSlot_].Type;
    capacity_ = std::min<int>(StationTypes[type_].Capacity, DrawnStationCells);
    scrollRow_ = 0;
    stationScrollRow_ = 0;
    transferSlot_ = 0;
    transferArrows_ = 0;
    cells_ = CollectStationCells(GameState.CurrentCountry);
    // The last cell in use may lie beyond the capacity. Capacity 4 with a unit in cell 7 gives 7,
    // so that unit can still be seen and clicked.
    listed_ = std::max(capacity_, LastStationCell(cells_));
    // The station's own Up and Down show only when it keeps more units than its ten places in view.
    btStationUp.Visible = btStationDown.Visible = listed_ > DrawnStationCells;
}

void TF_BAZA::FormActivate() {
    // Message boxes opened from this screen also cause activations; those must keep the selection.
    if (!FirstActivationSinceShow()) return;
    NewPictureShowing();
    selectedEscort_ = 1;
    selectedStation_ = 0;
    btMOVE.Caption = "Move to station";
    LayoutStationPanels();
}

// Places every panel from the scroll rows and listed_, so it must follow a change of either. Later
// bounds are computed from earlier ones, which fixes the order: Pn1 before pn0 and its buttons,
// Pn2 before the station buttons, pn0 before pnTRANS.
void TF_BAZA::LayoutStationPanels() {
    Pn1.SetBounds(14, 15, 2 * CardSize + 2 * 10 + 1, 4 * CardSize + 5 * 10 - 5);
    // Scrolling moves the image up inside its panel: scrollRow_ 2 puts its top at -168.
    IM1.SetBounds(0, -scrollRow_ * CellStep, Pn1.Width, EscortCellCount / 2 * CellStep);
    pn0.SetBounds(602, 0, Pn1.Width + 30, 415);
    im0.SetBounds(0, 0, pn0.Width, pn0.Height);
    BTgore.SetBounds(Pn1.Left + 1, Pn1.Top + Pn1.Height, 168, 22);
    BTdole.SetBounds(Pn1.Left + 1, BTgore.Top + BTgore.Height + 1, 168, 22);
    Pn2.SetBounds(300, 15, 2 * CardSize + 2 * 10, 5 * CardSize + 5 * 10);
    // Thirteen listed cells need (13 + 1) / 2 = 7 rows, an image at least 588 pixels high; with
    // ten or fewer, five rows are kept.
    const int stationRows = std::max(VisibleStationRows, (listed_ + 1) / 2);
    Im2.SetBounds(0, -stationScrollRow_ * CellStep, Pn2.Width, std::max(Pn2.Height, stationRows * CellStep));
    btStationUp.SetBounds(Pn2.Left, Pn2.Top + Pn2.Height + 1, Pn2.Width, 22);
    btStationDown.SetBounds(Pn2.Left, btStationUp.Top + btStationUp.Height + 1, Pn2.Width, 22);
    pnTRANS.SetBounds(pn0.Left - 120, 0, 120, 265);
    imTRANSram.SetBounds(0, 0, pnTRANS.Width, pnTRANS.Height);
    IMtrans.SetBounds(15, 15, 105, 235);
}

// Paints from the back to the front: background and texts, grey panels, borders, cells, then the
// selection frames, which would be covered if they came before the cards.
void TF_BAZA::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\BAZA1.JPG");
    DrawStationInfo();
    DrawDataPicture(Canvas, 0, Pn2.Top + Pn2.Height, "\\QLR\\SCR\\baz\\BZlabH.BMP", 1, true);
    Grey(IM1);
    Grey(Im2);
    Grey(IMtrans);
    DrawDataPicture(Canvas, 284, 0, "\\QLR\\SCR\\BAZ\\BZrmLEFT.BMP", 1, true);
    DrawDataPicture(im0.Canvas, 0, 0, "\\QLR\\SCR\\BAZ\\BZrmRGT.BMP", 1, true);
    DrawDataPicture(imTRANSram.Canvas, 0, 0, "\\QLR\\SCR\\BAZ\\bzTRAN.BMP", 1, true);
    DrawStationCells();
    // The frames only: the move button's caption follows the choices, not the paints.
    if (selectedEscort_ >= 1 && selectedEscort_ <= EscortCellCount) Frame(IM1, selectedEscort_, clRed);
    if (selectedStation_ >= 1 && selectedStation_ <= listed_) Frame(Im2, selectedStation_, clRed);
    // The transfer panel was greyed above, so its unit and arrows are restored from transferSlot_
    // and transferArrows_.
    if (transferSlot_ != 0) {
        ShowTransferUnit(transferSlot_);
        DrawTransferArrows();
    }
    DrawTransportPanel(Canvas, 600, 415);
    // Both transfer panels follow transferMode_, so a paint also brings their visibility in line
    // with it.
    pn0.Visible = transferMode_;
    pnTRANS.Visible = transferMode_;
}

void TF_BAZA::DrawStationInfo() {
    // Without a station the text area stays empty, and slot 0 is not read as a station.
    if (stationSlot_ == 0) return;
    const TStation& station = Stations[stationSlot_];
    const TStationType& st = StationTypes[type_];
    const std::string typeName = st.Name.str();
    const uint8_t country = GameState.CurrentCountry;
    TCanvas& c = Canvas;
    DrawDataPicture(c, 10, 5, "\\QLR\\SCR\\BAZ\\B" + std::to_string(type_) + ".JPG", 2);
    SetPanelFont(c, "ARIAL", 11, fsBold, clYellow);
    PlainText(c, 70, 5, Countries[country].Name.str());
    PlainText(c, 70, 23, std::string(AgencyWord) + " " + typeName);
    SetPanelFont(c, "ARIAL", 9, fsBold, clYellow);
    PlainText(c, 70, 41, "Station No " + std::to_string(stationSlot_));
    SetPanelFont(c, "ARIAL", 11, fsBold, clYellow);

    DrawDataPicture(c, 114, 107, "\\QLR\\SCR\\lov\\GREENdolarM.BMP");
    PlainText(c, 10, 105, "Profit per day:");
    ShadowedText(c, 150, 105, FormatMoney(StationPrice(country, type_, 1)).str(), clLime, clBlack);
    c.Font.Color = clYellow;
    PlainText(c, 10, 145, typeName + " " + "Capacity:");
    PlainText(c, 150, 145, std::to_string(st.Capacity) + " Units");

    PlainText(c, 10, 200, "Station Strength:");
    // Each strength takes 20 pixels: row 1 has its text at y 220, the station's own bar at 225 and
    // the type's bar at 230, so the two can be compared.
    for (int k = 1; k <= int(StationStrengthRows.size()); ++k) {
        const StationStrengthRow& row = StationStrengthRows[size_t(k - 1)];
        PlainText(c, 10, 200 + 20 * k, row.Label);
        PlainText(c, 90, 200 + 20 * k,
                  std::to_string(station.Strengths[row.Kind]) + "/" + std::to_string(st.Strengths[row.Kind]));
        DrawSegmentBar(150, uint16_t(210 + 20 * k), 15, 3, 2, st.Strengths[row.Kind], row.Colour, c);
        DrawSegmentBar(150, uint16_t(205 + 20 * k), 15, 8, 2, station.Strengths[row.Kind], row.Colour, c);
    }
}

// RenderUnitCard works in the shared CardBitmap, which the next card overwrites; the copy must
// come straight after it.
void TF_BAZA::DrawCard(TImage& image, int x, int y, uint16_t slot) {
    RenderUnitCard(AgencyUnits[slot].UnitId, AgencyUnits[slot].Strengths[CombatKindWomen], uint8_t(slot), 1, 0);
    image.Canvas.Draw(x, y, CardBitmap);
}

// Draws both sides from cells_ without clearing first. Escort cells are either a card or an empty
// blue cell; station cells also depend on the capacity.
void TF_BAZA::DrawStationCells() {
    for (int e = 1; e <= EscortCellCount; ++e) {
        const TPoint p = StationCellPlace(e - 1);
        if (cells_.Escort[e] != 0)
            DrawCard(IM1, p.X, p.Y, cells_.Escort[e]);
        else
            DrawEmptyCell(p.X, p.Y, 1, false);
    }
    // The places of the station's type are blue, the others grey; a unit kept beyond them is shown in
    // its cell all the same. The grey cells go first, under everything: the name lines of a card in the
    // last row of places run over them.
    const int drawn = std::max(DrawnStationCells, listed_);
    // The comparison comes first, so a cell past listed_ counts as empty without being looked up.
    const auto kept = [this](int s) { return s <= listed_ && cells_.Station[s] != 0; };
    // With capacity 4 and a unit in cell 7, this pass greys cells 5, 6, 8, 9 and 10; the next pass
    // draws the card in 7.
    for (int s = capacity_ + 1; s <= drawn; ++s) {
        const TPoint p = StationCellPlace(s - 1);
        if (!kept(s)) DrawEmptyCell(p.X, p.Y, 2, true);
    }
    for (int s = 1; s <= drawn; ++s) {
        const TPoint p = StationCellPlace(s - 1);
        if (kept(s))
            DrawCard(Im2, p.X, p.Y, cells_.Station[s]);
        else if (s <= capacity_)
            DrawEmptyCell(p.X, p.Y, 2, false);
    }
}

// Panel 1 is the escort image, any other value the station image. The grey of an unavailable place
// applies to panel 2 alone.
void TF_BAZA::DrawEmptyCell(int x, int y, int panel, bool unavailable) {
    TCanvas& c = panel == 1 ? IM1.Canvas : Im2.Canvas;
    FilledRectangle(c, Rect(x, y, x + CardSize, y + CardSize), panel == 2 && unavailable ? clGray : clBlue);
    c.Pen.Color = clYellow;
    c.Pen.Width = 1;
    // A clear brush keeps the yellow square from filling the cell; the solid brush is put back for
    // later drawing.
    c.Brush.Style = bsClear;
    c.Rectangle(x + 5, y + 5, x + 69, y + 69);
    c.Brush.Style = bsSolid;
    c.MoveTo(x + 5, y + 5);
    c.LineTo(x + 69, y + 69);
    c.MoveTo(x + 5, y + 69);
    c.LineTo(x + 69, y + 5);
}

// The frame reaches 2 pixels beyond the cell's left and top, into the gap between cells. The clear
// brush leaves the card visible, and brush style and pen width are restored afterwards.
void TF_BAZA::Frame(TImage& image, int cellIndex, TColor colour) {
    const TPoint p = StationCellPlace(cellIndex - 1);
    image.Canvas.Pen.Color = colour;
    image.Canvas.Pen.Width = 2;
    image.Canvas.Brush.Style = bsClear;
    image.Canvas.Rectangle(p.X - 2, p.Y - 2, p.X + 76, p.Y + 78);
    image.Canvas.Brush.Style = bsSolid;
    image.Canvas.Pen.Width = 1;
}

void TF_BAZA::MarkEscortCell(int index) {
    // Callers may pass a selection of 0; the range check turns that into no action.
    if (index < 1 || index > EscortCellCount) return;
    Frame(IM1, index, clRed);
    btMOVE.Caption = "Move to station";
}

void TF_BAZA::MarkStationCell(int index) {
    if (index < 1 || index > listed_) return;
    Frame(Im2, index, clRed);
    btMOVE.Caption = "Move to escort";
}

void TF_BAZA::UnmarkEscortCell(int index) {
    if (index < 1 || index > EscortCellCount) return;
    // The frame is not removed but painted over in the grey of the panel behind it.
    Frame(IM1, index, clGray);
    // Unmarking also empties the move button's caption, so callers that select something else set
    // the caption afterwards.
    btMOVE.Caption.clear();
}

void TF_BAZA::UnmarkStationCell(int index) {
    if (index < 1 || index > listed_) return;
    Frame(Im2, index, clGray);
    btMOVE.Caption.clear();
}

void TF_BAZA::ShowTransferUnit(uint16_t slot) {
    // The slot is remembered so that FormPaint can show the unit again.
    transferSlot_ = slot;
    Grey(IMtrans);
    DrawCard(IMtrans, 15, 4, slot);
    DrawUnitStats(2, 88, 0, slot, IMtrans.Canvas);
}

void TF_BAZA::ClearTransferPanel() {
    // With the slot at 0 the next paint leaves the panel grey.
    transferSlot_ = 0;
    transferArrows_ = 0;
    Grey(IMtrans);
}

// Draws a row of five arrows, 15 pixels apart: direction 1 for a move to the station, starting at
// x 25, direction 2 for a move to the escort, starting at x 18. With 0 nothing is drawn.
void TF_BAZA::DrawTransferArrows() {
    for (int i = 0; i < 5; ++i) {
        if (transferArrows_ == 1) DrawArrow(uint16_t(25 + 15 * i), 200, 10, 1, IMtrans.Canvas, clRed);
        if (transferArrows_ == 2) DrawArrow(uint16_t(18 + 15 * i), 200, 10, 2, IMtrans.Canvas, clRed);
    }
}

void TF_BAZA::IM1MouseDown(int x, int y) {
    // The scroll row plays no part here, because the image itself is shifted and the cells keep
    // their places on it.
    const int cell = StationCellAt(x, y, EscortCellCount);
    // A click counts only on a unit that belongs to no station; otherwise the old selection stays.
    if (cell == 0 || cells_.Escort[cell] == 0 || AgencyUnits[cells_.Escort[cell]].StationCountry != 0) return;
    UnmarkEscortCell(selectedEscort_);
    selectedEscort_ = cell;
    MarkEscortCell(cell);
    UnmarkStationCell(selectedStation_);
    // Selecting on one side resets the other, so btMOVEClick finds at most one selection after a
    // click.
    selectedStation_ = 0;
    ShowTransferUnit(cells_.Escort[cell]);
    // Unmarking a station cell has just cleared the caption, so it is set once more.
    btMOVE.Caption = "Move to station";
    transferArrows_ = 1;
    DrawTransferArrows();
    Invalidate();
}

void TF_BAZA::Im2MouseDown(int x, int y) {
    const int cell = StationCellAt(x, y, listed_);
    // The unit must be stationed in the country on screen, the counterpart of the escort side's
    // test for country 0.
    if (cell == 0 || cells_.Station[cell] == 0 ||
        AgencyUnits[cells_.Station[cell]].StationCountry != GameState.CurrentCountry)
        return;
    UnmarkStationCell(selectedStation_);
    selectedStation_ = cell;
    MarkStationCell(cell);
    UnmarkEscortCell(selectedEscort_);
    selectedEscort_ = 0;
    ShowTransferUnit(cells_.Station[cell]);
    btMOVE.Caption = "Move to escort";
    transferArrows_ = 2;
    DrawTransferArrows();
    Invalidate();
}

void TF_BAZA::btMOVEClick() {
    if (selectedEscort_ != 0) {
        MoveUnitToStation();
        // The panel is emptied whatever the outcome. After a move that was not done the cell stays
        // selected and keeps its frame.
        ClearTransferPanel();
    } else if (selectedStation_ != 0) {
        MoveUnitToEscort();
        ClearTransferPanel();
    }
    Invalidate();
}

void TF_BAZA::MoveUnitToStation() {
    const int e = selectedEscort_;
    // The leading :: calls the rule function of the same name; without it the name would mean this
    // method.
    const ActionResult moved = ::MoveUnitToStation(cells_, e);
    if (moved.IsRefused()) ShowMessage(moved.Text);
    if (!moved.IsDone()) return;
    const TPoint p = StationCellPlace(e - 1);
    // The old place is shown empty, then both sides are redrawn from the cell lists before the
    // frame is painted out.
    DrawEmptyCell(p.X, p.Y, 1, false);
    DrawTransportPanel(Canvas, 600, 415);
    DrawStationCells();
    UnmarkEscortCell(e);
    selectedEscort_ = 0;
}

void TF_BAZA::MoveUnitToEscort() {
    const int s = selectedStation_;
    const ActionResult moved = ::MoveUnitToEscort(cells_, s);
    if (moved.IsRefused()) ShowMessage(moved.Text);
    if (!moved.IsDone()) return;
    const TPoint p = StationCellPlace(s - 1);
    DrawEmptyCell(p.X, p.Y, 2, false);
    DrawTransportPanel(Canvas, 600, 415);
    // The emptied cell was just drawn blue; if it lies beyond the capacity and is now free, this
    // redraw turns it grey.
    DrawStationCells();
    UnmarkStationCell(s);
    selectedStation_ = 0;
}

// Moves one image by one row. Direction 1 is Up, where the image slides down and the row number
// falls; -1 is Down. The row is passed by reference, so the same code serves both sides.
void TF_BAZA::ScrollCells(TImage& image, int& row, int direction, int lastCell, int visibleRows) {
    // The click sounds even when the list is already at its end and nothing moves.
    PlayUnitSound(ClickSoundCode);
    // Up while a row lies above; Down while the last occupied cell lies below the rows in view.
    if (direction > 0 ? row <= 0 : lastCell - 2 * visibleRows <= 2 * row) return;
    // Down with last cell 12 and five visible rows: at row 0, 12 - 10 = 2 is more than 0, so it
    // moves; at row 1, 2 is not more than 2, so it stops.
    row -= direction;
    const int top = image.Top;
    for (const int step : {CellStep / 3, CellStep / 2, CellStep}) {
        // Each step is measured from the starting top, not added to the one before: 28, 42, then
        // 84 pixels. The final position equals the one LayoutStationPanels computes for the new
        // row.
        image.Top = top + direction * step;
        Repaint();
        DelayMs(100);
    }
}

// Going up is limited by the row alone, so the last cell is passed as 0.
void TF_BAZA::BTgoreClick() { ScrollCells(IM1, scrollRow_, 1, 0, VisibleEscortRows); }

void TF_BAZA::BTdoleClick() {
    // Finds the highest occupied cell, gaps included. With four visible rows, a unit in cell 9 is
    // enough to allow one step down.
    int last = 1;
    for (int e = 1; e <= EscortCellCount; ++e)
        if (cells_.Escort[e] != 0) last = e;
    ScrollCells(IM1, scrollRow_, -1, last, VisibleEscortRows);
}

void TF_BAZA::btStationUpClick() { ScrollCells(Im2, stationScrollRow_, 1, 0, VisibleStationRows); }

void TF_BAZA::btStationDownClick() {
    // The last cell is looked up at each click, so the limit follows units moved in or out.
    ScrollCells(Im2, stationScrollRow_, -1, LastStationCell(cells_), VisibleStationRows);
}

void TF_BAZA::sbtTransferUnitsClick() {
    if (!transferMode_) {
        // Transfer mode opens with an empty caption until a click on a card names the direction.
        btMOVE.Caption.clear();
        transferMode_ = true;
        sbtTransferUnits.Caption = "Done Transfer";
    } else {
        transferMode_ = false;
        sbtTransferUnits.Caption = "Transfer Units";
    }
    pn0.Visible = transferMode_;
    pnTRANS.Visible = transferMode_;
    Invalidate();
}

void TF_BAZA::sbtImproveBaseClick() {
    // If no purchase was made, the screen and the transfer mode stay as they were.
    if (!ShowStationPurchase()) return;
    DrawTransportPanel(Canvas, 600, 415);
    // A bigger type changes the capacity, so the cells are read again. This must come before the
    // layout, which needs the new listed_ and the scroll rows set back to 0.
    PrepareStationScreen();
    LayoutStationPanels();
    Invalidate();
    // The goal is checked after the station's new state has been read into the screen.
    CheckMissionGoal(0, GoalEventNone);
}

void TF_BAZA::sbtCloseClick() { Close(); }

void TF_BAZA::btMINIMIZEClick() { App().Minimize(); }
