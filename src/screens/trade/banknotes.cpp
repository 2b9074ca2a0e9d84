/*
 * Paints a picture, rows of notes and the gain as text, all worked out from Tag on each paint.
 * LayOutBanknotes decides which notes go where, and the pauses between notes run inside the paint
 * itself. A click or a timer tick closes the form.
 */
#include "screens/trade/banknotes.h"

#include <map>
#include <string>

#include "model/delay.h"
#include "model/text_formats.h"
#include "platform/bitmap.h"
#include "screens/trade/banknote_layout.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"

using namespace platform;

namespace {

constexpr int NotePauseMs = 30;

}  // namespace

TF_DOLAR::TF_DOLAR() : TForm("F_DOLAR") {
    SetBounds(50, 115, BanknoteScreenWidth, BanknoteScreenHeight);
    BorderStyle = bsNone;
    Timer1.Name = "Timer1";
    Timer1.OnTimer = [this] { Timer1Timer(); };
    OnActivate = [this] {
        if (FirstActivationSinceShow()) NewPictureShowing();
    };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
}

void TF_DOLAR::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\LOV\\bigDOL.JPG");
    ShowProfitBanknotes();
}

void TF_DOLAR::ShowProfitBanknotes() {
    const BanknoteLayout layout = LayOutBanknotes(Tag);
    // Each kind of note is read once a paint.
    std::map<std::string, TBitmap> notes;
    const auto drawRow = [&](const BanknoteRow& row, int top) {
        if (row.Count <= 0) return;
        TBitmap& note = notes[row.Note];
        // A picture that fails to load drops its row, while the profit text is still drawn. Both
        // rows can share one picture: a gain of 1,500,000 puts ten DOL100000 above and five below.
        if (note.Empty() && !LoadDataPicture(note, BanknotePicturePath(row.Note))) return;
        for (int i = 0; i < row.Count; ++i) {
            Canvas.Draw(row.Left + i * layout.Gap, top, note);
            DelayMs(NotePauseMs);
        }
    };
    drawRow(layout.Main, MainRowTop);

    const std::string profit = "Profit: " + FormatMoney(Tag).str();
    SetPanelFont(Canvas, "ARIAL", 12, fsBold, clBlack);
    const int x = (Width() - Canvas.TextWidth(profit)) / 2;
    // The two black copies form the shadow, so they must come before the lime text that covers
    // them.
    PlainText(Canvas, x + 2, 7, profit);
    PlainText(Canvas, x + 1, 6, profit);
    Canvas.Font.Color = clLime;
    PlainText(Canvas, x, 5, profit);

    drawRow(layout.Second, SecondRowTop);
}

void TF_DOLAR::FormClick() { Close(); }

void TF_DOLAR::Timer1Timer() { Close(); }
