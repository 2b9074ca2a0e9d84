// The battle screen and the encounter dialog played through the script as a player plays them:
// declines of every kind, and a whole battle from its set-up to its end, deployed by dragging the
// tray's cards, compared with the same battle played by the automatic player.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "battle_fixture.h"
#include "combat/attack_setup.h"
#include "combat/battle_fields.h"
#include "combat/battle_runner.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/settings.h"
#include "model/stations.h"
#include "model/table_snapshot.h"
#include "platform/message_box.h"
#include "screens/battle/battle.h"
#include "screens/battle/battle_geometry.h"
#include "screens/battle/encounter.h"
#include "screens/forms.h"
#include "screens/start/quick_help.h"

namespace {

constexpr uint8_t France = 5;
constexpr uint16_t General = 28;

int PlayerUnitsOnField() {
    int n = 0;
    for (uint8_t b = 1; b <= 2; ++b)
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= 3; ++l) n += BattleFields[b][d][l].UnitId != 0 && BattleFields[b][d][l].Owner == 1;
    return n;
}

std::vector<std::string> BoxTexts(const platform::Application& app) {
    std::vector<std::string> texts;
    for (const platform::MessageBoxRecord& r : app.BoxLog) texts.push_back(r.Text);
    return texts;
}

struct Decline {
    uint16_t code;
    uint8_t kind, subcode;
    bool aggressive;
    int32_t money;    // paid when the decline pays
    uint8_t outcome;  // EncounterOutcome afterwards
    bool groupMoves;  // a defensive group met on the way is sent elsewhere
};

using EncounterDecline = BattleScreenTest;

TEST_F(EncounterDecline, PaysOnceSendsTheGroupAwayAndClosesTheScreenWithoutABattle) {
    const Decline rows[] = {
        {21, 2, 21, false, 5000, 0, false}, {43, 4, 43, true, 3000, 0, false}, {202, 2, 21, true, 7000, 0, false},
        {206, 4, 43, true, 6000, 0, false}, {31, 3, 31, true, 0, 101, false},  {45, 4, 45, true, 0, 101, false},
        {52, 5, 52, true, 0, 100, false},   {42, 4, 42, false, 0, 0, false},   {27, 2, 27, false, 0, 0, false},
        {301, 1, 11, true, 0, 101, false},  {303, 3, 31, false, 0, 0, true},   {102, 2, 21, false, 0, 100, false},
    };
    HireEscort({});
    const uint8_t house = OccupyStation(France, 2, 1);
    for (const Decline& row : rows) {
        SCOPED_TRACE(row.code);
        GameState.Cash = 100000;
        GameState.EncounterOutcome = EncounterOutcomeCode(77);
        MissionGroups[1] = TMissionGroup{};
        MissionGroups[1].Kind = row.subcode;
        MissionGroups[1].Leader = General;
        MissionGroups[1].Location = France;
        MissionGroups[1].Aggressive = row.aggressive ? 1 : 0;
        CombatSetup = NewCombatSetup;
        TCombatSetup& cs = CombatSetup;
        cs.AttackCode = row.code;
        cs.CombatKind = row.kind;
        cs.AttackSubcode = row.subcode;
        cs.BattleCountry = France;
        cs.EnemyStrikesFirst = row.aggressive ? 1 : 0;
        cs.MoneyAtStakeAmount = row.money == 0 ? 9999 : row.money;
        cs.StationBattle = row.code >= 101 && row.code <= 206 ? 1 : 0;
        cs.StationSlot = cs.StationBattle ? house : 0;
        cs.GroupIndex = row.code >= 101 && (row.code <= 104 || row.code >= 301) ? 1 : 0;
        cs.Sides[1].HQStrength = 3;
        cs.Sides[2].HQStrength = 3;
        game.App().BoxLog.clear();

        OpenBattle();
        script().Click("F_poruka", "bt2");
        // Repaints of the answered dialog show the text again and settle nothing.
        script().Do([] {
            for (int i = 0; i < 3; ++i) F_poruka->Repaint();
        });
        script().Do([] { EXPECT_EQ(F_poruka->LB4.Caption, "Click to continue"); });
        script().Click("F_poruka", "LB1");
        RunGame();

        EXPECT_FALSE(F_COMBAT->Visible());
        EXPECT_EQ(F_poruka->Tag, TF_poruka::DeclinedTag);
        EXPECT_EQ(GameState.Cash, 100000 - row.money);
        EXPECT_EQ(uint8_t(GameState.EncounterOutcome), row.outcome);
        EXPECT_EQ(CombatSetup.AttackCode, 0) << "the set-up goes back to its template";
        EXPECT_EQ(PlayerUnitsOnField(), 0);
        EXPECT_TRUE(BoxTexts(game.App()).empty());
        if (row.groupMoves) {
            EXPECT_NE(MissionGroups[1].Location, France);
            EXPECT_EQ(Countries[MissionGroups[1].Location].StationType, 0);
        } else {
            EXPECT_EQ(MissionGroups[1].Location, France);
        }
    }
}

