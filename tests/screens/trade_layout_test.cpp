/*
 * Checks the functions that turn a unit record into grid cell texts, header colours and the
 * position of the political status. Unit builds a sample record, a test changes the fields it
 * cares about, and the results are compared with literal values. No screen is opened.
 */
#include "screens/trade/trade_layout.h"

#include <gtest/gtest.h>

#include "model/unit_classes.h"

namespace {

TUnitRecord Unit(uint8_t unitClass, uint8_t subType) {
    // Fields not set below keep their values from EmptyUnitRecord; a test that needs a cargo
    // capacity sets it itself.
    TUnitRecord unit = EmptyUnitRecord;
    unit.Id = 77;
    unit.Class = unitClass;
    unit.SubType = subType;
    unit.Name = "Kestrel";
    unit.Level = 2;
    unit.Price = 1'234'500;
    unit.OfferedPrice = 1'300'000;
    unit.Weight = 350;
    unit.Quantity = 12;
    return unit;
}

class TradeLayoutTest : public ::testing::Test {
protected:
    // Runs before each test, so none relies on another having prepared the unit classes.
    void SetUp() override { InitUnitClasses(); }
};

TEST_F(TradeLayoutTest, MarketAndCargoCells) {
    const TUnitRecord soldier = Unit(5, 1);
    const std::string type = UnitTypeOf(5, 1).Name.str();
    EXPECT_EQ(MarketRowCells(soldier, false), (TradeGridRow{"", type, "Kestrel", "**", "1,234,500$", "350 kg", "12"}));
    // The sixth cell differs between the grids: weight in the market, offered price in the cargo.
    EXPECT_EQ(CargoRowCells(soldier, false),
              (TradeGridRow{"", type, "Kestrel", "**", "1,234,500$", "1,300,000$", "12"}));
    EXPECT_EQ(MarketRowCells(soldier, true)[2], "Kestrel 77") << "the developer's build shows the id";
    EXPECT_EQ(EmptyCargoCells(), (TradeGridRow{"", "", "EMPTY CARGO", "", "", "", ""}));
}

TEST_F(TradeLayoutTest, WeightCellAndStars) {
    TUnitRecord plane = Unit(3, 2);
    // Sub-type 2 of class 3 shows its capacity in place of its weight of 350.
    plane.CargoCapacity = 60;
    TUnitRecord light = Unit(3, 1);
    light.Weight = 1500;
    TUnitRecord crate = Unit(1, 1);
    crate.Weight = 499;
    EXPECT_EQ(MarketWeightCell(plane), "Cargo: 60 T");
    EXPECT_EQ(MarketWeightCell(light), "1.5 T");
    EXPECT_EQ(MarketWeightCell(crate), "499 kg");
    // Level 4 is above the highest star level and gives an empty text, as level 0 does.
    const char* stars[] = {"", "*", "**", "***", ""};
    for (uint8_t level = 0; level <= 4; ++level) EXPECT_EQ(LevelStars(level), stars[level]) << int(level);
}

TEST_F(TradeLayoutTest, DetailHeaderColoursByKind) {
    const struct {
        uint8_t unitClass, subType;
        StrengthColours want;
    } cases[] = {{1, 1, LegalColours},   {2, 3, ArmyColours},  {3, 2, AirColours},   {4, 1, ConvertColours},
                 {4, 2, ConvertColours}, {4, 3, LegalColours}, {5, 3, UrbanColours}, {5, 4, ArmyColours},
                 {5, 6, ArmyColours},    {5, 7, UrbanColours}, {6, 1, LegalColours}, {7, 5, LegalColours}};
    for (const auto& c : cases) {
        const StrengthColours got = DetailHeaderColours(c.unitClass, c.subType);
        EXPECT_TRUE(got.Box == c.want.Box && got.Text == c.want.Text) << int(c.unitClass) << "." << int(c.subType);
    }
}

TEST_F(TradeLayoutTest, ALongTitlePushesThePoliticalStatusRight) {
    // The status starts 15 pixels after the title but never left of 170: 155 + 15 is exactly 170,
    // and 160 gives 175.
    EXPECT_EQ(PoliticalStatusLeft(100), 170);
    EXPECT_EQ(PoliticalStatusLeft(155), 170);
    EXPECT_EQ(PoliticalStatusLeft(160), 175);
}

}  // namespace
