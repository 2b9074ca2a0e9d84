/*
 * Tests map distances, whole journeys and the count of aircraft against the real world tables,
 * with a clock the test controls and a recorder in place of the screens. The fixture installs
 * both, then each journey test picks ticks so that the encounter rolls come out as wanted.
 * TravelToCountry calls back into the recorder, whose callbacks write a battle's outcome into
 * GameState or force the next roll just before it is made. The expectations then compare the
 * recorded calls with the clock, country and flags left in GameState.
 */
#include "mission_flow/journey.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/combat_common.h"
#include "combat/encounter_rolls.h"
#include "mission_flow/day_cycle.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/random.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

TEST(CountryDistance, RoundsTheRootAndCountsRussiaFromEuropeForEuropeanTrips) {
    BuildWorld();
    // Two countries of Europe and one elsewhere, placed where the distances are known.
    const uint8_t europe = 9, europe2 = 5, elsewhere = 29;
    ASSERT_EQ(Countries[europe].Region, 1);
    ASSERT_EQ(Countries[europe2].Region, 1);
    ASSERT_NE(Countries[elsewhere].Region, 1);
    struct Case {
        uint8_t a, b;
        TMapPoint pa, pb;
        int32_t miles;
    };
    // The root is rounded to a whole number before it is multiplied by 32: offsets of 2 and 2 give
    // 2.83, so 3 and 96 miles, where rounding last would give 91.
    const Case cases[] = {
        {europe, europe2, {100, 100}, {103, 104}, 5 * 32},
        {europe, europe2, {0, 0}, {2, 2}, 3 * 32},  // root of 8 = 2.83
        {europe, europe2, {0, 0}, {3, 3}, 4 * 32},  // root of 18 = 4.24
        {europe, europe2, {0, 0}, {2, 3}, 4 * 32},  // root of 13 = 3.61
        {europe, europe2, {0, 0}, {4, 4}, 6 * 32},  // root of 32 = 5.66
        {europe, europe2, {0, 0}, {0, 0}, 0},
        // Russia's European point (408, 151) for a trip within Europe, its own point otherwise.
        {Russia, europe, {500, 100}, {408, 141}, 10 * 32},
        {europe, Russia, {408, 161}, {500, 100}, 10 * 32},
        {Russia, elsewhere, {500, 100}, {500, 130}, 30 * 32},
    };
    for (const Case& c : cases) {
        // For the trips within Europe Russia's own point is set to (500, 100) to prove it is
        // ignored: from (408, 151) to (408, 141) is 10 steps, from (500, 100) it would be 101.
        Countries[c.a].WorldPoint = c.pa;
        Countries[c.b].WorldPoint = c.pb;
        EXPECT_EQ(CountryDistance(c.a, c.b), c.miles) << int(c.a) << " to " << int(c.b);
    }
    // Halves: a root of n.5 cannot come from whole numbers, so the nearest whole number is always one side.
    Countries[europe].WorldPoint = {0, 0};
    // Only this point moves; the other country stays at 0, 0, which the check of an index past the
    // table also needs.
    Countries[europe2].WorldPoint = {6, 0};
    EXPECT_EQ(CountryDistance(europe, europe2), 6 * 32);
    EXPECT_EQ(CountryDistance(europe, 200), 0) << "past the table: the point 0, 0 against 0, 0";
}

// A tick count the test can set; each reading moves it on by one, as time passes.
class SettableClock : public platform::Clock {
public:
    // Returns the tick before moving it on, so the first reading after a test sets the tick gives
    // exactly that value.
    uint32_t TickCount() override { return tick++; }
    uint32_t TimeOfDayMs() override { return tick % 86400000u; }
    uint64_t MonotonicMs() override { return ++monotonic; }
    void Sleep(uint32_t ms) override { monotonic += ms; }
    uint32_t tick = 10000;
    uint64_t monotonic = 0;
};

