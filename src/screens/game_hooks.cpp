#include "screens/game_hooks.h"

#include "mission_flow/day_cycle.h"
#include "model/delay.h"
#include "platform/application.h"
#include "screens/navigator.h"

void RegisterGameHooks() {
    SetDelayWaitHook(platform::PresentAndWait);
    SetDayCycleHooks({
        .ShowDailyReport = [](uint8_t days) { ShowDailyReport(days); },
        .ShowBattle = [] { ShowBattleScreen(); },
        .UpdateCountryActions = {},
        .ShowMissionEnd = [] { ShowMissionEnd(); },
        .DeveloperNews = {},
    });
}

void UnregisterGameHooks() {
    SetDelayWaitHook(nullptr);
    SetDayCycleHooks({});
}
