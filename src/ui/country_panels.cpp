/*
 * Draws a country's state as coloured boxes, as a card and as a map legend. Box, badge and card
 * work on a value and kind pair: kind 0 is a political state, other kinds an attitude stored in a
 * byte, which StatusText turns into a name and ColoursOf into colours. The card calls the badge
 * once for each kind. The legend takes its fills from the same Settings arrays, so its rows match
 * the boxes. Box and badge put the canvas's font and brush back, while card and legend leave their
 * own behind.
 */
#include "ui/country_panels.h"

#include <string>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/politics.h"
#include "model/settings.h"
#include "ui/map_layout.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"

using platform::TColor;

namespace {

constexpr size_t StatusTextLimit = 30;
// The limit includes the four characters of " by " or " vs ", so at most 13 characters of the
// partner's name remain.
constexpr size_t BadgeSuffixLimit = 17;

struct StatusColours {
    TColor fill, text;
};

// A state beyond the table gives black on black: the box still appears, without a readable name,
// and the arrays are not read past their end.
StatusColours ColoursOf(uint8_t value, uint8_t kind) {
    if (kind == 0) {
        if (value >= Settings.StateColours.size()) return {platform::clBlack, platform::clBlack};
        return {Settings.StateColours[value], Settings.StateTextColours[value]};
    }
    // The cast brings the sign back before the band is chosen: the byte 176 is the attitude -80.
    const size_t band = size_t(AttitudeBand(int8_t(value)));
    return {Settings.BandColours[band], Settings.BandTextColours[band]};
}

std::string StatusText(uint8_t value, uint8_t kind) {
    return std::string(CountryStatusName(value, kind).substr(0, StatusTextLimit));
}

// Keeps the font, the brush and the pen colour of a canvas for the routines that leave it unchanged.
class SavedCanvasLook {
public:
    explicit SavedCanvasLook(platform::TCanvas& canvas)
        : canvas_(canvas), font_(canvas.Font), brush_(canvas.Brush), pen_(canvas.Pen.Color) {}
    ~SavedCanvasLook() {
        canvas_.Font = font_;
        canvas_.Brush = brush_;
        canvas_.Pen.Color = pen_;
    }
    // A copy would put the old look back a second time, at the end of its own life.
    SavedCanvasLook(const SavedCanvasLook&) = delete;
    SavedCanvasLook& operator=(const SavedCanvasLook&) = delete;

private:
    platform::TCanvas& canvas_;
    platform::TFont font_;
    platform::TBrush brush_;
    TColor pen_;
};

// The legend stands where the map layout puts it, on the world map and the six region maps only.
bool LegendPlace(uint8_t mapView, int& x, int& y) {
    // The check belongs here because the global LegendPlace answers any view with some position.
    // On false, x and y keep their values.
    if (mapView != MapViewWorld && (mapView < 1 || mapView > 6)) return false;
    // The leading :: is needed: inside this namespace the plain name finds only the function with
    // three arguments.
    const TLegendPlace place = ::LegendPlace(mapView);
    x = place.X, y = place.Y;
    return true;
}

}  // namespace

void DrawTextPanel(uint8_t value, platform::TCanvas& canvas, uint16_t x, uint16_t y, uint8_t kind) {
    const SavedCanvasLook saved(canvas);
    const std::string text = StatusText(value, kind);
    const StatusColours colours = ColoursOf(value, kind);
    FilledRectangle(canvas, platform::Rect(x, y, x + 80, y + 12), colours.fill);
    // The font is set before CentredTextLeft, which measures with the canvas's current font. A
    // text 50 pixels wide starts at x + 15; one wider than 80 starts left of the box.
    SetPanelFont(canvas, "ariel", 8, platform::fsBold, colours.text);
    PlainText(canvas, CentredTextLeft(canvas, x, 80, text), y - 2, text);
}

void DrawStatusBadge(uint8_t country, uint8_t value, platform::TCanvas& canvas, uint16_t x, uint16_t y, uint8_t kind) {
    const SavedCanvasLook saved(canvas);
    std::string text = StatusText(value, kind);
    if (kind == 0) {
        // Partner is used as an index for every political state, also for those that add no
        // suffix, so it must always name an entry of Countries.
        const std::string partner = Countries[Countries[country].Partner].Name.str();
        std::string suffix;
        if (value == 2) suffix = " by " + partner;
        if (value == 3 || value == 5) suffix = " vs " + partner;
        text += suffix.substr(0, BadgeSuffixLimit);
    }
    const StatusColours colours = ColoursOf(value, kind);
    // The shadow goes first, two pixels right and down; the coloured box then covers all but a
    // strip at its right and bottom.
    FilledRectangle(canvas, platform::Rect(x + 2, y + 2, x + 172, y + 14), platform::clBlack);
    FilledRectangle(canvas, platform::Rect(x, y, x + 170, y + 12), colours.fill);
    SetPanelFont(canvas, "ariel", 9, platform::fsBold, colours.text);
    PlainText(canvas, CentredTextLeft(canvas, x, 170, text), y - 2, text);
}

