// The texts of the result screen: the title by mode and result, and the score line.
#pragma once

#include <cstdint>
#include <string>

// The result screen's modes, its Tag.
inline constexpr int32_t ResultEndOfMission = 0;
inline constexpr int32_t ResultStatistics = 1;

// "STATISTICS" in the middle of a game; at the end "VICTORY", "END OF MISSION" for a won Make
// Profit mission (won by reaching its time), or "DEFEAT".
std::string ResultTitle(int32_t tag, int8_t missionResult, uint8_t missionType);
// Whether the time bonus counts: only at the end of a won mission.
bool ScoreHasBonus(int32_t tag, int8_t missionResult);
// "SCORE = (5) ...", with the bonus or the Quick Profit mission's time penalty when it counts.
std::string ScoreLineText(int32_t profit, int32_t destroyedValue, int32_t timeBonus, bool withBonus,
                          uint8_t missionType, int32_t score);
