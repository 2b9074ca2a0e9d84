#include "screens/game_hooks.h"

#include <cstdint>

#include "mission_flow/day_cycle.h"
#include "model/model_view.h"
#include "platform/application.h"
#include "screens/navigator.h"

namespace {

// The model's pause presents the screen before it waits; the group moves' lines go to the developer news
// list, which only the developer switch makes reachable.
class GameModelView : public ModelView {
public:
    void WaitPause(uint32_t ms) override { platform::PresentAndWait(ms); }
    void GroupNews(std::string_view line) override { AddGroupNews(line); }
};

// The day cycle's screens, opened through the navigator.
class GameDayCycleView : public DayCycleView {
public:
    void ShowDailyReport(uint8_t days) override { ::ShowDailyReport(days); }
    void ShowBattle() override { ShowBattleScreen(); }
    void UpdateCountryActions() override { UpdateMapCountryActions(); }
    void ShowMissionEnd() override { ::ShowMissionEnd(); }
};

GameModelView ModelScreens;
GameDayCycleView DayCycleScreens;

}  // namespace

void RegisterGameHooks() {
    SetModelView(&ModelScreens);
    SetDayCycleView(&DayCycleScreens);
    if (platform::Application* app = platform::Application::Current()) app->OnCloseRequest = AnswerWindowClose;
}

void UnregisterGameHooks() {
    SetModelView(nullptr);
    SetDayCycleView(nullptr);
    if (platform::Application* app = platform::Application::Current()) app->OnCloseRequest = nullptr;
}
