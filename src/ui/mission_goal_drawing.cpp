#include "ui/mission_goal_drawing.h"

#include "mission_flow/mission_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "ui/shared_pictures.h"

namespace {

constexpr std::size_t GoalTextLimit = 35;

void ShadowedText(platform::TCanvas& canvas, int x, int y, std::string_view text) {
    canvas.Font.Color = platform::clBlack;
    canvas.TextOut(x + 1, y + 1, text);
    canvas.Font.Color = platform::clYellow;
    canvas.TextOut(x, y, text);
}

}  // namespace

std::string GoalAreaText(uint8_t area) {
    if (area == 0) return "Whole World";
    return area > 200 ? std::string(RegionName(RegionCode(area - 200))) : std::string();
}

void DrawMissionGoal(uint8_t type, uint16_t target, uint16_t amount, uint16_t days, platform::TCanvas& canvas, int x,
                     int y, int pictureX, int pictureY, uint8_t area, bool withTime) {
    canvas.Font.Name = "ARIAL";
    canvas.Font.Style = platform::fsBold;
    canvas.Font.Size = platform::ScaledFontSize(Settings.FontScale, 11);
    canvas.Brush.Style = platform::bsClear;
    const std::string text = MissionGoalText(type, target, amount, days, withTime);
    ShadowedText(canvas, x, y, std::string_view(text).substr(0, GoalTextLimit));

    if (type == MissionQuickProfit) {
        platform::TBitmap money;
        money.LoadFromFile(platform::AppFolder() + "\\QLR\\SCR\\lov\\dol5000.JPG", 2);
        canvas.Draw(pictureX - 30, pictureY + 2, money);
    } else if (type == MissionFindAndDestroy) {
        canvas.Font.Color = platform::clBlack;
        canvas.TextOut(pictureX, pictureY, "Target");
        canvas.Font.Color = platform::clRed;
        canvas.TextOut(pictureX + 1, pictureY + 1, "Target");
        canvas.Font.Size = platform::ScaledFontSize(Settings.FontScale, 8);
        const std::string areaText = GoalAreaText(area);
        canvas.Font.Color = platform::clBlack;
        canvas.TextOut(pictureX + 1, pictureY + 17, "Location:");
        canvas.TextOut(pictureX + 1, pictureY + 27, areaText);
        canvas.Font.Color = platform::clYellow;
        canvas.TextOut(pictureX, pictureY + 16, "Location:");
        canvas.TextOut(pictureX, pictureY + 26, areaText);
    }
}
