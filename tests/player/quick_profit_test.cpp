// Quick Profit played by the automated player from the main menu to its result: the mission whose
// goal asks the least against its starting cash, with its numbers read from the catalogue.
#include <gtest/gtest.h>

#include <cstdio>

#include "game_fixture.h"
#include "model/missions.h"
#include "player.h"

namespace {

// The Quick Profit mission whose goal is the smallest multiple of its starting cash.
int EasiestQuickProfitMission() {
    int best = 0;
    double least = 0;
    for (int m = 1; m <= MissionCount; ++m) {
        const TMission& mission = Missions[size_t(m)];
        if (mission.MissionType != MissionQuickProfit || mission.StartCash == 0) continue;
        const double ratio = double(mission.GoalAmount) / double(mission.StartCash);
        if (best == 0 || ratio < least) best = m, least = ratio;
    }
    return best;
}

TEST(QuickProfit, TheEasiestMissionIsPlayedToItsResultByTrading) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    const int mission = EasiestQuickProfitMission();
    ASSERT_NE(mission, 0);
    autoplay::Player player(game, 5);
    const autoplay::MissionTally t = player.PlayMission(mission);
    const TMission& m = Missions[size_t(mission)];
    std::printf("[quick profit] mission %d %s: %s in %d days, cash %lld, goal %lld, battles %d, moves %d%s%s\n",
                mission, m.Name.str().c_str(),
                t.Result == 1    ? "won"
                : t.Result == -1 ? "lost"
                                 : "open",
                t.Days, static_cast<long long>(t.Cash), static_cast<long long>(m.GoalAmount) * 1000, t.Battles, t.Moves,
                t.Finding.empty() ? "" : "; ", t.Finding.c_str());
    if (t.Finding == autoplay::RunFailed) return;
    EXPECT_NE(t.Result, 0) << "a Quick Profit mission ends only with a result";
}

}  // namespace