// The battle's whole state, to compare two ways of playing it.
struct BattleState {
    int32_t cash = 0;
    uint16_t day = 0;
    uint8_t hour = 0, minute = 0, outcome = 0;
    int8_t result = 0;
    std::vector<std::array<int, 9>> units;
    std::vector<std::pair<int, int>> events;
    int8_t attitude = 0;

    static BattleState Now() {
        BattleState s;
        s.cash = GameState.Cash;
        s.day = GameState.Day;
        s.hour = GameState.Hour;
        s.minute = GameState.Minute;
        s.outcome = uint8_t(GameState.EncounterOutcome);
        s.result = GameState.MissionResult;
        for (int i = 0; i <= AgencyUnitSlotCount; ++i) {
            const TAgencyUnit& u = AgencyUnits[size_t(i)];
            if (u.UnitId == 0) continue;
            s.units.push_back({i, u.UnitId, u.Strengths[1], u.Strengths[2], u.Strengths[3], u.Strengths[4],
                               u.Strengths[5], u.Experience, u.Level});
        }
        for (int i = 1; i <= MissionEventCount(); ++i)
            s.events.push_back({MissionEvents[size_t(i)].Code, MissionEvents[size_t(i)].Value});
        s.attitude = Countries[France].Attitude;
        return s;
    }
    friend bool operator==(const BattleState&, const BattleState&) = default;
    friend void PrintTo(const BattleState& s, std::ostream* os) {
        *os << "cash " << s.cash << ", day " << s.day << " " << int(s.hour) << ":" << int(s.minute) << ", outcome "
            << int(s.outcome) << ", result " << int(s.result) << ", attitude " << int(s.attitude) << ", units";
        for (const auto& u : s.units) {
            *os << " [";
            for (int v : u) *os << v << " ";
            *os << "]";
        }
        *os << ", events";
        for (const auto& e : s.events) *os << " " << e.first << ":" << e.second;
    }
};

// Passes every sound on to the recorder; at the first unit sound (an attack inside a FIGHT turn)
// the player clicks FIGHT again and presses on a blue field, while the animation runs.
class ClicksDuringTheTurn final : public platform::SoundBackend {
public:
    ClicksDuringTheTurn(platform::SoundBackend& next, platform::HeadlessBackend& input) : next_(next), input_(input) {}
    void Play(const std::string& requested, const std::string& resolved) override {
        next_.Play(requested, resolved);
        if (posted_ || requested.find("1CLICK") != std::string::npos) return;
        posted_ = true;
        const platform::TPoint fight{358 + 44, 388 + 24}, field = FieldCentre({1, 2, 3});
        for (const platform::TPoint p : {fight, field}) {
            input_.Post({platform::EventKind::MouseDown, p.X, p.Y});
            input_.Post({platform::EventKind::MouseUp, p.X, p.Y});
        }
    }
    bool posted_ = false;

private:
    platform::SoundBackend& next_;
    platform::HeadlessBackend& input_;
};

