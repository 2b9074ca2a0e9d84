/*
 * Lets the player pick a station type above the one owned and buy it. Activation preselects the
 * next type up, and a click on a picture moves the selection, which is kept in selected_. Painting
 * rebuilds the whole form from selected_ and the owned type, so both must be current before a
 * repaint. Buying hands selected_ to PurchaseStation, and only a completed purchase sets Tag and
 * closes the form from there.
 */
#include "screens/stations/station_purchase.h"

#include <string>

#include "model/game_state.h"
#include "model/game_words.h"
#include "model/station_price.h"
#include "model/text_formats.h"
#include "platform/application.h"
#include "screens/stations/station_layout.h"
#include "trade/station_rules.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

constexpr int X0 = 50, Y0 = 90, L = 19;
constexpr int AmountRight = X0 + 160;

std::string TypePicture(StationTypeCode type) { return "\\QLR\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG"; }

void BlueLine(TCanvas& canvas, int y) {
    canvas.Pen.Color = clBlue;
    canvas.Pen.Width = 1;
    canvas.MoveTo(X0, y);
    canvas.LineTo(X0 + 300, y);
}

// The width is measured in the canvas's current font, so the font must be set before the call. A
// text 60 pixels wide starts at x 150 and ends at 210.
void RightAligned(TCanvas& canvas, int y, const std::string& text) {
    PlainText(canvas, AmountRight - canvas.TextWidth(text), y, text);
}

}  // namespace

