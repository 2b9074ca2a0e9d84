// A whole encounter without a screen: the encounter's choice, deployment and the turns to the
// end, with the player's choices supplied by a BattlePlayer (a script in tests, an automatic
// player for the day cycle's headless runs). The battle screen plays the same rules itself.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/battle_fields.h"

// Whether the encounter of the current set-up offers a way out (pay, run away, let them go);
// attacks that must be met show only "OK".
bool EncounterCanBeRefused();
// The player declined: pays the tax or the bribe, sends a defensive group away, and applies the
// outcome of the decline.
void SettleDeclinedEncounter();

class BattlePlayer {
public:
    virtual ~BattlePlayer() = default;
    // Fight (true) or decline (false); asked only when the encounter can be refused.
    virtual bool AcceptEncounter() { return true; }
    // Places units from the tray with DeployUnit before the first turn.
    virtual void Deploy(const std::vector<uint16_t>& tray) = 0;
    // Before each FIGHT the player may move units (MovePlayerUnit); true withdraws from the battle.
    virtual bool WithdrawBeforeTurn(uint8_t /*turn*/) { return false; }
};

// Fights every encounter and fills the blue block front row first, in tray order.
class AutomaticPlayer : public BattlePlayer {
public:
    void Deploy(const std::vector<uint16_t>& tray) override;
};

enum class BattleEnd : uint8_t { Declined, Withdrawn, Draw, Decided };

struct BattleReport {
    BattleEnd End = BattleEnd::Declined;
    uint8_t Result = 0;  // BattleResult of a decided battle
    uint8_t TurnsFought = 0;
};

// Plays the encounter set up in CombatSetup to its end; CombatSetup is the template afterwards.
BattleReport PlayBattle(BattlePlayer& player);
