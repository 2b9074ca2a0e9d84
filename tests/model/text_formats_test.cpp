/*
 * Pins the exact texts for money and weights and the length of blank padding, including rounding,
 * the cut to a fixed length and extreme input. The formatters must give the same text whatever
 * locale the process has set.
 */
#include "model/text_formats.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

// The lowest amount is written as -2147483647 - 1 because 2147483648 does not fit an int.
TEST(FormatMoney, ThousandsSeparatorsAndDollarSign) {
    const struct {
        int32_t amount;
        const char* want;
    } cases[] = {
        {1200000, "1,200,000$"},
        {-500, "-500$"},
        {0, "0$"},
        {999, "999$"},
        {1000, "1,000$"},
        {-1000, "-1,000$"},
        {100000, "100,000$"},
        {12345678, "12,345,678$"},
        {2147483647, "2,147,483,647$"},
        // 15 characters with the sign; the text is cut to 14.
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMoney(c.amount).str(), c.want) << c.amount;
}

TEST(FormatMoney, IgnoresTheProcessLocale) {
    // A locale with other separators must not change the game's texts.
    const char* const locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"};
    for (const char* name : locales) {
        // A locale that is not installed makes setlocale return null and is skipped.
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(FormatMoney(1200000).str(), "1,200,000$") << name;
        EXPECT_EQ(FormatWeight(1250).str(), "1.3 T") << name;
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

// Tenths are rounded with halves going up, and a zero tenth is dropped: 949 gives 0.9, while 950
// gives 1. The longest text loses its unit in the cut.
TEST(FormatWeight, KilogramsBelowHalfATonneThenTenthsOfTonnes) {
    const struct {
        int32_t kg;
        const char* want;
    } cases[] = {
        {350, "350 kg"},
        {499, "499 kg"},
        {0, "0 kg"},
        {-20, "-20 kg"},
        {500, "0.5 T"},
        {549, "0.5 T"},
        {550, "0.6 T"},
        {1000, "1 T"},
        {1250, "1.3 T"},
        {12340, "12.3 T"},
        {949, "0.9 T"},
        {950, "1 T"},
        {99999, "100 T"},
        {1234567, "1234.6 T"},
        // Very large weights are cut to nine characters.
        {2147483647, "2147483.6"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatWeight(c.kg).str(), c.want) << c.kg;
}

// As a signed byte 128 is -128, so counts from 128 on give no blanks, while 52 to 127 give 51.
TEST(Spaces, CountTakenAsSignedAndCappedAt51) {
    const struct {
        uint8_t n;
        std::size_t want;
    } cases[] = {{0, 0}, {1, 1}, {51, 51}, {52, 51}, {60, 51}, {127, 51}, {128, 0}, {200, 0}, {255, 0}};
    for (const auto& c : cases) {
        const std::string text = Spaces(c.n);
        EXPECT_EQ(text.size(), c.want) << int(c.n);
        EXPECT_EQ(text.find_first_not_of(' '), std::string::npos);
    }
}
