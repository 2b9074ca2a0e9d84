// The automated player's battle handler on the real battle screen: encounters set up in a started
// game, the handler asked whenever the screen, the encounter dialog or a box waits for input, its
// moves run as the script's clicks and drags, until the battle screen closes. Afterwards the agency
// and the battle grid must agree with each other and with the rules of the battle's end.
#include "battle_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle_player_fixture.h"
#include "combat/attack_setup.h"
#include "combat/battle_fields.h"
#include "combat/combat_log.h"
#include "combat/computer_side.h"
#include "combat/unit_picks.h"
#include "game_fixture.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/mission_events.h"
#include "model/stations.h"
#include "player.h"
#include "screens/battle/battle.h"
#include "screens/battle/encounter.h"
#include "screens/forms.h"
#include "screens/navigator.h"

namespace autoplay {
namespace {

constexpr int MovesPerBattleLimit = 400;

// A unit the agency had before the battle.
struct Escorted {
    uint16_t slot, unitId;
};

class BattleHandlerTest : public AgencyInFrance {
protected:
    void SetUp() override {
        AgencyInFrance::SetUp();
        player = std::make_unique<Player>(game, 7);
        handler = MakeBattleHandler();
        GameState.Cash = 50'000;
    }

    // Army units of the given (class, sub-type) pairs picked for France, kept at `place`.
    void Hire(const std::vector<std::pair<uint8_t, uint8_t>>& types, uint8_t place = 0) {
        for (const auto& [c, s] : types) AddAgencyUnit(PickUnitForCountry(c, s, France), 0, place);
    }

    std::vector<Escorted> Agency() const {
        std::vector<Escorted> units;
        for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s)
            if (AgencyUnits[s].UnitId != 0) units.push_back({s, AgencyUnits[s].UnitId});
        return units;
    }

    // Opens the battle screen on the set-up and lets the handler play every form of the battle
    // until the screen has closed.
    void PlayThrough() {
        before = Agency();
        script().Do([] { ShowBattleScreen(); });
        drive_ = [this] {
            platform::Application& app = game.App();
            if (app.ModalStack().empty() || ++moves > MovesPerBattleLimit) return;
            platform::TForm& top = *app.ModalStack().back();
            ASSERT_TRUE(handler->Act(*player, top)) << "the handler left " << top.Name << " waiting";
            platform::Script& move = player->Move();
            std::vector<platform::ScriptStep> steps;
            while (!move.Empty()) steps.push_back(move.TakeFront());
            platform::ScriptStep again;
            again.kind = platform::ScriptStep::Kind::Do;
            again.action = drive_;
            script().PushFront(again);
            for (auto it = steps.rbegin(); it != steps.rend(); ++it) script().PushFront(*it);
        };
        script().Do(drive_);
        RunGame();
        EXPECT_FALSE(F_COMBAT->Visible());
        EXPECT_LT(moves, MovesPerBattleLimit) << "the battle did not end";
    }

    // What every battle's end leaves: no set-up, no phase, no refused drag, and a grid whose
    // player's cards are units the agency still has, at the strength their slots keep.
    void ExpectConsistentEnd() {
        EXPECT_EQ(CombatSetup.AttackCode, 0);
        EXPECT_EQ(GameState.CombatPhase, CombatPhaseCode::None);
        for (const platform::MessageBoxRecord& r : game.App().BoxLog) {
            EXPECT_EQ(r.Text.find("YOU CAN"), std::string::npos) << r.Text;
            EXPECT_EQ(r.Text.find("ALREADY DEPLOYED"), std::string::npos) << r.Text;
        }
        ForEachField([&](FieldPos p, const TBattleField& f) {
            if (f.UnitId == 0 || f.Owner != PlayerSide) return;
            SCOPED_TRACE(testing::Message() << "field " << int(p.block) << int(p.depth) << int(p.lane));
            ASSERT_GE(f.AgencySlot, 1);
            EXPECT_EQ(AgencyUnits[f.AgencySlot].UnitId, f.UnitId) << "a card stands for a unit the agency lost";
        });
        const std::vector<Escorted> after = Agency();
        for (const Escorted& e : after) {
            const bool old = std::any_of(before.begin(), before.end(),
                                         [&](const Escorted& b) { return b.slot == e.slot && b.unitId == e.unitId; });
            EXPECT_TRUE(old || AgencyUnits[e.slot].CapturedMark == 0) << "a capture's mark outlives the battle";
        }
    }

    // The agency's units that took part and are gone now: each was destroyed on its field or
    // captured (no card of it left on the blue side), or sold after the battle (a box says so).
    int Lost() const {
        int lost = 0;
        for (const Escorted& b : before)
            if (AgencyUnits[b.slot].UnitId != b.unitId) ++lost;
        return lost;
    }

