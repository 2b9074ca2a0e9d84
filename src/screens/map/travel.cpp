/*
 * Puts a flight time into words and runs the travel dialog, whose painting works from Tag and
 * GameState. The caller must set both the destination in Tag and GameState.TravelTime before
 * showing it, because activation compares Tag with the current country and each paint reads the
 * time anew. The player's answer goes back through Tag.
 */
#include "screens/map/travel.h"

#include "mission_flow/journey.h"
#include "model/countries.h"
#include "model/game_words.h"
#include "model/unit_classes.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "ui/country_panels.h"
#include "ui/panel_drawing.h"
#include "ui/shared_pictures.h"

using namespace platform;

namespace {

// "1 Day ", "n Days "; nothing for 0.
std::string Count(int n, const char* one, const char* many) {
    if (n == 0) return {};
    return std::to_string(n) + (n == 1 ? one : many);
}

}  // namespace

std::string FlightTimeText(const TTravelTime& time) {
    // Zero parts drop out together with their spaces: 1 day, 0 hours and 5 minutes give "1 Day " +
    // "" + "5 Min." = "1 Day 5 Min.".
    std::string text = Count(time.Days, " Day ", " Days ") + Count(time.Hours, " Hour ", " Hours ");
    if (time.Minutes > 0) text += std::to_string(time.Minutes) + " Min.";
    return text;
}

TF_PUT::TF_PUT() : TForm("F_PUT") {
    SetClientSize(269, 250);
    Position = poScreenCenter;
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnShow = [this] { destinationReported_ = false; };
    // A click anywhere but on TRAVEL cancels: the Tag keeps the destination.
    OnClick = [this] { Close(); };

    sbtPUTUJ.Font.Name = "Arial";
    sbtPUTUJ.Font.PixelHeight = 12;
    sbtPUTUJ.Font.Style = fsBold;
    sbtPUTUJ.Place(this, 40, 203, 185, 25, "TRAVEL");
    sbtPUTUJ.OnClick = [this] { sbtPUTUJClick(); };
}

// Flying to the country the player is already in is ruled out; the dialog still opens to show its
// card.
void TF_PUT::FormActivate() { sbtPUTUJ.Enabled = Tag != GameState.CurrentCountry; }

void TF_PUT::FormPaint() {
    const int w = ClientWidth(), h = ClientHeight();
    TBitmap sky;
    sky.LoadFromFile(AppFolder() + "\\QLR\\SCR\\FULL\\NEBO1.JPG");
    Canvas.Draw(0, 0, sky);
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Width = 3;
    Canvas.MoveTo(0, h - 2);
    Canvas.LineTo(w, h - 2);
    Canvas.MoveTo(w - 1, 0);
    Canvas.LineTo(w - 1, h);
    Canvas.Pen.Width = 1;
    Canvas.MoveTo(10, 35);
    Canvas.LineTo(w - 10, 35);

    // A Tag outside 1..BuiltInCountryCount is drawn as country 0, which keeps the lookups below
    // inside the table.
    const bool known = Tag >= 1 && Tag <= BuiltInCountryCount;
    const uint8_t destination = known ? uint8_t(Tag) : 0;
    DrawCountryPanel(destination, 50, 30, Canvas, 0, 1);
    SetPanelFont(Canvas, "ARIAL", 8, 0, clBlack);
    PlainText(Canvas, w / 2 - 30, h - 15, "Click to cancel");
    if (!known && !destinationReported_) {
        // Set before the message, because a repaint while it is open would come here again; OnShow
        // clears it for the next showing.
        destinationReported_ = true;
        ShowMessage(" U52PUT NEMA DES T ZEMLJU");
    }

    const TCountry& there = Countries[destination];
    // StationType counts from 1, and the range test guards two lookups: the name under the same
    // number and the image one lower.
    const bool station = there.StationType >= StationTypeCell && there.StationType <= StationTypeCount;
    const std::string stationLine = std::string(AgencyWord) + " station in country: " +
                                    (station ? std::string(StationTypes[there.StationType].Name.view()) : "None");
    const int sx = CentredTextLeft(Canvas, 0, w, stationLine);
    PlainText(Canvas, sx, 150, stationLine);
    if (station) SmallStationImages.Draw(Canvas, sx + Canvas.TextWidth(stationLine) + 2, 151, there.StationType - 1);

    const int32_t distance = CountryDistance(GameState.CurrentCountry, destination);
    const std::string distanceLine =
        "Distance from " + CountryName(GameState.CurrentCountry) + ": " + std::to_string(distance) + " Miles";
    PlainText(Canvas, CentredTextLeft(Canvas, 0, w, distanceLine), 165, distanceLine);

    const std::string line = "FLIGHT TIME:  " + FlightTimeText(GameState.TravelTime);
    SetPanelFont(Canvas, "ARIAL", 9, fsBold, clBlack);
    const int x = CentredTextLeft(Canvas, 0, w, line);
    ShadowedText(Canvas, x, 180, line, clBlack, clYellow);
}

void TF_PUT::sbtPUTUJClick() {
    // Tag has to be 0 before Close, since TravelChosen reads it once the dialog is gone.
    Tag = 0;
    Close();
}
