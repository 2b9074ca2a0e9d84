/*
 * Runs the end of a day against recording screens and compares the order in which it opens them.
 * The fixture cuts the world down to two countries and three groups, and one object serves as both
 * views, noting calls as text and running a script inside each battle. The scripts change the
 * global game state in the middle of the cycle, which shows whether the cycle looks at that state
 * again after a battle. Views and clock are global pointers to fixture members, so they must be
 * cleared before the fixture goes.
 */
#include "mission_flow/day_cycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/model_view.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

using Calls = std::vector<std::string>;

// Records the screens the day cycle opens; Script runs inside each battle with the call's text.
class RecordingScreens : public DayCycleView, public ModelView {
public:
    // Keeps the cash as it stands when the report opens, which tells income paid before the report
    // from income paid after it.
    void ShowDailyReport(uint8_t days) override {
        calls.push_back("report " + std::to_string(days));
        cashAtReport = GameState.Cash;
    }
    // Attack code 104 with group 1 gives "battle 104 g1"; a group index of 0 adds no suffix, as in
    // "battle 202". The text is noted before the script runs, so whatever the script causes comes
    // after it in the list.
    void ShowBattle() override {
        const std::string call = "battle " + std::to_string(CombatSetup.AttackCode) +
                                 (CombatSetup.GroupIndex ? " g" + std::to_string(CombatSetup.GroupIndex) : "");
        calls.push_back(call);
        if (script) script(call);
    }
    void UpdateCountryActions() override { calls.push_back("actions"); }
    void ShowMissionEnd() override { calls.push_back("end"); }
    void GroupNews(std::string_view line) override { news.emplace_back(line); }

    std::function<void(const std::string&)> script;
    Calls calls;
    std::vector<std::string> news;
    int32_t cashAtReport = 0;
};

// A world cut down to two neighbouring countries of one region, so that every group standing in
// country 1 moves to country 2, where the agency is and keeps a Cell. The difficulty makes every
// station roll hit.
class DayCycle : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock);
        BuildWorld();
        GameState.CountryCount = 2;
        for (int c = 1; c <= 2; ++c) {
            Countries[c].Neighbours = {};
            Countries[c].Neighbours[1] = uint8_t(3 - c);
            Countries[c].Region = 1;
        }
        GameState.MissionType = MissionMakeProfit;
        GameState.TimeLimit = 100;
        GameState.Day = 5;
        GameState.Hour = 12;
        GameState.CurrentCountry = 2;
        GameState.Difficulty = 20;
        GameState.DaysAdvanced = 1;
        AddAgencyUnit(9, BossSlotMode, 0);
        AddAgencyUnit(164, 0, 0);
        OccupyStation(2, 1, 1);
        for (uint8_t g = 1; g <= 3; ++g) {
            MissionGroups[g] = GroupTemplate(1);
            // Leaders 21, 22 and 23 tell the three groups apart; the news text is checked against
            // unit 21.
            MissionGroups[g].Leader = uint16_t(20 + g);
            MissionGroups[g].Location = 1;
            MissionGroups[g].Area = 0;
        }
    }
    void TearDown() override {
        SetDayCycleView(nullptr);
        SetModelView(nullptr);
        platform::SetClock(nullptr);
    }

    // Registers the recording screens; Script runs inside each battle with the call's text.
    void Record(std::function<void(const std::string&)> script = nullptr) {
        screens.script = std::move(script);
        SetDayCycleView(&screens);
        SetModelView(&screens);
    }

    platform::VirtualClock clock{10000, 43200000};
    RecordingScreens screens;
    // These are references into screens, so screens must be declared before them.
    Calls& calls = screens.calls;
    std::vector<std::string>& news = screens.news;
};

// The undisturbed day, from which several tests derive their own lists: 202 is the station attack,
// 104 a group met at the station and 304 a group met at the agency.
const Calls FullDay = {"report 1",      "battle 202",    "battle 104 g1", "battle 104 g2",
                       "battle 104 g3", "battle 304 g1", "battle 304 g2", "battle 304 g3"};

}  // namespace

