/*
 * Drives edits, combo boxes, buttons, labels, panels and images on a headless application and
 * checks their text, events and screen pixels. A test places controls on the fixture's form, shows
 * it, queues input through h.script() and plays it with h.RunScript(); the expectations after that
 * call see the settled state. State that lasts only a moment, such as a hint, is checked inside a
 * Do step while the script is still running. The form's client area starts at the screen's origin,
 * so one set of coordinates serves for clicks and for ScreenPixel.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_app.h"
#include "platform/form.h"

using namespace platform;

namespace {

// Googletest builds a new fixture for every test, so the application and the form carry nothing
// from one test to the next. Navy is a background that no control here uses, which lets a pixel
// check tell bare form from control.
struct ControlsTest : ::testing::Test {
    ControlsTest() {
        form.SetClientSize(800, 600);
        form.Color = clNavy;
    }
    // Members are built in this order and destroyed in reverse, so the application exists before
    // the form and outlives it. Swapping the two lines would leave the form without it at both
    // ends.
    HeadlessApp h;
    TForm form{"F_igrac"};
};

TEST_F(ControlsTest, EditsTakeTypedTextAsWindows1252WithinMaxLength) {
    // The typed text is UTF-8 while the expected text has one byte a character. That is why
    // want.size() can serve as the number of changes: "日本 ok" loses two characters and gives 3
    // changes, for " ok".
    struct Case {
        const char* typed;
        int maxLength;
        std::string want;
    };
    // A maxLength of 18 cuts "A very long agency name" after its 18th character, while 0 sets no
    // limit, so only the tab is missing from "tabhere". In the expected strings a hex escape
    // swallows every hex digit after it, so a letter from a to f straight after one would need a
    // split literal.
    const Case cases[] = {
        {"Zoë Mäkelä", 18, "Zo\xEB M\xE4kel\xE4"},
        {"€ 5 – “ok”", 18, "\x80 5 \x96 \x93ok\x94"},
        {"日本 ok", 18, " ok"},  // no Windows-1252 form: left out
        {"A very long agency name", 18, "A very long agency"},
        {"tab\there", 0, "tabhere"},
    };
    for (const Case& c : cases) {
        // The edit lives for one case only, on a form that outlives it. Each case therefore starts
        // with an empty edit, which takes the focus when the form is shown again, and typing needs
        // no click first.
        TEdit edit{"edName"};
        edit.Place(&form, 10, 10, 200, 21);
        edit.MaxLength = c.maxLength;
        int changes = 0;
        edit.OnChange = [&] { ++changes; };
        form.Show();
        h.script().Type(c.typed);
        h.RunScript();
        EXPECT_EQ(edit.Text, c.want) << c.typed;
        EXPECT_EQ(changes, int(c.want.size())) << "one change a character taken: " << c.typed;
        form.Hide();
    }
}

TEST_F(ControlsTest, EditKeysMoveTheCaretAndTabGoesToTheNextEdit) {
    TEdit first{"edAgent"}, second{"edAgency"};
    first.Place(&form, 10, 10, 200, 21);
    second.Place(&form, 10, 40, 200, 21);
    form.Show();
    EXPECT_TRUE(first.Focused()) << "the first edit has the focus when the form shows";
    // "abcd" loses its a to Home and Delete. End and Left put the caret before the d, Backspace
    // takes the c, and X goes in there, which gives "bXd". Tab then moves the focus, so the last
    // text lands in the other edit.
    h.script()
        .Type("abcd")
        .Key(VK_HOME)
        .Key(VK_DELETE)
        .Key(VK_END)
        .Key(VK_LEFT)
        .Key(VK_BACK)
        .Type("X")
        .Key(VK_TAB)
        .Type("second");
    h.RunScript();
    EXPECT_EQ(first.Text, "bXd");
    EXPECT_EQ(second.Text, "second");
    // The click puts the caret wherever it lands in the text, so End is pressed before typing to
    // make the result independent of that point.
    h.script().Click("F_igrac", "edAgent").Key(VK_END).Type("!");
    h.RunScript();
    EXPECT_EQ(first.Text, "bXd!");
}

// The keys of a desktop's name field, each case from "Game T3145" with the caret at its end.
TEST_F(ControlsTest, EditsTakeTheUsualEditingKeys) {
    struct Press {
        int key;
        TShiftState shift;
    };
    // The keys are pressed first, then typed is entered if it is not empty; text and selected are
    // what the edit holds after both. A Press with shift 0 has no modifier held.
    struct Case {
        const char* what;
        std::vector<Press> keys;
        const char* typed;
        std::string text;
        std::string selected;
    };
    const TShiftState shift = ssShift, ctrl = ssCtrl;
    // The caret starts after the 10th character. Shift+Left twice selects "45", so typing 99 gives
    // "Game T3199", and Ctrl+Left goes back to 5, before the T. Ctrl+Delete from the start takes
    // the space along with the word. The cases run in one application, so each one that pastes
    // fills the clipboard itself first.
    const Case cases[] = {
        {"Ctrl+A selects all, typing replaces it", {{'A', ctrl}}, "aus", "aus", ""},
        {"Ctrl+A then Delete empties the field", {{'A', ctrl}, {VK_DELETE, 0}}, "", "", ""},
        {"Ctrl+A then Backspace empties the field", {{'A', ctrl}, {VK_BACK, 0}}, "", "", ""},
        {"Shift+Home selects to the start", {{VK_HOME, shift}}, "", "Game T3145", "Game T3145"},
        {"Shift+Left twice selects two characters", {{VK_LEFT, shift}, {VK_LEFT, shift}}, "99", "Game T3199", ""},
        {"Ctrl+Left goes a word back", {{VK_LEFT, ctrl}}, "X", "Game XT3145", ""},
        {"Ctrl+Backspace takes the word before", {{VK_BACK, ctrl}}, "", "Game ", ""},
        {"Ctrl+Delete takes the word ahead", {{VK_HOME, 0}, {VK_DELETE, ctrl}}, "", "T3145", ""},
        {"Ctrl+Shift+Left selects the last word", {{VK_LEFT, ctrl | shift}}, "", "Game T3145", "T3145"},
        {"Left ends a selection at its start", {{'A', ctrl}, {VK_LEFT, 0}}, ">", ">Game T3145", ""},
        {"Right ends a selection at its end", {{VK_HOME, shift}, {VK_RIGHT, 0}}, "<", "Game T3145<", ""},
        {"Ctrl+X cuts, Ctrl+V pastes it back twice",
         {{VK_LEFT, ctrl | shift}, {'X', ctrl}, {'V', ctrl}, {'V', ctrl}},
         "",
         "Game T3145T3145",
         ""},
        {"Ctrl+C copies without a change, Ctrl+V at the start",
         {{'A', ctrl}, {'C', ctrl}, {VK_HOME, 0}, {'V', ctrl}},
         "",
         "Game T3145Game T3145",
         ""},
    };
    for (const Case& c : cases) {
        TEdit edit{"edName"};
        edit.Place(&form, 10, 10, 300, 21);
        edit.Text = "Game T3145";
        form.Show();
        // End fixes the caret's starting place, whatever showing the form did to the caret or the
        // selection.
        h.script().Key(VK_END);
        for (const Press& p : c.keys) h.script().Key(p.key, p.shift);
        if (*c.typed) h.script().Type(c.typed);
        h.RunScript();
        EXPECT_EQ(edit.Text, c.text) << c.what;
        EXPECT_EQ(edit.SelectedText(), c.selected) << c.what;
        form.Hide();
    }
}

TEST_F(ControlsTest, APressPlacesTheCaretShiftSelectsToItAndADoubleClickSelectsTheWord) {
    TEdit edit{"edName"};
    edit.Place(&form, 10, 10, 300, 21);
    edit.Text = "Quick Profit";
    form.Show();
    // The text starts 3 pixels inside the edit, whose left is 10, so this x falls just between the
    // k and the space. Measuring with the edit's own font keeps the point right if the font
    // changes.
    const int afterQuick = 10 + 3 + TextWidth(edit.Font, "Quick");
    h.script().DoubleClickAt("F_igrac", 10 + 3 + TextWidth(edit.Font, "Qu"), 20);
    h.RunScript();
    EXPECT_EQ(edit.SelectedText(), "Quick");
    // The click leaves the caret after "Quick", and Shift+End extends from there to the end, so
    // the space belongs to the selection.
    h.script().ClickAt("F_igrac", afterQuick, 20).Key(VK_END, ssShift);
    h.RunScript();
    EXPECT_EQ(edit.SelectedText(), " Profit");
    // The edit spans x 10 to 310, so 300 is still inside it but past the text, which puts the
    // caret at the end. Dragging back to afterQuick selects " Profit", and the typed character
    // replaces it.
    h.script().ClickAt("F_igrac", 300, 20).Drag("F_igrac", 300, 20, afterQuick, 20).Type("!");
    h.RunScript();
    EXPECT_EQ(edit.Text, "Quick!") << "a drag selects";
}

TEST_F(ControlsTest, ComboBoxesFireOnChangeOnlyForThePlayersChanges) {
    TComboBox combo{"cbCountry"};
    combo.Place(&form, 10, 10, 150, 22);
    combo.Items = {"Albania", "Bolivia", "Chad"};
    std::vector<std::string> changes;
    // Text and index are recorded together at the moment of the event, so an event fired before
    // both were up to date would show in the list.
    combo.OnChange = [&] { changes.push_back(combo.Text() + "/" + std::to_string(combo.ItemIndex())); };
    combo.SetItemIndex(1);
    combo.SetText("Peru");
    EXPECT_TRUE(changes.empty());
    form.Show();
    // Choosing item 2 gives "Chad/2". Backspace then leaves "Cha" with index -1, and each of the
    // three letters adds one more change.
    h.script().SelectComboItem("F_igrac", "cbCountry", 2).Key(VK_BACK).Type("ile");
    h.RunScript();
    // Typing leaves no item chosen, even when the text spells one.
    EXPECT_EQ(changes, (std::vector<std::string>{"Chad/2", "Cha/-1", "Chai/-1", "Chail/-1", "Chaile/-1"}));
    EXPECT_FALSE(combo.DroppedDown());

    // A drop-down list takes no typing.
    combo.Style = csDropDownList;
    // Setting the index from code fires no event; the clear drops the five changes of the first
    // half, so that only what follows is compared.
    combo.SetItemIndex(0);
    changes.clear();
    h.script().Type("x").SelectComboItem("F_igrac", "cbCountry", 0).SelectComboItem("F_igrac", "cbCountry", 1);
    h.RunScript();
    EXPECT_EQ(changes, (std::vector<std::string>{"Bolivia/1"})) << "choosing the chosen item changes nothing";
}

// Both lists hold 12 items, more than the eight rows shown at once, so item 11 can be reached only
// by scrolling.
TEST_F(ControlsTest, AComboListOpensAboveWhenItDoesNotFitBelowAndScrollsPastEightItems) {
    TComboBox low{"cbLow"}, high{"cbHigh"};
    high.Place(&form, 10, 10, 150, 22);
    low.Place(&form, 10, 560, 150, 22);
    for (int i = 0; i < 12; ++i) high.Items.push_back("Item " + std::to_string(i)), low.Items = high.Items;
    form.Show();
    h.script().ClickAt("F_igrac", 152, 20);  // the arrow button
    h.RunScript();
    ASSERT_TRUE(high.DroppedDown());
    // The list starts where the combo box ends, at 10 + 22 = 32, and is as wide as the box. Eight
    // rows of 16 pixels and 2 more make it 130 high, so its bottom is at 162.
    EXPECT_EQ(high.DropDownScreenRect(), (TRect{10, 32, 160, 32 + 8 * 16 + 2}));
    h.script().SelectComboItem("F_igrac", "cbLow", 11);
    h.RunScript();
    EXPECT_EQ(low.ItemIndex(), 11);
    // The lower box ends at 582, and a list of 130 pixels below it would reach 712, past the
    // form's height of 600. It opens upwards instead, with its bottom on the box's top at 560.
    EXPECT_EQ(low.DropDownScreenRect().Bottom, 560);
}

TEST_F(ControlsTest, HintsShowAfterARestAndGoAfterAWhileOrOnAPress) {
    TButton button{"btHelp"}, other{"btOther"};
    button.Place(&form, 100, 100, 80, 25, "HELP");
    other.Place(&form, 300, 100, 80, 25, "OTHER");
    button.Hint = "Quick help ";
    button.Enabled = false;  // hints show over disabled controls too
    form.Show();
    // The first check comes 10 ms before the delay is over and the second 10 ms after it. Waiting
    // HintHideMs from there ends 10 ms after the hint's time is up. Moving to the other button
    // ends the rest over btHelp, so the Hover that follows starts a new one.
    h.script()
        .Move("F_igrac", 110, 110)
        .Wait(Application::HintDelayMs - 10)
        .Do([&] { EXPECT_EQ(App().HintControl(), nullptr) << "too early"; })
        .Wait(20)
        .Do([&] { EXPECT_EQ(App().HintControl(), &button); })
        .Wait(Application::HintHideMs)
        .Do([&] { EXPECT_EQ(App().HintControl(), nullptr) << "gone after a while"; })
        .Move("F_igrac", 310, 110)
        .Hover("F_igrac", "btHelp")
        .Do([&] { EXPECT_EQ(App().HintControl(), &button); })
        .Down("F_igrac", 110, 110)
        .Do([&] { EXPECT_EQ(App().HintControl(), nullptr) << "gone on a press"; })
        .Up("F_igrac", 110, 110);
    h.RunScript();
    // The tooltip is pale yellow, below the pointer.
    h.script().Move("F_igrac", 310, 110).Hover("F_igrac", "btHelp");
    h.RunScript();
    // The button ends at y 125, so this point lies on bare form and would be navy if no tooltip
    // covered it.
    EXPECT_EQ(h.ScreenPixel(145, 135), TColor(255, 255, 225));
}

TEST_F(ControlsTest, TheCursorIsTheControlsOwnElseTheForms) {
    TLabel region{"lbRegion"};
    region.Place(&form, 100, 100, 50, 50);
    form.Cursor = crCross;
    form.Show();
    h.script().Move("F_igrac", 10, 10);
    h.RunScript();
    // The point (10, 10) is outside the label, which starts at 100, so the form's cursor applies.
    EXPECT_EQ(h.headless->Cursor(), crCross);
    region.Cursor = crHandPoint;
    h.script().Move("F_igrac", 120, 120);
    h.RunScript();
    EXPECT_EQ(h.headless->Cursor(), crHandPoint);
    // A form's move handler that changes the cursor shows at once.
    form.OnMouseMove = [&](TShiftState, int x, int) { form.Cursor = x > 400 ? crDefault : crCross; };
    // With x 500 the handler swaps crCross for crDefault during this very move. A cursor picked
    // before the handler ran would still be the cross when it is checked.
    h.script().Move("F_igrac", 500, 10);
    h.RunScript();
    EXPECT_EQ(h.headless->Cursor(), crDefault);
}

// Button and label overlap on purpose: the button covers x 100 to 180 and y 100 to 125, the label
// x 90 to 190 and y 90 to 130.
TEST_F(ControlsTest, HitTestingPutsWindowedControlsAboveGraphicOnesAndKeysClickNothing) {
    TButton button{"btOK"};
    TLabel label{"lbOver"}, region{"lbRegion"};
    button.Place(&form, 100, 100, 80, 25, "OK");
    label.Place(&form, 90, 90, 100, 40);    // created after the button, lying over it
    region.Place(&form, 300, 300, 60, 40);  // an empty transparent label still takes clicks
    int buttonClicks = 0, labelClicks = 0, regionClicks = 0;
    button.OnClick = [&] { ++buttonClicks; };
    label.OnClick = [&] { ++labelClicks; };
    region.OnClick = [&] { ++regionClicks; };
    form.Show();
    // The first point lies in both controls and must reach the button alone, the second only in
    // the label, and the third in the empty label. The three keys at the end must add nothing, so
    // every count stays at 1.
    h.script()
        .ClickAt("F_igrac", 140, 110)
        .ClickAt("F_igrac", 95, 95)
        .ClickAt("F_igrac", 330, 320)
        .Key(VK_RETURN)
        .Key(VK_SPACE)
        .Key(VK_ESCAPE);
    h.RunScript();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(regionClicks, 1);
    EXPECT_TRUE(form.Visible()) << "Escape closes no game form";
    // Drawn in the same order: the button's face covers the label's text area.
    label.Caption = "MMMMMMMMMMMMMMMM";
    label.Transparent = false;
    label.Color = clRed;
    // This point is in the label's margin outside the button and shows red, while the next one
    // lies in both controls and shows the button. No messages are run between the property changes
    // and the reads, so ScreenPixel has to reflect the current properties.
    EXPECT_EQ(h.ScreenPixel(95, 95), clRed);
    EXPECT_EQ(h.ScreenPixel(140, 102), clBtnFace);
}

TEST_F(ControlsTest, PanelsClipTheirChildrenAndImagesScrollByANegativeTop) {
    TPanel panel{"Panel1"};
    panel.Place(&form, 100, 100, 169, 341);
    TImage image{"IM1"};
    // With its top at -500 in a panel 341 pixels high, the image shows its rows 500 to 840. The
    // red band painted below covers rows 500 to 509, which land at y 100 to 109 on the form.
    image.Place(&panel, 0, -500, 169, 2100);
    image.Canvas.Brush.Color = clLime;
    image.Canvas.FillRect({0, 0, 169, 2100});
    image.Canvas.Brush.Color = clRed;
    image.Canvas.FillRect({0, 500, 169, 510});
    std::vector<std::pair<int, int>> presses;
    image.OnMouseDown = [&](TMouseButton, TShiftState, int x, int y) { presses.emplace_back(x, y); };
    form.Show();
    h.script().ClickAt("F_igrac", 110, 105);
    h.RunScript();
    // The handler gets coordinates of the image, not of the form: x is 110 - 100 = 10 and y is 105
    // - 100 + 500 = 505.
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{10, 505}}));
    EXPECT_EQ(h.ScreenPixel(150, 105), clRed) << "image row 505 at the panel's top";
    EXPECT_EQ(h.ScreenPixel(150, 300), clLime);
    // The panel ends at y 441, so 445 is just below it. The image is long enough to reach there,
    // and only clipping keeps the form's navy visible.
    EXPECT_EQ(h.ScreenPixel(150, 445), clNavy) << "the image does not spill out of the panel";
}

TEST(WrapText, BreaksAtLineEndsAndWrapsLongLines) {
    TFont font;
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> want;
    };
    // The width is exactly that of "one two", so the second case also checks that a line which
    // just fits is not broken.
    const int wide = TextWidth(font, "one two");
    // A width of 0 turns wrapping off and leaves only the line ends. A CR with its LF counts as
    // one end and either alone as one too, so the first text gives four lines. Empty text still
    // gives one empty line, not an empty list.
    const std::vector<Case> cases = {
        {"a\r\nb\rc\nd", 0, {"a", "b", "c", "d"}},
        {"one two three", wide, {"one two", "three"}},
        {"", 100, {""}},
        {"a\r\n\r\nb", 0, {"a", "", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapText(font, c.text, c.width), c.want) << c.text;
    // A word longer than the line is cut where it stops fitting.
    for (const std::string& line : WrapText(font, "abcdefghijklmnopqrstuvwxyz", 40)) {
        EXPECT_LE(TextWidth(font, line), 40) << line;
    }
}

}  // namespace

namespace {

TEST_F(ControlsTest, SpeedButtonGlyphsDropTheirBottomLeftColourAndGreyWhenDisabled) {
    TSpeedButton button{"sbtGO"};
    button.Place(&form, 100, 100, 120, 30, "GO");
    // The glyph is 8 by 8 in the key colour with a black square from 2 to 5 in both directions, so
    // its corners are key and its middle is not.
    button.Glyph.SetSize(8, 8);
    button.Glyph.Canvas.Brush.Color = clFuchsia;  // the key, read from the bottom-left pixel
    button.Glyph.Canvas.FillRect({0, 0, 8, 8});
    button.Glyph.Canvas.Brush.Color = clBlack;
    button.Glyph.Canvas.FillRect({2, 2, 6, 6});
    form.Show();
    // No script runs in this test, so the messages that showing the form left pending are handled
    // here.
    h.app->ProcessPendingMessages();
    // Caption and glyph are centred as one, the glyph right of the caption.
    const int textW = TextWidth(button.Font, "GO");
    // Caption, a gap of 4 and the glyph's 8 pixels are centred in the button's width of 120, and
    // the glyph starts after caption and gap. Vertically it starts at 100 + 22 / 2 = 111.
    const int gx = 100 + (120 - (textW + 4 + 8)) / 2 + textW + 4, gy = 100 + (30 - 8) / 2;
    // The offset (3, 3) falls in the black square, and (0, 7) is the bottom-left pixel that sets
    // the key colour.
    EXPECT_EQ(h.ScreenPixel(gx + 3, gy + 3), clBlack);
    EXPECT_EQ(h.ScreenPixel(gx, gy + 7), clBtnFace) << "the key colour is not drawn";
    button.Enabled = false;
    EXPECT_EQ(h.ScreenPixel(gx + 3, gy + 3), clGray);
}

}  // namespace
