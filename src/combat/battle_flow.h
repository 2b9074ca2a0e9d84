// The rules of a battle on the grid: deployment, the player's moves, the FIGHT turn with its two
// half-turns, the headquarters strike, captures, the sale of units that no longer fit, and the
// battle's title.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/battle_fields.h"
#include "model/action_result.h"

inline constexpr uint8_t TurnLimit = 10;
inline constexpr int DeployTrayCapacity = 60;

// Whether an agency slot may deploy in the current battle (place and combat kind).
bool CanDeploy(uint16_t slot);
// The slots the tray offers, in slot order, at most 60; their number goes to DeployableCount.
std::vector<uint16_t> BuildDeployList();
// The strength a deployed unit brings to the field.
uint8_t DeployStrength(uint16_t slot);

// Places a unit of the tray on a field of block 1: Done when it stands there; Refused with the
// text to show for a red field or an occupied one; Unchanged for a unit the tray does not offer,
// a unit already on the field, or a place that is no field.
ActionResult DeployUnit(BattleView& view, uint16_t slot, FieldPos field);
// Moves a player's unit after the deployment: a swap with a player's unit or a move into an empty
// field held by blue (Done); Refused with the text to show for an enemy unit or a field blue does
// not hold; Unchanged for an empty field, the same field, or a place that is no field.
ActionResult MovePlayerUnit(BattleView& view, FieldPos from, FieldPos to);

// The side's foremost unit in a lane, or none.
std::optional<FieldPos> FindFrontUnit(uint8_t side, uint8_t lane);
// The next field ahead of a field for its side; depth 3 is the enemy headquarters.
struct LaneTarget {
    FieldPos field;
    bool occupied = false;
    bool headquarters = false;
};
LaneTarget FindLaneTarget(FieldPos from, uint8_t side);

// One half-turn: each lane's foremost unit of the side attacks, captures, advances or strikes.
void SideAttackPhase(BattleView& view, uint8_t side);
// The unit on the field strikes the opposing headquarters.
void StrikeHQ(BattleView& view, FieldPos field);
// The unit on the field changes to the side; the player's capture fails when every agency slot
// is taken.
bool CaptureUnit(uint8_t side, FieldPos field);

// How a FIGHT turn left the battle.
enum class TurnEnd : uint8_t {
    Continue,  // the player is asked before the next turn
    Draw,      // ten turns without a decision, the player's headquarters standing
    Decided,   // an outcome was applied (BattleResult says which)
};
// The FIGHT button: both half-turns, the clock, the turn limit and the battle's end.
TurnEnd FightTurn(BattleView& view);

// Sells the units that no longer fit after a battle: over the station's capacity, or while the
// free cargo is negative. Returns the ids of the sold units in order.
std::vector<uint16_t> SellExcessUnits(BattleView& view);
// Removes the next unit to sell kept in the country (0 travelling); the unit id, 0 for none.
uint16_t PickUnitToSell(uint8_t country);

struct CombatTitle {
    std::string Title;
    std::string Line;  // at most 50 characters
};
CombatTitle GetCombatTitle();