TF_BaKu::TF_BaKu() : TForm("F_BaKu") {
    BorderStyle = bsNone;
    Position = poScreenCenter;
    SetClientSize(395, 366);

    lbNaslov.Place(this, 108, 8, 191, 0);
    lbNaslov.Alignment = taCenter;
    lbNaslov.Font.Name = "Arial";
    lbNaslov.Font.PixelHeight = 15;
    lbNaslov.Font.Style = fsBold;
    lbNaslov.Font.Color = clYellow;
    btBUY.Place(this, 276, 326, 89, 33, "BUY");
    btCANCEL.Place(this, 36, 326, 81, 33, "CANCEL");
    btBUY.OnClick = [this] { btBUYClick(); };
    btCANCEL.OnClick = [this] { btCANCELClick(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { FormMouseDown(x, y); };
}

void TF_BaKu::FormActivate() {
    // Coming back to the form during the same showing must not run the rest, or the player's
    // selection would jump back to the default.
    if (!FirstActivationSinceShow()) return;
    NewPictureShowing();
    const StationTypeCode owned = OwnedStationType();
    // Owning nothing selects type 1 and owning type 2 selects type 3. At the top type the
    // selection stays there, so the details panel still has a valid type to show.
    selected_ = owned >= StationTypeCount ? StationTypeCount : StationTypeCode(owned + 1);
    const std::string words = std::string(AgencyWord) + " " + std::string(StationWord);
    lbNaslov.Caption = (owned == 0 ? "Establish " : "Improve ") + words;
    btBUY.Caption = owned == 0 ? "BUY" : "IMPROVE";
    // A Base is the biggest type: there is nothing to improve it to.
    btBUY.Enabled = owned < StationTypeCount;
}

void TF_BaKu::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\BAZA1.JPG");
    // Order matters: silver frames go down for every type first, the red ones of owned types then
    // cover theirs, and the lime one comes last. With the top type owned the selection is not
    // above it, so its frame stays red.
    for (int k = 1; k <= StationTypeCount; ++k) FrameStationType(k, true);
    DrawStationTypeRow();
    DrawStationTypeDetails(selected_);
    if (selected_ > OwnedStationType()) FrameStationType(selected_, false);
    DrawFrameCorner(Canvas, uint16_t(Width()), uint16_t(Height()));
}

// One number carries both type and ownership: 3 is type 3 in silver or lime, 103 is type 3 in red,
// whatever plain says. Numbers that give no valid type draw nothing.
void TF_BaKu::FrameStationType(int index, bool plain) {
    const bool owned = index > 100;
    const StationTypeCode type = StationTypeCode(owned ? index - 100 : index);
    if (type < 1 || type > StationTypeCount) return;
    const TRect r = StationTypePictureRect(type);
    Canvas.Pen.Width = 3;
    Canvas.Pen.Color = owned ? clRed : (plain ? clSilver : clLime);
    // A clear brush draws the outline alone; a solid one would fill the rectangle and hide the
    // picture inside it. The brush style and pen width are put back afterwards because later
    // drawing shares this canvas.
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(r.Left - 3, r.Top - 3, r.Right + 3, r.Bottom + 3);
    Canvas.Brush.Style = bsSolid;
    Canvas.Pen.Width = 1;
}

void TF_BaKu::DrawStationTypeRow() {
    const StationTypeCode owned = OwnedStationType();
    for (StationTypeCode k = 1; k <= StationTypeCount; ++k) {
        const TRect r = StationTypePictureRect(k);
        DrawDataPicture(Canvas, r.Left, r.Top, TypePicture(k), 2);
        if (k <= owned) FrameStationType(100 + k, true);
    }
}

// The type indexes StationTypes unchecked, so callers must pass a valid one. The silver fill has
// to come first: it wipes the previous type's text, and everything else is laid over it on lines L
// pixels apart.
void TF_BaKu::DrawStationTypeDetails(StationTypeCode type) {
    const TStationType& st = StationTypes[type];
    TCanvas& c = Canvas;
    FilledRectangle(c, Rect(X0 - 14, Y0, X0 + 314, Y0 + 230), clSilver);

    SetPanelFont(c, "Arial", 8, fsBold, clBlack);
    PlainText(c, X0, Y0, "Station Type:");
    SetPanelFont(c, "Arial", 13, fsBold, clBlack);
    PlainText(c, X0 + 100, Y0, st.Name.str());
    BlueLine(c, Y0 + 17);

    SetPanelFont(c, "Arial", 8, fsBold, clBlack);
    PlainText(c, X0, Y0 + 2 * L, "Capacity: ");
    SetPanelFont(c, "Arial", 10, fsBold, clBlack);
    PlainText(c, X0 + 100, Y0 + 2 * L, std::to_string(st.Capacity) + " units");
    DrawSegmentBar(X0 + 153, Y0 + 2 * L + 3, 9, 10, 3, st.Capacity, clBlue, c);
    SetPanelFont(c, "Arial", 8, fsBold, clBlack);
    PlainText(c, X0 + 100, Y0 + 3 * L, StationCapacityText(type));
    BlueLine(c, Y0 + 3 * L + 14);

    PlainText(c, X0, Y0 + 4 * L, "Station Strength:");
    // Each row takes back 6 more pixels than the one before, so the four strengths sit 13 apart
    // instead of 19: y 166, 179, 192 and 205. That fits them above the blue line at 218.
    const int rows[] = {Y0 + 4 * L, Y0 + 5 * L - 6, Y0 + 6 * L - 12, Y0 + 7 * L - 18};
    for (size_t i = 0; i < StationStrengthRows.size(); ++i) {
        const StationStrengthRow& row = StationStrengthRows[i];
        // Strengths are looked up by the row's kind and not by i, so the display order can change
        // without touching the stored data.
        const int strength = st.Strengths[row.Kind];
        PlainText(c, X0 + 100, rows[i], row.Label);
        PlainText(c, X0 + 140, rows[i], std::to_string(strength));
        DrawSegmentBar(X0 + 155, uint16_t(rows[i] + 3), 8, 6, 3, uint8_t(strength), row.Colour, c);
    }
    BlueLine(c, Y0 + 6 * L + 14);

    PlainText(c, X0, Y0 + 7 * L, "Features:");
    PlainText(c, X0 + 100, Y0 + 7 * L, "- Show prices in country");
    PlainText(c, X0 + 100, Y0 + 8 * L, "- Detect enemy units in country");
    if (type >= 4) PlainText(c, X0 + 100, Y0 + 9 * L, "- Detect enemy units in neighborhood");
    BlueLine(c, Y0 + 9 * L + 14);

    DrawDataPicture(c, X0 + 165, Y0 + 10 * L - 4, "\\QLR\\SCR\\LOV\\GREENdolar.BMP");
    DrawDataPicture(c, X0 + 165, Y0 + 10 * L + 19, "\\QLR\\SCR\\LOV\\REDdolar.BMP");
    const uint8_t country = GameState.CurrentCountry;
    PlainText(c, X0, Y0 + 10 * L, "Profit per day:");
    SetPanelFont(c, "Arial", 11, fsBold, clBlack);
    // Called with a last argument of 1, StationPrice supplies the daily profit; the amount to pay
    // comes from StationPurchaseCost below.
    RightAligned(c, Y0 + 10 * L, FormatMoney(StationPrice(country, type, 1)).str());
    SetPanelFont(c, "Arial", 8, fsBold, clBlack);
    PlainText(c, X0, Y0 + 11 * L, "PRICE:");
    SetPanelFont(c, "Arial", 11, fsBold, clBlack);
    RightAligned(c, Y0 + 11 * L, FormatMoney(StationPurchaseCost(type)).str());
}

void TF_BaKu::FormMouseDown(int x, int y) {
    const StationTypeCode k = StationTypeAt(x, y);
    // Misses and types already owned are ignored, which keeps the selection above the owned type.
    // With the top type owned no click gets past this line.
    if (k == 0 || k <= OwnedStationType()) return;
    // The old selection turns silver before selected_ is overwritten, as its number is needed to
    // find the frame.
    FrameStationType(selected_, true);
    selected_ = k;
    FrameStationType(k, false);
    DrawStationTypeDetails(k);
    Invalidate();
}

void TF_BaKu::btBUYClick() {
    PlayUnitSound(ClickSoundCode);
    const ActionResult bought = PurchaseStation(selected_);
    // A refusal shows its reason and leaves the form open for another choice. A result that is
    // neither refused nor done also keeps it open, without a message.
    if (bought.IsRefused()) {
        ShowMessage(bought.Text);
        return;
    }
    if (!bought.IsDone()) return;
    Tag = 1;
    Close();
}

void TF_BaKu::btCANCELClick() { Close(); }
