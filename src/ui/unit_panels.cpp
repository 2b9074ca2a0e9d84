/*
 * Paints a unit's strengths as rows of coloured boxes, numbers and gauges on a canvas the caller
 * supplies. The two larger panels first choose a kind from the unit's class and sub-type, use it
 * to colour the header, then draw their rows; the boss's box has no header and goes straight to
 * its rows. All of them pass fixed row tables to one row painter, which takes a current value and
 * a maximum. Maxima come from UnitCatalogue and current values from AgencyUnits or the same
 * catalogue record, and nothing is kept between calls.
 */
#include "ui/unit_panels.h"

#include <array>
#include <string>

#include "model/agency.h"
#include "model/units.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/unit_card.h"

using platform::TColor;

namespace {

// Combat kinds as the strengths are indexed.
constexpr int Women = 1, Legal = 2, Army = 3, Urban = 4, Air = 5;

// One strength row: its label box runs from x + 1 to x + right, 11 pixels high from its top; the
// value box is x + 84 .. x + 97 on the same lines.
struct StrengthRow {
    const char* label;
    // Index into a Strengths array, not the row's position in its table: row 4 of UnitStatsRows is
    // Convert, whose kind is Women = 1. The functions below number table rows, so the two must not
    // be swapped.
    int kind;
    // The top counts from the panel's y. Rows stand 12 pixels apart, one more than their height.
    int top, right;
    // The box colour also serves the underline, the header strip and, except for Army, the gauge;
    // the text colour also serves the type name in the header.
    TColor box, text;
};

// How a panel writes the value and draws the gauges of its rows.
struct RowLook {
    int valueOffsetBelow;    // the value stands 4 pixels further right while it is below this
    bool narrowAboveTwelve;  // maxima above 12 draw in 3-pixel steps instead of 4
};

// The value of a row in its colours, when it is shadowed.
struct ValueColours {
    TColor colour, shadow;
};

constexpr RowLook UnitStatsLook{10, true};
constexpr RowLook PlayerPanelLook{12, true};
constexpr RowLook StrengthBoxLook{10, false};

// Runs along the last pixel line of the 11-pixel boxes and so joins label and value. It is
// separate from DrawRow because DrawUnitStats also draws the lines of rows it leaves empty.
void DrawRowUnderline(platform::TCanvas& canvas, int x, int y, const StrengthRow& row) {
    canvas.Pen.Width = 1;
    canvas.Pen.Color = row.box;
    canvas.MoveTo(x + 1, y + row.top + 10);
    canvas.LineTo(x + 96, y + row.top + 10);
}

void DrawRow(platform::TCanvas& canvas, int x, int y, const StrengthRow& row, int current, int maximum,
             const RowLook& look, const ValueColours* shadowed = nullptr) {
    const int top = y + row.top;
    FillArea(canvas, platform::Rect(x + 1, top, x + row.right, top + 11), row.box);
    FillArea(canvas, platform::Rect(x + 84, top, x + 97, top + 11), row.box);
    DrawRowUnderline(canvas, x, y, row);
    SetPanelFont(canvas, "ARIAL", 8, 0, row.text);
    PlainText(canvas, x + 2, top - 2, row.label);

    SetPanelFont(canvas, "ARIAL", 9, platform::fsBold, row.text);
    const std::string value = std::to_string(current);
    // With a limit of 10, a 7 starts at x + 88 and a 10 at x + 84, which roughly centres single
    // digits in the box.
    const int valueX = x + 84 + (current < look.valueOffsetBelow ? 4 : 0);
    if (shadowed) {
        ShadowedText(canvas, valueX, top - 2, value, shadowed->colour, shadowed->shadow, 1, 1);
    } else {
        PlainText(canvas, valueX, top - 2, value);
    }

    // The Convert label box ends at x + 40 instead of x + 32, so its gauge moves right by the same
    // 8 pixels.
    const int shift = row.kind == Women ? 8 : 0;
    // The maximum alone sets the step, so both gauges keep one scale and line up point for point.
    // From x + 35, 12 points of 4 pixels end at x + 83, just before the value box at x + 84; 13
    // would need 52 pixels, but take 39 in steps of 3.
    const int narrow = look.narrowAboveTwelve && maximum > 12 ? 1 : 0;
    const TColor bar = row.kind == Army ? platform::clLime : row.box;
    const uint8_t most = uint8_t(maximum), now = uint8_t(current);
    const int gx = x + 35 + shift;
    // The order matters: short marks for the maximum go first and the tall bars then cover them up
    // to the current value. With maximum 6 and current 4, four tall bars and two short marks
    // remain. Each yellow bar precedes a narrower coloured one set one pixel right and up, which
    // leaves a yellow edge at the left and bottom.
    DrawSegmentBar(uint16_t(gx), uint16_t(top + 7), uint8_t(3 - narrow), 3, 1, most, platform::clYellow, canvas);
    DrawSegmentBar(uint16_t(gx + 1), uint16_t(top + 6), uint8_t(2 - narrow), 3, 2, most, bar, canvas);
    DrawSegmentBar(uint16_t(gx), uint16_t(top + 2), uint8_t(3 - narrow), 8, 1, now, platform::clYellow, canvas);
    DrawSegmentBar(uint16_t(gx + 1), uint16_t(top + 1), uint8_t(2 - narrow), 8, 2, now, bar, canvas);
}

// The rows of the unit panel, numbered as its kinds are.
constexpr std::array<StrengthRow, 6> UnitStatsRows = {{
    {"", 0, 0, 0, {}, {}},
    {"Army", Army, 25, 32, platform::clGreen, platform::clYellow},
    {"Urban", Urban, 37, 32, platform::clSilver, platform::clBlack},
    {"A i r", Air, 49, 32, platform::clAqua, platform::clNavy},
    {"Convert", Women, 37, 40, platform::clFuchsia, platform::clBlack},
    {"Legal", Legal, 37, 32, platform::clWhite, platform::clBlack},
}};

// The rows of a boss candidate's panel, numbered as its kinds are.
constexpr std::array<StrengthRow, 5> PlayerPanelRows = {{
    {"", 0, 0, 0, {}, {}},
    {"Army", Army, 25, 32, platform::clGreen, platform::clYellow},
    {"Urban", Urban, 37, 32, platform::clSilver, platform::clBlack},
    {"Legal", Legal, 49, 32, platform::clWhite, platform::clBlack},
    {"Convert", Women, 61, 40, platform::clFuchsia, platform::clBlack},
}};

// Which rows a unit's panel shows, from its class and sub-type; 0 for the classes no panel serves.
int UnitStatsKind(const TUnitRecord& unit, bool bossCandidate) {
    // The result is a row number for the caller's own table, and the tables differ: 3 is Air in
    // UnitStatsRows but Legal in PlayerPanelRows. With bossCandidate set, 5 is never returned,
    // which keeps the result inside the shorter table.
    switch (unit.Class) {
        case ArmyClass:
            return 1;
        case AirForceClass:
            return 3;
        case SoftHumanClass:
            if (unit.SubType == 1 || unit.SubType == 2) return 4;
            if (bossCandidate) return 3;
            return unit.SubType == 3 || unit.SubType == 4 ? 5 : 0;
        case HardHumanClass:
            if (unit.SubType >= 4 && unit.SubType <= 6) return 1;
            // Sub-types 4 to 6 have already left as Army, so Urban gets 1 to 3 and 7 to 9.
            return unit.SubType >= 1 && unit.SubType <= 9 ? 2 : 0;
        default:
            return 0;
    }
}

// The blue panel with its navy body and the header: the type name on the kind's colour, the name below.
void DrawPanelHeader(platform::TCanvas& canvas, int x, int y, uint16_t unitId, const StrengthRow* headerRow) {
    FillArea(canvas, platform::Rect(x, y, x + 100, y + 74), platform::clBlue);
    // Stops one pixel short at the right and bottom, where the blue stays visible as an edge.
    FillArea(canvas, platform::Rect(x, y + 25, x + 99, y + 73), platform::clNavy);
    const UnitNameAndType names = GetUnitNameAndType(unitId);
    // Without a header row the type name stands in yellow directly on the blue.
    if (headerRow) FillArea(canvas, platform::Rect(x + 1, y + 1, x + 84, y + 12), headerRow->box);
    SetPanelFont(canvas, "ARIAL", 8, 0, headerRow ? headerRow->text : platform::clYellow);
    PlainText(canvas, x + 2, y - 1, names.TypeName.view());
    SetPanelFont(canvas, "ARIAL", 8, platform::fsBold, platform::clYellow);
    PlainText(canvas, x + 2, y + 11, names.Name.view());
    canvas.Font.Style = 0;
}

}  // namespace

