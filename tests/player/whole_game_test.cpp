// Whole missions played by the automated player from the main menu through the real screens to the
// result and back to the menu, with a save and a load on the way. One mission of each goal type runs
// here; KVRN_LONG=1 (./run-tests --long) plays all 31. A mission the player does not win is reported,
// not failed: a crash, a hang, a form left waiting or a broken invariant fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/missions.h"
#include "player.h"

namespace {

bool LongRun() {
    const char* value = std::getenv("KVRN_LONG");
    return value && std::string(value) == "1";
}

// KVRN_PLAYER_SEED=n plays every mission with its seed moved by n, for a look at other games.
uint32_t SeedOffset() {
    const char* value = std::getenv("KVRN_PLAYER_SEED");
    return value ? uint32_t(std::strtoul(value, nullptr, 10)) : 0;
}

void PlayAndReport(int mission, uint32_t seed, bool collected) {
    seed += SeedOffset();
    SCOPED_TRACE("mission " + std::to_string(mission) + ", seed " + std::to_string(seed));
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    autoplay::Player player(game, seed);
    const autoplay::MissionTally t = player.PlayMission(mission);
    const TMission& m = Missions[size_t(mission)];
    char line[1024];
    std::snprintf(line, sizeof line,
                  "[mission] %2d %-30s %-20s %-4s days %3d cash %11lld battles %2d saves %d loads %d screens %4d%s%s\n",
                  mission, m.Name.str().c_str(), std::string(MissionTypeName(m.MissionType)).c_str(),
                  t.Result == 1    ? "won"
                  : t.Result == -1 ? "lost"
                                   : "open",
                  t.Days, static_cast<long long>(t.Cash), t.Battles, t.Saves, t.Loads, t.Screens,
                  t.Finding.empty() ? "" : "; ", t.Finding.c_str());
    std::fputs(line, stdout);
    // KVRN_MISSION_REPORT names a file that collects the line of every mission of the long run
    // (./run-tests --long prints it at the end).
    if (const char* report = std::getenv("KVRN_MISSION_REPORT"); collected && report && *report) {
        if (std::FILE* f = std::fopen(report, "a")) {
            std::fputs(line, f);
            std::fclose(f);
        }
    }
    if (t.Finding == autoplay::RunFailed) return;
    EXPECT_NE(t.Result, 0) << "the mission ended without a result";
    EXPECT_EQ(t.Saves, t.Loads) << "every save is loaded again";
    if (t.Days > 1) {
        EXPECT_EQ(t.Saves, 1) << "a mission that lasted past its first journey is saved once";
    }
}

}  // namespace

// One mission of each goal type, each its own case: 1 Make Profit (4 days), 2 Find and Destroy
// (3 days) and 3, the Quick Profit mission that the player ends soonest.
class OneMissionOfEachGoalType : public ::testing::TestWithParam<int> {};

TEST_P(OneMissionOfEachGoalType, IsPlayedFromTheMenuToItsResult) {
    PlayAndReport(GetParam(), uint32_t(GetParam()), false);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, OneMissionOfEachGoalType, ::testing::Values(1, 2, 3));

// Each mission its own case, so that a long run plays them side by side.
class EveryMission : public ::testing::TestWithParam<int> {};

TEST_P(EveryMission, IsPlayedOnALongRun) {
    if (!LongRun()) GTEST_SKIP() << "KVRN_LONG=1 (./run-tests --long) plays all 31 missions";
    PlayAndReport(GetParam(), uint32_t(GetParam()), true);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, EveryMission, ::testing::Range(1, 32));
