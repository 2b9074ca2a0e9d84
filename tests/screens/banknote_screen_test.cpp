// The banknote screen on the game's own pictures: the profit line across the tops of the notes stays
// readable over every note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game_fixture.h"
#include "platform_base/color.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/trade/banknotes.h"

namespace {

// The relative luminance of a colour, as the contrast of text is measured.
double Luminance(platform::TColor c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.R) + 0.7152 * channel(c.G) + 0.0722 * channel(c.B);
}

double ContrastWithLime(platform::TColor background) {
    return (Luminance(platform::clLime) + 0.05) / (Luminance(background) + 0.05);
}

using BanknoteScreen = GameTest;

// The line is lime with a black shadow; around its letters lies what the notes show there. Every
// pixel of the line's box that is neither letter nor shadow contrasts with the lime at least 4.5 : 1.
TEST_F(BanknoteScreen, TheProfitLineReadsOverEveryNote) {
    struct Case {
        int32_t gain;
        const char* note;  // the main row's note
    };
    const Case cases[] = {{50, "DOL10"},        {500, "DOL100"},        {5'000, "DOL1000"},
                          {50'000, "DOL10000"}, {500'000, "DOL100000"}, {1'500'000, "DOL100000"}};
    for (const Case& c : cases) {
        script().Do([&] { ShowBanknotes(c.gain); }).Do([&] {
            ASSERT_TRUE(F_DOLAR->Visible());
            const platform::Surface& shown = F_DOLAR->Pixels();
            int left = shown.Width(), right = -1, bottom = -1;
            constexpr int top = 5;
            for (int y = top; y < top + 30; ++y)
                for (int x = 0; x < shown.Width(); ++x)
                    if (shown.Pixel(x, y) == platform::clLime) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, left) << c.gain << ": the line is drawn";
            int poor = 0;
            double worst = 100;
            for (int y = top; y <= bottom + 2; ++y)
                for (int x = left; x <= right + 2; ++x) {
                    const platform::TColor p = shown.Pixel(x, y);
                    if (p == platform::clLime || p == platform::clBlack) continue;
                    worst = std::min(worst, ContrastWithLime(p));
                    poor += ContrastWithLime(p) < 4.5;
                }
            EXPECT_EQ(poor, 0) << c.gain << " (" << c.note << "): the worst contrast is " << worst;
            F_DOLAR->Close();
        });
    }
    RunGame();
}

}  // namespace
