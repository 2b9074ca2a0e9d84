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

// TCombatSetup::AttackCode: what the encounter is. Met on the way or on arrival:
inline constexpr uint16_t AttackCustoms = 21;        // customs tax
inline constexpr uint16_t AttackNegotiations = 27;   // for a House and friendship
inline constexpr uint16_t AttackArmyCheck = 31;      // not welcome: the army stops the agency
inline constexpr uint16_t AttackMilitaryCoup = 37;   // for a Base
inline constexpr uint16_t AttackBankRobbery = 42;    // the agency robs the bank
inline constexpr uint16_t AttackCriminals = 43;      // criminals want money
inline constexpr uint16_t AttackGroupMeeting = 44;   // given to SetupAttack: a group meets the agency (301..304)
inline constexpr uint16_t AttackAntiDrug = 45;       // weapons of mass destruction in the cargo
inline constexpr uint16_t AttackPoliceCheck = 46;    // not welcome: the police
inline constexpr uint16_t AttackEspionage = 47;      // the agency steals documents
inline constexpr uint16_t AttackElimination = 48;    // the agency removes a politician
inline constexpr uint16_t AttackSanctionsZone = 52;  // in flight: a forbidden flight zone
inline constexpr uint16_t AttackWarZone = 53;        // in flight: a blocked war zone
inline constexpr uint16_t AttackAirspace = 54;       // in flight: not welcome in the air
// A mission group at one of the agency's stations: 101 given to SetupAttack, 101..104 stored by
// the group's kind.
inline constexpr uint16_t AttackGroupAtStation = 101;
inline constexpr uint16_t AttackGroupAtStationLast = 104;
// Attacks on a station of the agency.
inline constexpr uint16_t AttackStationWomen = 201;
inline constexpr uint16_t AttackStationTax = 202;
inline constexpr uint16_t AttackStationArmy = 203;
inline constexpr uint16_t AttackStationPolice = 204;
inline constexpr uint16_t AttackStationAirForce = 205;
inline constexpr uint16_t AttackStationCriminals = 206;
// A mission group met by the travelling agency, stored by the group's kind.
inline constexpr uint16_t AttackGroupMeetsAgency = 301;
inline constexpr uint16_t AttackGroupMeetsAgencyLast = 304;

inline bool IsGroupAtStationCode(uint16_t code) {
    return code >= AttackGroupAtStation && code <= AttackGroupAtStationLast;
}
inline bool IsGroupMeetingCode(uint16_t code) {
    return code >= AttackGroupMeetsAgency && code <= AttackGroupMeetsAgencyLast;
}

// TCombatSetup::CombatKind, also the index of a strength column.
inline constexpr uint8_t CombatKindWomen = 1;
inline constexpr uint8_t CombatKindLegal = 2;
inline constexpr uint8_t CombatKindArmy = 3;
inline constexpr uint8_t CombatKindUrban = 4;
inline constexpr uint8_t CombatKindAir = 5;

// TCombatSetup::BattleResult.
inline constexpr uint8_t ResultUndecided = 0;
inline constexpr uint8_t ResultAgencyLost = 200;      // the player's headquarters fell
inline constexpr uint8_t ResultEnemyLost = 210;       // the computer's headquarters fell
inline constexpr uint8_t ResultEnemyRetreated = 220;  // a player's unit broke through a first striker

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
