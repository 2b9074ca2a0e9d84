/*
 * Paints the agency's panels straight from the shared game state, units and countries, and changes
 * none of that data. DrawTransportPanel draws the whole corner panel and calls DrawStatusStrip for
 * the day and clock, which can also be redrawn alone. DrawEscortStrip walks the unit slots and
 * shows either the travelling units or those of one station. Positions are fixed pixel offsets
 * from the corner the caller passes, so moving one box means checking its neighbours.
 */
#include "ui/agency_panel.h"

#include <algorithm>
#include <string>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_panels.h"

using platform::TColor;

namespace {

// The strip sets its tiles 28 pixels apart, so the twentieth one ends 585 pixels right of the
// strip's x.
constexpr int EscortStripLimit = 20;
constexpr int StationStripLimit = 15;
constexpr int FreeCargoBarWidth = 120;

// A picture of the panels' frames, drawn where the panel puts it.
void DrawFramePicture(platform::TCanvas& canvas, int x, int y, const char* file, bool transparent,
                      bool whiteKey = false) {
    platform::TBitmap picture;
    // A picture that cannot be loaded is left out and the rest of the panel is still drawn.
    if (!LoadDataPicture(picture, file)) return;
    picture.Transparent = transparent;
    if (whiteKey) picture.SetTransparentColor(platform::clWhite);
    canvas.Draw(x, y, picture);
}

}  // namespace

int FreeCargoBarLength(int32_t freeCargo, int32_t totalCargo) {
    // Without a cargo plane there is no room to share out; after a battle the free room may be negative.
    if (totalCargo <= 0) return 0;
    // The product is taken in 64 bits, since free cargo above about 17.8 million times 120 would
    // overflow 32. With 50 free of 200 the bar is 30 pixels; negative room is clamped to 0.
    const int64_t length = RoundedQuotient(int64_t(freeCargo) * FreeCargoBarWidth, totalCargo);
    return int(std::clamp<int64_t>(length, 0, FreeCargoBarWidth));
}

void DrawStatusStrip(uint16_t x, uint16_t y, uint8_t drawFrame, platform::TCanvas& canvas) {
    // The pair (0, 1) is a signal, not a position. The values it stands for follow from the panel
    // at (600, 415): 600 + 13 + 102 is 715 and 415 + 20 + 55 is 490. They must be changed together
    // with the offsets in DrawTransportPanel.
    if (x == 0 && y == 1) {
        x = 715;
        y = 490;
    }
    if (drawFrame != 0) DrawFramePicture(canvas, x, y, "\\QLR\\SCR\\TRAM.bmp", false);
    // The brush and copy mode are put back at the end, so a caller can go on drawing with its own.
    const platform::TBrush savedBrush = canvas.Brush;
    const platform::TCopyMode savedMode = canvas.CopyMode;
    canvas.CopyMode = platform::cmSrcCopy;
    // Blacks out the old digits first; without it a redraw with drawFrame 0 would write the new
    // time over the old.
    FilledRectangle(canvas, platform::Rect(x + 8, y + 18, x + 73, y + 32), platform::clBlack);
    SetPanelFont(canvas, "ARIAL", 11, platform::fsBold, platform::clYellow);
    const int day = GameState.Day;
    // Keeps the day roughly centred: one digit is shifted 8 pixels, two digits 4, three or more
    // none.
    PlainText(canvas, x + 8 + (day < 10 ? 8 : day < 100 ? 4 : 0), y + 18, std::to_string(day));
    PlainText(canvas, x + 37, y + 18, ClockText().view());
    canvas.Brush = savedBrush;
    canvas.CopyMode = savedMode;
}

