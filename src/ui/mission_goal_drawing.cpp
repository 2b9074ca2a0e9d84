/*
 * Writes a mission's goal and adds a picture that depends on its type: a money photograph for a
 * quick profit, the caption, area and unit card for a target to destroy, and nothing more for
 * other types. The card passes through the shared CardBitmap, and the canvas keeps the last font
 * and colour set here.
 */
#include "ui/mission_goal_drawing.h"

#include <string>

#include "mission_flow/mission_setup.h"
#include "model/countries.h"
#include "model/missions.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"

namespace {
constexpr std::size_t GoalTextLimit = 35;
}

// Code 203 gives the name of region 3; codes 1 to 200 give an empty text.
std::string GoalAreaText(uint8_t area) {
    if (area == 0) return "Whole World";
    return area > 200 ? std::string(RegionName(RegionCode(area - 200))) : std::string();
}

void DrawMissionGoal(uint8_t type, uint16_t target, uint16_t amount, uint16_t days, platform::TCanvas& canvas, int x,
                     int y, int pictureX, int pictureY, uint8_t area, bool withTime) {
    SetPanelFont(canvas, "ARIAL", 11, platform::fsBold, platform::clYellow);
    const std::string text = MissionGoalText(type, target, amount, days, withTime);
    // The cut works on a view, so a shorter sentence stays whole and text must live until it is
    // drawn.
    ShadowedText(canvas, x, y, std::string_view(text).substr(0, GoalTextLimit), platform::clYellow, platform::clBlack);

    if (type == MissionQuickProfit) {
        // The result is ignored: without the photograph the goal sentence still stands.
        DrawDataPicture(canvas, pictureX - 30, pictureY + 2, "\\QLR\\SCR\\lov\\dol5000.JPG", 2);
    } else if (type == MissionFindAndDestroy) {
        // "Target" in red over its black shadow up and left; the two area lines both in black, then both
        // in yellow one pixel up and left (the lines overlap, so the yellow of each stays whole).
        ShadowedText(canvas, pictureX + 1, pictureY + 1, "Target", platform::clRed, platform::clBlack, -1, -1);
        // Set only now, because the caption above still uses the size 11 of the goal sentence.
        SetPanelFont(canvas, "ARIAL", 8, platform::fsBold, platform::clBlack);
        const std::string areaText = GoalAreaText(area);
        PlainText(canvas, pictureX + 1, pictureY + 17, "Location:");
        PlainText(canvas, pictureX + 1, pictureY + 27, areaText);
        canvas.Font.Color = platform::clYellow;
        PlainText(canvas, pictureX, pictureY + 16, "Location:");
        PlainText(canvas, pictureX, pictureY + 26, areaText);
        // The enemy's red, mirrored card of the target.
        RenderUnitCard(target, 0, 0, 1, 0);
        // CardBitmap is shared, so it is drawn before another card can be rendered into it.
        canvas.Draw(pictureX, pictureY + 40, CardBitmap);
    }
}

std::string BriefingTimeText(uint8_t missionType, uint16_t timeLimit) {
    switch (missionType) {
        case MissionQuickProfit:
            return "As soon as possible.";
        case MissionFindAndDestroy:
        case MissionRobBank:
        case MissionFindAndRescue:
        case MissionMakeProfit:
            return std::to_string(timeLimit) + " days.";
        default:
            return {};
    }
}
