#include "combat/battle_runner.h"

#include "combat/battle_flow.h"
#include "combat/combat_outcome.h"
#include "combat/computer_side.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/missions.h"
#include "model/money.h"

namespace {

constexpr uint16_t PhaseSetUp = 1000;
constexpr uint16_t PhaseDeployment = 1010;
constexpr uint16_t PhaseFight = 1020;

bool DefensiveGroupOnTheWay() {
    const TCombatSetup& cs = CombatSetup;
    return cs.AttackCode >= 301 && cs.AttackCode <= 304 && !cs.EnemyStrikesFirst;
}

void CloseBattle() {
    CombatSetup = NewCombatSetup;
    GameState.CombatPhase = 0;
}

}  // namespace

bool EncounterCanBeRefused() {
    const TCombatSetup& cs = CombatSetup;
    if (cs.AttackCode >= 101 && cs.AttackCode <= 104) return !cs.EnemyStrikesFirst;
    return cs.AttackCode < 203 || cs.AttackCode > 205;
}

void SettleDeclinedEncounter() {
    TCombatSetup& cs = CombatSetup;
    const uint16_t code = cs.AttackCode;
    const bool paid = code == 21 || code == 43 || code == 202 || code == 206;
    if (paid) AddToCash(-Money64(cs.MoneyAtStakeAmount));
    if (DefensiveGroupOnTheWay() && cs.GroupIndex >= 1 && cs.GroupIndex <= MissionGroupCount)
        MissionGroups[cs.GroupIndex].Location = PickDestination(cs.GroupIndex, 1);
    const bool noConsequence = paid || code == 42 || code == 47 || code == 48 || DefensiveGroupOnTheWay();
    ApplyCombatOutcome(noConsequence ? ChoiceNoConsequence : ChoiceDeclined, 0);
}

void AutomaticPlayer::Deploy(const std::vector<uint16_t>& tray) {
    size_t next = 0;
    for (uint8_t d = 0; d <= 2; ++d)
        for (uint8_t l = 1; l <= LaneCount; ++l)
            if (next < tray.size()) DeployUnit(tray[next++], {1, d, l});
}

BattleReport PlayBattle(BattlePlayer& player) {
    BattleReport report;
    GameState.CombatPhase = PhaseSetUp;
    ClearFieldGrid();
    LayoutFieldPositions();
    DeployEnemyForce();
    GameState.CombatPhase = PhaseDeployment;
    const std::vector<uint16_t> tray = BuildDeployList();
    if (EncounterCanBeRefused() && !player.AcceptEncounter()) {
        SettleDeclinedEncounter();
        CloseBattle();
        return report;
    }
    player.Deploy(tray);
    GameState.CombatPhase = PhaseFight;
    for (;;) {
        if (player.WithdrawBeforeTurn(CombatSetup.Turn)) {
            ApplyCombatOutcome(ChoiceWithdraw, 0);
            report.End = BattleEnd::Withdrawn;
            break;
        }
        const TurnEnd end = FightTurn();
        ++report.TurnsFought;
        if (end == TurnEnd::Continue) continue;
        report.End = end == TurnEnd::Draw ? BattleEnd::Draw : BattleEnd::Decided;
        report.Result = CombatSetup.BattleResult;
        break;
    }
    CloseBattle();
    return report;
}
