// The automated player's battles: the encounter dialog answered by the odds, the tray's units
// dragged onto the blue block strongest first (front row, then the middle, then the rear), "Finish
// Deploy", FIGHT every turn, and the boxes and coded dialogs the battle shows on the way, until the
// battle screen closes. Every move is a click, a drag or a box's answer of the script.
#include "battle_player.h"

#include <algorithm>
#include <map>
#include <memory>

#include "battle_points.h"
#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "platform/message_box.h"
#include "player.h"
#include "screens/battle.h"
#include "screens/coded_message.h"
#include "screens/encounter.h"
#include "screens/forms.h"

namespace autoplay {
namespace {

using platform::TPoint;

// The virtual time the player lets pass while the screen's timer has yet to open the dialog.
constexpr uint32_t TimerWaitMs = 100;
// A drag that leaves its card in the tray is tried this often before the unit is left out.
constexpr int DragAttempts = 2;

// The blue fields in the order they are filled: the front row first, then the middle, the rear.
constexpr FieldPos DeployOrder[] = {{1, 0, 2}, {1, 0, 1}, {1, 0, 3}, {1, 1, 2}, {1, 1, 1},
                                    {1, 1, 3}, {1, 2, 2}, {1, 2, 1}, {1, 2, 3}};

// Below the dialog's five lines and above its buttons.
constexpr TPoint CloseClick{178, 170};

bool BattleShowing() { return F_COMBAT->Visible() || F_poruka->Visible(); }

class BattleHandler final : public FormHandler {
public:
    bool Act(Player& player, platform::TForm& form) override {
        if (&form == F_poruka) return AnswerEncounter(player);
        if (&form == F_COMBAT) return PlayBattleScreen(player);
        if (!BattleShowing()) return false;
        if (auto* box = dynamic_cast<platform::TMessageBoxForm*>(&form)) {
            // The only question of a battle asks whether to fight without a unit to deploy: the
            // dialog's choice was already made on the odds.
            const char* answer = box->Buttons() == platform::TBoxButtons::YesNo ? "Yes" : "OK";
            player.Move().AnswerMessageBox(box->Text(), answer);
            return true;
        }
        if (&form == F_PORraz) {
            // A battle's coded messages only inform; a question would be the YES of the battle.
            player.Move().Click("F_PORraz", F_PORraz->bt3.Visible ? "bt3" : "BT1");
            return true;
        }
        return false;
    }

private:
    bool AnswerEncounter(Player& player) {
        TF_poruka& dialog = *F_poruka;
        if (dialog.bt1.Visible && dialog.bt2.Visible) {
            NewBattle();
            const bool fight = WorthFighting();
            player.Move().Click("F_poruka", fight ? "bt1" : "bt2");
            return true;
        }
        if (dialog.BT3.Visible) {
            // An attack that cannot be refused: it is met.
            NewBattle();
            player.Move().Click("F_poruka", "BT3");
            return true;
        }
        // The choice is made; a click on the dialog below its text closes it.
        player.Move().ClickAt("F_poruka", CloseClick.X, CloseClick.Y);
        return true;
    }

    bool PlayBattleScreen(Player& player) {
        TF_COMBAT& screen = *F_COMBAT;
        switch (GameState.CombatPhase) {
            case CombatPhaseDeployment:
                if (screen.sbtKrajDeploy.Visible) {
                    DeployNext(player, screen);
                    return true;
                }
                break;  // the deployment was skipped: FIGHT shows
            case CombatPhaseFight:
                break;
            default:
                player.Move().Wait(TimerWaitMs);
                return true;
        }
        if (screen.sbtAttack.Visible) {
            player.Move().Click("F_COMBAT", "sbtAttack");
        } else {
            player.Move().Wait(TimerWaitMs);
        }
        return true;
    }

    // One unit of the tray onto the next empty blue field, scrolling the tray to it first; "Finish
    // Deploy" once the block is full or the tray has nothing left to place.
    void DeployNext(Player& player, TF_COMBAT& screen) {
        const std::vector<TDeployEntry>& tray = screen.DeployTray();
        const FieldPos* field = std::find_if(std::begin(DeployOrder), std::end(DeployOrder),
                                             [](FieldPos f) { return FieldAt(f).UnitId == 0; });
        int best = -1;
        for (int i = 0; i < int(tray.size()); ++i) {
            const TDeployEntry& e = tray[size_t(i)];
            if (e.UnitId == 0 || tries_[e.Slot] >= DragAttempts) continue;
            if (best < 0 || DeployStrength(e.Slot) > DeployStrength(tray[size_t(best)].Slot)) best = i;
        }
        if (field == std::end(DeployOrder) || best < 0) {
            player.Move().Click("F_COMBAT", "sbtKrajDeploy");
            return;
        }
        const int k = best - screen.TrayScroll() + 1;
        if (k < 1) {
            player.Move().Click("F_COMBAT", "sbtSCRlevo");
        } else if (k > battle_layout::TrayVisibleSlots) {
            player.Move().Click("F_COMBAT", "sbtSCRdesno");
        } else {
            ++tries_[tray[size_t(best)].Slot];
            const TPoint from = TrayCentre(k), to = FieldCentre(*field);
            player.Move().Drag("F_COMBAT", from.X, from.Y, to.X, to.Y);
        }
    }

    void NewBattle() { tries_.clear(); }

    std::map<uint16_t, int> tries_;  // drags tried per agency slot in this battle
};

}  // namespace

std::unique_ptr<FormHandler> MakeBattleHandler() { return std::make_unique<BattleHandler>(); }

}  // namespace autoplay
