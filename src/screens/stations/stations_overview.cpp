/*
 * Paints a full-screen table of the agency's stations, reading the shared station, type and
 * country tables afresh on each paint. The background goes down first, then the agency's strip and
 * panel, and the rows last, so the rows must keep clear of the panel themselves. The form holds no
 * data of its own, and its buttons only minimize or close it.
 */
#include "screens/stations/stations_overview.h"

#include <string>

#include "model/countries.h"
#include "model/game_words.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "platform/application.h"
#include "screens/stations/station_layout.h"
#include "ui/agency_panel.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"

using namespace platform;

namespace {
constexpr int Margin = 5;
constexpr int HeaderY = 40;
constexpr int StripLeft = 435;
constexpr int AgencyPanelLeft = 600, AgencyPanelTop = 415;
}  // namespace

// Row 18 at 26 pixels starts at y 40 + 468 = 508; the tighter step puts row 22 at 40 + 484 = 524.
int StationsOverviewRowHeight(int stationCount) { return stationCount <= 18 ? 26 : 22; }

TF_Baza3::TF_Baza3() : TForm("F_Baza3") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    SetClientSize(790, 502);
    btMINIMIZE.Place(this, 767, 2, 25, 18, "_");
    btClose.Place(this, 692, 3, 73, 17, "CLOSE");
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    btClose.OnClick = [this] { btCloseClick(); };
    OnActivate = [this] {
        if (FirstActivationSinceShow()) NewPictureShowing();
    };
    OnPaint = [this] { FormPaint(); };
}

void TF_Baza3::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\BAZA1.JPG");
    DrawEscortStrip(Canvas, 2, 565, 0);
    DrawTransportPanel(Canvas, AgencyPanelLeft, AgencyPanelTop);
    ListStationsWorldwide();
}

void TF_Baza3::ListStationsWorldwide() {
    TCanvas& c = Canvas;
    const int h = StationsOverviewRowHeight(AgencyStationCount());

    SetPanelFont(c, "ARIAL", 11, fsBold, clYellow);
    PlainText(c, Margin, 5, std::string(AgencyWord) + " " + std::string(StationWord) + "s" + " Worldwide");
    SetPanelFont(c, "ARIAL", 9, fsBold, clYellow);
    PlainText(c, Margin, HeaderY, "Station Type");
    PlainText(c, Margin + 100, HeaderY, "Location");
    PlainText(c, Margin + 210, HeaderY, "Daily Profit");
    PlainText(c, Margin + 290, HeaderY, "Station Stength");
    PlainText(c, Margin + 440, HeaderY, "Units in station");
    SetPanelFont(c, "ARIAL", 7, fsBold, clYellow);
    PlainText(c, 295, 53, "Army");
    PlainText(c, 332, 53, "Urban");
    PlainText(c, 369, 53, "Air");
    PlainText(c, 406, 53, "Legal");

    SetPanelFont(c, "ARIAL", 9, fsBold, clYellow);
    int r = 0;
    for (int s = 1; s <= StationSlotCount; ++s) {
        const TStation& station = Stations[s];
        // Skipping empty slots and unknown types before the row is counted leaves no gaps in the
        // table, and keeps the StationTypes lookup below within range.
        if (station.Type == 0 || station.Type > StationTypeCount) continue;
        // The count is raised before use, so the first station is row 1 and lands one row height
        // below the headings.
        if (++r > StationsOverviewRows) break;
        const int y = HeaderY + h * r;
        const TStationType& st = StationTypes[station.Type];
        DrawDataPicture(c, Margin, y - 4, "\\QLR\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG", 4);
        PlainText(c, Margin + 40, y, st.Name.str());
        const TCountry& country = Countries[station.Country];
        // Flags are numbered from 1 and the images from 0; a flag of 0 means none is drawn.
        if (country.Flag >= 1) FlagImages.Draw(c, Margin + 100, y, country.Flag - 1);
        PlainText(c, Margin + 125, y, country.Name.str());

        const int32_t profit = StationPrice(station.Country, station.Type, 1);
        SetPanelFont(c, "COURIER NEW", 9, fsBold, clYellow);
        const std::string money = FormatMoney(profit).str();
        // In this fixed-width font a space is as wide as a digit, so 99,999 with its leading space
        // lines up under 100,000. The font must go back to Arial afterwards for the next row's
        // texts.
        PlainText(c, Margin + 210, y, profit < 100'000 ? " " + money : money);
        SetPanelFont(c, "ARIAL", 9, fsBold, clYellow);

        for (size_t i = 0; i < StationStrengthRows.size(); ++i) {
            const StationStrengthRow& row = StationStrengthRows[i];
            const uint16_t x = uint16_t(295 + 37 * i);
            // The type's strength is drawn first and the station's own second, so the station's
            // bar lies on top where they overlap. The 37 pixel step gives x 295, 332, 369 and 406,
            // matching the headings.
            DrawSegmentBar(x, uint16_t(y + 9), 4, 3, 2, st.Strengths[row.Kind], row.Colour, c);
            DrawSegmentBar(x, uint16_t(y + 4), 4, 8, 2, station.Strengths[row.Kind], row.Colour, c);
        }
        // A long strip stops at the screen's edge, and beside the agency panel at the panel.
        const int right = y + 21 >= AgencyPanelTop ? AgencyPanelLeft : ClientWidth();
        c.SetClipRect(Rect(StripLeft, y - 4, right, y + 21));
        DrawEscortStrip(c, StripLeft, uint16_t(y - 4), station.Country);
        // Without this reset the next row's type, country and profit, all left of x 435, would be
        // clipped away.
        c.ResetClipRect();
    }
}

void TF_Baza3::btMINIMIZEClick() { App().Minimize(); }

void TF_Baza3::btCloseClick() { Close(); }
