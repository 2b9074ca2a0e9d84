#include "screens/trade/unit_purchase.h"

#include <string>

#include "model/game_words.h"
#include "model/text_formats.h"
#include "model/units.h"
#include "trade/unit_lists.h"
#include "ui/data_pictures.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_panels.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

constexpr int32_t AnswerBuy = 1;

}  // namespace

TF_kupisebi::TF_kupisebi() : TForm("F_kupisebi") {
    SetClientSize(292, 237);
    BorderStyle = bsNone;
    Position = poScreenCenter;

    const int tops[] = {113, 136, 158};
    TLabel* lines[] = {&lb01, &LB02, &LB03};
    for (int k = 0; k < 3; ++k) {
        lines[k]->Font.Name = "Arial";
        lines[k]->Font.PixelHeight = 15;
        lines[k]->Font.Style = fsBold;
        lines[k]->Alignment = taCenter;
        lines[k]->Transparent = true;
        lines[k]->Place(this, 0, tops[k], 292, 18);
    }
    Label1.Caption = "Click to cancel";
    Label1.Place(this, 114, 221);

    btKUPI.Place(this, 5, 200, 81, 25, "Buy");
    btKUPI.OnClick = [this] { btKUPIClick(); };
    btCancel.Place(this, 206, 200, 81, 25, "Cancel");
    btCancel.OnClick = [this] { btCancelClick(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
}

void TF_kupisebi::FormActivate() {
    if (!FirstActivationSinceShow()) return;
    NewPictureShowing();
    unitId_ = uint16_t(Tag);
    // The market row of the unit asked about: its name and its price here.
    const uint16_t row = FindListRow(MarketView, unitId_);
    const TUnitRecord& entry = row != 0 ? MarketView[row] : EmptyUnitRecord;
    lb01.Caption = "You want to buy " + entry.Name.str();
    LB02.Caption = "for " + std::string(AgencyWord) + " forces?";
    LB03.Caption = "Unit price: " + FormatMoney(entry.Price).str();
}

void TF_kupisebi::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\FULL\\NEBO1.JPG");
    // The card without its name lines: they would run into the question below it, yellow on the sky,
    // and the question and the panel beside the card name the unit already.
    RenderUnitCard(unitId_, 0, 0, 0, 1);
    Canvas.Draw(50, 25, CardBitmap);
    DrawUnitStats(126, 25, unitId_, 0, Canvas);
    DrawFrameCorner(Canvas, uint16_t(Width()), uint16_t(Height()));
}

void TF_kupisebi::btKUPIClick() {
    PlayUnitSound(ClickSoundCode);
    Tag = AnswerBuy;
    Close();
}

void TF_kupisebi::btCancelClick() {
    Tag = 0;
    Close();
}

void TF_kupisebi::FormClick() { btCancelClick(); }
