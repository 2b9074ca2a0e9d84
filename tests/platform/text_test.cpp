#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "headless_app.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform_base/text_encoding.h"

namespace {

using namespace platform;

TEST(Fonts, SizeInPointsBecomesAnEmAtNinetySixPixelsPerInch) {
    const std::pair<int, int> sizes[] = {{7, 9}, {8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {13, 17}, {14, 19}};
    for (const auto& [points, em] : sizes) {
        TFont f;
        f.Size = points;
        EXPECT_EQ(f.EmPixels(), em) << points << " points";
    }
    TFont px;
    px.Size = 30;
    px.PixelHeight = 13;
    EXPECT_EQ(px.EmPixels(), 13);
    EXPECT_EQ(ScaledFontSize(1.0, 9), 9);
    EXPECT_EQ(ScaledFontSize(1.25, 10), 12);  // 12.5 goes to the even neighbour
    EXPECT_EQ(ScaledFontSize(1.5, 7), 10);    // 10.5 likewise
}

TEST(Fonts, FamiliesMapToTheirStandIns) {
    const std::string sans = FontFileFor("Liberation Sans", false, false);
    const std::string mono = FontFileFor("Liberation Mono", false, false);
    EXPECT_NE(sans, mono);
    for (const char* name : {"ARIAL", "Arial", "arial", "ariel", "small fonts", "MS Sans Serif"})
        EXPECT_EQ(FontFileFor(name, false, false), sans) << name;
    for (const char* name : {"COURIER NEW", "CURIER NEW"}) EXPECT_EQ(FontFileFor(name, false, false), mono) << name;
    // Styles come from real faces, each its own file.
    const std::set<std::string> faces = {sans, FontFileFor("Arial", true, false), FontFileFor("Arial", false, true),
                                         FontFileFor("Arial", true, true)};
    EXPECT_EQ(faces.size(), 4u);
}

// Expected figures from the Arial stand-in's metrics (2048 units an em): digits advance 1139 units and
// "i" 455, each rounded to whole pixels at the em; the cell height is ascender + descender, 1854 + 434
// units, rounded up.
TEST(Fonts, WidthAndHeightWithTheArialStandIn) {
    struct Case {
        int size;
        int digits, fiveI, height;
    } cases[] = {
        {7, 50, 10, 11},   // em 9: 5.01 -> 5, 2.00 -> 2, 10.05 -> 11
        {8, 60, 10, 13},   // em 11: 6.12 -> 6, 2.44 -> 2, 12.29 -> 13
        {9, 70, 15, 14},   // em 12: 6.67 -> 7, 2.67 -> 3, 13.41 -> 14
        {12, 90, 20, 18},  // em 16: 8.90 -> 9, 3.55 -> 4, 17.88 -> 18
    };
    for (const Case& c : cases) {
        TFont f;
        f.Name = "ARIAL";
        f.Size = c.size;
        EXPECT_EQ(TextWidth(f, "0123456789"), c.digits) << c.size;
        EXPECT_EQ(TextWidth(f, "iiiii"), c.fiveI) << c.size;
        EXPECT_EQ(TextHeight(f), c.height) << c.size;
        EXPECT_EQ(TextWidth(f, ""), 0);
        // Width is the plain sum of advances: no kerning between "A" and "V".
        EXPECT_EQ(TextWidth(f, "AV"), TextWidth(f, "A") + TextWidth(f, "V")) << c.size;
    }
}

TEST(Fonts, Windows1252TextIsConvertedForDrawing) {
    EXPECT_EQ(Win1252ToUtf8("a`b"), "a`b");
    EXPECT_EQ(Win1252ToUtf8("\x80\xE9\x9A"), "\u20AC\u00E9\u0161");
    TFont f;
    f.Name = "Arial";
    f.Size = 12;
    EXPECT_GT(TextWidth(f, "\xE9"), 0);
    EXPECT_EQ(TextWidth(f, "\xE9"), TextWidth(f, "e"));  // the accented letter advances like its base
}

// A name on disk as the game shows it: UTF-8 decoded, anything else (an earlier build's Windows-1252)
// taken as the text it already is.
TEST(SystemNames, Utf8IsDecodedAndOtherBytesAreWindows1252Text) {
    const struct {
        std::string onDisk;
        bool utf8;
        std::string shown;
    } cases[] = {
        {"plain t3145.sav", true, "plain t3145.sav"},
        {"caf\xC3\xA9 \xE2\x82\xAC.sav", true, "caf\xE9 \x80.sav"},
        {"m\xFCller.sav", false, "m\xFCller.sav"},        // a lone byte above 0x7F
        {"\xC3\xA9\xE9.sav", false, "\xC3\xA9\xE9.sav"},  // UTF-8 and a stray byte: not UTF-8
        {"\xC0\xAF.sav", false, "\xC0\xAF.sav"},          // an overlong "/"
        {"\xED\xA0\x80.sav", false, "\xED\xA0\x80.sav"},  // a surrogate
        {"\xE6\x97\xA5\xE6\x9C\xAC.sav", true, ".sav"},   // no Windows-1252 form: left out
        {"\xE2\x82", false, "\xE2\x82"},                  // cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8(c.onDisk), c.utf8) << c.onDisk;
        EXPECT_EQ(SystemNameText(c.onDisk), c.shown) << c.onDisk;
    }
}

TEST(SystemNames, LowerCaseTakesTheCapitalsOfWindows1252InEitherForm) {
    const std::pair<std::string, std::string> cases[] = {
        {"Quick Profit T3145", "quick profit t3145"},
        {"\xC3\x80\xC3\x9E\xC3\x97\xC3\x9F", "\xC3\xA0\xC3\xBE\xC3\x97\xC3\x9F"},  // À Þ stay paired, × ß stay
        {"\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", "\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF"},  // Š Œ Ž Ÿ
        {"\xE2\x82\xAC \xE6\x97\xA5", "\xE2\x82\xAC \xE6\x97\xA5"},                // € and 日 stay
        {"\xC0\xDE\xD7\xDF\x8A\x8C\x8E\x9F", "\xE0\xFE\xD7\xDF\x9A\x9C\x9E\xFF"},  // Windows-1252 bytes
    };
    for (const auto& [name, lower] : cases) EXPECT_EQ(LowerCaseName(name), lower) << name;
}

// A failure's text is the game's Windows-1252 in its box and UTF-8 on the terminal.
TEST(SystemNames, AFailureIsWindows1252InItsBoxAndUtf8OnTheTerminal) {
    HeadlessApp h;
    TForm form{"F_MENI"};
    form.SetClientSize(800, 600);
    form.Show();
    const std::string text = "file \"/home/j\xFCrgen/game/QLR/SCR/K10.BMP\": No such file or directory";
    testing::internal::CaptureStderr();
    h.script().Do([&] { throw std::runtime_error(text); }).AnswerMessageBox(text, "OK");
    h.RunScript();
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("/home/j\xC3\xBCrgen/game/QLR/SCR/K10.BMP"), std::string::npos) << terminal;
    ASSERT_EQ(App().BoxLog.size(), 1u);
    EXPECT_EQ(App().BoxLog[0].Text, text);
}

TEST(Canvas, ShadowedCaptionIsSolidBlackUnderYellow) {
    Surface s(120, 30, clBlue);
    TCanvas c(&s);
    c.Font.Name = "ARIAL";
    c.Font.Size = 12;
    c.Font.Style = fsBold;
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    c.TextOut(11, 6, "Agency 42");
    c.Font.Color = clYellow;
    c.TextOut(10, 5, "Agency 42");

    int yellow = 0, black = 0;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const TColor p = s.Pixel(x, y);
            ASSERT_TRUE(p == clBlue || p == clYellow || p == clBlack) << "blended pixel at " << x << "," << y;
            if (p == clYellow) {
                ++yellow;
                // The shadow sits one pixel right and below; only yellow ink may cover it.
                const TColor under = s.Pixel(x + 1, y + 1);
                EXPECT_TRUE(under == clYellow || under == clBlack) << x << "," << y;
            }
            if (p == clBlack) ++black;
        }
    }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(black, 0);
    // Nothing above the cell's top or left of the start.
    for (int x = 0; x < s.Width(); ++x) EXPECT_EQ(s.Pixel(x, 4), clBlue);
    for (int y = 0; y < s.Height(); ++y) EXPECT_EQ(s.Pixel(9, y), clBlue);
}

