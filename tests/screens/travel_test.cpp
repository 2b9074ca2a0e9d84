// The travel dialog's texts, the flight's pictures and path, and journeys on the running game's map.
#include "screens/map/travel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game_fixture.h"
#include "mission_flow/journey.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "screens/battle/encounter.h"
#include "screens/forms.h"
#include "screens/map/daily_report.h"
#include "screens/map/flight.h"
#include "screens/map/result.h"
#include "screens/map/world_map.h"
#include "screens/navigator.h"

namespace {

TEST(FlightTimeText, LeavesOutZeroPiecesAndCountsOneAsSingular) {
    struct Case {
        TTravelTime time;
        const char* text;
    };
    // Days and hours carry a trailing space even when nothing follows them, while "Min." has none
    // and reads the same for one minute as for many.
    const Case cases[] = {
        {{0, 0, 0}, ""},
        {{1, 0, 0}, "1 Day "},
        {{2, 1, 5}, "2 Days 1 Hour 5 Min."},
        {{0, 2, 1}, "2 Hours 1 Min."},
        {{0, 1, 0}, "1 Hour "},
        {{45, 0, 59}, "45 Days 59 Min."},
    };
    for (const Case& c : cases) EXPECT_EQ(FlightTimeText(c.time), c.text);
}

// The last two arguments become the two digits of the file name, and phase 4 puts an R in front:
// 4, 1, 5 gives RAV15.BMP.
TEST(FlightPictures, NamesThePlanesByTheirCountsAndKeepsTheSpriteInsideTheWindow) {
    EXPECT_EQ(PlanePictureName(1, 5, 0), "AV50.BMP");
    EXPECT_EQ(PlanePictureName(3, 2, 3), "AV23.BMP");
    EXPECT_EQ(PlanePictureName(4, 1, 5), "RAV15.BMP");
    constexpr int windowWidth = 451, spriteWidth = 110;
    // A tag packs the flight's phase in its tens and the second argument of FlightPathFor in its
    // units, so 23 is phase 2 with 3.
    for (const int tag : {14, 22, 23, 32, 33, 42, 43}) {
        const int phase = tag / 10;
        const FlightPath path = FlightPathFor(phase, tag % 10);
        // The plane moves 10 pixels a step, to the left in phase 4 and to the right in the others.
        const int end = path.StartX + (phase == 4 ? -10 : 10) * path.Steps;
        // The path is a straight line, so if both ends lie inside the window the places between
        // them do too.
        for (const int x : {path.StartX, end}) {
            EXPECT_GE(x, 0) << tag;
            // The right limit is 451 - 3 = 448, so the sprite's left edge may reach 338 at most.
            EXPECT_LE(x + spriteWidth, windowWidth - 3) << tag << ": the plane stays inside the window's frame";
        }
        if (phase == 3) {
            // The two parts of an interrupted flight must join up, so phase 3 has to stop 300
            // pixels, or 30 steps, from where tag 14 starts.
            EXPECT_EQ(end, FlightPathFor(1, 4).StartX + 300) << tag << ": the rest lands where a whole flight does";
        }
        if (phase == 4) {
            EXPECT_EQ(end, 20) << tag << ": the return ends where the flight began";
        }
    }
}

}  // namespace

