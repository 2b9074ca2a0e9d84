/*
 * Checks LayOutBanknotes against a table that gives, for a gain, the main row, the second row and
 * the gap between notes. The expected left edges are computed here by the centring formula, so a
 * change of note width, gap or the 450-pixel span must be made in both lambdas too.
 */
#include "screens/trade/banknote_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// GoogleTest finds this by argument-dependent lookup, so it must stay outside the unnamed
// namespace.
void PrintTo(const BanknoteRow& row, std::ostream* out) {
    *out << row.Count << " x " << row.Note << " from " << row.Left;
}

namespace {

TEST(BanknoteLayout, NotesByAmountBandAtTheBandEdges) {
    const BanknoteRow none{};
    const auto row = [](const char* note, int count) {
        // Centred: the notes overlap by all but the gap, 200 pixels wide.
        const int gap = 30;
        // Ten notes span 30 * 9 + 200 = 470, so Left is -10: a full row overhangs both sides.
        return BanknoteRow{note, count, (450 - (gap * (count - 1) + 200)) / 2};
    };
    // Above 1,000,000 the gap is 27: ten notes span 443, and 7 / 2 truncates to a Left of 3.
    const auto wide = [](const char* note, int count) {
        return BanknoteRow{note, count, (450 - (27 * (count - 1) + 200)) / 2};
    };
    // Neighbouring gains straddle each switch: 100 is still ten DOL10, 110 becomes one DOL100 and
    // one DOL10. Remainders may go unshown, as the last 30 of 1,230.
    const struct {
        int32_t gain;
        BanknoteRow main, second;
        int gap;
    } cases[] = {
        {0, none, none, 30},
        {9, none, none, 30},
        {10, row("DOL10", 1), none, 30},
        {100, row("DOL10", 10), none, 30},
        {109, row("DOL10", 10), none, 30},
        {110, row("DOL100", 1), row("DOL10", 1), 30},
        {1'000, row("DOL100", 10), none, 30},
        {1'005, row("DOL100", 10), none, 30},
        {1'010, row("DOL1000", 1), row("DOL10", 1), 30},
        {1'230, row("DOL1000", 1), row("DOL100", 2), 30},
        {10'000, row("DOL1000", 10), none, 30},
        {10'010, row("DOL10000", 1), none, 30},
        {10'100, row("DOL10000", 1), row("DOL100", 1), 30},
        {100'000, row("DOL10000", 10), none, 30},
        {100'010, row("DOL100000", 1), none, 30},
        {990'000, row("DOL100000", 9), row("DOL10000", 9), 30},
        {1'000'000, row("DOL100000", 10), none, 30},
        {1'000'010, wide("DOL100000", 10), none, 27},
        {1'099'990, wide("DOL100000", 10), wide("DOL10000", 9), 27},
        {1'100'000, wide("DOL100000", 10), wide("DOL100000", 1), 27},
        {1'999'990, wide("DOL100000", 10), wide("DOL100000", 9), 27},
        {2'500'000, wide("DOL100000", 10), wide("DOL100000", 10), 27},
        {200'000'000, wide("DOL100000", 10), wide("DOL100000", 10), 27},
        {200'000'010, wide("DOL100000", 10), wide("DOL100000", 10), 27},
        {std::numeric_limits<int32_t>::max(), wide("DOL100000", 10), wide("DOL100000", 10), 27},
        {-500, none, none, 30},
    };
    for (const auto& c : cases) {
        const BanknoteLayout got = LayOutBanknotes(c.gain);
        EXPECT_EQ(got.Main, c.main) << c.gain;
        EXPECT_EQ(got.Second, c.second) << c.gain;
        // With no main row the gap goes unchecked, so the 30 in those cases is only a filler.
        if (c.main.Count > 0) {
            EXPECT_EQ(got.Gap, c.gap) << c.gain;
        }
    }
}

}  // namespace
