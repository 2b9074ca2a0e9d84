// The political states over whole missions: for every world situation of the missions, the
// placement at mission start always ends, and the daily changes keep the amount of trouble and
// every pair and sanction consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "model/countries.h"
#include "model/day_news.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/politics.h"
#include "model/state_quotas.h"
#include "platform_base/clock.h"
#include "test_world.h"  // AreNeighbours

namespace {
constexpr uint16_t WorldSituationCodes[] = {5, 10, 20, 23, 25, 425, 525, 625};

// The built-in countries, whose regions and borders decide where the states can go.
void LoadWorld() {
    InitCountries();
    InitCountryGroups();
}

void ClearStates() {
    for (int n = 1; n <= 117; ++n) {
        Countries[n].PoliticalState = 0;
        Countries[n].Partner = 0;
        Countries[n].StateDay = 0;
    }
}

struct TTrouble {
    int singles = 0;      // countries in states 1, 2 and 4
    int pairMembers = 0;  // countries in states 3 and 5
};

// Counts the countries in a state and checks that every pair and every sanction is sound.
TTrouble CheckWorld() {
    TTrouble t;
    for (int n = 1; n <= 117; ++n) {
        const TCountry& c = Countries[n];
        switch (c.PoliticalState) {
            case StateNormal:
                break;
            case StateDisorder:
            case StateCivilWar:
                ++t.singles;
                break;
            case StateSanctions:
                ++t.singles;
                EXPECT_TRUE(std::find(GreatPowers.begin(), GreatPowers.end(), c.Partner) != GreatPowers.end())
                    << "country " << n << " sanctioned by " << int(c.Partner);
                EXPECT_TRUE(std::find(SanctionExemptCountries.begin(), SanctionExemptCountries.end(), n) ==
                            SanctionExemptCountries.end())
                    << "exempt country " << n << " sanctioned";
                break;
            case StateColdWar:
            case StateWar:
                ++t.pairMembers;
                // Borders are listed on one side at least: the pair's first country drew its partner from
                // its own list.
                EXPECT_TRUE(AreNeighbours(uint8_t(n), c.Partner) || AreNeighbours(c.Partner, uint8_t(n)))
                    << n << " and " << int(c.Partner);
                EXPECT_EQ(Countries[c.Partner].Partner, n);
                EXPECT_EQ(Countries[c.Partner].PoliticalState, c.PoliticalState) << n;
                break;
            default:
                ADD_FAILURE() << "country " << n << " in state " << int(c.PoliticalState);
        }
    }
    return t;
}

TTrouble Expected() {
    TTrouble t;
    t.singles = StateQuotas[1].Count + StateQuotas[2].Count + StateQuotas[4].Count;
    t.pairMembers = 2 * (StateQuotas[3].Count + StateQuotas[5].Count);
    return t;
}

class WorldSituations : public testing::TestWithParam<uint16_t> {
protected:
    void SetUp() override {
        ResetGameState();
        LoadWorld();
    }
    void TearDown() override {
        platform::SetClock(nullptr);
        StateQuotas = {};
    }
    void UseClock(uint64_t startMs) {
        clock.emplace(startMs, uint32_t(startMs * 7919 % 86400000));
        platform::SetClock(&*clock);
    }
    std::optional<platform::VirtualClock> clock;
};
}  // namespace

TEST_P(WorldSituations, TenThousandSeededPlacementsEndWithTheQuotas) {
    FillStateQuotas(GetParam());
    const TTrouble want = Expected();
    for (uint64_t seed = 0; seed < 10000; ++seed) {
        UseClock(seed * 1000 + 1);
        ClearStates();
        PlaceScenarioStates();
        const TTrouble got = CheckWorld();
        ASSERT_EQ(got.singles, want.singles) << "seed " << seed;
        ASSERT_EQ(got.pairMembers, want.pairMembers) << "seed " << seed;
        // The region of the wars holds them when it has room.
        if (StateQuotas[5].Param != 0) {
            int inRegion = 0;
            for (int n = 1; n <= 117; ++n)
                if (Countries[n].PoliticalState == StateWar && Countries[n].Region == StateQuotas[5].Param) ++inRegion;
            ASSERT_GE(inRegion, 1) << "seed " << seed;
        }
    }
}

TEST_P(WorldSituations, DailyChangesKeepTheTroubleAndThePairsSound) {
    FillStateQuotas(GetParam());
    const TTrouble want = Expected();
    for (uint64_t seed = 0; seed < 6; ++seed) {
        UseClock(seed * 977 + 5);
        ClearStates();
        GameState.Day = 1;
        PlaceScenarioStates();
        int changes = 0;
        for (int day = 2; day <= 400; ++day) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " day " << day);
            GameState.Day = uint16_t(day);
            GameState.Hour = uint8_t(day * 7 % 24);
            GameState.Minute = uint8_t(day * 13 % 60);
            clock->Advance(86400000 / 3);
            RandomiseTrends();
            const uint8_t changed = DailyWorldEvents();
            EXPECT_EQ(changed != 0, DayNewsCount() > 0);
            ASSERT_LE(DayNewsCount(), DayNewsCapacity);
            for (int i = 1; i <= DayNewsCount(); ++i) {
                EXPECT_EQ(DayNews[i].Kind, 1);
                EXPECT_GE(DayNews[i].Country, 1);
                EXPECT_LE(DayNews[i].Country, 117);
                EXPECT_NE(DayNews[i].PreviousState, DayNews[i].NewState);
            }
            changes += DayNewsCount();
            const TTrouble got = CheckWorld();
            ASSERT_EQ(got.singles, want.singles);
            ASSERT_EQ(got.pairMembers, want.pairMembers);
            for (int n = 1; n <= 117; ++n) {
                ASSERT_GE(Countries[n].Trend, -3);
                ASSERT_LE(Countries[n].Trend, 3);
            }
        }
        // Every world situation has trouble in it, so the world changes now and then.
        EXPECT_GT(changes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMission, WorldSituations, testing::ValuesIn(WorldSituationCodes));
