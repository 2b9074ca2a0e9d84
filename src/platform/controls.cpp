#include "platform/controls.h"

#include <algorithm>
#include <array>

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

namespace {
constexpr TColor clHighlight = clNavy;
constexpr TColor clGrayText = clGray;

// Draws text of one line, vertically centred in r, aligned, in the given colour.
void DrawCaption(TCanvas& canvas, const TRect& r, const std::string& text, const TFont& font, TColor color,
                 TAlignment alignment = taCenter) {
    // Assigning the font also replaces its colour, so the colour must be set after it.
    canvas.Font = font;
    canvas.Font.Color = color;
    // A clear brush lets the text keep the background already painted. It goes back to solid at
    // the end, so that later drawing does not inherit it.
    canvas.Brush.Style = bsClear;
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    int x = r.Left;
    // A 40 pixel text in a 100 pixel rectangle starts at 30. A text wider than r gets a negative
    // offset and overhangs both sides equally.
    if (alignment == taCenter) x = r.Left + (r.Width() - w) / 2;
    if (alignment == taRightJustify) x = r.Right - w;
    canvas.TextOut(x, r.Top + (r.Height() - h) / 2, text);
    canvas.Brush.Style = bsSolid;
}

// Disabled text: engraved, white one pixel below right, grey on top.
void DrawDisabledCaption(TCanvas& canvas, const TRect& r, const std::string& text, const TFont& font,
                         TAlignment alignment = taCenter) {
    // White goes first, so that the grey text covers it where the two overlap.
    DrawCaption(canvas, r.Offset(1, 1), text, font, clWhite, alignment);
    DrawCaption(canvas, r, text, font, clGrayText, alignment);
}

void Fill(TCanvas& canvas, const TRect& r, TColor color) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color;
    canvas.FillRect(r);
}

// The sunken white field of edits, combo boxes and lists.
void DrawField(TCanvas& canvas, const TRect& r, TColor color) {
    // The fill covers all of r, so the bevel has to follow it.
    Fill(canvas, r, color);
    DrawBevel(canvas, r, false, 2);
}

// Builds a triangle from four horizontal strokes spanning 7, 5, 3 and 1 pixels. Pointing down, the
// widest is at cy - 2 and the tip at cy + 1; pointing up, the rows run the other way.
void DrawArrow(TCanvas& canvas, int cx, int cy, bool down, TColor color) {
    canvas.Pen.Color = color;
    for (int i = 0; i < 4; ++i) {
        const int y = down ? cy - 2 + i : cy + 1 - i;
        canvas.MoveTo(cx - 3 + i, y);
        canvas.LineTo(cx + 4 - i, y);
    }
}
}  // namespace

// ---- Text helpers ----

