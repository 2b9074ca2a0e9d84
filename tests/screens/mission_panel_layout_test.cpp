/*
 * Checks how a mission record becomes the places and texts of the mission panel, without drawing
 * anything. MissionWith turns patterns of 'x' into filled entries, LayOutMissionPanel does the
 * work under test, and CardPlaces and StationPlaces reduce its result to coordinate pairs that
 * compare with a table in one step. The last test sets the record's other fields directly and
 * reads the texts and the goal area.
 */
#include "screens/start/mission_panel_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/missions.h"

namespace {

// A mission whose force entries and station entries are filled where the pattern has an 'x'.
TMission MissionWith(const std::string& forces, const std::string& stations) {
    // Entries count from 1, so the character at index e fills entry e + 1, and any character but
    // 'x' leaves its entry as the record starts out. A pattern must not be longer than the array
    // it fills.
    TMission m;
    m.Number = 1;
    for (size_t e = 0; e < forces.size(); ++e) {
        // The unit number tells which entry a card came from: entry 1 gets 100 and entry 3 gets
        // 102, which the check of card order relies on.
        if (forces[e] == 'x') m.Forces[e + 1].UnitId = uint16_t(100 + e);
    }
    for (size_t e = 0; e < stations.size(); ++e) {
        // Types run from 1 to 5 and then repeat, so a filled entry never has type 0: entry 5 gets
        // 5 and entry 6 gets 1 again.
        if (stations[e] == 'x') m.Stations[e + 1].StationType = uint8_t(1 + e % 5);
    }
    return m;
}

std::vector<std::pair<int, int>> CardPlaces(const MissionPanelLayout& layout) {
    std::vector<std::pair<int, int>> places;
    for (const PanelCard& c : layout.Cards) places.emplace_back(c.X, c.Y);
    return places;
}

std::vector<std::pair<int, int>> StationPlaces(const MissionPanelLayout& layout) {
    std::vector<std::pair<int, int>> places;
    for (const PanelStation& s : layout.Stations) places.emplace_back(s.X, s.Y);
    return places;
}

using Places = std::vector<std::pair<int, int>>;

// Cards are 84 pixels apart and rows 95. The first row starts at x 1 and the later ones at 0, so
// the fifth card is at 1 + 4 * 84 = 337 and the seventh at 0 + 84, one row down at 135 + 95 = 230.
TEST(MissionPanelLayout, CardsStandFiveARowAndOnlyAFilledEntrySixOrElevenStartsARow) {
    struct Case {
        const char* forces;
        Places want;
    };
    const Case cases[] = {
        {"xxx", {{1, 135}, {85, 135}, {169, 135}}},
        // Five in the first row; entry 6 begins the second at x 0.
        {"xxxxxxx", {{1, 135}, {85, 135}, {169, 135}, {253, 135}, {337, 135}, {0, 230}, {84, 230}}},
        // An empty entry 9 leaves a gap in nothing: row two holds 6, 7, 8 and 10, row three 11 and 12.
        {"xxxxxxxx.xxx",
         {{1, 135},
          {85, 135},
          {169, 135},
          {253, 135},
          {337, 135},
          {0, 230},
          {84, 230},
          {168, 230},
          {252, 230},
          {0, 325},
          {84, 325}}},
        // An empty entry 6 starts no row: entry 7 goes on in the first.
        {"xxxxx.xx", {{1, 135}, {85, 135}, {169, 135}, {253, 135}, {337, 135}, {421, 135}, {505, 135}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const MissionPanelLayout layout = LayOutMissionPanel(MissionWith(c.forces, ""));
        EXPECT_EQ(CardPlaces(layout), c.want) << c.forces;
    }
    // The cards keep their entries' units in entry order.
    const MissionPanelLayout layout = LayOutMissionPanel(MissionWith("x.x", ""));
    // Stops the test on a wrong count, since the lines below index both cards.
    ASSERT_EQ(layout.Cards.size(), 2u);
    EXPECT_EQ(layout.Cards[0].UnitId, 100);
    EXPECT_EQ(layout.Cards[1].UnitId, 102);
}

// Stations are 47 pixels apart, the ninth at 1 + 8 * 47 = 377. An empty entry takes no place, yet
// the second row depends on the entry's number: with entry 9 empty, the first row ends at 330 and
// entry 10 still goes to x 0 at 495.
TEST(MissionPanelLayout, StationsStandNineARowAndEntryTenStartsTheSecond) {
    struct Case {
        const char* stations;
        Places want;
    };
    const Case cases[] = {
        {"xx", {{1, 445}, {48, 445}}},
        {"x.x", {{1, 445}, {48, 445}}},
        {"xxxxxxxxxxx",
         {{1, 445},
          {48, 445},
          {95, 445},
          {142, 445},
          {189, 445},
          {236, 445},
          {283, 445},
          {330, 445},
          {377, 445},
          {0, 495},
          {47, 495}}},
        {"xxxxxxxx.x",
         {{1, 445}, {48, 445}, {95, 445}, {142, 445}, {189, 445}, {236, 445}, {283, 445}, {330, 445}, {0, 495}}},
    };
    for (const Case& c : cases) {
        const MissionPanelLayout layout = LayOutMissionPanel(MissionWith("", c.stations));
        EXPECT_EQ(StationPlaces(layout), c.want) << c.stations;
    }
}

TEST(MissionPanelLayout, TimeWorldSituationStatusAndTargetArea) {
    struct Case {
        uint8_t type;
        uint16_t days, situation;
        int8_t status;
        uint16_t goalAmount;
        uint8_t groupArea;
        const char *time, *world, *standing;
        uint8_t area;
    };
    const Case cases[] = {
        // A Quick Profit mission has no time, whatever its record holds.
        {MissionQuickProfit, 30, 5, -100, 0, 0, "As soon as possible!", "Peaceful", "Hostile", 0},
        {MissionMakeProfit, 150, 10, -49, 0, 203, "150 Days", "Normal", "Not Friendly", 0},
        {MissionFindAndDestroy, 3, 20, 20, 1, 203, "3 Days", "Violent", "Normal", 203},
        {MissionFindAndDestroy, 55, 21, 21, 1, 0, "55 Days", "Turbulent", "Friendly", 0},
        {MissionFindAndDestroy, 10, 900, 100, 21, 203, "10 Days", "Turbulent", "Excellent", 0},
        // Codes without a word show nothing.
        {MissionMakeProfit, 7, 901, 101, 0, 0, "7 Days", "", "", 0},
        {MissionMakeProfit, 7, 15, -101, 0, 0, "7 Days", "", "", 0},
    };
    for (const Case& c : cases) {
        TMission m = MissionWith("", "");
        m.MissionType = c.type;
        m.TimeLimit = c.days;
        m.WorldSituation = c.situation;
        m.AgencyStatus = c.status;
        m.GoalAmount = c.goalAmount;
        // Only group 1 has an area, and for a find-and-destroy mission GoalAmount acts as the
        // group's number: 1 gives 203, while 21 gives 0. The profit case with 203 in group 1 also
        // expects 0.
        m.Groups[1].Area = c.groupArea;
        const MissionPanelLayout layout = LayOutMissionPanel(m);
        EXPECT_EQ(layout.TimeText, c.time) << int(c.type) << " " << c.days;
        EXPECT_EQ(layout.WorldSituation, c.world) << c.situation;
        EXPECT_EQ(layout.AgencyStatus, c.standing) << int(c.status);
        EXPECT_EQ(layout.GoalArea, c.area) << int(c.type) << " group " << c.goalAmount;
    }
}

}  // namespace