class WholeBattle : public BattleScreenTest {
protected:
    // An army check in France against an escort of five army units.
    void SetUpBattle() {
        std::vector<uint16_t> escort;
        const std::pair<uint8_t, uint8_t> types[] = {{2, 6}, {2, 5}, {5, 5}, {5, 6}, {2, 4}};
        for (const auto& [c, s] : types) escort.push_back(PickUnitForCountry(c, s, France));
        HireEscort(escort);
        // Room for the escort, so no unit is sold after the battle.
        GameState.FreeCargo = 1'000'000;
        GameState.CurrentCountry = France;
        GameState.Cash = 50000;
        ASSERT_EQ(SetupAttack(31, France, France), 31);
        start = std::make_unique<TableCopies<GameTables>>();
        start->Capture();
        // Both ways of playing draw from the same point of the sequence.
        *sequence = OneSequence();
    }
    std::unique_ptr<TableCopies<GameTables>> start;
};

TEST_F(WholeBattle, DeployedByDragAndFoughtToTheEndAsTheAutomaticPlayerFightsIt) {
    SetUpBattle();
    const std::string redOnly = "YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE";
    const std::string taken = "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD";
    Settings.MapActivated = 1;  // the battle of a game under way
    OpenBattle();
    // Escape does not end an encounter or a battle; the window's close asks whether to quit the game, and
    // No leaves them as they stand.
    script().Key(platform::VK_ESCAPE);
    script().Do([this] { game.Headless().Post({platform::EventKind::CloseRequest}); });
    script().AnswerMessageBox("Are you sure you want to quit the game?", "No");
    script().Wait(10);
    script().Do([] { EXPECT_TRUE(F_poruka->Visible()); });
    script().Click("F_poruka", "bt1");
    script().Click("F_poruka", "LB2");
    script().Key(platform::VK_ESCAPE);
    script().Do([this] { game.Headless().Post({platform::EventKind::CloseRequest}); });
    script().AnswerMessageBox("Are you sure you want to quit the game?", "No");
    // A red field refuses the card, which stays in the tray.
    DragTrayTo(1, {2, 0, 1});
    script().AnswerMessageBox(redOnly, "OK");
    script().Do([] { EXPECT_EQ(F_COMBAT->DeployTray()[0].Slot, 1); });
    DragTrayTo(1, {1, 0, 1});
    // A taken field refuses the next card.
    DragTrayTo(2, {1, 0, 1});
    script().AnswerMessageBox(taken, "OK");
    // A press beside the tray, released on an empty blue field, deploys nothing; nor does the
    // emptied place of the card already deployed.
    script().Down("F_COMBAT", 450, 520);
    script().Up("F_COMBAT", FieldCentre({1, 1, 3}).X, FieldCentre({1, 1, 3}).Y);
    DragTrayTo(1, {1, 1, 3});
    script().Do([] {
        EXPECT_EQ(BattleFields[1][1][3].UnitId, 0);
        EXPECT_EQ(F_COMBAT->DeployTray()[0].UnitId, 0);
        EXPECT_EQ(F_COMBAT->DeployTray()[0].Slot, 0);
    });
    DragTrayTo(2, {1, 0, 2});
    DragTrayTo(3, {1, 0, 3});
    DragTrayTo(4, {1, 1, 1});
    // The quick help opens and closes; the battle is as it was.
    script().Click("F_COMBAT", "sbtHelp");
    script().Do([] { F_QHELP->Close(); });
    script().Do([] {
        EXPECT_EQ(PlayerUnitsOnField(), 4);
        EXPECT_EQ(GameState.CombatPhase, CombatPhaseCode::Deployment);
        EXPECT_EQ(F_COMBAT->DeployTray()[4].Slot, 5);
    });
    // The fifth card is hidden until the tray scrolls.
    script().Click("F_COMBAT", "sbtSCRdesno");
    script().Do([] { EXPECT_EQ(F_COMBAT->TrayScroll(), 1); });
    DragTrayTo(4, {1, 1, 2});
    script().Click("F_COMBAT", "sbtKrajDeploy");
    script().Do([] {
        EXPECT_EQ(PlayerUnitsOnField(), 5);
        EXPECT_TRUE(F_COMBAT->sbtAttack.Visible);
        EXPECT_FALSE(F_COMBAT->sbtKrajDeploy.Visible);
    });
    ClicksDuringTheTurn lateClicks(game.Sounds, game.Headless());
    script().Do([&] { platform::SetSoundBackend(&lateClicks); });
    FightToTheEnd();
    RunGame();
    platform::SetSoundBackend(&game.Sounds);

    EXPECT_FALSE(F_COMBAT->Visible());
    EXPECT_TRUE(lateClicks.posted_);
    EXPECT_EQ(BattleFields[1][2][3].UnitId, 0);
    EXPECT_EQ(CombatSetup.AttackCode, 0);
    EXPECT_EQ(GameState.CombatPhase, CombatPhaseCode::None);
    const std::vector<std::string> boxes = BoxTexts(game.App());
    ASSERT_GE(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], "Are you sure you want to quit the game?");
    EXPECT_EQ(boxes[1], "Are you sure you want to quit the game?");
    EXPECT_EQ(boxes[2], redOnly);
    EXPECT_EQ(boxes[3], taken);
    const auto clicks = std::count_if(game.Sounds.Requests.begin(), game.Sounds.Requests.end(),
                                      [](const auto& r) { return r.Requested.find("1CLICK") != std::string::npos; });
    EXPECT_GE(clicks, 3) << "bt1, the tray's scroll and Finish Deploy click";
    const BattleState screen = BattleState::Now();
    const int minutes = (screen.day - start->Of<GameState>().Day) * 1440 +
                        (screen.hour - start->Of<GameState>().Hour) * 60 +
                        (screen.minute - start->Of<GameState>().Minute);
    EXPECT_GT(minutes, 0);
    EXPECT_EQ(minutes % 5, 0) << "every half-turn moves the clock by five minutes";
    // One turn for each press of FIGHT: the clicks made while a turn ran were dropped.
    EXPECT_GE(minutes, 10 * fightPresses - 5);
    EXPECT_LE(minutes, 10 * fightPresses);

    // The same battle, from the same set-up and the same draws, deployed as the automatic player
    // deploys (front row first, in tray order), ends the same.
    start->Restore();
    *sequence = OneSequence();
    AutomaticPlayer automatic;
    PlayBattle(automatic);
    EXPECT_EQ(BattleState::Now(), screen);
}

