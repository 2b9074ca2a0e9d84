/*
 * Lays out and draws a message box and runs it modally for an answer. The TMessageBoxForm
 * constructor wraps the text, sizes the form around it and places the buttons; Paint repeats the
 * same arithmetic, so a layout change belongs in both. A button, or a key in an OK box, sets
 * ModalResult, which ends the ShowModal loop that Application::MessageBox started. That call also
 * records the box and its answer in BoxLog.
 */
#include "platform/message_box.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kTitleHeight = 20;
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kMaxTextWidth = 520;

void DrawIcon(TCanvas& c, int x, int y, TBoxIcon icon) {
    if (icon == TBoxIcon::None) return;
    TColor face = clBlue;
    const char* mark = "i";
    if (icon == TBoxIcon::Error) face = clRed, mark = "X";
    if (icon == TBoxIcon::Question) mark = "?";
    if (icon == TBoxIcon::Warning) face = clYellow, mark = "!";
    // The outline has to be clBlack, because the flood fill below spreads until it meets that
    // colour.
    c.Pen.Color = clBlack;
    c.Brush.Color = face;
    c.Brush.Style = bsSolid;
    if (icon == TBoxIcon::Warning) {
        const TPoint triangle[] = {
            {x + kIconSize / 2, y}, {x + kIconSize - 1, y + kIconSize - 1}, {x, y + kIconSize - 1}};
        c.Polygon(triangle);
    } else {
        c.Ellipse(x, y, x + kIconSize, y + kIconSize);
        // Ellipse draws its outline only; the face is filled inside it.
        c.FloodFill(x + kIconSize / 2, y + kIconSize / 2, clBlack, fsBorder);
    }
    c.Font = TFont{};
    c.Font.Name = "Arial";
    c.Font.PixelHeight = 20;
    c.Font.Style = fsBold;
    c.Font.Color = icon == TBoxIcon::Warning ? clBlack : clWhite;
    c.Brush.Style = bsClear;
    const int w = c.TextWidth(mark), h = c.TextHeight(mark);
    // Centres the mark by its measured size; in the triangle it sits 3 pixels lower, where the
    // shape is wider.
    c.TextOut(x + (kIconSize - w) / 2, y + (kIconSize - h) / 2 + (icon == TBoxIcon::Warning ? 3 : 0), mark);
    c.Brush.Style = bsSolid;
}
}  // namespace

// Results without a case of their own, mrNone among them, read as "Cancel".
const char* AnswerName(TModalResult result) {
    switch (result) {
        case mrYes:
            return "Yes";
        case mrNo:
            return "No";
        case mrOk:
            return "OK";
        default:
            return "Cancel";
    }
}

