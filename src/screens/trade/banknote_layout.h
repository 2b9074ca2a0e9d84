// Which banknotes stand for a sale's gain and where they go on the 450-pixel banknote screen: a main
// row of up to ten notes and, below the profit text, a second row of the next smaller notes.
#pragma once

#include <cstdint>
#include <string>

struct BanknoteRow {
    std::string Note;  // "DOL10" .. "DOL100000"; empty when the row shows nothing
    int Count = 0;
    int Left = 0;  // the first note's left edge; note i stands Gap pixels right of note i - 1
    friend bool operator==(const BanknoteRow&, const BanknoteRow&) = default;
};

struct BanknoteLayout {
    BanknoteRow Main, Second;
    int Gap = 30;
    friend bool operator==(const BanknoteLayout&, const BanknoteLayout&) = default;
};

inline constexpr int BanknoteScreenWidth = 450, BanknoteScreenHeight = 155;
inline constexpr int BanknoteWidth = 200;
inline constexpr int MainRowTop = 3, SecondRowTop = 68;

// The notes for a gain in dollars, counted in whole tens. A gain below 10 $ shows no note; a gain
// above 200,000,000 $ shows the notes of 200,000,000 $ (two full rows of the largest note).
BanknoteLayout LayOutBanknotes(int32_t gain);
// The picture of a note below the application folder.
std::string BanknotePicturePath(const std::string& note);
