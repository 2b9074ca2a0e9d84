/*
 * Checks the scoring arithmetic on plain numbers first, then the result figures on a filled game
 * state. The second test writes cash, cargo, stations, units and an event log into the global
 * tables, has ComputeResultFigures add them up, and resets the tables at the end.
 */
#include "mission_flow/mission_score.h"

#include <gtest/gtest.h>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/mission_events.h"
#include "model/missions.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/units.h"
#include "model/world.h"

namespace {

TEST(MissionScore, TheTimeBonusAndThePointsOfProfitAndDestroyedUnits) {
    struct Case {
        const char* what;
        uint8_t type;
        uint16_t limit, day;
        uint8_t hour;
        int32_t bonus;
    };
    // Days count from 1, so day 11 at 12 is 10 x 24 + 12 = 252 hours; 720 - 252 = 468 hours left,
    // times 5 is 2340. Quick Profit counts hours used: 53 x -3 = -159.
    const Case bonuses[] = {
        {"5 points an hour left: 30 days, won on day 11 at 12", 2, 30, 11, 12, 2340},
        {"a Quick Profit mission loses 3 points an hour", MissionQuickProfit, 0, 3, 5, -159},
        {"a Make Profit mission ends past its limit", MissionMakeProfit, 30, 31, 0, 0},
        {"no hour left is no bonus, never a penalty", 4, 5, 10, 7, 0},
        {"the last hour of the limit", 3, 2, 2, 23, 5},
    };
    for (const Case& c : bonuses) EXPECT_EQ(TimeBonus(c.type, c.limit, c.day, c.hour), c.bonus) << c.what;

    struct ScoreCase {
        int32_t profit, destroyed, bonus;
        bool withBonus;
        int32_t score;
    };
    // Profit gives a point per 10,000 and destroyed value one per 100,000, each cut toward zero:
    // -15000 gives -1, not -2. With the bonus, 123 + 4 + 2340 = 2467.
    const ScoreCase scores[] = {
        {1234567, 0, 0, false, 123},         {9999, 0, 0, false, 0},
        {-15000, 0, 0, false, -1},           {0, 450000, 0, false, 4},
        {1234567, 450000, 2340, true, 2467}, {1234567, 450000, 2340, false, 127},
        {100000, 0, -159, true, -149},
    };
    for (const ScoreCase& c : scores)
        EXPECT_EQ(MissionScore(c.profit, c.destroyed, c.bonus, c.withBonus), c.score)
            << c.profit << " " << c.destroyed << " " << c.bonus << " " << c.withBonus;
}

TEST(MissionScore, FiguresCountTheCapitalAndTheLogAsTheResultShowsThem) {
    BuildWorld();
    GameState.InitialCapital = 500000;
    GameState.Cash = 120000;
    CargoLoad[0].Id = 2;
    CargoLoad[1].Price = 1000, CargoLoad[1].Quantity = 3;
    CargoLoad[2].Price = 250, CargoLoad[2].Quantity = 4;
    OccupyStation(1, 2, 1);
    OccupyStation(2, 5, 1);
    // Slots 3 and 9 leave gaps, so the sum has to pass over empty slots. It takes the slot's own
    // value, not the catalogue price.
    AgencyUnits[3].UnitId = 50, AgencyUnits[3].Value = 7000;
    AgencyUnits[9].UnitId = 60, AgencyUnits[9].Value = 8000;

    // 142 destroyed units between other events, and 55 robbed banks.
    const uint16_t unit = 50;
    // Raised before each write, so events start at index 1 and entry 0 stays free for their
    // number, here 142 + 48 + 55 = 245.
    int n = 0;
    for (int i = 0; i < 142; ++i) {
        MissionEvents[size_t(++n)] = {EventUnitDestroyed, unit};
        if (i % 3 == 0) MissionEvents[size_t(++n)] = {2, 7};
    }
    for (int i = 0; i < 55; ++i) MissionEvents[size_t(++n)] = {EventBankRobbed, uint16_t(1 + i % 100)};
    MissionEvents[0].Value = uint16_t(n);

    // With a price of zero the check of the destroyed value would pass whatever the count.
    ASSERT_GT(UnitCatalogue[unit].Price, 0);
    const ResultFigures f = ComputeResultFigures();
    EXPECT_EQ(f.InitialCapital, 500000);
    EXPECT_EQ(f.Cash, 120000);
    EXPECT_EQ(f.CargoValue, 4000);
    EXPECT_EQ(f.StationsValue, StationPrice(1, 2, 0) + StationPrice(2, 5, 0));
    EXPECT_EQ(f.UnitsValue, 15000);
    EXPECT_EQ(f.Profit, 120000 + 4000 + f.StationsValue + 15000 - 500000);
    EXPECT_EQ(f.DestroyedUnits.size(), 140u) << "140 icons at most";
    // The value takes in one unit more than the icons do, and the 142nd adds nothing.
    EXPECT_EQ(f.DestroyedValue, 141 * UnitCatalogue[unit].Price) << "the 141st unit still counts";
    ASSERT_EQ(f.RobbedBanks.size(), 50u) << "50 bank icons at most";
    EXPECT_EQ(f.RobbedBanks.front(), 1);
    EXPECT_EQ(f.RobbedBanks.back(), 50);
    ResetGameData();
}

}  // namespace
