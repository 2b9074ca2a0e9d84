// The daily report: the income listed, never paid by the screen, the station table that never runs over the bar,
// and the lines of the world news and of the group moves the stations saw.
#include "screens/map/daily_report.h"

#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "model/countries.h"
#include "model/day_moves.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/units.h"
#include "screens/forms.h"
#include "screens/map/daily_report_layout.h"
#include "screens/navigator.h"

namespace {

using namespace platform;

// Gives each test a profit mission under way, day 4 of 60 with a goal of 900, so the report has an
// objective to write on its bar.
class DailyReportTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameState.MissionType = MissionMakeProfit;
        GameState.GoalAmount = 900;
        GameState.TimeLimit = 60;
        GameState.Day = 4;
    }
    // Stations in countries 1..count, of every type in turn.
    static void PlaceStations(int count) {
        // The type is 1 + c % 5, so countries 1 to 5 get types 2, 3, 4, 5 and 1. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        for (int c = 1; c <= count; ++c) ASSERT_NE(OccupyStation(uint8_t(c), uint8_t(1 + c % 5), 1), 0);
    }
};

TEST_F(DailyReportTest, TheReportListsTheIncomeAndNoShowingPaintOrActivationPaysIt) {
    ASSERT_NE(OccupyStation(10, 1, 1), 0);
    ASSERT_NE(OccupyStation(20, 3, 1), 0);
    const int64_t sum = int64_t(StationPrice(10, 1, 1)) + StationPrice(20, 3, 1);
    // With no income, unchanged cash would prove nothing, so the sum has to be positive before the
    // report is shown.
    ASSERT_GT(sum, 0);
    GameState.Cash = 1000;
    script()
        .Do([] { ShowDailyReport(3); })
        .Do([&] {
            EXPECT_EQ(GameState.Cash, 1000) << "the day cycle pays the income, the report lists it";
            F_noviDan->Repaint();
            F_noviDan->Repaint();
            EXPECT_EQ(GameState.Cash, 1000) << "a paint pays nothing";
            // Puts a second dialog over the report and waits here until bt3 closes it. That makes
            // the report active once more, which the next step needs for its check of the cash.
            AskCodedMessage(MessageEnemyRetreated);
        })
        .Click("F_PORraz", "bt3")
        .Do([&] {
            EXPECT_TRUE(F_noviDan->Active()) << "the report is active again after the box above it";
            EXPECT_EQ(GameState.Cash, 1000) << "an activation pays nothing";
            EXPECT_FALSE(F_noviDan->btCLose.Visible) << "the shipped game closes the report by a click";
        })
        .ClickAt("F_noviDan", 250, 200)
        .Do([&] {
            EXPECT_FALSE(F_noviDan->Visible()) << "a click anywhere closes it";
            EXPECT_EQ(GameState.Cash, 1000);
        });
    RunGame();
}

TEST_F(DailyReportTest, RowsShrinkWithTheStationsAndNeverRunOverTheBar) {
    struct Height {
        int stations, height;
    };
    // The counts sit on both sides of each change of height: 15 pixels up to 18 stations, 13 from
    // 19 to 22, and 11 from 23 on.
    for (const Height c : {Height{0, 15}, {18, 15}, {19, 13}, {22, 13}, {23, 11}, {30, 11}})
        EXPECT_EQ(StationRowHeight(c.stations), c.height) << c.stations << " stations";

    // Rows of 13-pixel text, drawn whole above the bar at 323; the total always keeps a place.
    struct Rows {
        int stations;
        bool total;
        int height, shown, totalRow;
    };
    // At 15 pixels there are 18 places: 18 stations fit without a total, but with one only 17 are
    // shown and the total takes row 18. At 11 pixels there are 25 places, so 30 stations show 25
    // rows, or 24 and the total in row 25. A TotalRow of 0 means that no total is drawn.
    const Rows rows[] = {
        {0, false, 15, 0, 0},   {2, true, 15, 2, 3},    {17, true, 15, 17, 18}, {18, true, 15, 17, 18},
        {18, false, 15, 18, 0}, {19, true, 13, 19, 20}, {30, true, 11, 24, 25}, {30, false, 11, 25, 0},
    };
    for (const Rows& c : rows) {
        const StationTableLayout layout = LayoutStationTable(c.stations, c.total, 13);
        EXPECT_EQ(layout.RowHeight, c.height) << c.stations;
        EXPECT_EQ(layout.RowsShown, c.shown) << c.stations << (c.total ? " with a total" : "");
        EXPECT_EQ(layout.TotalRow, c.totalRow) << c.stations << (c.total ? " with a total" : "");
    }

    // With 19 stations each one has a row; with 30 some have to be left out, so both kinds of
    // table are drawn against the bar.
    for (const int stations : {19, 30}) {
        PlaceStations(stations);
        script().Do([] { ShowDailyReport(2); }).Do([&] {
            const TCanvas& canvas = F_noviDan->Canvas;
            // The bar under the table holds only its blue and the objective's yellow text.
            int yellow = 0;
            for (int y = DailyReportBarTop; y < 345; ++y) {
                for (int x = 318; x < 512; ++x) {
                    const TColor c = canvas.Pixel(x, y);
                    // The colours are compared exactly, so text drawn with blended edges would
                    // fail here as well as a stray table pixel.
                    ASSERT_TRUE(c == clBlue || c == clYellow)
                        << stations << " stations: a table pixel on the bar at (" << x << ", " << y << ")";
                    yellow += c == clYellow;
                }
            }
            EXPECT_GT(yellow, 0) << "the objective is written on the bar";
            // The table reaches down to the bar: something other than the form's ground stands just above it.
            int drawn = 0;
            for (int y = DailyReportBarTop - 14; y < DailyReportBarTop; ++y)
                for (int x = 320; x < 505; ++x) drawn += canvas.Pixel(x, y) != F_noviDan->Color;
            // The total's line stands at 30 plus row times row height, with the rows from the
            // layout cases above: 19 stations give 30 + 20 * 13 = 290, and 30 stations give 30 +
            // 25 * 11 = 305.
            const int totalLine = stations == 19 ? 30 + 20 * 13 : 30 + 25 * 11;
            EXPECT_EQ(canvas.Pixel(450, totalLine), clBlack) << stations << " stations: the total's line";
            EXPECT_GT(drawn, 0) << stations << " stations";
        });
        script().ClickAt("F_noviDan", 10, 10);
        RunGame();
        // Frees each slot, so the next round places its stations from country 1 again in an empty
        // table.
        for (int slot = 1; slot <= StationSlotCount; ++slot) FreeStation(uint8_t(slot));
    }
}

