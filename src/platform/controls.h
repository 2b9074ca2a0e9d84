// The controls the screens are built from: labels, buttons, speed buttons, panels, images, edits, combo boxes,
// check boxes, memos and list boxes. Each is a member of its form and placed with Place().
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform_base/text_encoding.h"

namespace platform {

// Splits a text into lines at CR LF, a lone CR or LF, and wraps lines wider than width (when width > 0)
// at blanks, or inside a word longer than a line.
std::vector<std::string> WrapText(const TFont& font, std::string_view text, int width);

// A vertical scroll bar: arrows at both ends, a thumb that can be dragged, clicks beside it page.
class ScrollBar {
public:
    static constexpr int Width = 16;
    int Position = 0;
    int Count = 0;  // lines in all
    int Page = 1;   // lines that fit

    bool Needed() const { return Count > Page; }
    int MaxPosition() const { return Count > Page ? Count - Page : 0; }
    // Sets Position within 0 .. MaxPosition; true when it moved.
    bool ScrollTo(int position);
    void Paint(TCanvas& canvas, const TRect& r) const;
    // A press at y (in r's coordinates); true when the position moved.
    bool Press(const TRect& r, int y);
    bool Drag(const TRect& r, int y);
    void Release() { dragging_ = false; }
    bool Dragging() const { return dragging_; }

private:
    TRect Thumb(const TRect& r) const;
    bool dragging_ = false;
    int grab_ = 0;
};

// One line of editable Windows-1252 text with a caret and a selection (from an anchor to the caret),
// shared by edits and editable combo boxes. What is typed replaces the selection.
class TextLine {
public:
    // True when the text changed.
    bool Type(std::string& text, const std::string& utf8, int maxLength);
    // The editing keys of a desktop: Backspace and Delete (the selection, else one character),
    // Left, Right, Home and End (with Shift they select, with Ctrl Left and Right go a word and
    // Backspace and Delete take one), Ctrl+A
    // selects all, Ctrl+C copies, Ctrl+X cuts and Ctrl+V pastes through the clipboard. True when the
    // text changed.
    bool Key(std::string& text, int key, TShiftState shift, int maxLength);
    int Caret(const std::string& text) const { return std::min<int>(caret_, int(text.size())); }
    // Moves the caret; extend keeps the anchor, so the selection grows or shrinks.
    void SetCaret(int caret, bool extend = false);
    void SelectAll(const std::string& text);
    // The word around a position (a double click selects it).
    void SelectWord(const std::string& text, int at);
    // The selected bytes: first and one past the last; equal when nothing is selected.
    std::pair<int, int> Selection(const std::string& text) const;
    // The character boundary nearest x, for text drawn from x0 in the font.
    static int BoundaryAt(const TFont& font, const std::string& text, int x0, int x);
    // Draws the text (and the caret when shown) in r, scrolled so the caret stays inside; the selection
    // shows highlighted while the caret does.
    void Paint(TCanvas& canvas, const TRect& r, const std::string& text, bool caret);

private:
    // Removes the selected text; true when there was any.
    bool EraseSelection(std::string& text);
    int caret_ = 0;
    int anchor_ = 0;
    int scroll_ = 0;
};

class TLabel : public TControl {
public:
    using TControl::TControl;
    std::string Caption;
    // Sizes the label to its caption; a width given to Place or SetBounds turns it off.
    bool AutoSize = true;
    TAlignment Alignment = taLeftJustify;
    // Only the text is drawn; an opaque label fills its bounds with Color first.
    bool Transparent = true;

    // Width 0 keeps the label sized to its caption.
    void Place(TContainer* parent, int left, int top, int width = 0, int height = 0);
    void SetBounds(int left, int top, int width, int height) override;
    TRect BoundsRect() const override;
    void Paint(TCanvas& canvas) override;
};

class TButton : public TControl {
public:
    TButton();
    explicit TButton(std::string name);
    std::string Caption;
    // Enter anywhere on the form presses the default button, Escape the cancel button.
    bool Default = false;
    bool Cancel = false;
    void Place(TContainer* parent, int left, int top, int width, int height, std::string caption = {});
    bool Windowed() const override { return true; }
    void Paint(TCanvas& canvas) override;
};

class TSpeedButton : public TControl {
public:
    TSpeedButton();
    explicit TSpeedButton(std::string name);
    std::string Caption;
    // Drawn right of the caption without its bottom-left pixel's colour; greyed when disabled.
    TBitmap Glyph;
    // No face of its own: the caption lies over the parent's drawing, a frame shows on hover and press.
    bool Flat = false;
    void Place(TContainer* parent, int left, int top, int width, int height, std::string caption = {});
    void Paint(TCanvas& canvas) override;
};

class TPanel : public TControl, public TContainer {
public:
    TPanel();
    explicit TPanel(std::string name);
    std::string Caption;
    bool Bevel = true;  // a raised 1-pixel frame
    bool Windowed() const override { return true; }
    void Paint(TCanvas& canvas) override;

