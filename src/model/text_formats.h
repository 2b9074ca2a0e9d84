// Money and weight texts of every panel and message, and strings of blanks.
#pragma once

#include <cstdint>
#include <string>

#include "model/short_string.h"

// Thousands separated by ",", no decimals, then "$": 1,200,000$, -500$, 0$.
ShortString<14> FormatMoney(int32_t amount);
// Below 500 kg "350 kg"; from 500 kg tonnes to one decimal: "0.5 T", "1 T", "12.3 T".
ShortString<9> FormatWeight(int32_t kg);
// N blanks for 1..51, 51 above; N is taken as signed, so 128..255 give an empty string.
std::string Spaces(uint8_t n);
