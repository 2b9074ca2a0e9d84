/*
 * Drives one battle as a loop that alternates between the player's answers and the rules.
 * PlayBattle sets up the grid, lets the player decline or deploy, then repeats BeforeTurn and
 * FightTurn until something ends the fight. The steps share CombatSetup and GameState.CombatPhase,
 * and both ways out pass through CloseBattle, which resets them, so results must be read before
 * it.
 */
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

bool DefensiveGroupOnTheWay() {
    const TCombatSetup& cs = CombatSetup;
    return IsGroupMeetingCode(cs.AttackCode) && !cs.EnemyStrikesFirst;
}

void EnterFightPhase() { GameState.CombatPhase = CombatPhaseCode::Fight; }

void CloseBattle() {
    CombatSetup = NewCombatSetup;
    GameState.CombatPhase = CombatPhaseCode::None;
}

}  // namespace

bool EncounterCanBeRefused() {
    const TCombatSetup& cs = CombatSetup;
    // Codes of a group at a station are settled here and never reach the range test below.
    if (IsGroupAtStationCode(cs.AttackCode)) return !cs.EnemyStrikesFirst;
    // The army, the police and the air force take a station without asking.
    return cs.AttackCode < AttackStationArmy || cs.AttackCode > AttackStationAirForce;
}

void SettleDeclinedEncounter(BattleView& view) {
    TCombatSetup& cs = CombatSetup;
    const uint16_t code = cs.AttackCode;
    const bool paid =
        code == AttackCustoms || code == AttackCriminals || code == AttackStationTax || code == AttackStationCriminals;
    if (paid) AddToCash(-Money64(cs.MoneyAtStakeAmount));
    // An index outside 1..MissionGroupCount moves no group, yet the decline still counts as one
    // without consequence.
    if (DefensiveGroupOnTheWay() && cs.GroupIndex >= 1 && cs.GroupIndex <= MissionGroupCount)
        MissionGroups[cs.GroupIndex].Location = PickDestination(cs.GroupIndex, 1);
    const bool noConsequence = paid || code == AttackBankRobbery || code == AttackEspionage ||
                               code == AttackElimination || DefensiveGroupOnTheWay();
    ApplyCombatOutcome(view, noConsequence ? ChoiceNoConsequence : ChoiceDeclined, 0);
}

void BattlePlayer::FinishDeployment() { EnterFightPhase(); }

void AutomaticPlayer::Deploy(const std::vector<uint16_t>& tray) {
    // Advances even when Place refuses, so a refused unit is skipped and its field stays empty.
    // With five units, the first three take depth 0, lanes 1 to 3, and the other two depth 1,
    // lanes 1 and 2.
    size_t next = 0;
    for (uint8_t d = 0; d <= 2; ++d)
        for (uint8_t l = 1; l <= LaneCount; ++l)
            if (next < tray.size()) Place(tray[next++], {1, d, l});
}

BattleReport PlayBattle(BattlePlayer& player) {
    BattleReport report;
    GameState.CombatPhase = CombatPhaseCode::SetUp;
    ClearFieldGrid();
    DeployEnemyForce(player);
    GameState.CombatPhase = CombatPhaseCode::Deployment;
    const std::vector<uint16_t> tray = BuildDeployList();
    const bool canRefuse = EncounterCanBeRefused();
    // AcceptEncounter stands first so that the dialog also runs when canRefuse is false.
    if (!player.AcceptEncounter(canRefuse) && canRefuse) {
        SettleDeclinedEncounter(player);
        CloseBattle();
        return report;
    }
    player.Deploy(tray);
    // Covers players that return from Deploy without calling FinishDeployment.
    EnterFightPhase();
    for (;;) {
        const TurnChoice choice = player.BeforeTurn(CombatSetup.Turn);
        if (choice == TurnChoice::Withdraw) {
            ApplyCombatOutcome(player, ChoiceWithdraw, 0);
            report.End = BattleEnd::Withdrawn;
            break;
        }
        if (choice == TurnChoice::End) {
            // No outcome: what no longer fits is sold and the headquarters strengths are kept, as after
            // the tenth turn.
            SellExcessUnits(player);
            StoreSideStrengths();
            report.End = BattleEnd::Ended;
            break;
        }
        const TurnEnd end = FightTurn(player);
        // Counts the deciding turn too; withdrawing before the first turn reports 0.
        ++report.TurnsFought;
        if (end == TurnEnd::Continue) continue;
        report.End = end == TurnEnd::Draw ? BattleEnd::Draw : BattleEnd::Decided;
        // Must be copied before CloseBattle overwrites CombatSetup.
        report.Result = CombatSetup.BattleResult;
        break;
    }
    CloseBattle();
    return report;
}