    TForm* OwnerForm() override { return Form(); }
    TPoint ScreenOrigin() const override { return TControl::ScreenOrigin(); }
    TRect ScreenClip() const override;
    TColor ParentColor() const override { return Color; }
};

class TImage : public TControl {
public:
    using TControl::TControl;
    // The image's own persistent picture; sized with the control.
    TBitmap Picture;
    TCanvas& Canvas = Picture.Canvas;
    void SetBounds(int left, int top, int width, int height) override;
    void Paint(TCanvas& canvas) override;
};

class TEdit : public TControl {
public:
    TEdit();
    explicit TEdit(std::string name);
    // Windows-1252 bytes.
    std::string Text;
    int MaxLength = 0;  // 0: no limit
    TNotifyEvent OnChange;

    bool Windowed() const override { return true; }
    bool Focusable() const override { return true; }
    void Paint(TCanvas& canvas) override;
    // Selects the whole text, as a field does that the focus reaches.
    void SelectAll();
    std::string SelectedText() const;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void KeyDown(int key, TShiftState shift) override;
    void TextInput(const std::string& utf8) override;

private:
    TextLine line_;
};

enum class TComboBoxStyle : uint8_t { csDropDown, csDropDownList };
using enum TComboBoxStyle;

class TComboBox : public TControl {
public:
    TComboBox();
    explicit TComboBox(std::string name);
    std::vector<std::string> Items;
    TComboBoxStyle Style = csDropDown;
    int ItemHeight = 16;
    int DropDownCount = 8;
    // Runs when the player picks an item or changes the typed text; never for changes made by the program.
    TNotifyEvent OnChange;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool DroppedDown() const;

    bool Windowed() const override { return true; }
    bool Focusable() const override { return true; }
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int key, TShiftState shift) override;
    void TextInput(const std::string& utf8) override;

    // The open list: below the box, or above it when it does not fit.
    TRect DropDownScreenRect() const;
    void PaintDropDown(TCanvas& canvas);
    void DropDownMouseDown(int x, int y);
    void DropDownMouseMove(int x, int y);
    void DropDownWheel(int delta);
    void DropDownClosed();
    // Scrolls the open list so the item shows; its centre on the screen.
    TPoint ShowItem(int index);

private:
    void Pick(int index);
    int VisibleItems() const;
    std::string text_;
    int itemIndex_ = -1;
    int hover_ = -1;
    ScrollBar scroll_;
    TextLine line_;
};

class TCheckBox : public TControl {
public:
    TCheckBox();
    explicit TCheckBox(std::string name);
    std::string Caption;
    bool Checked = false;
    bool Windowed() const override { return true; }
    void Paint(TCanvas& canvas) override;
    void Click() override;
};

// A control with a vertical scroll bar along its right edge, inside a 2-pixel frame: the bar takes presses,
// drags its thumb and follows the wheel.
class TScrollingControl : public TControl {
public:
    using TControl::TControl;
    bool Windowed() const override { return true; }
    bool Focusable() const override { return true; }
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Wheel(int delta) override;

protected:
    // Brings Count and Page up to date.
    virtual void UpdateScroll() = 0;
    // The position moved by the player.
    virtual void Scrolled() {}
    TRect ScrollBarRect() const;
    // A press on the bar (when it shows) is taken by it.
    bool PressScrollBar(TMouseButton button, int x, int y);
    ScrollBar scroll_;
};

// Read-only lines with word wrap and a vertical scroll bar.
class TMemo : public TScrollingControl {
public:
    TMemo();
    explicit TMemo(std::string name);
    std::vector<std::string> Lines;
    bool ReadOnly = true;
    bool WordWrap = true;
    bool ScrollBars = true;
    int TopLine() const { return scroll_.Position; }

    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int key, TShiftState shift) override;

private:
    std::vector<std::string> Wrapped() const;
    void UpdateScroll() override;
};

class TListBox : public TScrollingControl {
public:
    TListBox();
    explicit TListBox(std::string name);
    std::vector<std::string> Items;
    int ItemIndex = -1;
    // The second press of a double click on an item, after the first chose it.
    TNotifyEvent OnDblClick;
    int TopIndex() const { return scroll_.Position; }
    int ItemHeightPx() const;

    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int key, TShiftState shift) override;

private:
    void UpdateScroll() override;
};

}  // namespace platform