void DrawUnitStats(uint16_t x, uint16_t y, uint16_t unitId, uint16_t slot, platform::TCanvas& canvas) {
    // Must come before the catalogue lookup: for an agency unit the name, class and maxima below
    // all follow from the id replaced here.
    if (slot != 0) unitId = AgencyUnits[slot].UnitId;
    const TUnitRecord& unit = UnitCatalogue[unitId];
    const auto current = [&](int kind) {
        return slot != 0 ? AgencyUnits[slot].Strengths[size_t(kind)] : unit.Strengths[size_t(kind)];
    };
    const int kind = UnitStatsKind(unit, false);
    DrawPanelHeader(canvas, x, y, unitId, kind != 0 ? &UnitStatsRows[size_t(kind)] : nullptr);

    // Cargo and experience share the same line of the panel, so just one of them may be drawn.
    if (IsCargoPlane(unit.Class, unit.SubType)) {
        SetPanelFont(canvas, "ARIAL", 7, 0, platform::clYellow);
        PlainText(canvas, x + 33, y + 62, "Cargo:");
        SetPanelFont(canvas, "ARIAL", 8, 0, platform::clYellow);
        PlainText(canvas, x + 63, y + 60, std::to_string(unit.CargoCapacity) + " T");
    } else {
        SetPanelFont(canvas, "ARIAL", 7, 0, platform::clYellow);
        PlainText(canvas, x + 30, y + 62, "Experience:");
        SetPanelFont(canvas, "ARIAL", 8, 0, platform::clYellow);
        PlainText(canvas, x + 81, y + 60, std::to_string(slot != 0 ? AgencyUnits[slot].Experience : 0));
    }

    // Kinds 1 to 3 get the same three rows; the kind changes only the header's colours.
    if (kind >= 1 && kind <= 3) {
        for (int r = 1; r <= 3; ++r) {
            const StrengthRow& row = UnitStatsRows[size_t(r)];
            DrawRow(canvas, x, y, row, current(row.kind), unit.Strengths[size_t(row.kind)], UnitStatsLook);
        }
    } else if (kind == 4 || kind == 5) {
        // A soft unit has a single row, in the middle position (top 37). The lines go first
        // because DrawRow then repaints the middle one, at y + 47, in its own colour.
        for (int r = 1; r <= 3; ++r) DrawRowUnderline(canvas, x, y, UnitStatsRows[size_t(r)]);
        const StrengthRow& row = UnitStatsRows[size_t(kind)];
        DrawRow(canvas, x, y, row, current(row.kind), unit.Strengths[size_t(row.kind)], UnitStatsLook);
    }
}

