// A small world for the combat tests: a few countries, a catalogue with one or more units of every
// type the combat rules pick, the station types, a test clock and a platform generator whose
// draws a test can script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/battle_fields.h"
#include "combat/battle_view.h"
#include "combat/encounter_setup_view.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"

// The platform generator: scripted values first (each taken modulo n), then a plain LCG.
class ScriptedRandom final : public platform::RandomSource {
public:
    void Seed(uint32_t seed) override { lcg_.Seed(seed); }
    int32_t Next(int32_t n) override {
        ++draws;
        if (n <= 0) return 0;
        if (!script.empty()) {
            const int v = script.front();
            script.pop_front();
            return v % n;
        }
        return lcg_.Next(n);
    }
    std::deque<int> script;
    int draws = 0;

private:
    platform::LcgRandom lcg_;
};

// Records the calls of the rules on the screen: the battle's and the encounter set-up's.
class RecordingView : public BattleView, public EncounterSetupView {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    CodedAnswer ShowCodedMessage() override {
        codes.push_back(GameState.MessageRecord.MessageCode);
        return CodedAnswer::None;
    }
    void MoveCard(uint16_t unitId, CardPlace from, CardPlace to) override { moves.push_back({unitId, from, to}); }
    void EnableStationButton() override { ++stationButton; }
    void DrawStatusStrip() override { ++statusStrips; }

    struct Move {
        uint16_t unitId;
        CardPlace from, to;
        friend bool operator==(const Move&, const Move&) = default;
    };
    std::vector<std::string> messages;
    std::vector<int32_t> codes;
    std::vector<Move> moves;
    int stationButton = 0;
    int statusStrips = 0;
};

// Catalogue ids of the fixture's units.
namespace fx {
inline constexpr uint16_t Boss = 1;
inline constexpr uint16_t Leader = 21;
inline constexpr uint16_t Secretary = 41;       // 4.1, reserved
inline constexpr uint16_t Lawyer = 42;          // 4.3, reserved
inline constexpr uint16_t Politician = 43;      // 4.4, reserved
inline constexpr uint16_t Bodyguard = 50;       // 5.1
inline constexpr uint16_t Criminal = 51;        // 5.2, home group 151
inline constexpr uint16_t Police = 52;          // 5.3, home anywhere
inline constexpr uint16_t SpecialPolice = 53;   // 5.4
inline constexpr uint16_t Soldier = 54;         // 5.5
inline constexpr uint16_t SpecialSoldier = 55;  // 5.6
inline constexpr uint16_t Agent = 56;           // 5.7, reserved
inline constexpr uint16_t CrimeCar = 57;        // 5.8
inline constexpr uint16_t PoliceCar = 58;       // 5.9
inline constexpr uint16_t LightVehicle = 60;    // 2.4
inline constexpr uint16_t HeavyVehicle = 61;    // 2.5
inline constexpr uint16_t Tank = 62;            // 2.6
inline constexpr uint16_t Helicopter = 70;      // 3.4
inline constexpr uint16_t Fighter = 71;         // 3.5
inline constexpr uint16_t Attacker = 72;        // 3.6
inline constexpr uint16_t Bomber = 73;          // 3.7
inline constexpr uint16_t CargoPlane = 74;      // 3.2, 20 t
inline constexpr uint16_t BigCargoPlane = 75;   // 3.2, 40 t
inline constexpr uint16_t Document1 = 80;       // 7.1
inline constexpr uint16_t Document2 = 81;       // 7.2
inline constexpr uint16_t Document3 = 82;       // 7.3
inline constexpr uint16_t Document5 = 83;       // 7.5
inline constexpr uint16_t Document6 = 84;       // 7.6
inline constexpr uint16_t Bomb = 90;            // 6.1
inline constexpr uint16_t Highest = 90;

// Countries: 1 "Alpha" (levels 3/3/3, country level 3), 2 "Beta" (5/5/5, level 5), 3 "Gamma"
// (1/1/1, level 1), 4 "Delta" (2/4/3, level 4); all neutral (attitude 0), state 0, region 1.
inline constexpr uint8_t Alpha = 1, Beta = 2, Gamma = 3, Delta = 4;
}  // namespace fx

struct UnitSpec {
    uint16_t id;
    uint8_t unitClass, subType;
    const char* name;
    std::array<uint8_t, 5> strengths;  // women, legal, army, urban, air
    int32_t weight = 0;
    int32_t price = 1000;
    uint8_t home = 0;
    uint8_t availability = AvailabilityFree;
    uint8_t level = 1;
    uint8_t cargo = 0;
};

void DefineUnit(const UnitSpec& spec);

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a unit into the first free agency slot; station country 0 travels with the agency.
    uint16_t Hire(uint16_t unitId, uint8_t stationCountry = 0);
    // Places a unit on a field as the player's (from its agency slot) or the computer's.
    void PutPlayer(FieldPos pos, uint16_t slot, uint8_t strength);
    void PutComputer(FieldPos pos, uint16_t unitId, uint8_t strength, uint16_t experience = 0);

    platform::VirtualClock clock{1000, 0};
    ScriptedRandom random;
    RecordingView view;
};
