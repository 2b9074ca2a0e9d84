// The simulated battle against the game's own: forces of the catalogue meet the Dictator's army
// group of its mission, each force in many battles played through the game's battle flow with
// the automated player's deployment and rearrangement, and the share the simulation gives must be
// the share the game's battles won. A simulation that left out a rule that weighs (the enemy's
// repositioning before it strikes, the experience its units fight with) misses by far more than
// the tolerance.
#include "battle_sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle_player.h"
#include "combat/attack_setup.h"
#include "combat/battle_runner.h"
#include "combat/combat_common.h"
#include "combat/computer_side.h"
#include "game_fixture.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"

namespace autoplay {
namespace {

// Deploys and rearranges as the automated player does on the battle screen, and fights every turn.
class PlayerLikeTheAutomatedOne : public BattlePlayer {
public:
    void Deploy(const std::vector<uint16_t>& tray) override {
        std::vector<uint16_t> left = tray;
        while (const std::optional<DeployStep> step = NextDeployment(left)) {
            Place(left[size_t(step->TrayIndex)], step->Field);
            left[size_t(step->TrayIndex)] = 0;
        }
        FinishDeployment();
    }
    TurnChoice BeforeTurn(uint8_t) override {
        for (int i = 0; i < 6; ++i) {
            const std::optional<UnitMove> move = NextRearrangement();
            if (!move) break;
            Move(move->From, move->To);
        }
        return TurnChoice::Fight;
    }
};

uint16_t UnitNamed(const std::string& name) {
    for (uint16_t id = 1; id <= UnitCatalogueCapacity; ++id)
        if (UnitCatalogue[id].Id != 0 && UnitCatalogue[id].Name.str() == name) return id;
    return 0;
}

// The African country whose army gives the group's units the given base level (0 when none does).
uint8_t AfricanCountryAtLevel(int level) {
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c)
        if (Countries[c].Region == 6 && EnemyBaseLevel(AttackGroupMeetsAgency + 2, c) == level) return c;
    return 0;
}

class SimulatedBattle : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetupMission(4);
        if (AgencyUnits[0].UnitId == 0) AddAgencyUnit(1, BossSlotMode, 0);
        group_ = MissionGroups[1];
        ASSERT_EQ(GroupCombatKind(1), CombatKindArmy);
    }

    void Field(const std::vector<uint16_t>& units) {
        for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s)
            if (AgencyUnits[s].UnitId != 0 && AgencyUnits[s].StationCountry == 0) RemoveAgencyUnit(s);
        for (const uint16_t id : units) AddAgencyUnit(id, 0, 0);
        GameState.FreeCargo = 1'000'000;
    }

    // The share of `battles` the game's own battles win with the force against the group in the country.
    double ShareWonByTheGame(const std::vector<uint16_t>& units, uint8_t country, int battles) {
        int won = 0;
        for (int i = 0; i < battles; ++i) {
            Field(units);
            MissionGroups[1] = group_;
            MissionGroups[1].Location = country;
            GameState.CurrentCountry = country;
            GameState.MissionResult = 0;
            GameState.Day = 5;
            GameState.Hour = 8;
            GameState.Minute = 0;
            SetupAttack(44, country, 1);
            PlayerLikeTheAutomatedOne player;
            PlayBattle(player);
            won += GameState.MissionResult == 1 ? 1 : 0;
        }
        return double(won) / battles;
    }

    double ShareWonBySimulation(const std::vector<uint16_t>& units, uint8_t country) {
        Field(units);
        MissionGroups[1] = group_;
        MissionGroups[1].Location = country;
        GameState.Day = 5;
        SimBattle b = GroupBattleIn(1, country);
        b.Ours = PartyInKind(CombatKindArmy);
        return WinChance(b, 2000, 11);
    }

    TMissionGroup group_;
};

