/*
 * Shows one full-form help picture picked by the form's Tag, which has to be set before the form
 * is painted. Each paint looks the Tag up again and loads the picture from disk, so no bitmap is
 * kept between paints.
 */
#include "screens/start/quick_help.h"

#include "platform/bitmap.h"
#include "screens/navigator.h"
#include "ui/data_pictures.h"

using namespace platform;

QuickHelpPicture QuickHelpFor(int32_t tag) {
    switch (tag) {
        case int32_t(QuickHelpPage::Map):
            return {clNavy, "\\HELP\\QHELPmap.bmp"};
        case int32_t(QuickHelpPage::Battle):
            return {clYellow, "\\HELP\\QHELPcom.bmp"};
        case int32_t(QuickHelpPage::Trade):
            return {clNavy, "\\HELP\\QHELPbuy.bmp"};
        case int32_t(QuickHelpPage::Result):
            return {clYellow, "\\HELP\\QHELPstats.bmp"};
        default:
            // The null file is the signal FormPaint tests; the colour beside it is not used there.
            return {clBtnFace, nullptr};
    }
}

TF_QHELP::TF_QHELP() : TForm("F_QHELP") {
    SetClientSize(705, 531);
    Position = poScreenCenter;
    OnPaint = [this] { FormPaint(); };
    OnActivate = [this] {
        if (FirstActivationSinceShow()) NewPictureShowing();
    };
    OnClick = [this] { FormClick(); };

    sbtMoreHelp.Font.Name = "Arial";
    sbtMoreHelp.Font.PixelHeight = 15;
    sbtMoreHelp.Font.Style = fsBold;
    sbtMoreHelp.Font.Color = clRed;
    sbtMoreHelp.Place(this, 584, 2, 121, 25, "MORE HELP");
    sbtMoreHelp.OnClick = [this] { sbtMoreHelpClick(); };
}

void TF_QHELP::FormPaint() {
    const QuickHelpPicture help = QuickHelpFor(Tag);
    // Leaving before Color is assigned keeps the form's own background for an unknown Tag.
    if (!help.file) return;
    Color = help.background;
    Canvas.Brush.Color = help.background;
    Canvas.FillRect(ClientRect());
    TBitmap picture;
    // If the picture cannot be loaded, the form still shows the plain background filled above, and
    // a click still closes it.
    if (LoadDataPicture(picture, help.file)) Canvas.Draw(3, 3, picture);
}

void TF_QHELP::FormClick() { Close(); }

void TF_QHELP::sbtMoreHelpClick() { OpenHelpPages(); }