std::vector<std::string> WrapText(const TFont& font, std::string_view text, int width) {
    // Starting with one paragraph means that empty text still gives one empty line, and a final
    // line break gives an empty last line.
    std::vector<std::string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one break; a lone CR or a lone LF breaks too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }
    // A width of zero or less turns wrapping off and splits at line breaks only. TMemo passes 0
    // when WordWrap is off.
    if (width <= 0) return paragraphs;
    std::vector<std::string> lines;
    for (const std::string& p : paragraphs) {
        if (TextWidth(font, p) <= width) {
            lines.push_back(p);
            continue;
        }
        std::string line;
        size_t i = 0;
        while (i < p.size()) {
            // Words end at each single space, so two spaces in a row give an empty word. Joining
            // it adds a bare space, which keeps the gap when both words stay on one line.
            size_t end = p.find(' ', i);
            if (end == std::string::npos) end = p.size();
            std::string word = p.substr(i, end - i);
            const std::string joined = line.empty() ? word : line + " " + word;
            if (TextWidth(font, joined) <= width) {
                line = joined;
            } else {
                // The pending line is complete once the next word does not fit. It is empty when
                // the very first word is already too long, and then there is nothing to emit.
                if (!line.empty()) lines.push_back(line);
                line.clear();
                // A word longer than a line is cut where it stops fitting.
                while (TextWidth(font, word) > width && word.size() > 1) {
                    // Looks for the longest prefix that fits, but takes at least one character.
                    // The word therefore shrinks on each round, and the loop ends even when width
                    // is narrower than a single character.
                    size_t n = word.size() - 1;
                    while (n > 1 && TextWidth(font, word.substr(0, n)) > width) --n;
                    lines.push_back(word.substr(0, n));
                    word.erase(0, n);
                }
                // What is left of the word opens the next line, so the following words can still
                // join it.
                line = word;
            }
            // Steps over the space. After the last word this puts i beyond the end and stops the
            // loop.
            i = end + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

// ---- Scroll bar ----

bool ScrollBar::ScrollTo(int position) {
    // The result tells whether the position moved, which callers use to decide on a refresh.
    // MaxPosition must not be negative, since std::clamp needs its bounds in order.
    const int p = std::clamp(position, 0, MaxPosition());
    if (p == Position) return false;
    Position = p;
    return true;
}

// Sizes the thumb by the share of the content that is visible and places it by the share scrolled.
// With a track of 100 pixels, Count 50 and Page 10 it is 20 high, leaving 80 to move in; at
// Position 20 of a MaxPosition of 40 it sits 40 below the start of the track.
TRect ScrollBar::Thumb(const TRect& r) const {
    const int track = std::max(0, r.Height() - 2 * Width);
    // Eight pixels is the least size, so that the thumb of a long list can still be grabbed. On a
    // track shorter than that, the return line cuts it to the track.
    const int size = Count > 0 ? std::max(8, track * std::min(Page, Count) / Count) : track;
    const int room = std::max(0, track - size);
    // With nothing to scroll the thumb rests at the start of the track, which also avoids a
    // division by zero.
    const int top = MaxPosition() > 0 ? r.Top + Width + room * Position / MaxPosition() : r.Top + Width;
    return {r.Left, top, r.Right, top + std::min(size, track)};
}

void ScrollBar::Paint(TCanvas& canvas, const TRect& r) const {
    Fill(canvas, r, TColor(224, 224, 224));
    const TRect up{r.Left, r.Top, r.Right, r.Top + Width};
    const TRect down{r.Left, r.Bottom - Width, r.Right, r.Bottom};
    for (const TRect& b : {up, down}) {
        Fill(canvas, b, clBtnFace);
        DrawBevel(canvas, b, true);
    }
    DrawArrow(canvas, up.Left + Width / 2, up.Top + Width / 2, false, clBlack);
    DrawArrow(canvas, down.Left + Width / 2, down.Top + Width / 2, true, clBlack);
    // The thumb is left out when everything fits. The arrows are drawn regardless, as a memo shows
    // its bar even then.
    if (MaxPosition() > 0) {
        const TRect t = Thumb(r);
        Fill(canvas, t, clBtnFace);
        DrawBevel(canvas, t, true);
    }
}

// An arrow moves by one line, the track above or below the thumb by a page, and the thumb itself
// starts a drag. The result says whether the position changed, not whether the press was used, so
// starting a drag returns false.
bool ScrollBar::Press(const TRect& r, int y) {
    if (y < r.Top + Width) return ScrollTo(Position - 1);
    if (y >= r.Bottom - Width) return ScrollTo(Position + 1);
    const TRect t = Thumb(r);
    if (y < t.Top) return ScrollTo(Position - Page);
    if (y >= t.Bottom) return ScrollTo(Position + Page);
    dragging_ = true;
    // Remembers how far below the thumb's top it was grabbed, so that it does not jump under the
    // pointer on the first move.
    grab_ = y - t.Top;
    return false;
}

bool ScrollBar::Drag(const TRect& r, int y) {
    if (!dragging_) return false;
    const TRect t = Thumb(r);
    // At least 1, because it divides below and is zero when the thumb fills the track.
    const int room = std::max(1, r.Height() - 2 * Width - t.Height());
    const int top = y - grab_ - (r.Top + Width);
    // The inverse of Thumb; adding half of room rounds to the nearest position. With room 80 and
    // MaxPosition 40, a top of 41 gives (1640 + 40) / 80 = 21. Values beyond the track are clamped
    // by ScrollTo.
    return ScrollTo((top * MaxPosition() + room / 2) / room);
}

// ---- TextLine ----

namespace {

bool IsBlank(char c) { return c == ' '; }

// The start of the word before at, or the end of the word after it.
int WordStep(const std::string& text, int at, bool forward) {
    const int n = int(text.size());
    if (forward) {
        while (at < n && !IsBlank(text[size_t(at)])) ++at;
        while (at < n && IsBlank(text[size_t(at)])) ++at;
        return at;
    }
    while (at > 0 && IsBlank(text[size_t(at - 1)])) --at;
    while (at > 0 && !IsBlank(text[size_t(at - 1)])) --at;
    return at;
}

}  // namespace

void TextLine::SetCaret(int caret, bool extend) {
    caret_ = std::max(0, caret);
    if (!extend) anchor_ = caret_;
}

void TextLine::SelectAll(const std::string& text) {
    anchor_ = 0;
    caret_ = int(text.size());
}

void TextLine::SelectWord(const std::string& text, int at) {
    const int n = int(text.size());
    at = std::clamp(at, 0, n);
    int first = at, last = at;
    const bool blank = at < n ? IsBlank(text[size_t(at)]) : at > 0 && IsBlank(text[size_t(at - 1)]);
    while (first > 0 && IsBlank(text[size_t(first - 1)]) == blank) --first;
    while (last < n && IsBlank(text[size_t(last)]) == blank) ++last;
    anchor_ = first;
    caret_ = last;
}

std::pair<int, int> TextLine::Selection(const std::string& text) const {
    const int n = int(text.size());
    const int a = std::min(anchor_, n), c = std::min(caret_, n);
    return {std::min(a, c), std::max(a, c)};
}

int TextLine::BoundaryAt(const TFont& font, const std::string& text, int x0, int x) {
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i <= int(text.size()); ++i) {
        const int d = std::abs(x0 + TextWidth(font, std::string_view(text).substr(0, size_t(i))) - x);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

bool TextLine::EraseSelection(std::string& text) {
    const auto [first, last] = Selection(text);
    if (first == last) return false;
    text.erase(size_t(first), size_t(last - first));
    SetCaret(first);
    return true;
}

bool TextLine::Type(std::string& text, const std::string& utf8, int maxLength) {
    std::string add = Utf8ToWin1252(utf8);
    if (add.empty()) return false;
    const bool erased = EraseSelection(text);
    if (maxLength > 0) add = add.substr(0, size_t(std::max(0, maxLength - int(text.size()))));
    if (add.empty()) return erased;
    const int at = Caret(text);
    text.insert(size_t(at), add);
    SetCaret(at + int(add.size()));
    return true;
}

bool TextLine::Key(std::string& text, int key, TShiftState shift, int maxLength) {
    const int at = Caret(text);
    const bool extend = (shift & ssShift) != 0;
    const bool ctrl = (shift & ssCtrl) != 0;
    const auto [first, last] = Selection(text);
    if (ctrl) {
        switch (key) {
            case 'A':
                SelectAll(text);
                return false;
            case 'C':
            case 'X':
                if (first == last) return false;
                App().SetClipboardText(
                    Win1252ToUtf8(std::string_view(text).substr(size_t(first), size_t(last - first))));
                return key == 'X' && EraseSelection(text);
            case 'V':
                return Type(text, App().ClipboardText(), maxLength);
            case VK_LEFT:
            case VK_RIGHT:
                SetCaret(WordStep(text, at, key == VK_RIGHT), extend);
                return false;
            case VK_BACK:
            case VK_DELETE:
                // A word back or ahead goes, or the selection.
                if (first == last) SetCaret(WordStep(text, at, key == VK_DELETE), true);
                return EraseSelection(text);
            default:
                break;
        }
    }
    switch (key) {
        case VK_BACK:
            if (EraseSelection(text)) return true;
            if (at == 0) return false;
            text.erase(size_t(at - 1), 1);
            SetCaret(at - 1);
            return true;
        case VK_DELETE:
            if (EraseSelection(text)) return true;
            if (at >= int(text.size())) return false;
            text.erase(size_t(at), 1);
            SetCaret(at);
            return true;
        case VK_LEFT:
            // Without Shift, a selection collapses to its start.
            SetCaret(extend || first == last ? std::max(0, at - 1) : first, extend);
            return false;
        case VK_RIGHT:
            SetCaret(extend || first == last ? std::min(int(text.size()), at + 1) : last, extend);
            return false;
        case VK_HOME:
            SetCaret(0, extend);
            return false;
        case VK_END:
            SetCaret(int(text.size()), extend);
            return false;
        default:
            return false;
    }
}

void TextLine::Paint(TCanvas& canvas, const TRect& r, const std::string& text, bool caret) {
    const int caretX = canvas.TextWidth(std::string_view(text).substr(0, size_t(Caret(text))));
    if (caretX - scroll_ > r.Width() - 2) scroll_ = caretX - r.Width() + 2;
    if (caretX < scroll_) scroll_ = caretX;
    if (scroll_ < 0) scroll_ = 0;
    const TRect clip = canvas.ClipRect();
    canvas.SetClipRect(Intersect(clip, r));
    canvas.Brush.Style = bsClear;
    const int h = canvas.TextHeight(text);
    const int y = r.Top + (r.Height() - h) / 2;
    canvas.TextOut(r.Left - scroll_, y, text);
    const auto [first, last] = Selection(text);
    if (caret && first < last) {
        const std::string_view all(text);
        const int x0 = r.Left - scroll_ + canvas.TextWidth(all.substr(0, size_t(first)));
        const std::string_view selected = all.substr(size_t(first), size_t(last - first));
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clHighlight;
        canvas.FillRect({x0, y, x0 + canvas.TextWidth(selected), y + h});
        const TColor colour = canvas.Font.Color;
        canvas.Font.Color = clWhite;
        canvas.Brush.Style = bsClear;
        canvas.TextOut(x0, y, selected);
        canvas.Font.Color = colour;
    }
    canvas.Brush.Style = bsSolid;
    if (caret) {
        canvas.Pen.Color = canvas.Font.Color;
        canvas.MoveTo(r.Left - scroll_ + caretX, y);
        canvas.LineTo(r.Left - scroll_ + caretX, y + h);
    }
    canvas.SetClipRect(clip);
}

// ---- TLabel ----

void TLabel::Place(TContainer* parent, int left, int top, int width, int height) {
    TControl::Place(parent, left, top, width, height);
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    // An explicit width ends automatic sizing; a width of 0 leaves AutoSize as it was.
    if (width > 0) AutoSize = false;
}

TRect TLabel::BoundsRect() const {
    // An auto-sized label is measured from Caption and Font on each call, so its bounds follow a
    // new text without touching Width and Height.
    if (!AutoSize) return TControl::BoundsRect();
    return Bounds(Left, Top, TextWidth(Font, Caption), TextHeight(Font));
}

void TLabel::Paint(TCanvas& canvas) {
    // Taken from BoundsRect, because Width and Height do not describe an auto-sized label.
    const TRect r = BoundsRect();
    const TRect area{0, 0, r.Width(), r.Height()};
    if (!Transparent) Fill(canvas, area, Color);
    canvas.Font = Font;
    canvas.Brush.Style = bsClear;
    const int w = canvas.TextWidth(Caption);
    int x = 0;
    if (Alignment == taCenter) x = (area.Width() - w) / 2;
    if (Alignment == taRightJustify) x = area.Width() - w;
    if (!Enabled) {
        // Draws the white shadow, then sets grey and leaves the upper text to the shared TextOut
        // below.
        canvas.Font.Color = clWhite;
        canvas.TextOut(x + 1, 1, Caption);
        canvas.Font.Color = clGrayText;
    }
    canvas.TextOut(x, 0, Caption);
    canvas.Brush.Style = bsSolid;
}

// ---- TButton ----

TButton::TButton() = default;
TButton::TButton(std::string name) : TControl(std::move(name)) {}

void TButton::Place(TContainer* parent, int left, int top, int width, int height, std::string caption) {
    // An empty caption means "keep the present one", not "clear it".
    if (!caption.empty()) Caption = std::move(caption);
    TControl::Place(parent, left, top, width, height);
}

void TButton::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width, Height};
    Fill(canvas, r, Color);
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    // The brush is clear here, so Rectangle draws only the black outline and the fill stays.
    canvas.Rectangle(r);
    const TRect inner{1, 1, Width - 1, Height - 1};
    // A pressed button turns its bevel inward and moves its caption one pixel down and right.
    DrawBevel(canvas, inner, !pressed_, 1);
    const TRect text = pressed_ ? r.Offset(1, 1) : r;
    if (Enabled) {
        DrawCaption(canvas, text, Caption, Font, Font.Color);
    } else {
        DrawDisabledCaption(canvas, text, Caption, Font);
    }
}

// ---- TSpeedButton ----

TSpeedButton::TSpeedButton() = default;
TSpeedButton::TSpeedButton(std::string name) : TControl(std::move(name)) {}

void TSpeedButton::Place(TContainer* parent, int left, int top, int width, int height, std::string caption) {
    if (!caption.empty()) Caption = std::move(caption);
    TControl::Place(parent, left, top, width, height);
}

void TSpeedButton::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width, Height};
    const bool down = pressed_;
    // A flat button paints no background, so whatever lies behind it shows through. It gets a
    // bevel only while it is enabled and either pressed or hot.
    if (!Flat) {
        Fill(canvas, r, Color);
        DrawBevel(canvas, r, !down, 1);
    } else if (Enabled && (down || hot_)) {
        DrawBevel(canvas, r, !down, 1);
    }
    const int shift = down ? 1 : 0;
    canvas.Font = Font;
    const int textW = Caption.empty() ? 0 : canvas.TextWidth(Caption);
    const int glyphW = Glyph.Empty() ? 0 : Glyph.Width();
    // The gap counts only when there are both a caption and a glyph to separate.
    const int gap = textW > 0 && glyphW > 0 ? 4 : 0;
    // Text and glyph are centred as one block, text first. With Width 100, a text of 40 and a
    // glyph of 16, the block is 60 wide: the text starts at 20 and the glyph at 64.
    const int x0 = (Width - (textW + gap + glyphW)) / 2 + shift;
    if (textW > 0) {
        const TRect text{x0, shift, x0 + textW, Height + shift};
        if (Enabled) {
            DrawCaption(canvas, text, Caption, Font, Font.Color, taLeftJustify);
        } else {
            DrawDisabledCaption(canvas, text, Caption, Font, taLeftJustify);
        }
    }
    if (glyphW > 0) {
        const int gx = x0 + textW + gap, gy = (Height - Glyph.Height()) / 2 + shift;
        // Set on each paint, so that a glyph assigned later is handled the same way.
        Glyph.Transparent = true;
        Glyph.TransparentMode = tmAuto;
        if (Enabled) {
            canvas.Draw(gx, gy, Glyph);
        } else {
            // Greyed: the glyph's dark pixels engraved in white and grey, its light ones left out.
            const TColor key = Glyph.TransparentColor();
            const Surface& px = Glyph.Pixels();
            // The first pass lays the white copy one pixel lower right, and the second puts the
            // grey copy over it.
            for (int pass = 0; pass < 2; ++pass) {
                for (int y = 0; y < px.Height(); ++y) {
                    for (int x = 0; x < px.Width(); ++x) {
                        const TColor c = px.Pixel(x, y);
                        // Skips the background colour and pixels whose channels average 192 or
                        // more. Pure yellow sums to 510, below 576, so it is still engraved.
                        if (c == key || c.R + c.G + c.B >= 3 * 192) continue;
                        canvas.SetPixel(gx + x + (pass == 0), gy + y + (pass == 0), pass == 0 ? clWhite : clGrayText);
                    }
                }
            }
        }
    }
}

