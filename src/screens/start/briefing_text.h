// The texts of the mission briefing: the time line and the twelve lines of briefing chosen by the
// mission type and the mission's briefing variant.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int BriefingLineCount = 12;

// What the lines insert: the target's name, the area it moves in, the goal money and the days.
struct BriefingFacts {
    uint8_t MissionType = 0;
    uint8_t BriefingVariant = 0;
    std::string TargetName;
    std::string Area;
    std::string Money;
    uint16_t Days = 0;
};

// Lines 1..12 (entry 0 unused); a key without text leaves them all empty.
using BriefingLines = std::array<std::string, BriefingLineCount + 1>;
BriefingLines ComposeBriefingLines(const BriefingFacts& facts);