namespace {

using WorldMapGame = GameTest;

// A new game on the map: the agency sets out for three countries; every flight is intercepted halfway,
// the player declines the fight on the encounter dialog and is turned back; each journey runs past
// midnight into the daily report, and the last day passes the mission's time limit.
TEST_F(WorldMapGame, ThreeInterceptedJourneysTurnedBackThenTheTimeLimitEndsTheMission) {
    SetupMission(3);
    AgencyUnits[0].UnitId = 3;
    // This mission is won when its time runs out, which lets the last journey end the game. The
    // limit of 200 set below holds until the third journey lowers it.
    GameState.MissionType = MissionMakeProfit;
    GameState.TimeLimit = 200;
    // No group meets the agency and no station is attacked at the end of a day.
    for (TMissionGroup& g : MissionGroups) g.Leader = 0;
    for (uint8_t slot = 1; slot <= StationSlotCount; ++slot)
        if (Stations[slot].Type != 0) FreeStation(slot);
    const uint8_t start = GameState.CurrentCountry;
    const uint8_t destinations[] = {29, 51, 91};
    int journeys = 0;
    // The script's steps run only in RunGame, after the loop has finished. They may refer to this
    // array and to journeys, which live until the test ends, but must copy n and to, which do not.
    std::array<int, 3> minutesBefore{};
    script().Do([] { ShowWorldMap(false); });
    for (size_t n = 0; n < 3; ++n) {
        // A journey needs another country, so a destination equal to the start is replaced by 83.
        const uint8_t to = destinations[n] == start ? 83 : destinations[n];
        const TMapPoint p = Countries[to].WorldPoint;
        script()
            .Do([&, to, n] {
                // These values are set just before the click on the map because each journey moves
                // the clock and the step after the interception sets Difficulty back to 0.
                GameState.Difficulty = 10;         // every roll hits: the flight is intercepted
                Countries[to].PoliticalState = 2;  // sanctions: halfway
                // Leaving at 23:00 makes a flight of more than an hour pass midnight, which brings
                // up the daily report.
                GameState.Hour = 23;
                GameState.Minute = 0;
                // On the last journey the limit becomes the current day, so the midnight it passes
                // also ends the mission's time.
                if (n == 2) GameState.TimeLimit = GameState.Day;
                // The clock in minutes since day 0: 23:00 on day 3 is 3 * 1440 + 1380 = 5700.
                minutesBefore[n] = GameState.Day * 1440 + 23 * 60;
            })
            .ClickAt("f_mapa", p.X, p.Y)
            .Do([to, n] {
                // A fatal assertion leaves only this step; the later steps of the script still
                // run.
                ASSERT_TRUE(F_PUT->Visible()) << "journey " << n << ": " << platform::App().DescribeScreen();
                EXPECT_EQ(F_PUT->Tag, to);
                EXPECT_TRUE(F_PUT->sbtPUTUJ.Enabled);
            })
            .Click("F_PUT", "sbtPUTUJ")
            .Do([] {
                ASSERT_TRUE(F_LET->Visible());
                // Read like the tags of the flight paths: phase 2, with 2 for a flight cut at its
                // half.
                EXPECT_EQ(F_LET->Tag, 22) << "intercepted halfway";
                EXPECT_EQ(CombatSetup.AttackCode, 52);
                EXPECT_EQ(f_mapa->MapClicksEnabled, 0);
                // Lowered once the interception has happened, so the way back is not flown under
                // the setting that makes every roll hit.
                GameState.Difficulty = 0;
            })
            .Wait(5000)
            .Click("F_poruka", "bt2")
            .Click("F_poruka", "LB1")
            .Wait(5000)
            .Do([&, n] {
                ASSERT_TRUE(F_noviDan->Visible())
                    << "the journey ran past midnight: " << platform::App().DescribeScreen();
                EXPECT_EQ(F_LET->Tag, 42) << "turned back from halfway";
                EXPECT_EQ(GameState.CurrentCountry, start) << "the agency is back where it set out";
                const TTravelTime& t = GameState.TravelTime;
                // The half is rounded down to whole minutes before it is doubled. A flight of 125
                // minutes has a half of 62, so the clock must move on by 124 and not by 125.
                const int half = (t.Days * 1440 + t.Hours * 60 + t.Minutes) / 2;
                EXPECT_EQ(GameState.Day * 1440 + GameState.Hour * 60 + GameState.Minute, minutesBefore[n] + 2 * half)
                    << "the flown half twice";
                // The clicks were off while the plane was in the air and must be back for the next
                // journey to start from the map.
                EXPECT_EQ(f_mapa->MapClicksEnabled, 1);
                // Not reached if the report failed to show, so the count at the end also proves
                // that the three journeys came this far.
                ++journeys;
            })
            .ClickAt("F_noviDan", 5, 5);
    }
    // Runs after the third report has been clicked away, when the result screen must have taken
    // the map's place.
    script().Do([] {
        EXPECT_EQ(GameState.MissionResult, MissionResultWon) << "a Make Profit mission is won when its time is up";
        EXPECT_FALSE(f_mapa->Visible());
        EXPECT_TRUE(F_pobeda->Visible());
        EXPECT_EQ(F_pobeda->Tag, 0);
    });
    RunGame();
    EXPECT_EQ(journeys, 3);
}

// The flight time the dialog shows is the one the journey flies: it is set as the dialog opens, and
// a paint of the dialog only draws it.
TEST_F(WorldMapGame, TheFlightTimeIsSetWhenTheDialogOpensNotByItsPaint) {
    SetupMission(3);
    GameState.TravelSpeed = 400;
    // Any other country would do; 51 is taken when the agency already stands in 29.
    const uint8_t to = GameState.CurrentCountry == 29 ? 51 : 29;
    const TTravelTime expected = SplitTravelTime(uint16_t(CountryDistance(GameState.CurrentCountry, to)), 400);
    // The time is compared with a cleared one below, so a flight of zero length would pass without
    // proving anything.
    ASSERT_GT(expected.Days * 1440 + expected.Hours * 60 + expected.Minutes, 0);
    // Cleared so that the values found in the open dialog can only have been set by opening it.
    GameState.TravelTime = {};
    // Starts as true, so the false expected at the end must come from the dialog's return.
    bool travelled = true;
    // OpenTravelDialog returns only when the dialog closes. The next step therefore runs while
    // this call is still waiting, and the click at its edge lets it return.
    script()
        .Do([&] { travelled = OpenTravelDialog(to); })
        .Do([&] {
            ASSERT_TRUE(F_PUT->Visible()) << platform::App().DescribeScreen();
            const TTravelTime& t = GameState.TravelTime;
            EXPECT_EQ(t.Days, expected.Days);
            EXPECT_EQ(t.Hours, expected.Hours);
            EXPECT_EQ(t.Minutes, expected.Minutes);
            // Cleared a second time with the dialog open: if painting worked out the time again,
            // the sum after Repaint would not be 0.
            GameState.TravelTime = {};
            F_PUT->Repaint();
            EXPECT_EQ(GameState.TravelTime.Days + GameState.TravelTime.Hours + GameState.TravelTime.Minutes, 0)
                << "a paint only draws";
        })
        .ClickAt("F_PUT", 5, 5);
    RunGame();
    EXPECT_FALSE(travelled) << "a click beside TRAVEL cancels";
}

}  // namespace