// With the developer switch the battle screen shows "End": pressed during the deployment or between two
// turns it stops the battle as it stands, no outcome, the units the cargo no longer carries sold and the
// headquarters strength the battle left kept by the boss.
TEST_F(WholeBattle, TheDevelopersEndClosesTheBattleWithoutAnOutcome) {
    for (const bool afterATurn : {false, true}) {
        SCOPED_TRACE(afterATurn ? "between turns" : "in the deployment");
        SetUpBattle();
        Settings.ReleaseFlag = 0;
        const int32_t cash = GameState.Cash;
        uint8_t hqLeft = 0;
        size_t boxes = 0;
        OpenBattle();
        script().Click("F_poruka", "bt1").Click("F_poruka", "LB2");
        DragTrayTo(1, {1, 0, 1});
        if (afterATurn) script().Click("F_COMBAT", "sbtKrajDeploy").Click("F_COMBAT", "sbtAttack");
        script().Do([&] {
            ASSERT_TRUE(F_COMBAT->Visible());
            EXPECT_TRUE(F_COMBAT->BTkraj.Visible);
            hqLeft = CombatSetup.Sides[1].HQStrength;
            GameState.FreeCargo = -1;
            boxes = game.App().BoxLog.size();
        });
        script().Click("F_COMBAT", "BTkraj");
        script().Do([&] {
            ASSERT_EQ(game.App().BoxLog.size(), boxes + 1) << "the sale is told";
            EXPECT_EQ(game.App().BoxLog.back().Text.rfind("No free capacity for:", 0), 0u);
            auto* box = dynamic_cast<platform::TMessageBoxForm*>(game.App().ModalStack().back());
            ASSERT_NE(box, nullptr);
            box->Answer("OK");
        });
        RunGame();
        EXPECT_FALSE(F_COMBAT->Visible());
        EXPECT_EQ(GameState.CombatPhase, CombatPhaseCode::None);
        EXPECT_EQ(GameState.MissionResult, MissionResultRunning);
        EXPECT_EQ(AgencyUnits[0].Strengths[CombatKindArmy], hqLeft);
        EXPECT_GT(GameState.Cash, cash) << "the unit sold is paid for";
        EXPECT_GE(GameState.FreeCargo, 0);
        Settings.ReleaseFlag = 1;
    }
}