// ---- TPanel ----

TPanel::TPanel() = default;
TPanel::TPanel(std::string name) : TControl(std::move(name)) {}

// Walks up the parents and intersects their clips, so a nested panel cannot show outside any
// ancestor. A panel without a parent is limited only by its own rectangle.
TRect TPanel::ScreenClip() const {
    const TRect own = ScreenRect();
    return parent_ ? Intersect(own, parent_->ScreenClip()) : own;
}

void TPanel::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width, Height};
    Fill(canvas, r, Color);
    if (Bevel) DrawBevel(canvas, r, true, 1);
    if (!Caption.empty()) DrawCaption(canvas, r, Caption, Font, Font.Color);
}

// ---- TImage ----

void TImage::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    // The bitmap is brought to the control's size because Paint draws it from the top left corner
    // and passes no size. A bitmap that already matches is left alone.
    if (Picture.Width() != width || Picture.Height() != height) Picture.SetSize(width, height);
}

void TImage::Paint(TCanvas& canvas) { canvas.Draw(0, 0, Picture); }

// ---- TEdit ----

TEdit::TEdit() { Color = clWhite; }
TEdit::TEdit(std::string name) : TControl(std::move(name)) { Color = clWhite; }

void TEdit::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width, Height};
    DrawField(canvas, r, Enabled ? Color : clBtnFace);
    canvas.Font = Font;
    if (!Enabled) canvas.Font.Color = clGrayText;
    const TForm* form = Form();
    // The caret shows only while the edit has the focus and its form is the active one.
    line_.Paint(canvas, {3, 2, Width - 3, Height - 2}, Text, Focused() && form && form->Active());
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The caret goes to the character boundary nearest the press; Shift selects up to it, a double
    // click selects the word.
    const int at = TextLine::BoundaryAt(Font, Text, 3, x);
    if (shift & ssDouble) {
        line_.SelectWord(Text, at);
    } else {
        line_.SetCaret(at, (shift & ssShift) != 0);
    }
    TControl::MouseDown(button, shift, x, y);
}

