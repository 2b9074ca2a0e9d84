// Small pictures written as text, one character a pixel, so a test states the expected pixels by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform_base/color.h"

namespace pixel_art {

inline const std::map<char, platform::TColor>& Palette() {
    static const std::map<char, platform::TColor> palette = {
        {'.', platform::clWhite},   {'#', platform::clBlack}, {'r', platform::clRed},
        {'f', platform::clFuchsia}, {'b', platform::clBlue},  {'y', platform::clYellow},
        {'g', platform::clGreen},   {'n', platform::clNavy},  {'s', platform::clSilver}};
    return palette;
}

// Rows of equal length; each character names a colour of Palette().
inline platform::Surface FromText(const std::vector<std::string>& rows) {
    platform::Surface s(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, Palette().at(rows[size_t(y)][size_t(x)]));
    return s;
}

// The surface as rows of Palette() characters; a colour not in it shows as '?'.
inline std::vector<std::string> ToText(const platform::Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.Height(); ++y) {
        std::string row;
        for (int x = 0; x < s.Width(); ++x) {
            char c = '?';
            for (const auto& [ch, colour] : Palette())
                if (colour == s.Pixel(x, y)) c = ch;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace pixel_art