void DrawTransportPanel(platform::TCanvas& canvas, uint16_t x, uint16_t y) {
    // The origin inside the frame picture; the contents below are placed from px and py, not from
    // x and y.
    const int px = x + 13, py = y + 20;
    DrawFramePicture(canvas, x, y, "\\QLR\\SCR\\LABEL\\RAMme.BMP", true);
    FilledRectangle(canvas, platform::Rect(px, py, px + 200, py + 180), platform::clGrey);
    FilledRectangle(canvas, platform::Rect(px + 133, py + 1, px + 183, py + 51), platform::clBlack);

    const TAgencyUnit& boss = AgencyUnits[0];
    platform::TBitmap portrait;
    // Centres the portrait in the 50-pixel black square: a picture 40 wide starts 5 pixels in.
    // Without a portrait the square stays black.
    if (LoadUnitPicture(portrait, boss.UnitId, 2, 1, false))
        canvas.Draw(px + 133 + (50 - portrait.Width()) / 2, py + 1 + (50 - portrait.Height()) / 2, portrait);

    SetPanelFont(canvas, "ARIAL", 9, platform::fsBold, platform::clYellow);
    ShadowedText(canvas, px + 2, py + 2, GameState.PlayerName.view(), platform::clYellow, platform::clNavy);
    ShadowedText(canvas, px + 2, py + 17, GameState.AgencyName.view(), platform::clYellow, platform::clNavy);

    FilledRectangle(canvas, platform::Rect(px + 2, py + 35, px + 129, py + 51), platform::clYellow);
    SetPanelFont(canvas, "ARIAL", 7, platform::fsBold, platform::clRed);
    PlainText(canvas, px + 2, py + 34, "Cash");
    SetPanelFont(canvas, "ARIAL", 12, platform::fsBold, platform::clRed);
    PlainText(canvas, px + 28, py + 35, FormatMoney(GameState.Cash).view());

    // The clamp keeps the image index within 0..5 whatever the boss's level is.
    RankImages.Draw(canvas, px + 115, py + 1, std::clamp<int>(boss.Level, 0, 5));

    FilledRectangle(canvas, platform::Rect(px + 1, py + 106, px + 61, py + 134), platform::clGreen);
    FilledRectangle(canvas, platform::Rect(px + 63, py + 106, px + 123, py + 134), platform::clNavy);
    FilledRectangle(canvas, platform::Rect(px + 125, py + 106, px + 185, py + 134), platform::clBlue);
    SetPanelFont(canvas, "ARIAL", 8, 0, platform::clYellow);
    PlainText(canvas, px + 3, py + 106, "Free Cargo");
    PlainText(canvas, px + 64, py + 106, "Max. Cargo");
    PlainText(canvas, px + 127, py + 106, "Speed");
    SetPanelFont(canvas, "ARIAL", 11, platform::fsBold, platform::clYellow);
    PlainText(canvas, px + 3, py + 118, FormatWeight(GameState.FreeCargo).view());
    PlainText(canvas, px + 64, py + 118, FormatWeight(GameState.TotalCargo).view());
    PlainText(canvas, px + 127, py + 118, std::to_string(GameState.TravelSpeed) + "mph");

    // The full bar is painted red and the free share green over it, so red is the room in use.
    // With no cargo room at all the length is 0 and the bar stays red.
    FilledRectangle(canvas, platform::Rect(px + 2, py + 137, px + 122, py + 145), platform::clRed);
    const int bar = FreeCargoBarLength(GameState.FreeCargo, GameState.TotalCargo);
    if (bar > 0) FilledRectangle(canvas, platform::Rect(px + 2, py + 137, px + 2 + bar, py + 145), platform::clGreen);

    SetPanelFont(canvas, "ARIAL", 8, 0, platform::clYellow);
    PlainText(canvas, px + 2, py + 150, "Current country:");
    const TCountry& country = Countries[GameState.CurrentCountry];
    // Flags are numbered from 1 in the country record and from 0 in the image list.
    FlagImages.Draw(canvas, px + 82, py + 150, int(country.Flag) - 1);
    PlainText(canvas, px + 104, py + 150, country.Name.view());

    DrawStrengthBox(uint16_t(px + 1), uint16_t(py + 55), boss.UnitId, canvas);
    DrawStatusStrip(uint16_t(px + 102), uint16_t(py + 55), 1, canvas);
}

// Country 0 selects the travelling units, because that is their StationCountry. It also brings the
// label picture and the caption, which a station's strip goes without. The profit line appears in
// both cases and does not depend on the country.
void DrawEscortStrip(platform::TCanvas& canvas, uint16_t x, uint16_t y, uint8_t country) {
    const platform::TBrush savedBrush = canvas.Brush;
    const TColor savedPen = canvas.Pen.Color;
    if (country == 0) DrawFramePicture(canvas, x, y - 15, "\\QLR\\SCR\\LABEL\\labESC.BMP", true, true);

    SetPanelFont(canvas, "ARIAL", 8, 0, platform::clYellow);
    canvas.Brush.Style = platform::bsSolid;
    if (country == 0) {
        canvas.Brush.Color = platform::clBlue;
        canvas.TextOut(x + 27, y + 22, "  " + std::string(AgencyWord) + " Escort Units  ");
    }
    const std::string profit = "  " + std::string(AgencyWord) + " Profit: " + FormatMoney(AgencyProfit()).str() + " ";
    canvas.Brush.Color = platform::clGreen;
    // Right-aligned: the text ends at x + 577 however long the amount is. The width depends on the
    // font, so the font has to be set before this.
    canvas.TextOut(x + 577 - canvas.TextWidth(profit), y + 22, profit);

    canvas.Brush.Style = platform::bsClear;
    const int limit = country == 0 ? EscortStripLimit : StationStripLimit;
    int shown = 0;
    // Starts at slot 1 because slot 0 is the boss, who has a portrait in the agency panel. Units
    // past the limit are not shown.
    for (int slot = 1; slot <= AgencyUnitSlotCount && shown < limit; ++slot) {
        const TAgencyUnit& unit = AgencyUnits[size_t(slot)];
        if (unit.UnitId == 0 || unit.StationCountry != country) continue;
        // Counted before the tile is placed, so the first one lies at x + 28, and counted even if
        // its picture fails to load, which leaves a black tile.
        ++shown;
        const int left = x + 28 * shown;
        FilledRectangle(canvas, platform::Rect(left, y - 4, left + 25, y + 21), platform::clBlack);
        platform::TBitmap picture;
        if (LoadUnitPicture(picture, unit.UnitId, 4, 2, true))
            canvas.Draw(left + (25 - picture.Width()) / 2, y - 4 + (25 - picture.Height()) / 2, picture);
    }
    canvas.Brush = savedBrush;
    canvas.Pen.Color = savedPen;
}