void TEdit::MouseMove(TShiftState shift, int x, int y) {
    // Dragging with the button held selects.
    if (Pressed()) line_.SetCaret(TextLine::BoundaryAt(Font, Text, 3, x), true);
    TControl::MouseMove(shift, x, y);
}

void TEdit::SelectAll() { line_.SelectAll(Text); }

std::string TEdit::SelectedText() const {
    const auto [first, last] = line_.Selection(Text);
    return Text.substr(size_t(first), size_t(last - first));
}

void TEdit::KeyDown(int key, TShiftState shift) {
    if (line_.Key(Text, key, shift, MaxLength) && OnChange) OnChange();
}

void TEdit::TextInput(const std::string& utf8) {
    // MaxLength limits only what is typed here; a longer Text set by code is not cut.
    if (line_.Type(Text, utf8, MaxLength) && OnChange) OnChange();
}

// ---- TComboBox ----

TComboBox::TComboBox() { Color = clWhite; }
TComboBox::TComboBox(std::string name) : TControl(std::move(name)) { Color = clWhite; }

// A csDropDownList box accepts only a text found in Items, so Items must be filled first; an
// unknown text leaves the box empty. With duplicates the first match is chosen. The other style
// keeps the text as given with no item chosen. OnChange is not fired.
void TComboBox::SetText(std::string text) {
    text_ = std::move(text);
    itemIndex_ = -1;
    if (Style == csDropDownList) {
        const auto at = std::find(Items.begin(), Items.end(), text_);
        itemIndex_ = at == Items.end() ? -1 : int(at - Items.begin());
        if (itemIndex_ < 0) text_.clear();
    }
    line_.SetCaret(int(text_.size()));
}