void DrawCountryPanel(uint8_t country, uint16_t x, uint16_t y, platform::TCanvas& canvas, uint8_t background,
                      uint8_t titleRaise) {
    const TCountry& c = Countries[country];
    // Only the flag, its frame and the name move up. The silver ground stays, so a raised title
    // stands above it.
    const int raise = 15 * titleRaise;
    if (background != 0) FilledRectangle(canvas, platform::Rect(x - 1, y - 1, x + 187, y + 110), platform::clSilver);
    // The yellow ground is 22 x 15 under a 20 x 13 flag, which leaves a frame one pixel wide.
    FilledRectangle(canvas, platform::Rect(x - 1, y - 1 - raise, x + 21, y + 14 - raise), platform::clYellow);
    // Flag counts from 1 and the image list from 0.
    FlagImages.Draw(canvas, x, y - raise, int(c.Flag) - 1);
    SetPanelFont(canvas, "ARIAL", 12, platform::fsBold, platform::clNavy);
    PlainText(canvas, x + 30, y - 2 - raise, c.Name.view());

    SetPanelFont(canvas, "ARIAL", 8, 0, platform::clBlack);
    PlainText(canvas, x, y + 16, "Country Level:");
    SetPanelFont(canvas, "ARIAL", 12, platform::fsBold, platform::clBlack);
    PlainText(canvas, x + 162, y + 31, std::to_string(c.Level));
    SetPanelFont(canvas, "ARIAL", 8, 0, platform::clBlack);
    // The five flat segments are the scale. The level's tall ones come second and end at the same
    // bottom, y + 44, so level 3 shows three tall segments followed by two flat ones.
    DrawSegmentBar(x, uint16_t(y + 41), 25, 3, 2, 5, platform::clGrey, canvas);
    DrawSegmentBar(x, uint16_t(y + 34), 25, 10, 2, c.Level, platform::clGrey, canvas);

    PlainText(canvas, x, y + 48, "Country Political Status: ");
    DrawStatusBadge(country, c.PoliticalState, canvas, x, uint16_t(y + 64), 0);
    PlainText(canvas, x, y + 80, std::string(AgencyWord) + " Status in Country:");
    DrawStatusBadge(country, uint8_t(c.Attitude), canvas, x, uint16_t(y + 96), 1);
    canvas.Brush.Style = platform::bsClear;
}

void DrawStatusLegend(uint8_t mode, platform::TCanvas& canvas) {
    int x = 0, y = 0;
    if (!LegendPlace(GameState.MapView, x, y)) return;
    // Rows are 14 pixels apart and 11 high, which leaves a gap of 3: row 2 covers y + 28 to y +
    // 38.
    const auto row = [&](int i, TColor fill) {
        FilledRectangle(canvas, platform::Rect(x, y + 14 * i, x + 80, y + 14 * i + 11), fill);
    };
    const auto rowText = [&](int i, TColor colour, std::string_view text) {
        canvas.Font.Color = colour;
        PlainText(canvas, x + 4, y + 14 * i - 2, text);
    };
    SetPanelFont(canvas, "ARIAL", 8, 0, platform::clBlack);
    row(0, platform::clAqua);
    if (mode == 10) {
        PlainText(canvas, x, y, std::string(AgencyWord) + " Status:");
        // One sample attitude for each band, used only to look up its name. The colours come from
        // the band number, so each sample must lie in its band: -80 in 1, 0 in 2 and 80 in 3.
        const int8_t attitudes[] = {-80, 0, 80};
        for (int band = 1; band <= 3; ++band) {
            row(band, Settings.BandColours[size_t(band)]);
            rowText(band, Settings.BandTextColours[size_t(band)], CountryStatusName(uint8_t(attitudes[band - 1]), 1));
        }
        // The blank rows bring this legend to the seven rows of the other one, so no state row
        // drawn there earlier stays visible.
        for (int i = 4; i <= 6; ++i) row(i, platform::clAqua);
        return;
    }
    PlainText(canvas, x + 1, y, "Country Status:");
    // Row 0 is the heading, so state n stands on row n + 1.
    for (int state = 0; state <= 5; ++state) {
        row(state + 1, Settings.StateColours[size_t(state)]);
        rowText(state + 1, state == 0 ? platform::clYellow : platform::clBlack, CountryStatusName(uint8_t(state), 0));
    }
}
