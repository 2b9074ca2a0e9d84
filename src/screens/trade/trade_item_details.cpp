/*
 * Draws the detail panel in two halves: type, name, price and strength rows on the left, picture,
 * stars and speed on the right. The backgrounds go down first and the text over them. Everything
 * but the price comes from the unit's catalogue record; the caller passes the price in.
 */
#include "screens/trade/trade_item_details.h"

#include <array>
#include <string>

#include "model/agency.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform/bitmap.h"
#include "screens/trade/trade_layout.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"

using namespace platform;

namespace {

// Indexes into a unit's Strengths. The rows on screen follow another order, so a row finds its
// value by Kind and not by its position.
constexpr int Women = 1, Legal = 2, Army = 3, Urban = 4, Air = 5;

struct DetailRow {
    const char* Label;
    int Kind;  // the strength's CombatKind
    int Top;
    int LabelRight;
    StrengthColours Colours;
};

// Rows stand 12 pixels apart and boxes are 11 high, which leaves a one-pixel gap. The "Convert"
// box is 8 pixels wider, and DrawStrengthRow shifts that row's bars by the same 8.
constexpr std::array<DetailRow, 5> DetailRows = {{
    {"Army", Army, 97, 635, ArmyColours},
    {"Urban", Urban, 109, 635, UrbanColours},
    {"A i r", Air, 121, 635, AirColours},
    {"Legal", Legal, 133, 635, LegalColours},
    {"Convert", Women, 145, 643, ConvertColours},
}};

// The black square stays when the picture can't be loaded. A picture is centred in it: one of 40
// by 30 goes to 733, 103.
void DrawPicture(TCanvas& canvas, uint16_t unitId) {
    FillArea(canvas, Rect(728, 93, 778, 143), clBlack);
    TBitmap picture;
    if (!LoadUnitPicture(picture, unitId, 2, 1, true)) return;
    canvas.Draw(728 + (50 - picture.Width()) / 2, 93 + (50 - picture.Height()) / 2, picture);
}

void DrawStrengthRow(TCanvas& canvas, const DetailRow& row, int value) {
    const int top = row.Top;
    const TColor box = row.Colours.Box;
    FillArea(canvas, Rect(604, top, row.LabelRight, top + 11), box);
    FillArea(canvas, Rect(687, top, 700, top + 11), box);
    canvas.Pen.Width = 1;
    canvas.Pen.Color = box;
    canvas.MoveTo(604, top + 10);
    canvas.LineTo(699, top + 10);
    SetPanelFont(canvas, "ARIAL", 8, 0, row.Colours.Text);
    PlainText(canvas, 605, top - 2, row.Label);
    SetPanelFont(canvas, "ARIAL", 9, fsBold, row.Colours.Text);
    // A single digit moves 4 pixels right to sit in the middle of its box.
    PlainText(canvas, 687 + (value < 10 ? 4 : 0), top - 2, std::to_string(value));

    // The bars start after the label box; the Army row's bar is lime over its green box.
    const int shift = row.Kind == Women ? 8 : 0;
    // From 13 up the bars get 2 and 1 as their sizes in place of 3 and 2, to make room for the
    // longer row.
    const int narrow = value > 12 ? 1 : 0;
    const TColor bar = row.Kind == Army ? clLime : box;
    const uint8_t count = uint8_t(value);
    // The yellow bar goes first, one pixel left of and below the coloured one, which is drawn over
    // it.
    DrawSegmentBar(uint16_t(638 + shift), uint16_t(top + 2), uint8_t(3 - narrow), 8, 1, count, clYellow, canvas);
    DrawSegmentBar(uint16_t(639 + shift), uint16_t(top + 1), uint8_t(2 - narrow), 8, 2, count, bar, canvas);
}

}  // namespace

void DrawItemDetails(TCanvas& canvas, uint16_t unitId, int32_t price) {
    FillArea(canvas, Rect(603, 70, 805, 170), clGrey);
    FillArea(canvas, Rect(705, 70, 803, 170), clBlue);
    // Valid ids run from 1 to UnitCatalogueCapacity inclusive; others must leave here, before the
    // catalogue is indexed.
    if (unitId == 0 || unitId > UnitCatalogueCapacity) {
        FillArea(canvas, Rect(603, 70, 703, 170), clBlue);
        FillArea(canvas, Rect(603, 97, 702, 155), clNavy);
        return;
    }
    const TUnitRecord& unit = UnitCatalogue[unitId];
    DrawPicture(canvas, unitId);
    FillArea(canvas, Rect(603, 70, 703, 170), clBlue);
    FillArea(canvas, Rect(603, 97, 702, 155), clNavy);

    const StrengthColours header = DetailHeaderColours(unit.Class, unit.SubType);
    FillArea(canvas, Rect(604, 71, 687, 82), header.Box);
    SetPanelFont(canvas, "ARIAL", 8, 0, header.Text);
    PlainText(canvas, 605, 69, UnitTypeOf(unit.Class, unit.SubType).Name.view());
    SetPanelFont(canvas, "ARIAL", 8, fsBold, clYellow);
    PlainText(canvas, 605, 81, unit.Name.view());

    SetPanelFont(canvas, "COURIER NEW", 14, fsBold, clRed);
    PlainText(canvas, 713, 155, LevelStars(unit.Level));
    SetPanelFont(canvas, "ARIAL", 8, fsBold, clYellow);
    PlainText(canvas, 605, 155, "Price: " + FormatMoney(price).str());

    for (const DetailRow& row : DetailRows) DrawStrengthRow(canvas, row, unit.Strengths[size_t(row.Kind)]);

    if (IsCargoPlane(unit.Class, unit.SubType)) {
        SetPanelFont(canvas, "ARIAL", 8, fsBold, clYellow);
        PlainText(canvas, 707, 72, "Speed: " + std::to_string(unit.Speed) + "mph");
    }
    // Ends with a plain style, so that bold does not carry over to whatever is drawn next with
    // this font.
    canvas.Font.Style = 0;
}