// An index out of range clears both the choice and the text. OnChange is left to the callers, so
// setting an item from code stays silent.
void TComboBox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < int(Items.size()) ? index : -1;
    text_ = itemIndex_ >= 0 ? Items[size_t(itemIndex_)] : std::string();
    line_.SetCaret(int(text_.size()));
}

// The box keeps no open flag of its own. The application records which one is dropped down, so no
// second state can disagree with it.
bool TComboBox::DroppedDown() const {
    const Application* app = Application::Current();
    return app && app->DroppedDown() == this;
}

void TComboBox::Paint(TCanvas& canvas) {
    const TRect r{0, 0, Width, Height};
    DrawField(canvas, r, Enabled ? Color : clBtnFace);
    const TRect button{Width - 2 - ScrollBar::Width, 2, Width - 2, Height - 2};
    Fill(canvas, button, clBtnFace);
    DrawBevel(canvas, button, !DroppedDown(), 1);
    DrawArrow(canvas, (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2, true,
              Enabled ? clBlack : clGrayText);
    canvas.Font = Font;
    if (!Enabled) canvas.Font.Color = clGrayText;
    const TRect text{3, 2, button.Left - 1, Height - 2};
    const TForm* form = Form();
    const bool focused = Focused() && form && form->Active();
    // A focused list-style box shows a highlight bar in place of a caret, as its text cannot be
    // edited.
    if (Style == csDropDownList && focused) {
        Fill(canvas, text, clHighlight);
        canvas.Font.Color = clWhite;
    }
    line_.Paint(canvas, text, text_, focused && Style == csDropDown);
}

void TComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TControl::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    // The list style opens from a press anywhere, the editable one only from its arrow button,
    // which leaves the text area for editing. A press on an open box closes it.
    if (Style == csDropDownList || x >= Width - 2 - ScrollBar::Width) {
        App().SetDroppedDown(DroppedDown() ? nullptr : this);
        if (DroppedDown()) {
            hover_ = itemIndex_;
            // Count and Page are reloaded at each opening because Items may have changed, and they
            // come before ScrollTo, which clamps by them.
            scroll_.Count = int(Items.size());
            scroll_.Page = VisibleItems();
            // Puts the chosen item on the last visible row if it would not show otherwise. With 8
            // rows, item 10 scrolls to 3, while item 5 stays at 0.
            scroll_.ScrollTo(std::max(0, itemIndex_ - VisibleItems() + 1));
        }
    }
}

