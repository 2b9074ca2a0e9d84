// The automated player's battles: the encounter dialog answered by the odds, the tray's units
// dragged onto the blue block strongest first (front row, then the middle, then the rear), "Finish
// Deploy", FIGHT every turn, and the boxes and coded dialogs the battle shows on the way, until the
// battle screen closes. Every move is a click, a drag or a box's answer of the script.
#include "battle_player.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "battle_points.h"
#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "platform/message_box.h"
#include "player.h"
#include "screens/battle/battle.h"
#include "screens/battle/encounter.h"
#include "screens/coded_message.h"
#include "screens/forms.h"

namespace autoplay {
namespace {

using platform::TPoint;

// The virtual time the player lets pass while the screen's timer has yet to open the dialog.
constexpr uint32_t TimerWaitMs = 100;
// A drag that leaves its card in the tray is tried this often before the unit is left out.
constexpr int DragAttempts = 2;

// Rearrangements between two turns.
constexpr int MovesPerTurn = 6;

// Below the dialog's five lines and above its buttons.
constexpr TPoint CloseClick{178, 170};

bool BattleShowing() { return F_COMBAT->Visible() || F_poruka->Visible(); }

// The grid lane by lane from the player's headquarters to the enemy's: "b5" a blue unit of
// strength 5, "r3" a red one, "." an empty field; a capital letter marks a field held by the other
// side than its block.
std::string GridText() {
    std::string text;
    for (uint8_t lane = 1; lane <= LaneCount; ++lane) {
        text += " |";
        for (const FieldPos p : {FieldPos{1, 2, lane}, FieldPos{1, 1, lane}, FieldPos{1, 0, lane}, FieldPos{2, 0, lane},
                                 FieldPos{2, 1, lane}, FieldPos{2, 2, lane}}) {
            const TBattleField& f = FieldAt(p);
            const bool foreign = f.Holder != p.block;
            text += ' ';
            if (f.UnitId == 0) {
                text += foreign ? ":" : ".";
            } else {
                text += f.Owner == PlayerSide ? (foreign ? 'B' : 'b') : (foreign ? 'R' : 'r');
                text += std::to_string(f.Strength);
            }
        }
    }
    return text;
}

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
            Trace("day %d %02d:%02d encounter %d (only OK)", GameState.Day, GameState.Hour, GameState.Minute,
                  CombatSetup.AttackCode);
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
            case CombatPhaseCode::Deployment:
                if (screen.sbtKrajDeploy.Visible) {
                    DeployNext(player, screen);
                    return true;
                }
                break;  // the deployment was skipped: FIGHT shows
            case CombatPhaseCode::Fight:
                break;
            default:
                player.Move().Wait(TimerWaitMs);
                return true;
        }
        if (screen.sbtAttack.Visible) {
            Fight(player);
        } else {
            player.Move().Wait(TimerWaitMs);
        }
        return true;
    }

    // One unit of the tray onto its field, scrolling the tray to it first; "Finish Deploy" once the
    // blue block is full or the tray has nothing left to place.
    void DeployNext(Player& player, TF_COMBAT& screen) {
        std::vector<uint16_t> slots;
        for (const TDeployEntry& e : screen.DeployTray())
            slots.push_back(e.UnitId != 0 && tries_[e.Slot] < DragAttempts ? e.Slot : 0);
        const std::optional<DeployStep> next = NextDeployment(slots);
        if (!next) {
            player.Move().Click("F_COMBAT", "sbtKrajDeploy");
            return;
        }
        const int k = next->TrayIndex - screen.TrayScroll() + 1;
        if (k < 1) {
            player.Move().Click("F_COMBAT", "sbtSCRlevo");
        } else if (k > battle_layout::TrayVisibleSlots) {
            player.Move().Click("F_COMBAT", "sbtSCRdesno");
        } else {
            ++tries_[slots[size_t(next->TrayIndex)]];
            Drag(player, TrayCentre(k), FieldCentre(next->Field));
        }
    }

    // Between turns: the units rearranged, a few moves a turn at most, then FIGHT.
    void Fight(Player& player) {
        if (CombatSetup.Turn != turn_) {
            turn_ = CombatSetup.Turn;
            movesThisTurn_ = 0;
        }
        if (movesThisTurn_ < MovesPerTurn) {
            if (const std::optional<UnitMove> move = NextRearrangement()) {
                ++movesThisTurn_;
                Drag(player, FieldCentre(move->From), FieldCentre(move->To));
                return;
            }
        }
        Trace("  turn %d: headquarters %d against %d;%s", CombatSetup.Turn, CombatSetup.Sides[1].HQStrength,
              CombatSetup.Sides[2].HQStrength, GridText().c_str());
        player.Move().Click("F_COMBAT", "sbtAttack");
    }

    static void Drag(Player& player, TPoint from, TPoint to) {
        player.Move().Drag("F_COMBAT", from.X, from.Y, to.X, to.Y);
    }

    void NewBattle() {
        tries_.clear();
        turn_ = 0;
    }

    std::map<uint16_t, int> tries_;  // drags tried per agency slot in this battle
    uint8_t turn_ = 0;               // the turn the moves below were made before
    int movesThisTurn_ = 0;
};

}  // namespace

std::unique_ptr<FormHandler> MakeBattleHandler() { return std::make_unique<BattleHandler>(); }

}  // namespace autoplay