TEST_F(SimulatedBattle, WinsTheShareOfBattlesTheGameWins) {
    const uint16_t phantom = UnitNamed("F-4E Phantom"), corporal = UnitNamed("Corporal II"),
                   sergeant = UnitNamed("Sergeant-V"), professional = UnitNamed("B-Professional"),
                   bradley = UnitNamed("Bradley M3"), m113 = UnitNamed("M113 A2");
    for (const uint16_t id : {phantom, corporal, sergeant, professional, bradley, m113}) ASSERT_NE(id, 0);
    const uint8_t weak = AfricanCountryAtLevel(1), strong = AfricanCountryAtLevel(3);
    ASSERT_NE(weak, 0);
    ASSERT_NE(strong, 0);
    const std::vector<uint16_t> start = {phantom, corporal, corporal, corporal, sergeant, sergeant, professional};
    const auto with = [&start](std::initializer_list<uint16_t> more) {
        std::vector<uint16_t> units = start;
        units.insert(units.end(), more);
        return units;
    };
    struct Case {
        const char* name;
        std::vector<uint16_t> units;
        uint8_t country;
    };
    const Case cases[] = {
        {"the mission's own party", start, weak},
        {"with two vehicles of strength 10", with({bradley, bradley}), weak},
        {"with four of strength 8", with({m113, m113, m113, m113}), weak},
        {"nine aircraft of strength 8", std::vector<uint16_t>(9, phantom), weak},
        {"with three of strength 10 where the group's units have more experience", with({bradley, bradley, bradley}),
         strong},
    };
    constexpr int Battles = 600;
    constexpr double Tolerance = 0.12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double game = ShareWonByTheGame(c.units, c.country, Battles);
        const double simulated = ShareWonBySimulation(c.units, c.country);
        EXPECT_NEAR(simulated, game, Tolerance);
    }
}

TEST_F(SimulatedBattle, TheSameForceIsWeighedAlike) {
    const uint8_t country = AfricanCountryAtLevel(1);
    ASSERT_NE(country, 0);
    MissionGroups[1].Location = country;
    const std::vector<int> strengths = {10, 10, 8, 4, 4, 4, 2, 2, 1};
    const double first = ForceWinChance(strengths, 1, country);
    EXPECT_GT(first, 0.5) << "two vehicles of 10 and an 8 at the lanes' heads win most battles";
    std::vector<int> shuffled = {4, 1, 10, 2, 8, 4, 10, 2, 4};
    EXPECT_EQ(ForceWinChance(shuffled, 1, country), first) << "the order of the strengths plays no part";
    EXPECT_LT(ForceWinChance({4, 4, 4, 2, 2, 1}, 1, country), 0.05) << "a party of weak soldiers wins almost never";
}

// A weighing cut short once its share is clearly on one side of every deciding chance must put the
// force on the same side of each as the whole weighing, stop early for a force far from all of
// them and run every battle for one near one of them.
TEST_F(SimulatedBattle, AWeighingUntilClearDecidesAsTheWholeWeighing) {
    constexpr int Trials = 200;
    constexpr uint32_t Seed = 7;
    // Farther than this from every deciding chance the weighing stops early; nearer one it runs whole.
    constexpr double Far = 0.07, Near = 0.05;
    const uint8_t country = AfricanCountryAtLevel(1);
    ASSERT_NE(country, 0);
    MissionGroups[1].Location = country;
    GameState.Day = 5;
    const std::vector<int> forces[] = {
        {10, 10, 8, 4, 4, 4, 2, 2, 1},     {4, 4, 4, 2, 2, 1},
        {10, 8, 4, 4, 4, 2, 2, 1},         {8, 8, 4, 4, 4, 2, 2, 1},
        {8, 8, 8, 8, 4, 4, 4, 2, 2},       {10, 10, 4, 4, 4, 2, 2, 1},
        {10, 10, 10, 10, 10, 10, 8, 8, 8}, {10, 10, 10, 4, 4, 4, 2, 2, 1},
    };
    int cutShort = 0, whole = 0;
    for (const std::vector<int>& force : forces) {
        SimBattle b = GroupBattleIn(1, country);
        for (const int s : force) b.Ours.push_back({s, false, false});
        const double full = WinChance(b, Trials, Seed);
        const Weighing clear = WinChanceUntilClear(b, Trials, Seed);
        SCOPED_TRACE("a force led by " + std::to_string(force.front()) + " that wins " + std::to_string(full));
        for (const double chance : DecidingChances) EXPECT_EQ(clear.Chance < chance, full < chance) << chance;
        const auto distance = [full](double chance) { return std::abs(full - chance); };
        if (std::all_of(DecidingChances.begin(), DecidingChances.end(), [&](double c) { return distance(c) > Far; })) {
            EXPECT_LT(clear.Battles, Trials) << "far from every deciding chance";
            ++cutShort;
        }
        if (std::any_of(DecidingChances.begin(), DecidingChances.end(), [&](double c) { return distance(c) < Near; })) {
            EXPECT_EQ(clear.Battles, Trials) << "near a deciding chance";
            EXPECT_EQ(clear.Chance, full);
            ++whole;
        }
    }
    EXPECT_GE(cutShort, 2) << "the forces include some far from every deciding chance";
    EXPECT_GE(whole, 2) << "and some near one";
}

}  // namespace
}  // namespace autoplay