// Never below 1, so that an empty list still opens as a box one row high.
int TComboBox::VisibleItems() const { return std::max(1, std::min(int(Items.size()), DropDownCount)); }

TRect TComboBox::DropDownScreenRect() const {
    const TRect box = ScreenRect();
    const int h = VisibleItems() * ItemHeight + 2;
    // Opens below if there is room, and also when there is none above. With a 600 pixel screen, a
    // box from 560 to 580 and a list 100 high, it opens upward from 460 to 560.
    if (box.Bottom + h <= ScreenHeight || box.Top - h < 0) return {box.Left, box.Bottom, box.Right, box.Bottom + h};
    return {box.Left, box.Top - h, box.Right, box.Top};
}

// Here the origin is the corner of the open list, not that of the box. DropDownMouseDown and
// DropDownMouseMove read their coordinates the same way.
void TComboBox::PaintDropDown(TCanvas& canvas) {
    const TRect r = DropDownScreenRect();
    const int w = r.Width(), h = r.Height();
    // The list takes the box's colours (yellow on black for the agency names).
    Fill(canvas, {0, 0, w, h}, Color);
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(0, 0, w, h);
    const int itemsRight = scroll_.Needed() ? w - 1 - ScrollBar::Width : w - 1;
    for (int row = 0; row < VisibleItems(); ++row) {
        const int i = scroll_.Position + row;
        if (i >= int(Items.size())) break;
        const TRect item{1, 1 + row * ItemHeight, itemsRight, 1 + (row + 1) * ItemHeight};
        // The highlight follows hover_; the chosen item does not change until Pick.
        const bool lit = i == hover_;
        if (lit) Fill(canvas, item, clHighlight);
        DrawCaption(canvas, {item.Left + 2, item.Top, item.Right, item.Bottom}, Items[size_t(i)], Font,
                    lit ? clWhite : Font.Color, taLeftJustify);
    }
    if (scroll_.Needed()) scroll_.Paint(canvas, {itemsRight, 1, w - 1, h - 1});
}

void TComboBox::DropDownMouseDown(int x, int y) {
    const TRect r = DropDownScreenRect();
    if (scroll_.Needed() && x >= r.Width() - 1 - ScrollBar::Width) {
        scroll_.Press({r.Width() - 1 - ScrollBar::Width, 1, r.Width() - 1, r.Height() - 1}, y);
        // Released at once, so a press in the open list moves by line or page but never starts a
        // thumb drag.
        scroll_.Release();
        App().ControlChanged();
        return;
    }
    const int i = scroll_.Position + (y - 1) / ItemHeight;
    // The test on y is needed because integer division rounds toward zero: on the border, at y =
    // 0, the row would come out as the first one.
    if (y >= 1 && i >= 0 && i < int(Items.size())) Pick(i);
}

void TComboBox::DropDownMouseMove(int, int y) {
    const int i = scroll_.Position + (y - 1) / ItemHeight;
    // Comparing with hover_ avoids a refresh for each pixel moved within the same row.
    if (y >= 1 && i < int(Items.size()) && i != hover_) {
        hover_ = i;
        App().ControlChanged();
    }
}

void TComboBox::DropDownWheel(int delta) {
    if (scroll_.ScrollTo(scroll_.Position - delta)) App().ControlChanged();
}

void TComboBox::DropDownClosed() { scroll_.Release(); }

// Scrolls no further than needed to show the item, then returns the centre of its row in screen
// coordinates, leaving out the scroll bar. For a list at 100, 200 that is 122 wide, with no bar
// and rows of 16, the third visible row gives 161, 241.
TPoint TComboBox::ShowItem(int index) {
    if (index < scroll_.Position) scroll_.ScrollTo(index);
    if (index >= scroll_.Position + VisibleItems()) scroll_.ScrollTo(index - VisibleItems() + 1);
    const TRect r = DropDownScreenRect();
    return {r.Left + 1 + (r.Width() - 2 - (scroll_.Needed() ? ScrollBar::Width : 0)) / 2,
            r.Top + 1 + (index - scroll_.Position) * ItemHeight + ItemHeight / 2};
}

void TComboBox::Pick(int index) {
    // The list closes first, so an OnChange handler runs with it already shut. The index must be a
    // valid item.
    App().SetDroppedDown(nullptr);
    // Worked out before SetItemIndex overwrites the old values. Picking the current item again
    // closes the list without firing OnChange.
    const bool changed = index != itemIndex_ || text_ != Items[size_t(index)];
    SetItemIndex(index);
    if (changed && OnChange) OnChange();
}

