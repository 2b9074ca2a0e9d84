// The one flow of a battle, from the encounter's choice through the deployment and the turns to its
// end. PlayBattle drives it; the player's side of it is a BattlePlayer: the battle screen (each step
// runs the screen's modal loop until the player has chosen, and every call of BattleView draws),
// the automatic player of the headless runs, and the players of the tests.
//
// PlayBattle clears the grid, places the enemy, builds the tray, then asks the player in steps:
// AcceptEncounter(canRefuse) (the encounter dialog; only "OK" when the encounter cannot be refused, and then the
// answer is not read; a decline is settled by SettleDeclinedEncounter), Deploy(tray) once (CombatPhase Deployment, up
// to "Finish Deploy") and BeforeTurn(turn) before every turn (CombatPhase Fight; TurnChoice::Fight or Withdraw), and
// plays FightTurn between them until the battle is decided, drawn or left. A step returns when the player has chosen:
// the battle screen runs its own modal loop inside Deploy and BeforeTurn, the automatic player answers at once. Inside
// a step the player acts by grid positions through Place(slot, field) and Move(from, to) (DeployUnit, MovePlayerUnit),
// which answer with an ActionResult: done, refused with the text to show, or unchanged (an empty field, the same
// field, a place that is no field).
#pragma once

#include <cstdint>
#include <vector>

#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "combat/battle_view.h"
#include "model/action_result.h"

// Whether the encounter of the current set-up offers a way out (pay, run away, let them go);
// attacks that must be met show only "OK".
bool EncounterCanBeRefused();
// The player declined: pays the tax or the bribe, sends a defensive group away, and applies the
// outcome of the decline.
void SettleDeclinedEncounter(BattleView& view);

// What the player does when a turn is due: FIGHT, leave the battle (the retreat, with losses), or the
// developer's End: the battle stops as it stands, without an outcome.
enum class TurnChoice : uint8_t { Fight, Withdraw, End };

// The player of a battle, and (as a BattleView) what the battle shows him. PlayBattle calls the
// steps in order: AcceptEncounter once, Deploy once when the encounter is fought, then BeforeTurn
// before every turn until the battle ends. A step returns when the player has chosen; while it
// runs, the player acts through Place and Move, which answer what happened.
class BattlePlayer : public BattleView {
public:
    // The encounter dialog: fight (true) or decline (false). Where the encounter cannot be refused
    // the dialog offers only "OK" and the answer is not read.
    virtual bool AcceptEncounter(bool /*canRefuse*/) { return true; }
    // The deployment (CombatPhase Deployment), up to "Finish Deploy": places units of the tray (agency
    // slots, in tray order) on the blue block with Place.
    virtual void Deploy(const std::vector<uint16_t>& tray) = 0;
    // Before turn `turn` (CombatPhase Fight, turn 1 right after "Finish Deploy"): may move the
    // player's units with Move, then fights the turn or withdraws.
    virtual TurnChoice BeforeTurn(uint8_t /*turn*/) { return TurnChoice::Fight; }

protected:
    // A unit of the tray onto a field of block 1 (DeployUnit).
    ActionResult Place(uint16_t slot, FieldPos field) { return DeployUnit(*this, slot, field); }
    // A player's unit onto another blue field, swapping with a player's unit there (MovePlayerUnit).
    ActionResult Move(FieldPos from, FieldPos to) { return MovePlayerUnit(*this, from, to); }
    // "Finish Deploy": the fight phase (CombatPhase Fight) begins at once, before Deploy returns.
    void FinishDeployment();
};

// Fights every encounter, fills the blue block front row first in tray order, and fights every
// turn; it shows nothing.
class AutomaticPlayer : public BattlePlayer {
public:
    void Deploy(const std::vector<uint16_t>& tray) override;
};

enum class BattleEnd : uint8_t { Declined, Withdrawn, Draw, Decided, Ended };

struct BattleReport {
    BattleEnd End = BattleEnd::Declined;
    uint8_t Result = 0;  // BattleResult of a decided battle
    uint8_t TurnsFought = 0;
};

// Plays the encounter set up in CombatSetup to its end with the player. The flow alone sets
// CombatPhase; CombatSetup is the template afterwards and CombatPhase None.
BattleReport PlayBattle(BattlePlayer& player);