TEST(Canvas, SolidBrushTextFillsExactlyTheTextCell) {
    Surface s(100, 30, clBlue);
    TCanvas c(&s);
    c.Font.Name = "ARIAL";
    c.Font.Size = 8;
    c.Brush.Color = clWhite;
    c.MoveTo(3, 3);
    c.TextOut(10, 5, "00");
    const int w = c.TextWidth("00"), h = c.TextHeight("00");
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 13);
    for (int y = 4; y <= 5 + h; ++y) {
        for (int x = 9; x <= 10 + w; ++x) {
            const bool inCell = x >= 10 && x < 10 + w && y >= 5 && y < 5 + h;
            EXPECT_EQ(s.Pixel(x, y) != clBlue, inCell) << x << "," << y;
        }
    }
    EXPECT_EQ(c.PenPos(), (TPoint{3, 3}));
}

// The masks of drawn texts stay within their bound however many different texts are drawn (a day's
// figures are new every day), and a text drawn again after they were let go draws the same pixels.
TEST(Fonts, KeptTextMasksStayWithinTheirBound) {
    TFont font;
    font.Name = "ARIAL";
    font.Size = 10;
    Surface before(400, 20, clWhite), after(400, 20, clWhite), scratch(400, 20, clWhite);
    const std::string caption = "CASH ON HAND: $ 1,234,567";
    DrawText(before, before.BoundsRect(), 2, 2, font, caption);
    size_t most = 0;
    for (int day = 0; day < 2000; ++day) {
        DrawText(scratch, scratch.BoundsRect(), 0, 0, font,
                 "DAY " + std::to_string(day) + " OF THE MISSION: $ " + std::to_string(day * 7919) + ",000 ON HAND");
        most = std::max(most, RenderedTextBytes());
    }
    EXPECT_GT(most, RenderedTextsBudgetBytes / 2) << "drawn enough to reach the bound";
    EXPECT_LE(most, RenderedTextsBudgetBytes);
    DrawText(after, after.BoundsRect(), 2, 2, font, caption);
    EXPECT_TRUE(before == after);
}

}  // namespace