TEST_F(DailyReportTest, TheNewsStopAboveTheEnemyActivity) {
    // Twenty entries are more than the news column has room for, so the list has to be cut.
    for (uint8_t c = 1; c <= 20; ++c) AppendDayNews(NewsStateChange, c, StateNormal, StateDisorder);
    script().Do([] { ShowDailyReport(1); }).Do([] {
        const TCanvas& canvas = F_noviDan->Canvas;
        // Lines are 14 pixels apart: the 13th is at 61 + 14 * 13 = 243. A 14th would fall at 257,
        // inside the band from 250 to 268 that the loop below requires to be bare.
        EXPECT_EQ(canvas.Pixel(150, 61 + 14 * 13), clBlack) << "the 13th entry's line";
        for (int y = 250; y < 269; ++y)
            for (int x = 140; x < 300; ++x)
                ASSERT_EQ(canvas.Pixel(x, y), F_noviDan->Color)
                    << "no news beside the heading at (" << x << ", " << y << ")";
    });
    script().ClickAt("F_noviDan", 10, 10);
    RunGame();
}

TEST_F(DailyReportTest, NewsAndSeenMovesReadByStateAndDetection) {
    const uint8_t country = 12, partner = 40;
    // States 2, 3 and 5 name a second country, read from Partner, while 0, 1 and 4 name only the
    // country itself. Setting the partner here fixes which name is expected.
    Countries[country].Partner = partner;
    const std::string name = Countries[country].Name.str(), other = Countries[partner].Name.str();
    struct News {
        uint8_t state;
        std::string text;
    };
    const News news[] = {
        {0, "situation restored in " + name},
        {1, "in " + name},
        {4, "in " + name},
        {2, "in " + name + " by " + other},
        {3, "among " + name + " & " + other},
        {5, "among " + name + " & " + other},
    };
    for (const News& c : news) EXPECT_EQ(NewsText({1, country, 0, c.state}), c.text) << int(c.state);

    // Group 1 goes from country 30 to 31, seen from 31's Building; one move per detection code.
    ASSERT_NE(OccupyStation(31, 3, 1), 0);
    // The move lines begin with the name of the group's leader, so the group needs a unit from the
    // catalogue.
    MissionGroups[1].Leader = 100;
    const std::string leader = UnitCatalogue[100].Name.str();
    const std::string from = "From " + Countries[31].Name.str() + " " + StationTypes[3].Name.str() + ":";
    // Entry 0 carries the number of moves in its GroupIndex; the four moves themselves go into
    // entries 1 to 4.
    DayMoves[0].GroupIndex = 4;
    // The moves are alike except for the detection code, so differences between the resulting
    // lines come from the code alone. Four moves give three lines, one "has left" and two "arrived
    // in".
    for (uint8_t code = 0; code <= 3; ++code) DayMoves[size_t(code + 1)] = {1, 30, 31, code, 31};
    const std::vector<SeenMoveLines> lines = SeenMoves();
    ASSERT_EQ(lines.size(), 3u) << "an unseen move shows nothing";
    EXPECT_EQ(lines[0].From, from);
    EXPECT_EQ(lines[0].Move, leader + " has left " + Countries[30].Name.str());
    for (int i : {1, 2}) EXPECT_EQ(lines[size_t(i)].Move, leader + " arrived in " + Countries[31].Name.str());
}

}  // namespace