    std::unique_ptr<Player> player;
    std::unique_ptr<FormHandler> handler;
    std::vector<Escorted> before;
    int moves = 0;

private:
    std::function<void()> drive_;
};

// Fought to its end: the army stops an escort of five in France. The fifth unit sits behind the
// tray's scroll; every unit is deployed, and the turns run until a side's headquarters falls or
// the ten turns are over.
TEST_F(BattleHandlerTest, AnArmyCheckIsFoughtToItsEndWithEveryUnitDeployed) {
    Hire({{2, 6}, {2, 6}, {2, 5}, {2, 5}, {2, 6}});
    ASSERT_EQ(SetupAttack(AttackArmyCheck, France, France), AttackArmyCheck);
    const BattleOdds odds = OddsOfCurrentEncounter();
    ASSERT_TRUE(WorthFighting()) << odds.Ours << " against " << odds.Theirs;
    const uint16_t eventsBefore = MissionEventCount();
    PlayThrough();
    ExpectConsistentEnd();
    // No side captures in an army battle: every enemy unit placed is destroyed (and logged) or
    // still has its card on the field.
    int enemiesLeft = 0;
    ForEachField([&](FieldPos, const TBattleField& f) { enemiesLeft += f.UnitId != 0 && f.Owner == ComputerSide; });
    int destroyed = 0;
    for (uint16_t i = eventsBefore + 1; i <= MissionEventCount(); ++i)
        destroyed += MissionEvents[i].Code == EventUnitDestroyed;
    EXPECT_EQ(enemiesLeft + destroyed, EnemyList[0].UnitId);
    // Every unit took a field: each is either still on the blue side or gone.
    int onField = 0;
    ForEachField([&](FieldPos, const TBattleField& f) { onField += f.UnitId != 0 && f.Owner == PlayerSide; });
    EXPECT_EQ(onField + Lost(), 5) << "every unit of the escort was deployed";
    EXPECT_NE(GameState.MissionResult, -1) << "the odds said the agency would hold";
    std::cout << "army check: " << onField << " units standing, " << Lost() << " lost, " << destroyed << " of "
              << EnemyList[0].UnitId << " enemies destroyed, outcome " << int(GameState.EncounterOutcome) << ", day "
              << GameState.Day << " " << int(GameState.Hour) << ":" << int(GameState.Minute) << "\n";
}

// Declined on the odds: with no unit against the army the agency runs away and must leave the
// country; criminals are paid what they want, and the agency stays.
TEST_F(BattleHandlerTest, AHopelessEncounterIsDeclinedAsTheDialogOffers) {
    struct Row {
        uint16_t code;
        uint8_t outcome;
        bool pays;
    };
    for (const Row row : {Row{AttackArmyCheck, 101, false}, Row{AttackCriminals, 0, true}}) {
        SCOPED_TRACE(row.code);
        GameState.Cash = 50'000;
        ASSERT_EQ(SetupAttack(row.code, France, France), row.code);
        const int32_t stake = CombatSetup.MoneyAtStakeAmount;
        ASSERT_FALSE(WorthFighting());
        moves = 0;
        PlayThrough();
        ExpectConsistentEnd();
        EXPECT_EQ(uint8_t(GameState.EncounterOutcome), row.outcome);
        EXPECT_EQ(GameState.Cash, 50'000 - (row.pays ? stake : 0));
        EXPECT_EQ(GameState.MissionResult, 0);
    }
}

// An attack on a station cannot be refused: its units deploy from the station, and a lost battle
// costs the station only.
TEST_F(BattleHandlerTest, AStationAttackIsMetWithTheStationsUnits) {
    const uint8_t slot = OccupyStation(France, 4, 1);
    ASSERT_GT(slot, 0);
    Hire({{2, 5}, {2, 4}}, France);
    Hire({{2, 6}});  // travels with the agency: not in this battle
    ASSERT_EQ(SetupAttack(AttackStationArmy, France, France), AttackStationArmy);
    PlayThrough();
    ExpectConsistentEnd();
    EXPECT_EQ(GameState.MissionResult, 0) << "a station battle never ends the mission";
    int fromStation = 0;
    ForEachField([&](FieldPos, const TBattleField& f) {
        if (f.UnitId == 0 || f.Owner != PlayerSide) return;
        EXPECT_EQ(AgencyUnits[f.AgencySlot].StationCountry, France);
        ++fromStation;
    });
    EXPECT_EQ(fromStation + Lost(), 2);
}

// The placement rules on a grid set by hand: every lane kept manned, the strongest unit at a lane's
// head, and the strongest unit deployed where the enemy is weakest.
TEST(BattleTactics, LanesAreMannedAndLedByTheStrongestUnits) {
    struct Unit {
        FieldPos at;
        uint8_t owner, strength;
    };
    struct Row {
        const char* what;
        std::vector<Unit> units;
        std::optional<UnitMove> expected;
    };
    const Row rows[] = {
        {"an empty lane gets the strongest reserve",
         {{{1, 0, 1}, 1, 3}, {{1, 1, 1}, 1, 5}, {{1, 0, 2}, 1, 4}, {{2, 0, 3}, 2, 4}},
         UnitMove{{1, 1, 1}, {1, 0, 3}}},
        {"a weak head changes places with a stronger reserve",
         {{{1, 0, 1}, 1, 2}, {{1, 2, 2}, 1, 6}, {{1, 0, 2}, 1, 4}, {{1, 0, 3}, 1, 5}},
         UnitMove{{1, 2, 2}, {1, 0, 1}}},
        {"a head that advanced into the red block is relieved too",
         {{{2, 0, 2}, 1, 1}, {{1, 1, 2}, 1, 3}, {{1, 0, 1}, 1, 4}, {{1, 0, 3}, 1, 4}},
         UnitMove{{1, 1, 2}, {2, 0, 2}}},
        {"nothing to do when the heads are the strongest",
         {{{1, 0, 1}, 1, 6}, {{1, 1, 1}, 1, 2}, {{1, 0, 2}, 1, 4}, {{1, 0, 3}, 1, 5}},
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ClearFieldGrid();
        for (const Unit& u : row.units) {
            TBattleField& f = FieldAt(u.at);
            f.UnitId = 100;
            f.Owner = u.owner;
            f.Strength = u.strength;
            f.Holder = u.owner;
            f.AgencySlot = u.owner == PlayerSide ? 1 : 241;
        }
        const std::optional<UnitMove> move = NextRearrangement();
        ASSERT_EQ(move.has_value(), row.expected.has_value());
        if (move) {
            EXPECT_EQ(move->From, row.expected->From);
            EXPECT_EQ(move->To, row.expected->To);
        }
    }
}

}  // namespace
}  // namespace autoplay
