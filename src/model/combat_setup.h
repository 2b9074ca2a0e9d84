// The record of the next battle: what kind of encounter it is, where it happens, who fights on
// each side and what is at stake. One encounter exists at a time; every set-up starts from the
// template NewCombatSetup.
#pragma once

#include <array>
#include <cstdint>

#include "model/short_string.h"

// One unit type of the enemy force; a count of 0 is an empty entry.
struct TEnemyEntry {
    uint8_t Class = 0;  // UnitClass
    uint8_t Count = 0;
    uint16_t UnitId = 0;
};

// One side of a battle: the commander's text, picture and headquarters strength.
struct TCombatSide {
    ShortString<20> Name;       // first line of the commander text
    ShortString<20> Title;      // second line; never set for side 1
    uint8_t CommanderKind = 0;  // 1 a catalogue unit, 2 a station or bank picture
    uint16_t CommanderId = 0;   // unit id for kind 1, picture number for kind 2
    uint8_t HQStrength = 0;
    uint8_t CargoPlaneSlot = 0;  // side 1 only: AgencyUnits slot of the main cargo plane
};

struct TCombatSetup {
    uint16_t AttackCode = 0;
    uint8_t CombatKind = 0;  // 1 women, 2 legal, 3 army, 4 urban, 5 air
    uint8_t AttackSubcode = 0;
    uint8_t BattleCountry = 0;
    uint8_t ArrivalCountry = 0;
    uint8_t FightingParty = 0;                // 1 the travelling party, 2 a station
    std::array<TEnemyEntry, 4> EnemyForce{};  // entries 1..3
    uint8_t BattleResult = 0;                 // 200 lost, 210 won, 220 the enemy retreated
    uint8_t EnemyWipedOut = 0;
    uint16_t DeployableCount = 0;
    uint8_t EnemyStrikesFirst = 0;
    uint8_t StationBattle = 0;
    uint8_t GroupIndex = 0;
    std::array<TCombatSide, 3> Sides{};  // 1 the agency, 2 the enemy
    int32_t MoneyAtStakeAmount = 0;
    uint8_t StationSlot = 0;
    uint8_t Turn = 0;
};

extern TCombatSetup CombatSetup;
// All zero and empty except Turn 1.
extern const TCombatSetup NewCombatSetup;
