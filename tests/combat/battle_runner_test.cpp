#include "combat/battle_runner.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    bool AcceptEncounter(bool) override { return accept; }
    void Deploy(const std::vector<uint16_t>& tray) override {
        offered = tray;
        AutomaticPlayer::Deploy(tray);
    }
    TurnChoice BeforeTurn(uint8_t turn) override {
        return turn == withdrawAtTurn ? TurnChoice::Withdraw : TurnChoice::Fight;
    }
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
    EXPECT_EQ(GameState.CombatPhase, CombatPhaseCode::None);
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
    EXPECT_EQ(GameState.EncounterOutcome, OutcomeNothing);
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

// The developer's End before a turn: the battle stops with no outcome; the units the cargo no longer
// carries are sold and the boss keeps the headquarters strength the battle left, as after the tenth turn.
TEST_F(WholeBattle, TheDevelopersEndStopsTheBattleWithoutAnOutcome) {
    class EndingPlayer : public AutomaticPlayer {
    public:
        uint8_t endAtTurn = 1;
        uint8_t hqLeft = 0;
        std::vector<std::string> messages;
        TurnChoice BeforeTurn(uint8_t turn) override {
            if (turn != endAtTurn) return TurnChoice::Fight;
            CombatSetup.Sides[1].HQStrength = hqLeft = uint8_t(CombatSetup.Sides[1].HQStrength / 2 + 1);
            GameState.FreeCargo = -1;  // a unit too many for the cargo
            return TurnChoice::End;
        }
        void ShowMessage(const std::string& text) override { messages.push_back(text); }
    };
    for (const uint8_t endAtTurn : {1, 2}) {
        SCOPED_TRACE("End before turn " + std::to_string(endAtTurn));
        ResetAgencyUnits();
        AgencyUnits[0].UnitId = fx::Soldier;
        AgencyUnits[0].Strengths = UnitCatalogue[fx::Soldier].Strengths;
        for (int i = 0; i < 3; ++i) Hire(fx::SpecialSoldier);
        GameState.MissionResult = MissionResultRunning;
        GameState.EncounterOutcome = OutcomeNothing;
        const int32_t cash = GameState.Cash;
        ASSERT_EQ(SetupAttack(31, fx::Alpha, fx::Alpha), 31);
        EndingPlayer player;
        player.endAtTurn = endAtTurn;
        const BattleReport report = PlayBattle(player);
        EXPECT_EQ(report.End, BattleEnd::Ended);
        EXPECT_EQ(report.TurnsFought, endAtTurn - 1);
        EXPECT_EQ(GameState.MissionResult, MissionResultRunning) << "no outcome";
        EXPECT_EQ(GameState.EncounterOutcome, OutcomeNothing);
        EXPECT_EQ(AgencyUnits[0].Strengths[CombatKindArmy], player.hqLeft);
        ASSERT_EQ(player.messages.size(), 1u) << "one unit sold";
        EXPECT_EQ(player.messages[0].rfind("No free capacity for:", 0), 0u) << player.messages[0];
        EXPECT_EQ(GameState.Cash, cash + UnitCatalogue[fx::SpecialSoldier].Price);
        EXPECT_GE(GameState.FreeCargo, 0);
        EXPECT_EQ(CombatSetup.AttackCode, 0) << "the set-up is the template again";
    }
}

// A player as the battle screen is one: it answers the encounter, places units by block, depth
// and lane, moves a unit before the first turn, and sees the battle through its own view calls.
class FieldPlayer : public BattlePlayer {
public:
    struct Order {
        uint16_t slot;  // 0: a move from `from`
        FieldPos from, to;
    };
    std::vector<Order> deployOrders, moveOrders;
    std::vector<ActionResult> answers;
    std::vector<bool> refusable;
    std::vector<uint8_t> turnsAsked;
    std::vector<CombatPhaseCode> phases;  // CombatPhase in each step
    std::vector<FieldPos> drawn;
    std::vector<std::pair<CardPlace, CardPlace>> runs;
    int statusStrips = 0;

    bool accept = true;
    bool AcceptEncounter(bool canRefuse) override {
        refusable.push_back(canRefuse);
        return accept;
    }
    void Deploy(const std::vector<uint16_t>&) override {
        phases.push_back(GameState.CombatPhase);
        for (const Order& o : deployOrders) answers.push_back(Place(o.slot, o.to));
    }
    TurnChoice BeforeTurn(uint8_t turn) override {
        phases.push_back(GameState.CombatPhase);
        turnsAsked.push_back(turn);
        if (turn == 1)
            for (const Order& o : moveOrders) answers.push_back(Move(o.from, o.to));
        return TurnChoice::Fight;
    }
    void DrawFieldUnit(FieldPos f) override { drawn.push_back(f); }
    void MoveCard(uint16_t, CardPlace from, CardPlace to) override { runs.push_back({from, to}); }
    void DrawStatusStrip() override { ++statusStrips; }
};