void DrawPlayerPanel(uint16_t x, uint16_t y, uint16_t unitId, uint16_t /*slot*/, platform::TCanvas& canvas) {
    // The panel always shows the catalogue unit: a candidate is not the agency's yet.
    const TUnitRecord& unit = UnitCatalogue[unitId];
    const int kind = UnitStatsKind(unit, true);
    const bool shown = kind >= 1 && kind <= 4;
    DrawPanelHeader(canvas, x, y, unitId, shown ? &PlayerPanelRows[size_t(kind)] : nullptr);
    if (!shown) return;
    // All four rows are drawn whatever the kind. The last ends at y + 72, inside the navy body,
    // and takes the place where DrawUnitStats writes experience.
    for (int r = 1; r <= 4; ++r) {
        const StrengthRow& row = PlayerPanelRows[size_t(r)];
        const int value = unit.Strengths[size_t(row.kind)];
        // Passing the value twice makes the tall bars cover every maximum mark.
        DrawRow(canvas, x, y, row, value, value, PlayerPanelLook);
    }
}

void DrawStrengthBox(uint16_t x, uint16_t y, uint16_t unitId, platform::TCanvas& canvas) {
    struct BoxRow {
        StrengthRow row;
        ValueColours value;
    };
    static constexpr std::array<BoxRow, 4> rows = {{
        {{"Army", Army, 0, 32, platform::clGreen, platform::clYellow}, {platform::clYellow, platform::clBlack}},
        {{"Urban", Urban, 12, 32, platform::clSilver, platform::clBlack}, {platform::clBlack, platform::clYellow}},
        {{"Legal", Legal, 24, 32, platform::clWhite, platform::clBlack}, {platform::clBlack, platform::clGrey}},
        {{"Convert", Women, 36, 40, platform::clFuchsia, platform::clBlack}, {platform::clYellow, platform::clBlack}},
    }};
    FilledRectangle(canvas, platform::Rect(x, y, x + 100, y + 47), platform::clNavy);
    const TUnitRecord& unit = UnitCatalogue[unitId];
    const TAgencyUnit& boss = AgencyUnits[0];
    // Settled over all four rows before the first is drawn, since one zero among other strengths
    // is a real value: a boss with 0, 3, 0, 0 shows just that, while 0, 0, 0, 0 shows the
    // catalogue's numbers. Air is not looked at.
    bool allZero = true;
    for (const BoxRow& r : rows) allZero = allZero && boss.Strengths[size_t(r.row.kind)] == 0;
    for (const BoxRow& r : rows) {
        const int maximum = unit.Strengths[size_t(r.row.kind)];
        const int current = allZero ? maximum : boss.Strengths[size_t(r.row.kind)];
        DrawRow(canvas, x, y, r.row, current, maximum, StrengthBoxLook, &r.value);
    }
}
