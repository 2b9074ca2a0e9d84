/*
 * Turns the result screen's mode, mission result and score figures into its title and score line,
 * using nothing but the arguments given.
 */
#include "screens/map/result_layout.h"

#include "model/game_state.h"
#include "model/missions.h"
#include "model/text_formats.h"

std::string ResultTitle(int32_t tag, int8_t missionResult, uint8_t missionType) {
    // The mode is tested before the result, so the statistics keep their title whatever the result
    // says.
    if (tag != ResultEndOfMission) return "STATISTICS";
    if (missionResult == MissionResultWon) return missionType == MissionMakeProfit ? "END OF MISSION" : "VICTORY";
    if (missionResult == MissionResultLost) return "DEFEAT";
    // No way into the end screen leaves the mission running; should one, it says no more than this.
    return "END OF MISSION";
}

bool ScoreHasBonus(int32_t tag, int8_t missionResult) {
    return tag == ResultEndOfMission && missionResult == MissionResultWon;
}

std::string ScoreLineText(int32_t profit, int32_t destroyedValue, int32_t timeBonus, bool withBonus,
                          uint8_t missionType, int32_t score) {
    std::string bonus;
    if (withBonus) {
        // Quick Profit shows the figure with its sign turned: -50 prints as "- (Time Penalty)50".
        // Widening to 64 bits first lets even the lowest int32_t be negated without overflow.
        bonus = missionType == MissionQuickProfit ? "- (Time Penalty)" + std::to_string(-int64_t(timeBonus))
                                                  : "+(Time Bonus:)" + std::to_string(timeBonus);
    }
    return "SCORE = (5) " + FormatMoney(profit).str() + "/10.000 + " + "(6) " + FormatMoney(destroyedValue).str() +
           "/100.000  " + bonus + " = " + std::to_string(score);
}