// Records the journey's screens; the battles answer with the case's outcome.
class JourneyRecorder : public JourneyView, public DayCycleView {
public:
    void SetMapClicks(bool on) override { clicks = on; }
    void ShowFlight(uint8_t tag) override {
        // The journey has to switch clicks off before it shows a flight, since the recorder starts
        // with them on.
        EXPECT_FALSE(clicks) << "map clicks are off during a flight";
        tags.push_back(tag);
        if (onFlight) onFlight(tag);
    }
    void ShowBattle() override {
        // A group's battle by its group, any other by its attack code.
        battles.push_back(CombatSetup.GroupIndex ? "group " + std::to_string(CombatSetup.GroupIndex)
                                                 : std::to_string(CombatSetup.AttackCode));
        // The callback gets the attack code even when the group's number was recorded, which lets
        // a test tell an interception from the group's battle.
        if (onBattle) onBattle(CombatSetup.AttackCode);
    }
    void UpdateCountryActions() override { ++actionUpdates; }
    void DropQueuedInput() override { ++drops; }
    void ShowArrival() override {
        ++arrivals;
        // Runs before the arrival check rolls. That roll has to be forced here, because the
        // readings made during the flight have moved the tick on since departure.
        if (onArrival) onArrival();
    }
    void ShowMissionEnd() override { ++missionEnds; }
    void ShowDailyReport(uint8_t days) override { reports.push_back(days); }

    bool clicks = true;
    std::vector<int> tags, reports;
    std::vector<std::string> battles;
    int actionUpdates = 0, drops = 0, arrivals = 0, missionEnds = 0;
    std::function<void(uint8_t)> onFlight;
    std::function<void()> onArrival;
    std::function<void(uint16_t)> onBattle;
};

// Sets up one agency about to leave a country for a hostile one, and turns wanted encounters into
// clock ticks. SetUp can run again within a test; it leaves the tick where it was, so later cases
// search onward from there.
class Journey : public ::testing::Test {
protected:
    static constexpr uint8_t From = 9, To = 29;
    static constexpr uint8_t GroupSlot = 5;

    void SetUp() override {
        platform::SetClock(&clock);
        BuildWorld();
        GameState.MissionType = MissionQuickProfit;
        GameState.GoalAmount = 60000;
        GameState.Difficulty = 0;
        GameState.CurrentCountry = From;
        GameState.Day = 5;
        // Leaving at 22:00, 307 minutes give 1320 + 307 = 1627, which is 03:07 on day 6.
        GameState.Hour = 22;
        GameState.Minute = 0;
        // Starts as a forced departure, so that a later 1 shows that leaving the country lifted
        // it.
        GameState.ActionsAllowed = 0;
        GameState.TravelTime = {0, 5, 7};  // 307 minutes: past midnight
        AddAgencyUnit(9, BossSlotMode, 0);
        Countries[To].Attitude = -80;  // hostile: interceptions and army checks on arrival
        // Marks the market as not built; a value above zero after the journey shows that arrival
        // rebuilt it.
        CountryMarket[0].Id = 0;
        SetDayCycleView(&view);
    }
    void TearDown() override {
        // The view and the clock are members of the fixture, so the global pointers to them must
        // be cleared before it is destroyed.
        SetDayCycleView(nullptr);
        platform::SetClock(nullptr);
    }

    // Sets the tick count the next roll of the kind reads so that it gives a code the test wants.
    void ForceRoll(uint8_t when, const std::function<bool(uint8_t)>& wanted) {
        for (uint32_t t = clock.tick; t < clock.tick + 100000; ++t) {
            const uint32_t saved = clock.tick;
            clock.tick = t;
            // Repeats the seed and the draw of the journey's own check. The two must stay the
            // same, or the tick found here gives another code there.
            RandomSeed(TickSeed(5u * To + ClockSalt()));
            const bool hit = wanted(ArrivalEncounterFor(when, To, RandomRange(1, 101)));
            // The trial itself may move the tick, so a hit sets it back to t. A miss restores the
            // old tick, which also keeps the loop's bound fixed; otherwise the bound would move
            // along with t.
            clock.tick = hit ? t : saved;
            if (hit) return;
        }
        FAIL() << "no tick gives the roll";
    }
    // The destination's state makes the interception possible; the clock picks it.
    void ForceInterception(uint8_t code) {
        // 52 needs state 2 and 53 needs state 5; 54 and no interception are both found with state
        // 0.
        Countries[To].PoliticalState = code == 52 ? 2 : code == 53 ? 5 : 0;
        ForceRoll(CheckInFlight, [code](uint8_t got) { return got == code; });
    }