void TComboBox::KeyDown(int key, TShiftState shift) {
    const int count = int(Items.size());
    if (DroppedDown()) {
        if (key == VK_ESCAPE) App().SetDroppedDown(nullptr);
        if (key == VK_RETURN && hover_ >= 0) Pick(hover_);
        if ((key == VK_UP || key == VK_DOWN) && count > 0) {
            hover_ = std::clamp(hover_ + (key == VK_DOWN ? 1 : -1), 0, count - 1);
            ShowItem(hover_);
            App().ControlChanged();
        }
        return;
    }
    if ((key == VK_UP || key == VK_DOWN) && count > 0) {
        const int next = std::clamp(itemIndex_ + (key == VK_DOWN ? 1 : -1), 0, count - 1);
        if (next != itemIndex_) {
            SetItemIndex(next);
            if (OnChange) OnChange();
        }
        return;
    }
    if (Style == csDropDown && line_.Key(text_, key, shift, 0)) {
        itemIndex_ = -1;
        if (OnChange) OnChange();
    }
}

void TComboBox::TextInput(const std::string& utf8) {
    if (Style != csDropDown) return;
    if (line_.Type(text_, utf8, 0)) {
        // Typing leaves no item chosen, even when the text spells one.
        itemIndex_ = -1;
        if (OnChange) OnChange();
    }
}

// ---- TCheckBox ----

TCheckBox::TCheckBox() = default;
TCheckBox::TCheckBox(std::string name) : TControl(std::move(name)) {}

void TCheckBox::Paint(TCanvas& canvas) {
    Fill(canvas, {0, 0, Width, Height}, Color);
    // Centres the 13 pixel box: in a control 17 high it starts at 2.
    const int top = (Height - 13) / 2;
    const TRect box{0, top, 13, top + 13};
    DrawField(canvas, box, Enabled ? clWhite : clBtnFace);
    if (Checked) {
        canvas.Pen.Color = Enabled ? clBlack : clGrayText;
        // Three copies of the tick, each one pixel lower, give it its thickness.
        for (int d = 0; d < 3; ++d) {
            canvas.MoveTo(3, top + 5 + d);
            canvas.LineTo(5, top + 7 + d);
            canvas.LineTo(10, top + 2 + d);
        }
    }
    const TRect text{17, 0, Width, Height};
    if (Enabled) {
        DrawCaption(canvas, text, Caption, Font, Font.Color, taLeftJustify);
    } else {
        DrawDisabledCaption(canvas, text, Caption, Font, taLeftJustify);
    }
}

void TCheckBox::Click() {
    // Toggled before the base Click, so that whatever runs from there sees the new state.
    Checked = !Checked;
    TControl::Click();
}

// ---- TScrollingControl ----

TRect TScrollingControl::ScrollBarRect() const { return {Width - 2 - ScrollBar::Width, 2, Width - 2, Height - 2}; }

// Returns true when the press fell on the bar, even if nothing moved, so that the caller does not
// also treat it as a press on its content. UpdateScroll comes first because the content may have
// changed since the last paint.
bool TScrollingControl::PressScrollBar(TMouseButton button, int x, int y) {
    UpdateScroll();
    if (button != mbLeft || !scroll_.Needed() || !ScrollBarRect().Contains(x, y)) return false;
    if (scroll_.Press(ScrollBarRect(), y)) Scrolled();
    return true;
}

void TScrollingControl::MouseMove(TShiftState shift, int x, int y) {
    // During a drag the moves go to the bar wherever the pointer is, and the base class does not
    // see them.
    if (scroll_.Dragging()) {
        if (scroll_.Drag(ScrollBarRect(), y)) Scrolled();
        return;
    }
    TControl::MouseMove(shift, x, y);
}

void TScrollingControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The release that ends a drag is used up here and is not passed on as a normal one.
    if (scroll_.Dragging()) {
        scroll_.Release();
        return;
    }
    TControl::MouseUp(button, shift, x, y);
}

void TScrollingControl::Wheel(int delta) {
    UpdateScroll();
    // Three lines per wheel step, with a positive delta moving toward the start.
    if (scroll_.ScrollTo(scroll_.Position - 3 * delta)) Scrolled();
}

// ---- TMemo ----

TMemo::TMemo() { Color = clBtnFace; }
TMemo::TMemo(std::string name) : TScrollingControl(std::move(name)) { Color = clBtnFace; }

std::vector<std::string> TMemo::Wrapped() const {
    std::vector<std::string> out;
    // Takes off 3 pixels on each side, and the bar's width whenever ScrollBars is set. Reserving
    // it even when nothing scrolls keeps the wrapping from depending on its own result.
    const int width = WordWrap ? Width - 6 - (ScrollBars ? ScrollBar::Width : 0) : 0;
    for (const std::string& line : Lines) {
        for (std::string& part : WrapText(Font, line, width)) out.push_back(std::move(part));
    }
    return out;
}

