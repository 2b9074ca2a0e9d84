// Words the game's texts insert: the agency, a station, and the line break of message texts.
#pragma once

#include <string_view>

inline constexpr std::string_view AgencyWord = "Agency";
inline constexpr std::string_view StationWord = "Station";
inline constexpr std::string_view LineBreak = "\r\n";
