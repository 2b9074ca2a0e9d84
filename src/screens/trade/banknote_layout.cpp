#include "screens/trade/banknote_layout.h"

#include <algorithm>

namespace {

constexpr int32_t TopBand = 200'000'000;

// A row of Count notes centred on the screen, Gap pixels apart; the halving truncates toward zero.
BanknoteRow Row(const char* note, int count, int gap) {
    if (count <= 0) return {};
    return {note, count, (BanknoteScreenWidth - (gap * (count - 1) + BanknoteWidth)) / 2};
}

// The notes of a band: the main note of value Unit, the next smaller and the one below that.
struct Band {
    int32_t Unit;
    const char *Main, *Second, *Third;
};

constexpr Band Bands[] = {
    {10, "DOL10", nullptr, nullptr},
    {100, "DOL100", "DOL10", nullptr},
    {1'000, "DOL1000", "DOL100", "DOL10"},
    {10'000, "DOL10000", "DOL1000", "DOL100"},
    {100'000, "DOL100000", "DOL10000", "DOL1000"},
};

}  // namespace

BanknoteLayout LayOutBanknotes(int32_t gain) {
    const int32_t amount = std::min(gain / 10 * 10, TopBand);
    BanknoteLayout layout;
    if (amount < 10) return layout;
    if (amount <= 1'000'000) {
        // The smallest band whose ten main notes reach the amount.
        const Band* band = &Bands[0];
        while (amount > band->Unit * 10) ++band;
        const int count = amount / band->Unit;
        layout.Main = Row(band->Main, count, layout.Gap);
        if (amount <= 100) return layout;
        const int32_t rest = amount - count * band->Unit;
        if (const int second = rest / (band->Unit / 10); second > 0) {
            layout.Second = Row(band->Second, second, layout.Gap);
        } else if (band->Third != nullptr) {
            layout.Second = Row(band->Third, rest / (band->Unit / 100), layout.Gap);
        }
        return layout;
    }
    // A million and more: ten of the largest note, then tens or hundreds of thousands below.
    layout.Gap = 27;
    layout.Main = Row("DOL100000", 10, layout.Gap);
    if (amount < 1'100'000) {
        layout.Second = Row("DOL10000", (amount - 1'000'000) / 10'000, layout.Gap);
    } else if (amount < 2'000'000) {
        layout.Second = Row("DOL100000", (amount - 1'000'000) / 100'000, layout.Gap);
    } else {
        layout.Second = Row("DOL100000", 10, layout.Gap);
    }
    return layout;
}

std::string BanknotePicturePath(const std::string& note) { return "\\QLR\\SCR\\LOV\\" + note + ".JPG"; }