TEST_F(WholeBattle, APlayerDeploysAndMovesByFieldAndFightsThroughTheOneFlow) {
    Hire(fx::BigCargoPlane);
    uint16_t slot[3];
    for (uint16_t& s : slot) {
        s = Hire(fx::SpecialSoldier);
        AgencyUnits[s].Strengths[4] = 20;
    }
    random.script = {0};
    ASSERT_EQ(SetupAttack(AttackBankRobbery, fx::Alpha, fx::Alpha), AttackBankRobbery);
    FieldPlayer player;
    player.deployOrders = {
        {slot[0], {}, {2, 0, 1}},  // the red block
        {slot[0], {}, {1, 0, 2}},  // placed
        {slot[1], {}, {1, 0, 2}},  // taken
        {slot[0], {}, {1, 1, 1}},  // already on the field
        {slot[1], {}, {1, 0, 0}},  // no field under the drop
        {slot[1], {}, {1, 2, 3}},  // placed
        {slot[2], {}, {1, 0, 1}},  // placed
    };
    player.moveOrders = {
        {0, {1, 2, 3}, {1, 0, 3}},  // into an empty field
        {0, {1, 0, 2}, {1, 0, 1}},  // a swap
        {0, {1, 1, 3}, {1, 1, 2}},  // an empty field: nothing to pick up
    };
    const BattleReport fought = PlayBattle(player);

    using S = ActionStatus;
    std::vector<S> statuses;
    for (const ActionResult& r : player.answers) statuses.push_back(r.Status);
    EXPECT_EQ(statuses, (std::vector<S>{S::Refused, S::Done, S::Refused, S::Unchanged, S::Unchanged, S::Done, S::Done,
                                        S::Done, S::Done, S::Unchanged}));
    EXPECT_EQ(player.answers[0].Text, "YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE");
    EXPECT_EQ(player.answers[2].Text, "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD");
    // The placed units were drawn where they were put, and the swap ran in the grid's terms.
    for (const FieldPos f : {FieldPos{1, 0, 2}, FieldPos{1, 2, 3}, FieldPos{1, 0, 1}})
        EXPECT_NE(std::find(player.drawn.begin(), player.drawn.end(), f), player.drawn.end());
    ASSERT_GE(player.runs.size(), 5u);
    EXPECT_EQ(player.runs[0], std::make_pair(CardPlace::On({1, 2, 3}), CardPlace::On({1, 0, 3})));
    EXPECT_EQ(player.runs[1], std::make_pair(CardPlace::On({1, 0, 2}), CardPlace::Beside({1, 0, 1}, PlayerSide)));
    EXPECT_EQ(player.runs[4], std::make_pair(CardPlace::Below({1, 0, 1}), CardPlace::On({1, 0, 2})));

    EXPECT_EQ(player.refusable, (std::vector<bool>{true}));
    EXPECT_EQ(fought.End, BattleEnd::Decided);
    EXPECT_EQ(fought.Result, ResultEnemyLost);
    ASSERT_GE(fought.TurnsFought, 1);
    std::vector<uint8_t> turns;
    for (uint8_t t = 1; t <= fought.TurnsFought; ++t) turns.push_back(t);
    EXPECT_EQ(player.turnsAsked, turns);
    EXPECT_EQ(player.phases.front(), CombatPhaseCode::Deployment);
    for (size_t i = 1; i < player.phases.size(); ++i) EXPECT_EQ(player.phases[i], CombatPhaseCode::Fight);
    EXPECT_GE(player.statusStrips, 2 * fought.TurnsFought - 1);  // the battle drew through the player
    EXPECT_EQ(GameState.CombatPhase, CombatPhaseCode::None);
}

TEST_F(WholeBattle, AnEncounterThatCannotBeRefusedIsShownAndFoughtWhateverTheAnswer) {
    OccupyStation(fx::Alpha, 4, 1);
    Hire(fx::Soldier, fx::Alpha);
    SetupAttack(AttackStationArmy, fx::Alpha, fx::Alpha);
    FieldPlayer player;
    player.accept = false;
    const BattleReport report = PlayBattle(player);
    EXPECT_EQ(player.refusable, (std::vector<bool>{false}));
    EXPECT_NE(report.End, BattleEnd::Declined);
    EXPECT_FALSE(player.turnsAsked.empty());
}

}  // namespace