TEST_F(DayCycle, RunsReportStationAttackGroupsAtStationsThenAtTheAgency) {
    Record();
    GameState.DaysAdvanced = 3;
    EndOfDay();
    Calls want = FullDay;
    want[0] = "report 3";
    EXPECT_EQ(calls, want);
    EXPECT_EQ(GameState.DaysAdvanced, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(news[0], UnitCatalogue[21].Name.str() + " " + Countries[1].Name.str() + "->" + Countries[2].Name.str());
}

// With an income of 500 a day, three days must give 1000 + 3 * 500 = 2500, and the report must
// already see that sum. The recorded battles change no cash, so the difference is income alone.
TEST_F(DayCycle, PaysTheStationsForTheDaysPassedBeforeTheReportWithOrWithoutIt) {
    struct Case {
        const char* what;
        bool withReport;
        uint8_t days;
    };
    const Case cases[] = {
        {"the report up for one day", true, 1},
        {"the report up for three days", true, 3},
        {"no report screen for one day", false, 1},
        {"no report screen for three days", false, 3},
    };
    OccupyStation(1, 4, 0);
    for (const Case& c : cases) {
        SetDayCycleView(nullptr);
        if (c.withReport) Record();
        screens.cashAtReport = 0;
        GameState.Cash = 1000;
        GameState.DaysAdvanced = c.days;
        EndOfDay();
        // The income of the new day's prices, which stand once its trends and events are drawn.
        const int64_t income = StationDailyIncome();
        ASSERT_GT(income, 0);
        EXPECT_EQ(GameState.Cash, 1000 + c.days * income) << c.what << ": the battles are not fought here";
        if (c.withReport) {
            EXPECT_EQ(screens.cashAtReport, 1000 + c.days * income) << c.what << ": the report lists it paid";
        }
    }
}

// Group 1 is emptied and group 2 put back in country 1, so group 3 alone is met at the agency. It
// still has its meeting at the station, which shows that the round goes on over the changed table.
TEST_F(DayCycle, ABeatenOrVanishedGroupIsNotMetAgain) {
    Record([](const std::string& call) {
        if (call == "battle 104 g1") {  // beaten at the station
            MissionGroups[1].Kind = 0;
            MissionGroups[1].Leader = 0;
            MissionGroups[1].Location = 0;
        }
        if (call == "battle 104 g2") MissionGroups[2].Location = 1;  // sent away
    });
    EndOfDay();
    EXPECT_EQ(calls,
              (Calls{"report 1", "battle 202", "battle 104 g1", "battle 104 g2", "battle 104 g3", "battle 304 g3"}));
}

// The first six entries of a full day run up to the meeting with group 1 at the agency; groups 2
// and 3 are then skipped and the actions refreshed.
TEST_F(DayCycle, LeavingTheCountryStopsTheRemainingEncounters) {
    Record([](const std::string& call) {
        if (call == "battle 304 g1") GameState.EncounterOutcome = OutcomeLeaveCountry;
    });
    EndOfDay();
    Calls want(FullDay.begin(), FullDay.begin() + 6);
    want.push_back("actions");
    EXPECT_EQ(calls, want);
    EXPECT_EQ(GameState.ActionsAllowed, 0);
}

TEST_F(DayCycle, AnEndedMissionStopsTheDayAndShowsTheResult) {
    const struct {
        const char* label;
        std::string lostIn;  // the battle that loses the mission; empty: the time runs out
        Calls want;
    } cases[] = {
        {"station battle", "battle 202", {"report 1", "battle 202", "end"}},
        {"group at a station", "battle 104 g2", {"report 1", "battle 202", "battle 104 g1", "battle 104 g2", "end"}},
        {"group at the agency",
         "battle 304 g1",
         {"report 1", "battle 202", "battle 104 g1", "battle 104 g2", "battle 104 g3", "battle 304 g1", "end"}},
        {"time up at the report", "", {"report 1", "end"}},
    };
    for (const auto& c : cases) {
        // GoogleTest calls SetUp once per test, so the loop calls it again for a fresh world. The
        // recorder is a member and keeps its list, hence the clear.
        SetUp();
        calls.clear();
        // Day 101 is past the limit of 100. No battle has an empty text, so the script changes
        // nothing in this case.
        if (c.lostIn.empty()) GameState.Day = 101;
        Record([&c](const std::string& call) {
            if (call == c.lostIn) GameState.MissionResult = -1;
        });
        EndOfDay();
        EXPECT_EQ(calls, c.want) << c.label;
        EXPECT_NE(GameState.MissionResult, 0) << c.label;
    }
}

// 23:50 plus 20 minutes is 00:10 on day 6. The first day's encounters are finished before the
// second day starts with its own report.
TEST_F(DayCycle, ABattlePastMidnightRunsTheNextDay) {
    GameState.Hour = 23;
    GameState.Minute = 50;
    bool first = true;
    Record([&first](const std::string& call) {
        if (call == "battle 202" && first) {
            first = false;
            AdvanceClock(0, 0, 20);
        }
    });
    EndOfDay();
    // The groups now move back to country 1: the second day has only its station attack.
    Calls want = FullDay;
    want.insert(want.end(), {"report 1", "battle 202"});
    EXPECT_EQ(calls, want);
    EXPECT_EQ(GameState.Day, 6);
    EXPECT_EQ(GameState.DaysAdvanced, 0);
}

// From 23:50, 5 minutes stay within the day, 20 pass one midnight and 1460 pass two, so the report
// shows 1460 / 1440 + 1 = 2 days. SetUp leaves DaysAdvanced at 1, yet the first case expects no
// day cycle, so that count alone must not start one.
TEST_F(DayCycle, AMapBattlePastMidnightIsFollowedByTheDayCycle) {
    const struct {
        uint16_t minutes;
        bool dayCycle;
    } cases[] = {{5, false}, {20, true}, {24 * 60 + 20, true}};
    for (const auto& c : cases) {
        SetUp();
        calls.clear();
        GameState.Hour = 23;
        GameState.Minute = 50;
        CombatSetup.AttackCode = 42;
        Record([&c](const std::string& call) {
            if (call == "battle 42") AdvanceClock(0, 0, c.minutes);
        });
        EXPECT_EQ(ShowBattleAndCatchUp(), c.dayCycle) << c.minutes;
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0], "battle 42");
        if (c.dayCycle) {
            ASSERT_GE(calls.size(), 2u);
            EXPECT_EQ(calls[1], "report " + std::to_string(c.minutes / 1440 + 1)) << c.minutes;
        } else {
            EXPECT_EQ(calls.size(), 1u);
        }
    }
}