void TMemo::UpdateScroll() {
    // Counts lines after wrapping, so scroll positions refer to those and not to entries of Lines.
    scroll_.Count = int(Wrapped().size());
    scroll_.Page = std::max(1, (Height - 4) / std::max(1, TextHeight(Font)));
    // Scrolling to the present position looks idle but clamps it again: if the text shrank and the
    // last position is now 12, a position of 30 becomes 12.
    scroll_.ScrollTo(scroll_.Position);
}

void TMemo::Paint(TCanvas& canvas) {
    UpdateScroll();
    DrawField(canvas, {0, 0, Width, Height}, Color);
    const int right = ScrollBars ? Width - 2 - ScrollBar::Width : Width - 2;
    const std::vector<std::string> lines = Wrapped();
    const int h = std::max(1, TextHeight(Font));
    const TRect clip = canvas.ClipRect();
    canvas.SetClipRect(Intersect(clip, {2, 2, right, Height - 2}));
    canvas.Font = Font;
    canvas.Brush.Style = bsClear;
    // One row more than Page, so that a partly visible last line is drawn too; the clip cuts it
    // off at the border.
    for (int row = 0; row < scroll_.Page + 1; ++row) {
        const size_t i = size_t(scroll_.Position + row);
        if (i >= lines.size()) break;
        canvas.TextOut(3, 2 + row * h, lines[i]);
    }
    canvas.Brush.Style = bsSolid;
    canvas.SetClipRect(clip);
    if (ScrollBars) scroll_.Paint(canvas, ScrollBarRect());
}

void TMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (ScrollBars && PressScrollBar(button, x, y)) return;
    TControl::MouseDown(button, shift, x, y);
}

// The keys move the view, not a caret: by one line, or by a whole page.
void TMemo::KeyDown(int key, TShiftState) {
    UpdateScroll();
    if (key == VK_UP) scroll_.ScrollTo(scroll_.Position - 1);
    if (key == VK_DOWN) scroll_.ScrollTo(scroll_.Position + 1);
    if (key == VK_PRIOR) scroll_.ScrollTo(scroll_.Position - scroll_.Page);
    if (key == VK_NEXT) scroll_.ScrollTo(scroll_.Position + scroll_.Page);
}

// ---- TListBox ----

TListBox::TListBox() { Color = clWhite; }
TListBox::TListBox(std::string name) : TScrollingControl(std::move(name)) { Color = clWhite; }

// At least 1, since the height of a row is used as a divisor.
int TListBox::ItemHeightPx() const { return std::max(1, TextHeight(Font) + 2); }

void TListBox::UpdateScroll() {
    scroll_.Count = int(Items.size());
    // The 4 is the two pixel border at top and bottom: a list 104 high with rows of 20 shows 5.
    scroll_.Page = std::max(1, (Height - 4) / ItemHeightPx());
    scroll_.ScrollTo(scroll_.Position);
}

void TListBox::Paint(TCanvas& canvas) {
    UpdateScroll();
    DrawField(canvas, {0, 0, Width, Height}, Color);
    const int right = scroll_.Needed() ? Width - 2 - ScrollBar::Width : Width - 2;
    const int h = ItemHeightPx();
    const TRect clip = canvas.ClipRect();
    canvas.SetClipRect(Intersect(clip, {2, 2, right, Height - 2}));
    for (int row = 0; row <= scroll_.Page; ++row) {
        const int i = scroll_.Position + row;
        if (i >= int(Items.size())) break;
        const TRect item{2, 2 + row * h, right, 2 + (row + 1) * h};
        if (i == ItemIndex) Fill(canvas, item, clHighlight);
        DrawCaption(canvas, {item.Left + 2, item.Top, item.Right, item.Bottom}, Items[size_t(i)], Font,
                    i == ItemIndex ? clWhite : Font.Color, taLeftJustify);
    }
    canvas.SetClipRect(clip);
    if (scroll_.Needed()) scroll_.Paint(canvas, ScrollBarRect());
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (PressScrollBar(button, x, y)) return;
    const int i = scroll_.Position + (y - 2) / ItemHeightPx();
    const bool onItem = button == mbLeft && y >= 2 && i < int(Items.size());
    if (onItem) ItemIndex = i;
    TControl::MouseDown(button, shift, x, y);
    if (onItem && (shift & ssDouble) && OnDblClick) OnDblClick();
}

void TListBox::KeyDown(int key, TShiftState) {
    UpdateScroll();
    const int count = int(Items.size());
    if (count == 0 || (key != VK_UP && key != VK_DOWN)) return;
    const int next = std::clamp(ItemIndex + (key == VK_DOWN ? 1 : -1), 0, count - 1);
    // At either end of the list nothing changes, so no Click is raised.
    if (next == ItemIndex) return;
    ItemIndex = next;
    if (ItemIndex < scroll_.Position) scroll_.ScrollTo(ItemIndex);
    // Moves the view only as far as needed: with Page 5 at Position 0, selecting item 5 scrolls to
    // 1.
    if (ItemIndex >= scroll_.Position + scroll_.Page) scroll_.ScrollTo(ItemIndex - scroll_.Page + 1);
    // A selection made by key raises Click as well, after the item has been scrolled into view.
    Click();
}

}  // namespace platform
