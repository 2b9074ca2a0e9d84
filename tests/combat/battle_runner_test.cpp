#include "combat/battle_runner.h"

#include <gtest/gtest.h>

#include "combat/attack_setup.h"
#include "combat/battle_flow.h"
#include "combat/combat_outcome.h"
#include "combat_fixture.h"

namespace {

class ScriptedPlayer : public AutomaticPlayer {
public:
    bool accept = true;
    int withdrawAtTurn = 0;
    std::vector<uint16_t> offered;
    bool AcceptEncounter() override { return accept; }
    void Deploy(const std::vector<uint16_t>& tray) override {
        offered = tray;
        AutomaticPlayer::Deploy(tray);
    }
    bool WithdrawBeforeTurn(uint8_t turn) override { return turn == withdrawAtTurn; }
};

using WholeBattle = CombatTest;

TEST_F(WholeBattle, StrongEscortRobsTheBank) {
    Hire(fx::BigCargoPlane);  // room for the escort, so nothing is sold after the battle
    for (int i = 0; i < 3; ++i) {
        const uint16_t slot = Hire(fx::SpecialSoldier);
        AgencyUnits[slot].Strengths[4] = 20;
    }
    GameState.Cash = 0;
    Countries[fx::Alpha].Attitude = 0;
    random.script = {0};  // the loot's draw: -30 per cent
    ASSERT_EQ(SetupAttack(42, fx::Alpha, fx::Alpha), 42);
    const int32_t loot = CombatSetup.MoneyAtStakeAmount;
    ScriptedPlayer player;
    const BattleReport report = PlayBattle(player);
    EXPECT_EQ(player.offered.size(), 3u);
    EXPECT_EQ(report.End, BattleEnd::Decided);
    EXPECT_EQ(report.Result, ResultEnemyLost);
    EXPECT_EQ(GameState.Cash, loot);
    EXPECT_EQ(loot, 396900);  // levels 3, 3, 3 in peace: base 5,670, less 30 per cent, x 100
    EXPECT_EQ(GameState.EncounterOutcome, OutcomeLeaveCountry);
    EXPECT_EQ(Countries[fx::Alpha].Attitude, -70);
    EXPECT_EQ(CombatSetup.AttackCode, 0);  // the set-up is the template again
    EXPECT_EQ(GameState.CombatPhase, 0);
}

TEST_F(WholeBattle, DecliningCustomsPaysTheTax) {
    GameState.Cash = 50000;
    SetupAttack(21, fx::Alpha, fx::Alpha);
    const int32_t tax = CombatSetup.MoneyAtStakeAmount;
    ScriptedPlayer player;
    player.accept = false;
    const BattleReport report = PlayBattle(player);
    EXPECT_EQ(report.End, BattleEnd::Declined);
    EXPECT_EQ(report.TurnsFought, 0);
    EXPECT_EQ(GameState.Cash, 50000 - tax);
    EXPECT_EQ(GameState.EncounterOutcome, 0);
    EXPECT_TRUE(player.offered.empty());
}

TEST_F(WholeBattle, AnAttackThatCannotBeRefusedIsFoughtAndWithdrawingCostsUnits) {
    OccupyStation(fx::Alpha, 4, 1);
    const uint16_t kept = Hire(fx::Soldier, fx::Alpha);
    const uint8_t before = AgencyUnits[kept].Strengths[3];
    SetupAttack(203, fx::Alpha, fx::Alpha);
    ScriptedPlayer player;
    player.accept = false;  // never asked: the army's attack on a station has only "OK"
    player.withdrawAtTurn = 2;
    const BattleReport report = PlayBattle(player);
    EXPECT_EQ(player.offered, (std::vector<uint16_t>{kept}));
    if (report.End == BattleEnd::Withdrawn) {
        EXPECT_EQ(report.TurnsFought, 1);
        EXPECT_EQ(GameState.EncounterOutcome, OutcomeStationNotFought);
        // The retreat took strength from the soldier or took the soldier.
        EXPECT_TRUE(AgencyUnits[kept].UnitId == 0 || AgencyUnits[kept].Strengths[3] < before);
    } else {
        EXPECT_EQ(report.End, BattleEnd::Decided);  // the station fell in the first turn
    }
}

}  // namespace
