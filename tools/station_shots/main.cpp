// station_shots [--window] <data folder> <output folder>: opens the station purchase (for a new and for
// an existing station), the station screen (a full station, a long escort, in transfer mode), the
// stations overview (many stations) and the escort screen (many units) on the game's own forms, with
// clicks queued as input events by a timer, and writes what the window shows as PNGs. With --window the
// game runs in a real window (under Xvfb, for example) and the pictures are read back from it.
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "../shot_steps/shot_steps.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/stations.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/backend_sdl.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform_base/paths.h"
#include "screens/coded_message.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/start/startup.h"
#include "screens/stations/escort.h"
#include "screens/stations/station.h"
#include "screens/stations/station_purchase.h"
#include "screens/stations/stations_overview.h"

namespace {

using namespace platform;

using namespace shot_steps;

void ClickAt(TForm* form, TPoint p) {
    WaitFor(form);
    ThenDo([form, p] { Press({form->Left + p.X, form->Top + p.Y}); });
}
void Click(TForm* form, const TControl& c) {
    WaitFor(form);
    ThenDo([&c] { Press({c.ScreenOrigin().X + c.Width / 2, c.ScreenOrigin().Y + c.Height / 2}); });
}
void ShotOf(TForm* form, const std::string& name) {
    WaitFor(form);
    ThenDo([name] { Shot(name); });
}

// A screen is shown from a timer of its own: its modal loop runs while the steps go on.
std::function<void()> Opening;
TTimer Opener(10, false);
void Open(std::function<void()> show) {
    Then([] { return Top() == nullptr; });
    ThenDo([show] {
        Opening = show;
        Opener.SetEnabled(true);
    });
}

constexpr uint8_t France = 5, Norway = 1;
// The third of the many stations: a Building keeping fifteen units.
constexpr uint8_t OverfullStationCountry = 8;

void SetUpGame() {
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.PlayerName = "Alex Marlow";
    GameState.AgencyName = "Marlow Agency";
    GameState.Cash = 9'250'000;
    GameState.TotalCargo = GameState.FreeCargo = 1'000'000;
    GameState.CurrentCountry = France;
    GameState.Day = 12;
    GameState.Hour = 14;
    AddAgencyUnit(PickUnitForCountry(3, 2, France), 0, 0);
    const std::pair<uint8_t, uint8_t> escort[] = {{5, 2}, {5, 3}, {5, 8}, {5, 1}, {2, 5}, {2, 4}, {3, 5}, {3, 4},
                                                  {1, 1}, {5, 2}, {5, 9}, {2, 1}, {3, 6}, {1, 4}, {5, 5}, {5, 4}};
    for (const auto& [c, s] : escort) AddAgencyUnit(PickUnitForCountry(c, s, France), 0, 0);
    // Many stations, a few of them lowered by attacks, each with units kept there.
    for (uint8_t k = 0; k < 24; ++k) {
        const uint8_t country = uint8_t(k + 6);
        const uint8_t slot = OccupyStation(country, uint8_t(k % 5 + 1), 1);
        if (k % 4 == 1) Stations[slot].Strengths[CombatKindAir] = uint8_t(Stations[slot].Strengths[CombatKindAir] / 2);
        const int kept = k == 2 || k == 18 ? 15 : k % 4 + 1;
        for (int u = 0; u < kept; ++u) AddAgencyUnit(PickUnitForCountry(5, uint8_t(u % 3 + 1), country), 0, country);
    }
}

void Play() {
    // A new station in Norway.
    ThenDo([] { GameState.CurrentCountry = Norway; });
    Open([] { ShowStationPurchase(); });
    ShotOf(F_BaKu, "station-purchase-new");
    Click(F_BaKu, F_BaKu->btCANCEL);
    // France's Building: its improvement, the Complex chosen.
    ThenDo([] {
        GameState.CurrentCountry = France;
        OccupyStation(France, 3, 0);
    });
    Open([] { ShowStationPurchase(); });
    ClickAt(F_BaKu, {36 + 3 * 70 + 25, 55});
    ShotOf(F_BaKu, "station-purchase-improve");
    Click(F_BaKu, F_BaKu->btCANCEL);

    // The station screen: a full Building, the long escort beside it.
    Open([] { ShowStationScreen(); });
    Click(F_BAZA, F_BAZA->sbtTransferUnits);
    // Escort cells 1..6 into the Building's six places, then the seventh refused and cell 8 chosen.
    for (int k = 0; k < 6; ++k) {
        ClickAt(F_BAZA, {602 + 14 + 5 + 84 * (k % 2) + 37, 15 + 5 + 84 * (k / 2) + 37});
        Click(F_BAZA, F_BAZA->btMOVE);
    }
    Click(F_BAZA, F_BAZA->BTdole);
    ClickAt(F_BAZA, {602 + 14 + 5 + 84 + 37, 15 + 5 + 84 * 2 + 37});
    ShotOf(F_BAZA, "station-full-long-escort");
    Click(F_BAZA, F_BAZA->sbtClose);

    // A Building keeping fifteen units, more than its places: its own Up and Down, scrolled to the last.
    ThenDo([] { GameState.CurrentCountry = OverfullStationCountry; });
    Open([] { ShowStationScreen(); });
    Click(F_BAZA, F_BAZA->sbtTransferUnits);
    for (int k = 0; k < 3; ++k) Click(F_BAZA, F_BAZA->btStationDown);
    ClickAt(F_BAZA, {300 + 5 + 37, 15 + 5 + 84 * 7 - 84 * 3 + 37});
    ShotOf(F_BAZA, "station-over-its-places");
    Click(F_BAZA, F_BAZA->sbtClose);
    ThenDo([] { GameState.CurrentCountry = France; });

    Open([] { ShowStationsOverview(); });
    ShotOf(F_Baza3, "stations-overview");
    Click(F_Baza3, F_Baza3->btClose);

    Open([] { ShowEscortScreen(); });
    Click(F_pratnja, F_pratnja->btDOLE);
    ClickAt(F_pratnja, {150, 150});
    ShotOf(F_pratnja, "escort-many-units");
    // The chosen unit sold: its cell emptied, the detail area black.
    Click(F_pratnja, F_pratnja->sbtProdaj);
    Click(F_PORraz, F_PORraz->BT1);
    ShotOf(F_pratnja, "escort-after-sale");
    Click(F_pratnja, F_pratnja->Button1);
    Then([] { return Top() == nullptr; });
    ThenDo([] { App().Terminate(); });
}

}  // namespace

int main(int argc, char** argv) {
    return RunShotPlay(argc, argv, "station_shots", [] {
        SetUpGame();
        Play();
        Opener.OnTimer = [] {
            Opener.SetEnabled(false);
            Opening();
        };
    });
}
