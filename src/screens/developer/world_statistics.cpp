/*
 * Shows a developer the live game data in one of two views chosen by the form's Tag: 1 paints the
 * countries, 2 lists the tenders. Activation rebuilds what the view needs, sorting the agency's
 * units into boxes or refilling the tender list, so Tag has to be set before the form is
 * activated. A click is matched to a cell of a box, and an occupied cell sets inspectedSlot_,
 * which the next paint turns into a unit card with its numbers.
 */
#include "screens/developer/world_statistics.h"

#include "model/agency.h"
#include "model/countries.h"
#include "model/tenders.h"
#include "model/units.h"
#include "platform/application.h"
#include "ui/data_pictures.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_panels.h"

namespace {

constexpr int32_t StatisticsView = 1;
constexpr int32_t TenderView = 2;
constexpr int CountryColumnCount = 3;
constexpr std::array<int, CountryColumnCount> ColumnFirstCountry = {1, 40, 79};
constexpr std::array<int, CountryColumnCount> ColumnOffset = {0, 250, 500};
constexpr int CountryRowHeight = 14;

}  // namespace

TF_HQ::TF_HQ() : TForm("F_HQ") {
    // The country list and the inspected unit are drawn across the whole 800 x 600 screen.
    SetClientSize(800, 600);
    BorderStyle = platform::bsSingle;
    Position = platform::poScreenCenter;
    Caption = "F_HQ";

    btNOVITENDER.Name = "btNOVITENDER", BTobrisisve.Name = "BTobrisisve", lbTENDER.Name = "lbTENDER";
    btNOVITENDER.Place(this, 232, 16, 121, 25, "btNOVITENDER");
    BTobrisisve.Place(this, 376, 16, 105, 25, "BTobrisisve");
    lbTENDER.Place(this, 80, 64, 313, 209);
    btNOVITENDER.OnClick = [this] { btNOVITENDERClick(); };
    BTobrisisve.OnClick = [this] { BTobrisisveClick(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnMouseDown = [this](platform::TMouseButton, platform::TShiftState, int x, int y) { FormMouseDown(x, y); };
    OnKeyDown = [this](int key, platform::TShiftState) {
        if (key == platform::VK_ESCAPE) Close();
    };
}

void TF_HQ::FormActivate() {
    // Keys go to the form, so Escape closes it.
    SetActiveControl(nullptr);
    if (Tag == StatisticsView) {
        // Sorting appends to whatever the boxes hold, so they are emptied first; without this a
        // second activation would enter the units again.
        boxes_ = EmptyStatsBoxes();
        SortUnitsIntoBoxes(boxes_);
    }
    if (Tag == TenderView) FillTenderList();
    if (FirstActivationSinceShow()) {
        inspectedSlot_ = 0;
        NewPictureShowing();
        // Loaded once a showing; a failed load leaves hasPicture_ false and the paint goes on
        // without the picture.
        hasPicture_ = Tag == TenderView && LoadDataPicture(picture_, "\\QLR\\SCR\\COMram.jpg");
    }
}

void TF_HQ::FormPaint() {
    if (Tag == StatisticsView) PaintCountryList();
    if (Tag == TenderView && hasPicture_) Canvas.Draw(590, 460, picture_);
    if (inspectedSlot_ != 0) {
        const uint16_t unit = AgencyUnits[inspectedSlot_].UnitId;
        RenderUnitCard(unit, 0, uint8_t(inspectedSlot_), 0, 0);
        Canvas.Draw(610, 480, CardBitmap);
        DrawUnitStats(680, 480, unit, inspectedSlot_, Canvas);
    }
}

void TF_HQ::PaintCountryList() {
    Canvas.Font = Font;
    // A clear brush writes the text without a filled background; the solid style is put back after
    // the loops for later drawing on this canvas.
    Canvas.Brush.Style = platform::bsClear;
    for (int column = 0; column < CountryColumnCount; ++column) {
        // A column ends just before the next one's first country, 40 - 1 = 39 for the first; the
        // last column runs to the end of the built-in countries.
        const int last =
            column + 1 < CountryColumnCount ? ColumnFirstCountry[size_t(column + 1)] - 1 : int(BuiltInCountryCount);
        const int a = ColumnOffset[size_t(column)];
        for (int n = ColumnFirstCountry[size_t(column)], r = 1; n <= last; ++n, ++r) {
            const TCountry& country = Countries[size_t(n)];
            // Rows count from 1 in each column, so country 40 stands at 10 + 14 = 24 and country
            // 41 at 38.
            const int y = 10 + CountryRowHeight * r;
            // Flag numbers count from 1 with 0 for no flag, while the images count from 0.
            if (country.Flag > 0) FlagImages.Draw(Canvas, a + 10, y, country.Flag - 1);
            Canvas.TextOut(a + 32, y, country.Name.str());
            Canvas.TextOut(a + 70, y, StatsStateWord(country.PoliticalState));
            Canvas.TextOut(a + 110, y, std::to_string(country.ForceLevels[1]));
            Canvas.TextOut(a + 118, y, std::to_string(country.ForceLevels[2]));
            Canvas.TextOut(a + 126, y, std::to_string(int(country.Attitude)));
        }
    }
    Canvas.Brush.Style = platform::bsSolid;
}

void TF_HQ::FormMouseDown(int x, int y) {
    const StatsBoxHit hit = HitStatsBox(boxes_, x, y);
    if (hit.Box == 0) return;
    platform::ShowMessage("KUTIJA, POZICI : " + std::to_string(hit.Box) + " " + std::to_string(hit.Position));
    const uint16_t slot = boxes_[size_t(hit.Box)].Slots[size_t(hit.Position)];
    // An empty cell leaves the unit inspected before in place.
    if (slot == 0) return;
    inspectedSlot_ = slot;
    Invalidate();
}

std::string TenderLine(int tender) {
    const TTender& t = Tenders[size_t(tender)];
    const TUnitRecord& unit = UnitCatalogue[t.UnitId];
    return std::to_string(tender) + "   " + unit.Name.str() + "   " + CountryName(t.Country) + "   " +
           "pCENA: " + std::to_string(t.PriceFactor) + "RO CENA: " + std::to_string(unit.Price);
}

void TF_HQ::FillTenderList() {
    lbTENDER.Items.clear();
    // Lines keep the tender's own number: with tender 2 empty the list shows 1 and then 3, so a
    // line's place does not tell the tender.
    for (int i = 1; i <= TenderCount; ++i)
        if (Tenders[size_t(i)].UnitId != 0) lbTENDER.Items.push_back(TenderLine(i));
    Invalidate();
}

void TF_HQ::btNOVITENDERClick() {
    NewTender();
    Invalidate();
}

void TF_HQ::BTobrisisveClick() {
    ClearTenders();
    Invalidate();
}
