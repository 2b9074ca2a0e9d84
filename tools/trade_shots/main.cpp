// trade_shots [--window] <data folder> <output folder>: opens the trade screen on the game's own forms
// as the map opens it, plays it as a player would (clicks queued as input events by a timer, one step
// at a time, while the screens wait) and writes what the window shows as PNGs: each category with a
// row selected and the banknotes of a profitable sale over it, and the hire dialog. With --window the
// game runs in a real window (under Xvfb, for example) and the pictures are read back from it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "../shot_steps/shot_steps.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "platform/timer.h"
#include "screens/navigator.h"
#include "screens/trade/banknotes.h"
#include "screens/trade/trade.h"
#include "screens/trade/trade_layout.h"
#include "screens/trade/unit_purchase.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace {

using namespace platform;
using namespace shot_steps;

// "trade-" and the caption in small letters, its blanks as dashes: "trade-small-arms".
std::string ShotName(std::string caption) {
    for (char& c : caption) c = c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return "trade-" + caption;
}

TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

void SelectMarketRow(int row) {
    Then([] { return Top() == F_BUY; });
    ThenDo([row] {
        F_BUY->DG2.ScrollIntoView(row);
        Press(Centre(F_BUY->DG2.RowScreenRect(row)));
    });
}

// A lot of the market's first unit of a class bought cheap, so that its sale gains about Gain.
void CarryCheapLot(uint8_t unitClass, int32_t gain) {
    for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) {
        if (CountryMarket[row].Class != unitClass) continue;
        TUnitRecord lot = UnitCatalogue[CountryMarket[row].Id];
        lot.Price = std::max(1, CountryMarket[row].Price - gain);
        lot.Quantity = 1;
        AppendListRow(CargoLoad, lot);
        return;
    }
}

void SetUpGame() {
    constexpr uint8_t UnitedStates = 29;
    SetupMission(1);
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.PlayerName = "Alex Marlow";
    GameState.AgencyName = "Blue Eagle Inc.";
    GameState.MissionType = MissionMakeProfit;
    GameState.TimeLimit = 1000;
    GameState.Cash = 2'500'000;
    GameState.CurrentCountry = UnitedStates;
    BuildCountryMarket();
    const int32_t gains[] = {1'230, 45'000, 560'000, 120, 1'450'000, 3'000'000, 12};
    const uint8_t classes[] = {1, 2, 3, 5, 6, 7, 1};
    for (int k = 0; k < 7; ++k) CarryCheapLot(classes[k], gains[k]);
}

// The trade screen is shown from a timer of its own: its modal loop runs while the steps go on.
TTimer Opener(10, false);

void Play() {
    Opener.OnTimer = [] {
        Opener.SetEnabled(false);
        ShowTradeScreen();
    };
    Then([] { return Top() == nullptr && App().MainForm()->Visible(); });
    ThenDo([] { Opener.SetEnabled(true); });
    TButton* buttons[] = {&F_BUY->BTmalo1, &F_BUY->BTarmy2, &F_BUY->btLJUDI, &F_BUY->btAIRFORCE3,
                          &F_BUY->btWMD,   &F_BUY->btDOCss, &F_BUY->BtALL0};
    for (size_t k = 0; k < TradeCategoryButtons.size(); ++k) {
        Click(F_BUY, *buttons[k]);
        // The last row, below where the banknotes come.
        Then([] { return Top() == F_BUY; });
        ThenDo([] {
            const int last = F_BUY->DG2.RowCount() - 1;
            F_BUY->DG2.ScrollIntoView(last);
            Press(Centre(F_BUY->DG2.RowScreenRect(last)));
        });
        // The cargo's first lot sold at a profit brings the banknotes up.
        Then([] { return Top() == F_BUY && !F_DOLAR->Visible(); });
        Click(F_BUY, F_BUY->btprodaj);
        Then([] { return F_DOLAR->Visible(); });
        ThenDo([] {});
        ThenDo([k] { Shot(ShotName(TradeCategoryButtons[k].Caption)); });
        ThenDo([] { Press({275, 190}); });
        Then([] { return !F_DOLAR->Visible(); });
    }
    Click(F_BUY, F_BUY->btLJUDI);
    SelectMarketRow(3);
    Click(F_BUY, F_BUY->btKUPIsebi);
    Then([] { return Top() == F_kupisebi; });
    ThenDo([] {});
    ThenDo([] { Shot("trade-hire-dialog"); });
    Click(F_kupisebi, F_kupisebi->btCancel);
    Click(F_BUY, F_BUY->btCLOSE);
    Then([] { return Top() == nullptr; });
    ThenDo([] { App().Terminate(); });
}

}  // namespace

int main(int argc, char** argv) {
    return RunShotPlay(argc, argv, "trade_shots", [] {
        SetUpGame();
        Play();
    });
}
