// A Find and Destroy mission played by the automated player from the menu to its result: the
// hunt strategy on the map, the battle handler in the battles. The mission is the shortest of its
// goal type in the catalogue. A mission not won is a finding, printed with what the battles and the
// target's moves were; a failed run, a broken invariant or a battle that did not end fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game_fixture.h"
#include "model/missions.h"
#include "player.h"

namespace autoplay {
namespace {

// The Find and Destroy mission with the shortest time limit.
int ShortestHunt() {
    int best = 0;
    for (int m = 1; m <= MissionCount; ++m) {
        const TMission& t = Missions[size_t(m)];
        if (t.MissionType != MissionFindAndDestroy) continue;
        if (best == 0 || t.TimeLimit < Missions[size_t(best)].TimeLimit) best = m;
    }
    return best;
}

TEST(Hunt, TheShortestFindAndDestroyMissionIsPlayedToItsResult) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    const int mission = ShortestHunt();
    ASSERT_GT(mission, 0);
    Player player(game, 15);
    const MissionTally t = player.PlayMission(mission);
    const TMission& m = Missions[size_t(mission)];
    std::printf("[hunt] mission %d %s: %s in %d days (limit %d), %d battles, cash %lld%s%s\n", mission,
                m.Name.str().c_str(),
                t.Result == 1    ? "won"
                : t.Result == -1 ? "lost"
                                 : "open",
                t.Days, m.TimeLimit, t.Battles, static_cast<long long>(t.Cash), t.Finding.empty() ? "" : "; ",
                t.Finding.c_str());
    ASSERT_NE(t.Finding, RunFailed);
    EXPECT_NE(t.Result, 0) << "the mission ended without a result";
    // Won only by destroying the target, lost only past the time limit or with the agency's end.
    if (t.Result == 1) {
        EXPECT_LE(t.Days, m.TimeLimit + 1);
    }
}

}  // namespace
}  // namespace autoplay