// Passes every sound on to the recorder; at the first unit sound after it is armed (an attack inside a
// FIGHT turn) a close request comes, while the animation runs: the window's close, or Alt+F4.
class CloseDuringTheTurn final : public platform::SoundBackend {
public:
    CloseDuringTheTurn(platform::SoundBackend& next, platform::HeadlessBackend& input) : next_(next), input_(input) {}
    void Play(const std::string& requested, const std::string& resolved) override {
        next_.Play(requested, resolved);
        if (requested.find("1CLICK") != std::string::npos) return;
        ++unitSounds;
        if (!armed) return;
        input_.Post(*armed);
        armed.reset();
        soundsWhenPosted = unitSounds;
        boxesWhenPosted = platform::App().BoxLog.size();
    }
    std::optional<platform::InputEvent> armed;
    int unitSounds = 0, soundsWhenPosted = 0;
    size_t boxesWhenPosted = 0;

private:
    platform::SoundBackend& next_;
    platform::HeadlessBackend& input_;
};

// A close request during a FIGHT turn's animation is not dropped: the quit question comes as soon as the
// battle takes input again, after the turn, and No lets the battle go on to its end.
TEST_F(WholeBattle, ACloseRequestDuringTheAnimationIsAskedOnceTheBattleTakesInputAgain) {
    SetUpBattle();
    Settings.MapActivated = 1;
    OpenBattle();
    script().Click("F_poruka", "bt1").Click("F_poruka", "LB2");
    DragTrayTo(1, {1, 0, 1});
    script().Click("F_COMBAT", "sbtKrajDeploy");
    CloseDuringTheTurn closer(game.Sounds, game.Headless());
    script().Do([&] { platform::SetSoundBackend(&closer); });
    const platform::InputEvent requests[] = {
        {.Kind = platform::EventKind::CloseRequest},
        {.Kind = platform::EventKind::KeyDown, .Shift = platform::ssAlt, .Key = platform::VK_F4}};
    int asked = 0;
    for (const platform::InputEvent& request : requests) {
        script().Do([&closer, request] { closer.armed = request; }).Click("F_COMBAT", "sbtAttack");
        script().Do([&] {
            EXPECT_FALSE(closer.armed) << "no attack in the turn";
            // The question is up, and was not asked inside the animation: the turn ran on after the request.
            EXPECT_EQ(game.App().BoxLog.size(), closer.boxesWhenPosted + 1);
            EXPECT_GT(closer.unitSounds, closer.soundsWhenPosted);
            EXPECT_TRUE(F_COMBAT->Visible());
            ++asked;
        });
        script().AnswerMessageBox("Are you sure you want to quit the game?", "No");
    }
    FightToTheEnd();
    RunGame();
    platform::SetSoundBackend(&game.Sounds);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(game.App().Terminated());
    EXPECT_FALSE(F_COMBAT->Visible()) << "the battle was fought to its end";
    EXPECT_EQ(BoxTexts(game.App())[0], "Are you sure you want to quit the game?");
}

