/*
 * Tests how countries get their attitudes, trends and political states, and how those states end,
 * escalate and are replaced from day to day. Most tests run on the made-up world of 117 countries,
 * which the fixture rebuilds together with a fresh game and a virtual clock that seeds the random
 * generators. Random results are checked in two ways: by drawing often enough to see the whole
 * range, or by trying clock starts until a day brings the wanted event. Countries, GameState,
 * DayNews and StateQuotas are globals, so a test that repeats a scenario has to rebuild the world
 * itself.
 */
#include "model/politics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "model/countries.h"
#include "model/day_news.h"
#include "model/game_state.h"
#include "model/state_quotas.h"
#include "platform_base/clock.h"
#include "test_world.h"

namespace {
// Owns the virtual clock that the platform layer points to while a test runs. The clock is
// installed before the game and the world are set up, and a test may replace it midway through
// UseClockStart.
class PoliticsTest : public testing::Test {
protected:
    void SetUp() override {
        UseClockStart(1000);
        ResetGameState();
        BuildTestWorld();
    }
    // The platform holds a pointer into this fixture, so it has to be detached before the clock
    // member is destroyed. StateQuotas is emptied because it outlives the fixture.
    void TearDown() override {
        platform::SetClock(nullptr);
        StateQuotas = {};
    }
    // A fresh test clock: every start gives other seeds to both generators.
    void UseClockStart(uint64_t ms) {
        // The second value is a time of day in milliseconds, and the remainder keeps it below 24
        // hours: a start of 1000 gives 37000, which is 37 seconds past midnight.
        clock.emplace(ms, uint32_t(ms * 37 % 86400000));
        platform::SetClock(&*clock);
    }
    std::optional<platform::VirtualClock> clock;
};

bool IsExempt(uint8_t n) {
    return std::find(SanctionExemptCountries.begin(), SanctionExemptCountries.end(), n) !=
           SanctionExemptCountries.end();
}

// Writes both sides of a pair directly, without the neighbour and free-country rules of
// AssignCountryState. StateDay is left as it was.
void PutPair(uint8_t a, uint8_t b, uint8_t state) {
    Countries[a].PoliticalState = Countries[b].PoliticalState = state;
    Countries[a].Partner = b;
    Countries[b].Partner = a;
}
}  // namespace

// Band 0 means outside the valid range. The cases sit on both sides of each limit: -121 gives 0
// and -120 gives 1, -34 gives 1 and -33 gives 2, 33 gives 2 and 34 gives 3.
TEST(AttitudeBand, ThreeBandsInsideMinus120To120) {
    const std::pair<int, int> cases[] = {
        {-128, 0}, {-121, 0}, {-120, 1}, {-100, 1}, {-34, 1}, {-33, 2}, {0, 2},
        {33, 2},   {34, 3},   {100, 3},  {120, 3},  {121, 0}, {127, 0},
    };
    for (auto [attitude, band] : cases) EXPECT_EQ(AttitudeBand(attitude), band) << attitude;
}

// The limits are not mirrored around zero: -50 is still Hostile while 50 is only Friendly, and -20
// is Not Friendly while 20 is Normal. Outside -100 to 100 the text is empty.
TEST(AgencyStatusLevel, FiveBandsOfTheStartingStatus) {
    const std::pair<int, std::string_view> cases[] = {
        {-101, ""},        {-100, "Hostile"},  {-50, "Hostile"}, {-49, "Not Friendly"}, {-20, "Not Friendly"},
        {-19, "Normal"},   {0, "Normal"},      {20, "Normal"},   {21, "Friendly"},      {50, "Friendly"},
        {51, "Excellent"}, {100, "Excellent"}, {101, ""},
    };
    for (auto [status, text] : cases) EXPECT_EQ(AgencyStatusLevel(status), text) << status;
}

// The expected span runs from centre - 45 to centre + 44, cut to -100 to 99. Centre 70 would reach
// 114 and stops at 99; centre -100 would start at -145 and stops at -100.
TEST_F(PoliticsTest, AttitudesAroundACentreStayWithin45) {
    const struct {
        int8_t centre;
        int lo, hi;
    } cases[] = {{100, 55, 99}, {-100, -100, -56}, {0, -45, 44}, {70, 25, 99}};
    for (const auto& c : cases) {
        int seenLo = 1000, seenHi = -1000;
        // Region 1 has 22 countries here, so 400 rounds yield 8,800 attitudes over at most 90
        // values. That is enough to expect both exact ends to turn up.
        for (int k = 0; k < 400; ++k) {
            SetAttitudeAround(201, c.centre);  // region 1
            for (int n = 11; n <= 117; ++n) {
                if (Countries[n].Region != 1) continue;
                seenLo = std::min<int>(seenLo, Countries[n].Attitude);
                seenHi = std::max<int>(seenHi, Countries[n].Attitude);
            }
        }
        EXPECT_EQ(seenLo, c.lo) << int(c.centre);
        EXPECT_EQ(seenHi, c.hi) << int(c.centre);
    }
}