    SettableClock clock;
    JourneyRecorder view;
};

TEST_F(Journey, InterceptionOutcomeAndResultDecideTheClockTheFlightsAndTheArrival) {
    const uint8_t interceptions[] = {0, 52, 53, 54};
    const uint8_t outcomes[] = {0, 100, 101};
    const int8_t results[] = {0, 1, -1};
    const uint32_t T = 307;
    for (uint8_t r : interceptions)
        for (uint8_t outcome : outcomes)
            for (int8_t result : results) {
                // Leaves 28 cases: one undisturbed flight and 3 x 3 x 3 with a battle.
                if (r == 0 && (outcome != 0 || result != 0)) continue;  // no battle to answer
                SetUp();
                MissionGroups[GroupSlot] = GroupTemplate(1);
                MissionGroups[GroupSlot].Leader = 30;
                MissionGroups[GroupSlot].Location = To;
                ForceInterception(r);
                view.onBattle = [&](uint16_t code) {
                    if (code == r) {
                        GameState.EncounterOutcome = EncounterOutcomeCode(outcome);
                        GameState.MissionResult = result;
                    } else {
                        // The group's battle on arrival must not repeat the interception's
                        // outcome, or an agency that has arrived could be sent away again.
                        GameState.EncounterOutcome = OutcomeNothing;
                    }
                };
                // No arrival check hits, so the group standing there is met.
                view.onArrival = [&] { ForceRoll(CheckOnArrival, [](uint8_t got) { return got == 0; }); };
                const std::string what = "interception " + std::to_string(r) + " outcome " + std::to_string(outcome) +
                                         " result " + std::to_string(result);
                TravelToCountry(view, To);

                // A decided mission comes before the outcome: with a result of 1 or -1, outcome
                // 100 no longer turns the flight back.
                const bool ended = result != 0;
                const bool back = !ended && outcome == 100;
                const bool halfway = r == 52;
                // Whole-number division comes first, so minutes are lost: halves are 153 and 153,
                // the tenths 30 x 9 = 270 and 30. A flight that goes on after a battle takes 306
                // or 300 minutes instead of 307, and one turned back after 270 takes 540.
                const uint32_t flown = halfway ? T / 2 : T / 10 * 9;
                const uint32_t rest = halfway ? T / 2 : T / 10;
                std::vector<int> tags;
                uint32_t minutes = T;
                if (r == 0) {
                    tags = {14};
                } else {
                    tags = {halfway ? 22 : 23};
                    minutes = flown;
                    if (!ended) {
                        tags.push_back(back ? (halfway ? 42 : 43) : (halfway ? 32 : 33));
                        minutes += back ? flown : rest;
                    }
                }
                const uint32_t clockMinutes = 22 * 60 + minutes;
                // Each case crosses midnight once: the shortest stops at 1320 + 153 = 1473, the
                // longest at 1320 + 540 = 1860. A mission that ends in the air therefore moves the
                // day on but shows no report.
                const uint8_t days = uint8_t(clockMinutes / 1440);
                EXPECT_EQ(view.tags, tags) << what;
                EXPECT_EQ(GameState.Day, 5 + days) << what;
                EXPECT_EQ(GameState.Hour * 60 + GameState.Minute, int(clockMinutes % 1440)) << what;
                const bool arrived = !ended && !back;
                EXPECT_EQ(GameState.CurrentCountry, arrived ? To : From) << what;
                EXPECT_EQ(CountryMarket[0].Id > 0, arrived) << what << ": the market is rebuilt on arrival only";
                EXPECT_EQ(view.arrivals, arrived ? 1 : 0) << what;
                std::vector<std::string> battles;
                if (r != 0) battles.push_back(std::to_string(r));
                if (arrived) battles.push_back("group " + std::to_string(GroupSlot));
                EXPECT_EQ(view.battles, battles) << what << ": the group in the country is met on arrival";
                EXPECT_EQ(view.missionEnds, ended ? 1 : 0) << what;
                EXPECT_EQ(view.reports, ended || days == 0 ? std::vector<int>{} : std::vector<int>{days}) << what;
                EXPECT_EQ(GameState.ActionsAllowed, 1) << what << ": leaving a country ends the forced departure";
                EXPECT_EQ(view.drops, ended ? 0 : 1) << what;
                EXPECT_TRUE(view.clicks || ended) << what;
                // Drops the records and the callbacks, which hold references to this case's
                // variables. Assigning in place keeps the address registered as the day cycle's
                // view.
                view = JourneyRecorder{};
            }
}

