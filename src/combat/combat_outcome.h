// What the end of an encounter writes into the game: money, attitudes, stations won or lost, a
// stolen document, the units of a coup, a beaten mission group, the end of the mission and the
// EncounterOutcome the journey and the map read.
#pragma once

#include <cstdint>

#include "combat/battle_view.h"
#include "model/combat_setup.h"

// EncounterChoice: 1 ends without consequence, 2 the party withdrew from a running battle, 3 the
// battle ended (Result is the BattleResult), 4 the player declined.
inline constexpr uint8_t ChoiceNoConsequence = 1;
inline constexpr uint8_t ChoiceWithdraw = 2;
inline constexpr uint8_t ChoiceBattleEnded = 3;
inline constexpr uint8_t ChoiceDeclined = 4;

void ApplyCombatOutcome(BattleView& view, uint8_t choice, uint8_t result);
enum class EncounterOutcomeCode : uint8_t;  // model/game_state.h
// The EncounterOutcome of the current attack code after a decline or a withdrawal; OutcomeNothing for
// a code without one.
EncounterOutcomeCode DeclineOutcomeCode();
void ApplyDefeat(BattleView& view);
void ApplyVictory(BattleView& view);
void ApplyEnemyRetreat(BattleView& view);
// Writes side 1's headquarters strength back into the station, the boss or the main cargo plane.
void StoreSideStrengths();

// The document sub-types an espionage may steal in a country of the level.
struct DocumentTypes {
    uint8_t first, second;
};
DocumentTypes EspionageDocumentTypes(uint8_t countryLevel);
