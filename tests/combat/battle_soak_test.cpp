/*
 * Fights up to ten thousand randomised battles for each attack code and checks the battle grid
 * while they run. Each round rebuilds the agency, the stations and one mission group, sets up the
 * attack and hands the automatic player to PlayBattle. The checks sit in the player's redraw
 * callback, which needs the headquarters strengths of the new battle stored in the player
 * beforehand. The world and the player draw from one shared generator, so an added draw shifts the
 * ones that follow.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "combat/attack_setup.h"
#include "combat/battle_flow.h"
#include "combat/battle_runner.h"
#include "combat_fixture.h"

namespace {

// Declines now and then, deploys the tray and moves its units about between turns; checks the
// grid after every half-turn (the status strip is redrawn after each one).
class SoakPlayer : public AutomaticPlayer {
public:
    explicit SoakPlayer(std::mt19937& rng) : rng_(rng) {}
    bool AcceptEncounter(bool) override { return rng_() % 8 != 0; }
    TurnChoice BeforeTurn(uint8_t) override {
        for (int i = 0; i < 2; ++i) {
            const FieldPos from{uint8_t(1 + rng_() % 2), uint8_t(rng_() % 3), uint8_t(1 + rng_() % 3)};
            const FieldPos to{uint8_t(1 + rng_() % 2), uint8_t(rng_() % 3), uint8_t(1 + rng_() % 3)};
            Move(from, to);
        }
        return rng_() % 50 == 0 ? TurnChoice::Withdraw : TurnChoice::Fight;
    }
    void DrawStatusStrip() override {
        ++halfTurns;
        std::set<uint16_t> slots;
        // A failed ASSERT leaves only this lambda, so the walk goes on with the next field; the
        // test body ends the soak through HasFatalFailure.
        ForEachField([&](FieldPos, const TBattleField& f) {
            if (f.UnitId == 0) {
                ASSERT_EQ(f.Owner, NoOwner);
                return;
            }
            ASSERT_TRUE(f.Owner == PlayerSide || f.Owner == ComputerSide);
            ASSERT_NE(f.AgencySlot, 0) << "slot 0 on a field";
            // For the computer a nonzero slot is enough. The player's slot indexes AgencyUnits, so
            // its upper bound is checked before the lookup.
            if (f.Owner != PlayerSide) return;
            ASSERT_LE(f.AgencySlot, AgencyUnitSlotCount);
            ASSERT_TRUE(slots.insert(f.AgencySlot).second) << "slot " << f.AgencySlot << " on two fields";
            ASSERT_EQ(AgencyUnits[f.AgencySlot].UnitId, f.UnitId);
        });
        // hq keeps the last strength seen: a fall from 5 to 3 passes and lowers the limit, after
        // which 4 would fail.
        for (int side = 1; side <= 2; ++side) {
            ASSERT_LE(CombatSetup.Sides[size_t(side)].HQStrength, hq[side]) << "headquarters strength rose";
            hq[side] = CombatSetup.Sides[size_t(side)].HQStrength;
        }
    }
    int halfTurns = 0;
    std::array<int, 3> hq{};

private:
    std::mt19937& rng_;
};

// CombatTest already derives from the test base, so only the parameter interface is added;
// TestWithParam would bring in a second base.
class BattleSoak : public CombatTest, public ::testing::WithParamInterface<uint16_t> {
    void SetUp() override { CombatTest::SetUp(); }
    void TearDown() override { CombatTest::TearDown(); }
};

TEST_P(BattleSoak, TenThousandBattlesKeepTheGridSound) {
    const uint16_t code = GetParam();
    const uint16_t escort[] = {fx::Soldier,   fx::SpecialSoldier, fx::Police,        fx::Lawyer,
                               fx::Secretary, fx::Bodyguard,      fx::Helicopter,    fx::Fighter,
                               fx::Tank,      fx::CargoPlane,     fx::BigCargoPlane, fx::Criminal};
    std::mt19937 rng(20261221u + code);
    SoakPlayer player(rng);
    int decided = 0, draws = 0, declined = 0;
    constexpr int Battles = 10000;
    for (int n = 0; n < Battles; ++n) {
        const uint8_t country = uint8_t(1 + rng() % 4);
        ResetAgencyUnits();
        ResetCargoAndStations();
        for (uint8_t c = 1; c <= 4; ++c) Countries[c].StationSlot = Countries[c].StationType = 0;
        AddAgencyUnit(fx::Boss, BossSlotMode, 0);
        AgencyUnits[0].Strengths = {
            0, uint8_t(rng() % 6), uint8_t(rng() % 6), uint8_t(rng() % 6), uint8_t(rng() % 6), uint8_t(rng() % 6)};
        GameState.MissionResult = 0;
        GameState.Cash = int32_t(rng() % 100000);
        GameState.CurrentCountry = country;
        const int escortSize = int(rng() % 12);
        const bool atStation = code == 101 || code >= 201;
        if (atStation) OccupyStation(country, uint8_t(1 + rng() % 5), 1);
        for (int i = 0; i < escortSize; ++i) Hire(escort[rng() % std::size(escort)], atStation ? country : 0);
        Countries[country].Attitude = int8_t(int(rng() % 201) - 100);
        ResetMissionGroups();
        TMissionGroup& g = MissionGroups[1 + rng() % MissionGroupCount];
        const uint8_t group = uint8_t(&g - &MissionGroups[0]);
        g.Kind = uint8_t((1 + rng() % 4) * 10 + 1);
        g.Leader = fx::Leader;
        g.Location = country;
        g.Aggressive = uint8_t(rng() % 2);
        g.Forces[1] = {uint8_t(rng() % 5), 5, 5, 1, fx::Soldier};
        g.Forces[2] = {uint8_t(rng() % 4), 5, 2, 1, fx::Criminal};
        g.Forces[3] = {uint8_t(rng() % 3), 4, 1, 1, fx::Secretary};

        // Codes 44 and 101 take a group index here, the others a country. Zero ends the round
        // without a battle.
        if (SetupAttack(code, country, code == 44 || code == 101 ? group : country) == 0) continue;
        player.hq = {0, CombatSetup.Sides[1].HQStrength, CombatSetup.Sides[2].HQStrength};
        const BattleReport report = PlayBattle(player);
        if (HasFatalFailure()) return;
        decided += report.End == BattleEnd::Decided;
        draws += report.End == BattleEnd::Draw;
        declined += report.End == BattleEnd::Declined;
        ASSERT_LE(report.TurnsFought, TurnLimit);
        ASSERT_EQ(CombatSetup.AttackCode, 0);
        ASSERT_EQ(AgencyUnits[0].UnitId, fx::Boss);
    }
    // Skipped rounds still count in Battles, so these totals keep the soak from passing with
    // hardly any fighting: more than 1,000 battles must be decided.
    EXPECT_GT(decided, Battles / 10);
    EXPECT_GT(draws + declined, 0);
    EXPECT_GT(player.halfTurns, Battles);
}

INSTANTIATE_TEST_SUITE_P(EveryAttackCode, BattleSoak,
                         ::testing::Values(21, 27, 31, 37, 42, 43, 44, 45, 46, 47, 48, 52, 53, 54, 101, 201, 202, 203,
                                           204, 205, 206));

}  // namespace
