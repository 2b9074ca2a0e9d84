/*
 * Draws the catalogue units of one class straight onto the form's canvas, in five columns. The
 * buttons only store a class and sub-type and ask for a repaint; FormPaint then passes the stored
 * pair to ListCatalogueItems, which walks the catalogue, filters it and asks CatalogueEntryPlace
 * where each match goes. Nothing is cached, so pictures are loaded again on every paint.
 */
#include "screens/developer/catalogue_viewer.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/countries.h"
#include "model/text_formats.h"
#include "model/units.h"
#include "platform/bitmap.h"
#include "screens/developer/developer_form.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"

namespace {

constexpr std::array<int, 5> ColumnX = {2, 160, 320, 480, 640};
constexpr int RowHeight = 22;
constexpr int RowsPerColumn = 24;
constexpr int PictureBox = 25;
constexpr int ButtonTop = 540;

// The first three letters of a place's name: a country's name, else the number itself.
std::string ShortPlace(uint8_t place) {
    // Place 0 and numbers above the built-in countries are outside this range and come out as
    // digits.
    if (place >= 1 && place <= BuiltInCountryCount) return Countries[place].Name.str().substr(0, 3);
    return std::to_string(place);
}

}  // namespace

std::optional<platform::TPoint> CatalogueEntryPlace(int n) {
    // The row counter is read, then counted on; when it passes 24 the column moves on before the entry
    // is drawn, at the row it read.
    int column = 0, row = 1, y = 0;
    // Entry 23 lands at y 506 in the first column. Entry 24 reads row 24, y 528, but the column
    // has moved on by then, so it stands at x 160; entry 25 follows at x 160, y 22.
    for (int k = 1; k <= n; ++k) {
        y = RowHeight * row;
        if (++row > RowsPerColumn) {
            row = 1;
            ++column;
        }
    }
    // Entry 120 moves the column to 5, one past the last, so 119 entries fit.
    if (n < 1 || column >= int(ColumnX.size())) return std::nullopt;
    return platform::TPoint{ColumnX[size_t(column)], y};
}

TF_ALL::TF_ALL() : TForm("F_ALL") {
    MakeDeveloperWindow(*this);

    struct ButtonPlace {
        platform::TButton* Button;
        const char* Name;
    };
    const std::array<ButtonPlace, 10> buttons = {{{&btArmy, "btArmy"},
                                                  {&btAir, "btAir"},
                                                  {&btSec, "btSec"},
                                                  {&btLaw, "btLaw"},
                                                  {&btPol, "btPol"},
                                                  {&btBIO, "btBIO"},
                                                  {&BTspy, "BTspy"},
                                                  {&btKri, "btKri"},
                                                  {&btVOJ, "btVOJ"},
                                                  {&Button1, "Button1"}}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].Button->Name = buttons[i].Name;
        // With a step of 79 the tenth button starts at x 715 and ends at 790, inside the 800-pixel
        // window.
        buttons[i].Button->Place(this, 4 + int(i) * 79, ButtonTop, 75, 25, buttons[i].Name);
    }
    btArmy.OnClick = [this] { Select(2, 0); };
    btAir.OnClick = [this] { Select(3, 0); };
    // Class 4 is shared by two buttons, which differ only in the sub-type, 1 or 3; the buttons
    // passing 0 list a whole class.
    btSec.OnClick = [this] { Select(4, 1); };
    btLaw.OnClick = [this] { Select(4, 3); };
    btPol.OnClick = [this] { Select(5, 0); };
    btBIO.OnClick = [this] { Select(6, 0); };
    BTspy.OnClick = [this] { Select(7, 0); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
}

// Every activation goes back to class 5, sub-type 2, so an earlier selection is lost when the
// window is activated again.
void TF_ALL::FormActivate() {
    SetActiveControl(nullptr);
    class_ = 5;
    subType_ = 2;
}

void TF_ALL::FormPaint() { ListCatalogueItems(class_, subType_); }

void TF_ALL::Select(uint8_t unitClass, uint8_t subType) {
    class_ = unitClass;
    subType_ = subType;
    Invalidate();
}

void TF_ALL::ListCatalogueItems(uint8_t unitClass, uint8_t subType) {
    class_ = unitClass;
    subType_ = subType;
    FillArea(Canvas, {0, 0, 800, 600}, platform::clSilver);
    int entries = 0;
    // Entry 0 is no unit: its Id holds the number of entries, capped here so the loop stays inside
    // the table.
    const int count = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    for (int id = 1; id <= count; ++id) {
        const TUnitRecord& unit = UnitCatalogue[size_t(id)];
        if (unit.Id == 0 || unit.Class != unitClass || (subType != 0 && unit.SubType != subType)) continue;
        // The counter rises only for units that pass the filter, so the list has no gaps; the
        // first one without a place ends the drawing.
        const std::optional<platform::TPoint> place = CatalogueEntryPlace(++entries);
        if (!place) break;
        const int x = place->X, y = place->Y;
        if (UnitPictureExists(uint16_t(id))) {
            FillArea(Canvas, {x, y, x + PictureBox, y + PictureBox}, platform::clBlack);
            platform::TBitmap picture;
            if (LoadUnitPicture(picture, uint16_t(id), 4, 2, false)) {
                // Centres the picture: one 21 pixels wide starts 2 pixels into the 25-pixel box. A
                // larger one gets a negative offset and is cut by the clip.
                const int left = x + (PictureBox - picture.Width()) / 2, top = y + (PictureBox - picture.Height()) / 2;
                Canvas.SetClipRect({x, y, x + PictureBox, y + PictureBox});
                Canvas.Draw(left, top, picture);
                // Without this the texts beside the box would be clipped away.
                Canvas.ResetClipRect();
            }
        }
        SetPanelFont(Canvas, "ARIAL", 7, {}, platform::clBlack);
        Canvas.Brush.Style = platform::bsClear;
        Canvas.TextOut(x + 26, y, std::to_string(id));
        // The solid yellow brush puts a band behind the name only; the other texts are written
        // with a clear brush.
        Canvas.Brush.Style = platform::bsSolid;
        Canvas.Brush.Color = platform::clYellow;
        Canvas.TextOut(x + 43, y, unit.Name.str());
        Canvas.Brush.Style = platform::bsClear;
        Canvas.TextOut(x + 112, y, std::to_string(unit.Level) + "*   " + FormatMoney(unit.Price).str().substr(0, 4));
        Canvas.TextOut(x + 43, y + 11, ShortPlace(unit.Home));
        // Slots count from 1 and keep their own place, 20 pixels apart: slot 1 at x + 63, slot 3
        // at x + 103, even when slot 2 is empty.
        for (int m = 1; m < int(unit.MarketCountries.size()); ++m)
            if (unit.MarketCountries[size_t(m)] != 0)
                Canvas.TextOut(x + 63 + 20 * (m - 1), y + 11, ShortPlace(unit.MarketCountries[size_t(m)]));
        Canvas.Brush.Style = platform::bsSolid;
    }
}
