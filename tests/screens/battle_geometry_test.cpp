// The battle screen's places at their edges: which field a drop or the pointer is over, which tray
// slot a press picks, when the tray scrolls, and where the frames and the running cards go.
#include "screens/battle/battle_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace battle_layout;
using platform::TPoint;

TEST(BattleGeometry, FieldPlacesOfBothBlocks) {
    const struct {
        FieldPos field;
        TPoint place;
    } rows[] = {
        {{1, 2, 1}, {56, 31}},   {{1, 1, 1}, {167, 31}},  {{1, 0, 1}, {278, 31}},  {{1, 2, 2}, {82, 156}},
        {{1, 0, 2}, {304, 156}}, {{1, 0, 3}, {278, 281}}, {{2, 0, 1}, {446, 31}},  {{2, 2, 1}, {668, 31}},
        {{2, 0, 2}, {420, 156}}, {{2, 2, 2}, {642, 156}}, {{2, 1, 3}, {557, 281}}, {{2, 2, 3}, {668, 281}},
    };
    for (const auto& r : rows) EXPECT_EQ(FieldPlace(r.field), r.place) << HoverCode(r.field);
}

// Both edges are outside: for the place at x 56 a drop counts from 57 to 129, since 56 and 56 + 74
// = 130 miss.
TEST(BattleGeometry, ADropCountsOnlyStrictlyInsideTheCardPlace) {
    const struct {
        int x, y;
        FieldPos want;
    } rows[] = {
        {56, 40, NoField},     {57, 40, {1, 2, 1}},   {129, 40, {1, 2, 1}}, {130, 40, NoField},
        {90, 31, NoField},     {90, 32, {1, 2, 1}},   {90, 104, {1, 2, 1}}, {90, 105, NoField},
        {305, 157, {1, 0, 2}}, {377, 229, {1, 0, 2}}, {378, 200, NoField},  {421, 157, {2, 0, 2}},
        {741, 354, {2, 2, 3}}, {742, 354, NoField},   {400, 300, NoField},  {90, 120, NoField},
    };
    for (const auto& r : rows) EXPECT_EQ(FieldAtPoint(r.x, r.y), r.want) << r.x << ", " << r.y;
}

// Unlike a drop, the corner itself counts, and the far edge does not: x 56 to 125, y 31 to 100.
// The code's digits are block, depth and line, so {2, 2, 3} gives 223.
TEST(BattleGeometry, TheHoverSquareIsSeventyFromTheCorner) {
    EXPECT_EQ(HoverFieldAt(56, 31), (FieldPos{1, 2, 1}));
    EXPECT_EQ(HoverFieldAt(125, 100), (FieldPos{1, 2, 1}));
    EXPECT_EQ(HoverFieldAt(126, 50), NoField);
    EXPECT_EQ(HoverFieldAt(60, 101), NoField);
    EXPECT_EQ(HoverFieldAt(55, 31), NoField);
    EXPECT_EQ(HoverCode(HoverFieldAt(700, 300)), 223);
    EXPECT_EQ(HoverCode(NoField), 0);
}

// Slots start 104 apart and take both edges, 32 to 32 + 74 = 106; the gaps between them give 0.
TEST(BattleGeometry, TraySlotsIncludeTheirEdges) {
    const struct {
        int x, y, slot;
    } rows[] = {
        {32, 478, 1},  {106, 552, 1}, {107, 478, 0}, {31, 500, 0}, {136, 478, 2}, {240, 500, 3},
        {344, 500, 4}, {418, 552, 4}, {419, 552, 0}, {50, 477, 0}, {50, 553, 0},  {120, 500, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(TraySlotAt(r.x, r.y), r.slot) << r.x << ", " << r.y;
    EXPECT_EQ(TraySlotPlace(1), (TPoint{32, 478}));
    EXPECT_EQ(TraySlotX(60), 15 + 104 * 59);
}

// Four cards show at once, so scrolling right needs scroll + 4 below the unit count: 0 + 4 < 5
// passes, 1 + 4 < 5 fails. Scrolling left needs a scroll above 0.
TEST(BattleGeometry, TheTrayScrollsOnlyOverHiddenUnits) {
    EXPECT_FALSE(TrayCanScroll(0, 0, +1));
    EXPECT_FALSE(TrayCanScroll(0, 4, +1));
    EXPECT_TRUE(TrayCanScroll(0, 5, +1));
    EXPECT_FALSE(TrayCanScroll(1, 5, +1));
    EXPECT_TRUE(TrayCanScroll(1, 6, +1));
    EXPECT_FALSE(TrayCanScroll(0, 5, -1));
    EXPECT_TRUE(TrayCanScroll(1, 5, -1));
}

TEST(BattleGeometry, ChevronsAndTheCardsStops) {
    // The tip lies 110 right of the origin for 1 and, mirrored, 39 left of it for -1.
    EXPECT_EQ(FieldFramePolygon(56, 31, 1),
              (std::array<TPoint, 6>{{{29, 17}, {100, 17}, {166, 193}, {100, 369}, {29, 369}, {95, 193}}}));
    EXPECT_EQ(FieldFramePolygon(446, 31, -1),
              (std::array<TPoint, 6>{{{473, 17}, {544, 17}, {478, 193}, {544, 369}, {473, 369}, {407, 193}}}));
    // Origins run from the rear column to the front; the fourth lies 105 outside the rear one, not
    // a full column step.
    EXPECT_EQ(ChevronOrigins(1), (std::array<TPoint, 4>{{{56, 31}, {167, 31}, {278, 31}, {-49, 31}}}));
    EXPECT_EQ(ChevronOrigins(2), (std::array<TPoint, 4>{{{668, 31}, {557, 31}, {446, 31}, {773, 31}}}));
    EXPECT_EQ(StrikePoint(2), (TPoint{667, 160}));
    EXPECT_EQ(StrikePoint(1), (TPoint{59, 160}));
    // A card stops one card width short on its own side: 446 - 74 = 372 for side 1, 278 + 74 = 352
    // for side 2.
    EXPECT_EQ(ShortOfField({2, 0, 1}, 1), (TPoint{372, 31}));
    EXPECT_EQ(ShortOfField({1, 0, 1}, 2), (TPoint{352, 31}));
    // Side 1 stands to the left, 167 - 74 = 93, but at the rear column that would be 56 - 74 =
    // -18, off the screen, so the card goes right to 130.
    EXPECT_EQ(BesideField({1, 1, 3}, 1), (TPoint{93, 281}));
    EXPECT_EQ(BesideField({1, 2, 1}, 1), (TPoint{130, 31}));
    EXPECT_EQ(CardPoint(CardPlace::Beside({2, 1, 1}, 2)), (TPoint{631, 31}));
    EXPECT_EQ(CardPoint(CardPlace::OffBattlefield({2, 1, 2})), (TPoint{800, 156}));
    EXPECT_EQ(CardPoint(CardPlace::Below({1, 0, 2})), (TPoint{304, 230}));
    EXPECT_EQ(CardPoint(CardPlace::AtHeadquarters(2)), (TPoint{667, 160}));
    EXPECT_EQ(CardPoint(CardPlace::On({2, 2, 3})), (TPoint{668, 281}));
}

}  // namespace