TMessageBoxForm::TMessageBoxForm(std::string text, std::string title, TBoxIcon icon, TBoxButtons buttons)
    : TForm("MessageBox", true), text_(std::move(text)), title_(std::move(title)), icon_(icon), buttons_(buttons) {
    textFont_.Name = "MS Sans Serif";
    textFont_.Size = 8;
    // Paint uses this same font for lines_, so the widths measured here hold when the text is
    // drawn.
    lines_ = WrapText(textFont_, text_, kMaxTextWidth);
    int textWidth = 0;
    for (const std::string& line : lines_) textWidth = std::max(textWidth, TextWidth(textFont_, line));
    const int lineHeight = TextHeight(textFont_);
    const int iconSpace = icon_ == TBoxIcon::None ? 0 : kIconSize + kMargin;
    const int buttonCount = buttons_ == TBoxButtons::OK ? 1 : 2;
    const int buttonsWidth = buttonCount * kButtonWidth + (buttonCount - 1) * 8;
    TFont titleFont;
    titleFont.Style = fsBold;
    // The widest need wins. Two buttons take 2 x 75 + 8 = 158, or 182 with margins; a lone OK
    // button needs 99, so the floor of 160 applies. The title is not wrapped and can make the box
    // wider than kMaxTextWidth.
    const int width = std::max({iconSpace + textWidth + 2 * kMargin, buttonsWidth + 2 * kMargin,
                                TextWidth(titleFont, title_) + 2 * kMargin, 160});
    // The taller of text and icon sets the body: two lines of 13 pixels beside an icon give 32,
    // and a height of 20 + 12 + 32 + 12 + 25 + 12 = 113.
    const int body = std::max(int(lines_.size()) * lineHeight, icon_ == TBoxIcon::None ? 0 : kIconSize);
    const int height = kTitleHeight + kMargin + body + kMargin + kButtonHeight + kMargin;
    SetClientSize(width, height);
    Position = poScreenCenter;
    Caption = title_;

    const int bx = (width - buttonsWidth) / 2, by = height - kMargin - kButtonHeight;
    if (buttons_ == TBoxButtons::OK) {
        Btn1.Place(this, bx, by, kButtonWidth, kButtonHeight, "OK");
        Btn1.OnClick = [this] { ModalResult = mrOk; };
        // Being hidden also keeps Btn2 out of the search in Answer.
        Btn2.Visible = false;
        // An OK box also closes on Enter or Escape; a question needs a button.
        OnKeyDown = [this](int key, TShiftState) {
            if (key == VK_RETURN || key == VK_ESCAPE) ModalResult = mrOk;
        };
    } else {
        Btn1.Place(this, bx, by, kButtonWidth, kButtonHeight, "Yes");
        Btn2.Place(this, bx + kButtonWidth + 8, by, kButtonWidth, kButtonHeight, "No");
        Btn1.OnClick = [this] { ModalResult = mrYes; };
        Btn2.OnClick = [this] { ModalResult = mrNo; };
    }
    OnPaint = [this] { Paint(); };
}

void TMessageBoxForm::Paint() {
    TCanvas& c = Canvas;
    const int w = Width(), h = Height();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clNavy;
    c.FillRect({0, 0, w, kTitleHeight});
    c.Font = TFont{};
    c.Font.Style = fsBold;
    c.Font.Color = clWhite;
    c.Brush.Style = bsClear;
    c.TextOut(6, (kTitleHeight - c.TextHeight(title_)) / 2, title_);
    c.Pen.Color = clBlack;
    c.Rectangle(0, 0, w, h);
    DrawIcon(c, kMargin, kTitleHeight + kMargin, icon_);
    // Matches iconSpace in the constructor: the text starts at 12 without an icon and at 56 with
    // one.
    const int x = kMargin + (icon_ == TBoxIcon::None ? 0 : kIconSize + kMargin);
    c.Font = textFont_;
    c.Brush.Style = bsClear;
    const int lineHeight = c.TextHeight();
    for (size_t i = 0; i < lines_.size(); ++i) c.TextOut(x, kTitleHeight + kMargin + int(i) * lineHeight, lines_[i]);
    c.Brush.Style = bsSolid;
}

// Answers by program through the button's Click, so the button's own handler sets ModalResult. The
// caption must match exactly; "Cancel" finds no button and gives false.
bool TMessageBoxForm::Answer(const std::string& answer) {
    for (TButton* b : {&Btn1, &Btn2}) {
        if (b->Visible && b->Caption == answer) {
            b->Click();
            return true;
        }
    }
    return false;
}

TModalResult Application::MessageBox(const std::string& text, const std::string& title, TBoxIcon icon,
                                     TBoxButtons buttons) {
    TMessageBoxForm box(text, title, icon, buttons);
    // Logged before ShowModal with an empty answer, so the entry exists while the box is open. The
    // index still finds it if another box is logged meanwhile, when a reference into a grown
    // container might no longer hold.
    BoxLog.push_back({title, text, icon, buttons, {}});
    const size_t record = BoxLog.size() - 1;
    const TModalResult result = box.ShowModal();
    BoxLog[record].Answer = AnswerName(result);
    return result;
}

}  // namespace platform