TEST_F(PoliticsTest, AttitudesAroundReachACountryAGroupOrARegion) {
    const struct {
        uint8_t code;
        std::set<int> touched;
    } cases[] = {
        {7, {7}},  {152, {3, 30, 31}}, {204, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {180, {}},  // a group code without a group
        {150, {}},
    };
    for (const auto& c : cases) {
        // -128 works as a mark for "not touched", because a centre of 0 can only give -45 to 44.
        for (auto& country : Countries) country.Attitude = -128;
        SetAttitudeAround(c.code, 0);
        std::set<int> touched;
        for (int n = 1; n <= 117; ++n)
            if (Countries[n].Attitude != -128) touched.insert(n);
        EXPECT_EQ(touched, c.touched) << int(c.code);
    }
}

TEST_F(PoliticsTest, RandomAttitudesFollowTheAgencyStatus) {
    GameState.AgencyStatus = 60;
    int lo = 1000, hi = -1000;
    // The 11,700 attitudes make it possible to demand both exact ends of the range, not just
    // limits.
    for (int k = 0; k < 100; ++k) {
        RandomiseAttitudes();
        for (int n = 1; n <= 117; ++n) {
            lo = std::min<int>(lo, Countries[n].Attitude);
            hi = std::max<int>(hi, Countries[n].Attitude);
        }
    }
    EXPECT_EQ(lo, -40);
    EXPECT_EQ(hi, 100);
    GameState.AgencyStatus = -100;
    RandomiseAttitudes();
    for (int n = 1; n <= 117; ++n) EXPECT_LE(Countries[n].Attitude, 99);
}

// Comparing whole sets checks two things at once: no trend lies outside the range, and each of the
// seven values does occur.
TEST_F(PoliticsTest, TrendsRangeFromMinusThreeToThree) {
    std::set<int> seen;
    for (int k = 0; k < 50; ++k) {
        RandomiseTrends();
        for (int n = 1; n <= 117; ++n) seen.insert(Countries[n].Trend);
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(PoliticsTest, AssignedStatesRespectEveryRule) {
    GameState.Day = 4;
    for (int k = 0; k < 300; ++k) {
        // Each round starts from a clean world, since states placed in earlier rounds would use up
        // the free countries.
        BuildTestWorld();
        Countries[20].Active = 0;
        Countries[25].StateDay = 4;  // its state ended today
        const uint8_t single = AssignCountryState(StateSanctions, 0);
        ASSERT_NE(single, 0);
        EXPECT_FALSE(IsExempt(single)) << int(single);
        EXPECT_TRUE(Countries[single].Partner == 29 || Countries[single].Partner == 5 ||
                    Countries[single].Partner == 9 || Countries[single].Partner == 26);
        EXPECT_EQ(Countries[single].StateDay, 4);

        // Sanctions may have taken one of the ten countries of region 4, but a free neighbouring
        // pair still remains there, so the war has to stay in the region.
        const uint8_t n = AssignCountryState(StateWar, 4);
        ASSERT_NE(n, 0);
        const uint8_t p = Countries[n].Partner;
        EXPECT_EQ(Countries[n].Region, 4);
        EXPECT_TRUE(AreNeighbours(n, p));
        EXPECT_EQ(Countries[p].Partner, n);
        EXPECT_EQ(Countries[p].PoliticalState, StateWar);
        EXPECT_EQ(Countries[p].StateDay, 4);
        for (uint8_t c : {single, n, p}) EXPECT_TRUE(c != 20 && c != 25) << int(c);
    }
}

TEST_F(PoliticsTest, FullRegionFallsBackToTheWorldAndAFullWorldPlacesNothing) {
    // Region 4 (countries 1..10) without a free pair: the war goes elsewhere.
    for (int n = 1; n <= 10; n += 2) Countries[n].PoliticalState = StateDisorder;
    const uint8_t n = AssignCountryState(StateColdWar, 4);
    ASSERT_NE(n, 0);
    EXPECT_NE(Countries[n].Region, 4);

    // No country at peace at all: nothing is placed and nothing changes.
    for (int c = 1; c <= 117; ++c) Countries[c].PoliticalState = StateCivilWar;
    Countries[50].PoliticalState = StateNormal;  // at peace, but without a peaceful neighbour
    EXPECT_EQ(AssignCountryState(StateWar, 0), 0);
    EXPECT_EQ(AssignCountryState(StateWar, 4), 0);
    EXPECT_EQ(Countries[50].PoliticalState, StateNormal);
    // Country 50 belongs to region 6, so asking for region 2 shows the fallback to the whole
    // world. Disorder needs no partner, which is why it fits where the war did not.
    EXPECT_EQ(AssignCountryState(StateDisorder, 2), 50);
    EXPECT_EQ(AssignCountryState(StateDisorder, 0), 0);
    EXPECT_EQ(AssignCountryState(0, 0), 0);
    EXPECT_EQ(AssignCountryState(6, 0), 0);
}

TEST_F(PoliticsTest, FreeNeighbourIsActiveAndAtPeace) {
    // Country 17 (region 2) borders 12 and 22.
    const uint8_t a = Countries[17].Neighbours[1], b = Countries[17].Neighbours[2];
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    Countries[a].PoliticalState = StateDisorder;
    // With one neighbour in disorder only the other is left to draw, so repeated calls must all
    // give the same answer.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(PickFreeNeighbour(17), b);
    Countries[b].Active = 0;
    EXPECT_EQ(PickFreeNeighbour(17), 0);
}

// Each outcome set includes the state itself, for a roll that changes nothing, and 0 for one that
// ends it. Disorder can grow into civil war, and cold war and war can turn into each other.
TEST_F(PoliticsTest, RollsEndOrEscalateOnlyAsTheStateTableSays) {
    const struct {
        uint8_t state;
        std::set<int> outcomes;
    } cases[] = {
        {StateDisorder, {0, 1, 4}}, {StateSanctions, {0, 2}}, {StateColdWar, {0, 3, 5}},
        {StateCivilWar, {0, 4}},    {StateWar, {0, 3, 5}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        int ended = 0;
        const int rolls = 4000;
        for (int k = 0; k < rolls; ++k) {
            // Moves the clock so that the rolls don't all start from the same seed.
            clock->Advance(7);
            if (c.state == StateColdWar || c.state == StateWar) {
                PutPair(40, 45, c.state);  // not neighbours; the roll does not care
            } else {
                Countries[40].PoliticalState = c.state;
                Countries[40].Partner = 26;
            }
            const TStateRoll roll = RollCountryState(40);
            seen.insert(roll.NewState);
            EXPECT_EQ(roll.OldState, c.state);
            EXPECT_EQ(Countries[40].PoliticalState, roll.NewState);
            if (roll.NewState == 0) {
                ++ended;
                const bool pair = c.state == StateColdWar || c.state == StateWar;
                EXPECT_EQ(roll.Event, pair ? PairStateEnded : StateEnded);
                EXPECT_EQ(roll.Partner, pair ? 45 : 0);
            } else {
                // An escalation also reports StateKept. Event tells only whether the state ended,
                // so a caller has to compare OldState with NewState to notice a change.
                EXPECT_EQ(roll.Event, StateKept);
            }
            if (c.state == StateColdWar || c.state == StateWar) {
                EXPECT_EQ(Countries[45].PoliticalState, roll.NewState);  // the pair changes together
                // The partner link stays in place even after the pair has ended, so a Partner
                // other than 0 does not prove that a state is running.
                EXPECT_EQ(Countries[40].Partner, 45);
            }
        }
        EXPECT_EQ(seen, c.outcomes) << int(c.state);
        // Ends on 2 % to 7 % of the rolls: far from never and far from always.
        EXPECT_GT(ended, rolls / 100) << int(c.state);
        // For 4,000 rolls the two limits are 40 and 500, well clear of the 80 to 280 ends
        // expected.
        EXPECT_LT(ended, rolls / 8) << int(c.state);
    }
    Countries[41].PoliticalState = StateNormal;
    const TStateRoll calm = RollCountryState(41);
    EXPECT_EQ(calm.NewState, 0);
    EXPECT_EQ(calm.Event, StateKept);
}

// The old entry has to disappear even on a quiet day, otherwise yesterday's news would be shown
// again.
TEST_F(PoliticsTest, DayWithoutChangeGivesNoNews) {
    AppendDayNews(1, 5, 0, 1);  // yesterday's news
    EXPECT_EQ(DailyWorldEvents(), 0);
    EXPECT_EQ(DayNewsCount(), 0);
    EXPECT_EQ(DayNews[1].Country, 0);
}

TEST_F(PoliticsTest, EndedPairIsReplacedWithItsOwnNews) {
    // Look for a day on which the only pair of the world ends.
    bool found = false;
    for (uint64_t start = 0; start < 20000 && !found; start += 13) {
        BuildTestWorld();
        UseClockStart(start);
        PutPair(12, 17, StateColdWar);
        GameState.Day = 9;
        // Rejects starts on which nothing happened or country 12 is still in a state. The next
        // start rebuilds the world, so nothing carries over.
        if (DailyWorldEvents() == 0 || Countries[12].PoliticalState != StateNormal) continue;
        found = true;
        EXPECT_EQ(Countries[17].PoliticalState, StateNormal);
        // One entry for the country whose roll ended the pair (12, or 17 after 12 kept it), and
        // none for its partner, which is not rolled again.
        ASSERT_EQ(DayNewsCount(), 2);
        EXPECT_EQ(DayNews[1].Kind, 1);
        EXPECT_TRUE(DayNews[1].Country == 12 || DayNews[1].Country == 17);
        EXPECT_EQ(DayNews[1].PreviousState, StateColdWar);
        EXPECT_EQ(DayNews[1].NewState, StateNormal);
        const uint8_t y = DayNews[2].Country;
        EXPECT_EQ(DayNews[2].PreviousState, StateNormal);
        // A pair is replaced by another pair, though not necessarily in the same state, which
        // keeps the number of countries in conflict steady.
        EXPECT_TRUE(DayNews[2].NewState == StateColdWar || DayNews[2].NewState == StateWar);
        EXPECT_TRUE(y != 12 && y != 17);
        EXPECT_EQ(Countries[y].StateDay, 9);
        EXPECT_TRUE(AreNeighbours(y, Countries[y].Partner));
    }
    EXPECT_TRUE(found);
}

TEST_F(PoliticsTest, EscalatedPairWritesOneEntryForTheRolledCountry) {
    bool found = false;
    for (uint64_t start = 0; start < 20000 && !found; start += 13) {
        BuildTestWorld();
        UseClockStart(start);
        // DayNews[1] is read only after DailyWorldEvents reports a change, and the first entry
        // must belong to country 12 for the order of rolls to matter.
        PutPair(12, 17, StateColdWar);
        // Country 12 escalates the pair on its own roll; 17 is rolled later the same day.
        if (DailyWorldEvents() == 0 || DayNews[1].Country != 12 || DayNews[1].NewState != StateWar) continue;
        found = true;
        EXPECT_EQ(DayNews[1].PreviousState, StateColdWar);
        if (DayNewsCount() == 1) {
            EXPECT_EQ(Countries[12].PoliticalState, StateWar);
            EXPECT_EQ(Countries[17].PoliticalState, StateWar);
        } else {
            // 17's roll changed the pair again, and that is its own entry.
            EXPECT_EQ(DayNews[2].Country, 17);
            EXPECT_EQ(DayNews[2].PreviousState, StateWar);
            EXPECT_EQ(Countries[12].PoliticalState, Countries[17].PoliticalState);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(PoliticsTest, CountryPlacedTodayIsNotChosenAgainToday) {
    GameState.Day = 3;
    // Leaves countries 1 and 2 as the only candidates, so 3 - first is the other one: 2 after 1,
    // or 1 after 2.
    for (int n = 3; n <= 117; ++n) Countries[n].Active = 0;
    const uint8_t first = AssignCountryState(StateDisorder, 0);
    ASSERT_TRUE(first == 1 || first == 2);
    Countries[first].PoliticalState = StateNormal;  // its state ended the same day
    const uint8_t second = AssignCountryState(StateDisorder, 0);
    EXPECT_EQ(second, 3 - first);
    Countries[second].PoliticalState = StateNormal;
    // Both countries are at peace again but carry today's StateDay, so neither may be chosen.
    // Moving to day 4 is enough to free them.
    EXPECT_EQ(AssignCountryState(StateDisorder, 0), 0);
    GameState.Day = 4;
    EXPECT_NE(AssignCountryState(StateDisorder, 0), 0);
}
