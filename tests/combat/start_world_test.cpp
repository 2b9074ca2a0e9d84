// The combat rules on the world the game builds at start-up: every pick finds a unit of the asked
// type in every country, and every encounter sets up and plays to its end.
#include <gtest/gtest.h>

#include "combat/attack_setup.h"
#include "combat/battle_runner.h"
#include "combat/formations.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/stations.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

class StartWorld : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock);
        BuildWorld();
        AddAgencyUnit(1, BossSlotMode, 0);
    }
    void TearDown() override { platform::SetClock(nullptr); }
    platform::VirtualClock clock{5000, 0};
};

TEST_F(StartWorld, EveryPickFindsItsTypeInEveryCountry) {
    // Every unit type an enemy force or a commander asks for (no formation asks for a bomber, of
    // which the catalogue has none).
    const std::pair<uint8_t, uint8_t> types[] = {{4, 3}, {4, 4}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6},
                                                 {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 8}, {5, 9}};
    for (uint8_t country = 1; country <= BuiltInCountryCount; ++country)
        for (const auto& [unitClass, subType] : types) {
            const uint16_t id = PickUnitForCountry(unitClass, subType, country);
            ASSERT_NE(id, 0) << int(unitClass) << "." << int(subType) << " in " << int(country);
            EXPECT_EQ(UnitCatalogue[id].Class, unitClass);
            EXPECT_EQ(UnitCatalogue[id].SubType, subType);
            if (unitClass == 4) {
                EXPECT_EQ(UnitCatalogue[id].Availability, AvailabilityReserved);
            }
        }
}

TEST_F(StartWorld, EveryEncounterSetsUpAndEnds) {
    const uint16_t codes[] = {21, 27, 31, 37, 42, 43, 45, 46, 47, 48, 54, 202, 203, 204, 205, 206};
    AutomaticPlayer player;
    for (uint8_t country = 1; country <= BuiltInCountryCount; country += 4) {
        for (uint16_t code : codes) {
            GameState.CurrentCountry = country;
            GameState.MissionResult = 0;
            if (code >= 202 && Countries[country].StationType == 0) OccupyStation(country, 4, 1);
            ASSERT_EQ(SetupAttack(code, country, country), uint8_t(code));
            for (int k = 1; k <= 3; ++k) {
                const TEnemyEntry& e = CombatSetup.EnemyForce[size_t(k)];
                if (e.Count == 0) continue;
                ASSERT_NE(e.UnitId, 0) << code << " in " << int(country);
                EXPECT_EQ(UnitCatalogue[e.UnitId].Class, e.Class);
            }
            EXPECT_GT(CombatSetup.EnemyForce[1].Count, 0) << code;
            const BattleReport report = PlayBattle(player);
            EXPECT_LE(report.TurnsFought, 10);
            EXPECT_EQ(CombatSetup.AttackCode, 0);
        }
    }
}

}  // namespace