TEST_F(Journey, AnArrivalEncounterThatSendsTheAgencyAwaySkipsTheGroup) {
    MissionGroups[GroupSlot] = GroupTemplate(1);
    MissionGroups[GroupSlot].Leader = 30;
    MissionGroups[GroupSlot].Location = To;
    ForceInterception(0);
    uint8_t arrivalCode = 0;
    view.onArrival = [&] {
        ForceRoll(CheckOnArrival, [&](uint8_t got) {
            // Overwritten by each trial; the search stops at the first hit, so the code of the
            // forced encounter remains.
            arrivalCode = got;
            return got != 0;
        });
    };
    view.onBattle = [](uint16_t) { GameState.EncounterOutcome = OutcomeLeaveCountry; };
    TravelToCountry(view, To);
    EXPECT_EQ(view.battles, std::vector<std::string>{std::to_string(arrivalCode)});
    EXPECT_EQ(GameState.CurrentCountry, To);
    // Departure sets this to 1 and the order to leave sets it back to 0, so the value alone equals
    // the starting one; the two updates below show that both changes happened.
    EXPECT_EQ(GameState.ActionsAllowed, 0);
    EXPECT_EQ(view.actionUpdates, 2) << "once at departure, once for the order to leave";
}

TEST_F(Journey, CrossingMidnightTwiceRunsTheDayCycleOnceForTwoDays) {
    // 27 hours from 22:00 make 49 hours: two days and 01:00.
    GameState.TravelTime = {1, 3, 0};
    ForceInterception(0);
    view.onArrival = [&] { ForceRoll(CheckOnArrival, [](uint8_t got) { return got == 0; }); };
    TravelToCountry(view, To);
    EXPECT_EQ(GameState.Day, 7);
    EXPECT_EQ(GameState.Hour, 1);
    EXPECT_EQ(view.reports, std::vector<int>{2});
}

TEST_F(Journey, CountsTheAircraftFlyingWithTheAgency) {
    struct Unit {
        uint8_t cls, sub, station;
    };
    const std::vector<Unit> units = {{3, 2, 0}, {3, 2, 0}, {3, 2, 7}, {3, 1, 0}, {3, 4, 0}, {2, 2, 0}, {3, 5, 0}};
    for (size_t i = 0; i < units.size(); ++i) {
        TAgencyUnit& u = AgencyUnits[10 + i];
        // The units share one id and differ only in the slot's own class, subtype and station, so
        // the count has to read those fields and not the catalogue.
        u.UnitId = 100;
        u.Class = units[i].cls;
        u.SubType = units[i].sub;
        u.StationCountry = units[i].station;
    }
    FlyingAircraft a = CountFlyingAircraft();
    EXPECT_EQ(a.CargoPlanes, 2) << "a plane kept at a station stays";
    EXPECT_EQ(a.Others, 2) << "helicopters and other classes do not fly";
    // Six copies of a cargo plane bring the two to eight, well past the limit.
    for (int i = 0; i < 6; ++i) {
        AgencyUnits[30 + i] = AgencyUnits[10];
    }
    a = CountFlyingAircraft();
    EXPECT_EQ(a.CargoPlanes, 5) << "counted up to five";
}

}  // namespace
