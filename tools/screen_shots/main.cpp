// screen_shots <data folder> <scene>: starts the game's screens in their real window, sets up a game
// in progress and shows one screen over the map, for tools/shots/take-shots to photograph.
// Scenes: report (the daily report of a busy day), victory, defeat, statistics, map (the map alone).
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "mission_flow/mission_score.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/mission_events.h"
#include "model/missions.h"
#include "model/settings.h"
#include "model/stations.h"
#include "model/units.h"
#include "platform/application.h"
#include "platform/backend_sdl.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/map/daily_report_layout.h"
#include "screens/navigator.h"
#include "screens/start/startup.h"
#include "ui/display_mode.h"

namespace {

// Quintera, a Find and Destroy mission, on its second day with stations, units and a log of battles.
void SetUpGame(int stations) {
    SetupMission(2);
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.PlayerName = "Alex Marlow";
    GameState.AgencyName = "Northwind";
    GameState.Day = 2;
    GameState.Hour = 9;
    for (int c = 1; AgencyStationCount() < stations && c <= 117; c += 3)
        if (Countries[c].StationSlot == 0) OccupyStation(uint8_t(c), uint8_t(1 + c % 5), 1);
    for (uint16_t id = 60; id < 400; id += 37) AddAgencyUnit(id, 0, 0);
    // The capital the agency started with; since then it earned some money.
    ComputeInitialCapital();
    GameState.Cash += 2400000;
    int n = 0;
    for (uint16_t id = 100; id < 560; id += 13) MissionEvents[size_t(++n)] = {EventUnitDestroyed, id};
    for (uint16_t c : {9, 26, 44, 71}) MissionEvents[size_t(++n)] = {EventBankRobbed, c};
    MissionEvents[0].Value = uint16_t(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> report|victory|defeat|statistics|map\n", argv[0]);
        return 2;
    }
    const std::string_view scene = argv[2];
    platform::SetAppFolder(argv[1]);
    KeepWindowed(true);
    BuildGameWorld();
    platform::Application app(std::make_unique<platform::SdlBackend>("KVRN"));
    app.Title = "KVRN";
    if (!LoadStartupPictures()) return 1;
    const GameScreens screens;
    Settings.DisplayChecked = 1;
    SetUpGame(scene == "report" ? 30 : 9);
    app.MainForm()->Show();
    ShowWorldMap(false);

    if (scene == "report") {
        for (uint8_t state = 0; state <= 5; ++state) {
            const uint8_t country = uint8_t(10 + 7 * state);
            Countries[country].Partner = uint8_t(country + 2);
            AppendDayNews(NewsStateChange, country, StateDisorder, state);
        }
        Countries[80].Partner = 29;
        AppendDayNews(NewsStateChange, 80, StateNormal, StateWar);
        MoveGroups(0);
        ShowDailyReport(2);
        app.Terminate();
    } else if (scene == "map") {
        // The map waits for the player, as after a new game.
    } else if (scene == "statistics") {
        ShowStatistics();
        app.Terminate();
    } else {
        GameState.MissionResult = scene == "victory" ? MissionResultWon : MissionResultLost;
        ShowMissionEnd();
    }
    app.Run();
    return 0;
}