TEST_F(WholeBattle, FramesTakeTheColourOfTheirHolderAndTheStrengthBoxesOfTheKind) {
    std::vector<uint16_t> escort = {PickUnitForCountry(5, 2, France)};
    HireEscort(escort);
    GameState.FreeCargo = 1'000'000;
    GameState.CurrentCountry = France;
    ASSERT_EQ(SetupAttack(42, France, France), 42);
    const auto frameColour = [](FieldPos f) {
        const platform::TPoint p = battle_layout::FieldPlace(f);
        return F_COMBAT->Pixels().Pixel(p.X + CardSize / 2, p.Y - 1);
    };
    const auto checkFrames = [&] {
        for (uint8_t b = 1; b <= 2; ++b)
            for (uint8_t d = 0; d <= 2; ++d)
                for (uint8_t l = 1; l <= 3; ++l) {
                    const FieldPos f{b, d, l};
                    EXPECT_EQ(frameColour(f), BattleFields[b][d][l].Holder == 1 ? platform::clBlue : platform::clRed)
                        << "the frame of " << battle_layout::HoverCode(f) << " shows who holds the field";
                }
    };
    OpenBattle();
    script().Click("F_poruka", "bt1");
    script().Click("F_poruka", "LB2");
    DragTrayTo(1, {1, 0, 1});
    script().Click("F_COMBAT", "sbtKrajDeploy");
    // The pointer over the player's unit shows its panel in blue; away from every field, the panel
    // is cleared to silver.
    script().Move("F_COMBAT", FieldCentre({1, 0, 1}).X, FieldCentre({1, 0, 1}).Y);
    script().Do([] {
        EXPECT_EQ(F_COMBAT->HoverCodeShown(), 101);
        EXPECT_EQ(F_COMBAT->Pixels().Pixel(battle_layout::HoverInfoPoint.X + 1, battle_layout::HoverInfoPoint.Y + 20),
                  platform::clBlue);
    });
    script().Move("F_COMBAT", 200, 130);
    script().Do([] {
        EXPECT_EQ(F_COMBAT->HoverCodeShown(), 0);
        EXPECT_EQ(F_COMBAT->Pixels().Pixel(battle_layout::HoverInfoPoint.X + 1, battle_layout::HoverInfoPoint.Y + 20),
                  platform::clSilver);
    });
    // Nothing stands in the red block: the player's unit advances into its front field.
    script().Do([&] {
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= 3; ++l) {
                TBattleField& f = BattleFields[2][d][l];
                f.UnitId = 0;
                f.Owner = NoOwner;
                F_COMBAT->RestoreField({2, d, l});
            }
        checkFrames();
        EXPECT_EQ(frameColour({2, 0, 1}), platform::clRed);
        // An urban battle: the headquarters strength boxes are silver.
        EXPECT_EQ(F_COMBAT->Pixels().Pixel(battle_layout::LeftBoxX, battle_layout::StrengthBoxTop), platform::clSilver);
        EXPECT_EQ(F_COMBAT->Pixels().Pixel(battle_layout::RightBoxX + 21, battle_layout::StrengthBoxTop + 15),
                  platform::clSilver);
    });
    script().Click("F_COMBAT", "sbtAttack");
    script().Do([&] {
        EXPECT_EQ(BattleFields[2][0][1].Holder, 1);
        EXPECT_EQ(frameColour({2, 0, 1}), platform::clBlue);
        checkFrames();
    });
    FightToTheEnd();
    RunGame();
    EXPECT_FALSE(F_COMBAT->Visible());
}

}  // namespace
