#include "model/text_formats.h"

#include <algorithm>
#include <string>

namespace {
// Digits of a non-negative number with "," between the groups of three.
std::string GroupedDigits(uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i + 3 - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
}  // namespace

ShortString<14> FormatMoney(int32_t amount) {
    const int64_t wide = amount;
    // Built by appending: GCC 12 warns falsely about a prepended string at -O3.
    std::string text = wide < 0 ? "-" : "";
    text += GroupedDigits(uint64_t(wide < 0 ? -wide : wide));
    text += '$';
    return ShortString<14>(text);
}

ShortString<9> FormatWeight(int32_t kg) {
    if (kg < 500) return ShortString<9>(std::to_string(kg) + " kg");
    const int64_t tenths = (int64_t(kg) + 50) / 100;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += std::to_string(tenths % 10);
    }
    return ShortString<9>(text + " T");
}

std::string Spaces(uint8_t n) {
    const int count = static_cast<int8_t>(n);
    return std::string(std::size_t(std::clamp(count, 0, 51)), ' ');
}
