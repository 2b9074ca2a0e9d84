// developer_shots <data folder> <output folder>: starts the game in a real window (under Xvfb, for
// example) as --developer does, gives the agency a few units, the market a country and the news list
// the day's group moves, opens each developer screen in turn and writes what the window shows as PNGs.
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "model/agency.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/missions.h"
#include "model/units.h"
#include "platform/application.h"
#include "platform/backend_sdl.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform_base/paths.h"
#include "screens/catalogue_viewer.h"
#include "screens/developer_lists.h"
#include "screens/developer_news.h"
#include "screens/developer_viewer.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/startup.h"
#include "screens/world_statistics.h"
#include "trade/market.h"

namespace {

using namespace platform;

std::string Output;

void Shot(const std::string& name) {
    if (App().SaveScreenshot(Output + "/" + name + ".png")) std::printf("%s.png\n", name.c_str());
}

// The steps, one taken at each tick of a timer; a step that answers false is tried again at the next tick.
std::deque<std::function<bool()>> Steps;
void ThenDo(std::function<void()> action) {
    Steps.push_back([action] {
        action();
        return true;
    });
}
TForm* Top() { return App().ModalStack().empty() ? nullptr : App().ModalStack().back(); }
void WaitFor(TForm* form) {
    Steps.push_back([form] { return Top() == form; });
}
void Post(EventKind kind, int x, int y) {
    InputEvent e;
    e.Kind = kind;
    e.X = x;
    e.Y = y;
    App().PostEvent(e);
}
void Press(int x, int y) {
    Post(EventKind::MouseDown, x, y);
    Post(EventKind::MouseUp, x, y);
}
void CloseTop() {
    ThenDo([] { Top()->Close(); });
}

// A screen opened through its navigator entry, photographed once it is on top.
void Open(TForm* form, std::function<void()> open, const std::string& name) {
    ThenDo([open] { open(); });
    WaitFor(form);
    ThenDo([name] { Shot(name); });
}

uint16_t FirstOfType(uint8_t unitClass, uint8_t subType) {
    for (int id = 1; id <= UnitCatalogue[0].Id; ++id)
        if (UnitCatalogue[size_t(id)].Class == unitClass && UnitCatalogue[size_t(id)].SubType == subType)
            return uint16_t(id);
    return 0;
}

void SetUpGame() {
    GameState.Day = 12;
    GameState.CurrentCountry = 5;
    for (int i = 0; i < 5; ++i) AddAgencyUnit(FirstOfType(2, 6), 0, 0);
    AddAgencyUnit(FirstOfType(3, 5), 0, 0);
    AddAgencyUnit(FirstOfType(4, 3), 0, 0);
    BuildCountryMarket();
    FillMarketView(1);
    MissionGroups[1].Leader = 28;
    MissionGroups[1].Location = 1;
    MissionGroups[2].Leader = 29;
    MissionGroups[2].Location = 40;
}

void Play() {
    Open(F_HQ, ShowWorldStatistics, "developer-world-statistics");
    ThenDo([] { Press(15 + 45, 50 + 5); });
    Steps.push_back([] {
        auto* box = dynamic_cast<TMessageBoxForm*>(Top());
        if (!box) return false;
        Shot("developer-box-message");
        box->Answer("OK");
        return true;
    });
    WaitFor(F_HQ);
    ThenDo([] { Shot("developer-box-unit"); });
    CloseTop();
    Open(F_HQ, ShowTenders, "developer-tenders-empty");
    for (int i = 0; i < 3; ++i) ThenDo([] { F_HQ->btNOVITENDERClick(); });
    CloseTop();
    Open(F_HQ, ShowTenders, "developer-tenders");
    CloseTop();
    Open(F_ALL, ShowCatalogueViewer, "developer-catalogue");
    ThenDo([] { Press(4 + 37, 540 + 12); });
    ThenDo([] { Shot("developer-catalogue-army"); });
    CloseTop();
    Open(F2_SERVIS, ShowUnitTypeValues, "developer-lists");
    CloseTop();
    WaitFor(F_SPY);
    ThenDo([] { Shot("developer-unit-types"); });
    CloseTop();
    Open(F_NEWS, ShowDeveloperNews, "developer-news");
    CloseTop();
    Steps.push_back([] { return Top() == nullptr; });
    ThenDo([] { App().Terminate(); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: developer_shots <data folder> <output folder>\n");
        return 2;
    }
    SetAppFolder(argv[1]);
    Output = argv[2];
    SoundRecorder silence;
    SetSoundBackend(&silence);
    Application app(std::make_unique<SdlBackend>("KVRN"));
    BuildGameWorld();
    TurnOffReleaseFlag();
    if (!LoadStartupPictures()) return 1;
    CreateGameScreens();
    SetUpGame();
    for (int day = 0; day < 3; ++day) MoveGroups(0);
    Play();
    TTimer player(400);
    player.OnTimer = [] {
        if (!Steps.empty() && Steps.front()()) Steps.pop_front();
    };
    app.Run();
    DestroyForms();
    return 0;
}
