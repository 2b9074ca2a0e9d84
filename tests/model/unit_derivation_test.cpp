/*
 * Checks how DeriveUnitStats completes the unit catalogue with strengths, prices and weights. The
 * class tables and the catalogue are both set up before the derivation runs, and the fixture
 * repeats that order for each of its tests. Fixed rows pin down named characters, cargo planes and
 * units with their own adjustments, while a last scan applies limits to every occupied record. The
 * test of preset prices runs the steps itself, since it has to change the catalogue between set-up
 * and derivation.
 */
#include "model/unit_derivation.h"

#include <gtest/gtest.h>

#include "model/unit_classes.h"
#include "model/units.h"

namespace {
class DeriveUnitStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitUnitClasses();
        InitUnitCatalogue();
        DeriveUnitStats();
    }
};

using Strengths = std::array<uint8_t, 5>;

// Drops index 0 of the record, so combat kind k stands at position k - 1 of the result and of the
// expected rows.
Strengths StrengthsOf(int id) {
    const TUnitRecord& u = UnitCatalogue[id];
    return {u.Strengths[1], u.Strengths[2], u.Strengths[3], u.Strengths[4], u.Strengths[5]};
}

// The code is class times ten plus sub-type, as UnitTypeCode returns it. The price follows from
// code and level: code 54 at level 2 is 65,000 x 1.12 = 72,800.
struct CharacterRow {
    int id;
    std::string_view name;
    uint8_t code, level;
    Strengths strengths;
    int32_t price;
};

// Availability is passed separately because it is the same for a whole table of characters, while
// the other values differ by row.
void ExpectCharacter(const CharacterRow& row, uint8_t availability) {
    const TUnitRecord& u = UnitCatalogue[row.id];
    EXPECT_EQ(u.Name.view(), row.name);
    EXPECT_EQ(UnitTypeCode(u), row.code) << row.id;
    EXPECT_EQ(u.Level, row.level) << row.id;
    EXPECT_EQ(StrengthsOf(row.id), row.strengths) << row.id;
    EXPECT_EQ(u.Price, row.price) << row.id;
    EXPECT_EQ(u.Availability, availability) << row.id;
}

struct PlaneRow {
    int id;
    std::string_view name;
    uint8_t level, capacity;
    uint16_t speed;
    uint8_t home;
    int32_t price;
};
}  // namespace

TEST_F(DeriveUnitStatsTest, BossCharacters) {
    // Names are compared byte for byte, including the trailing blank of unit 4. The octal escape
    // in unit 3 ends after three digits, so the letter a after it stays a separate character; a
    // hexadecimal escape would swallow it.
    const CharacterRow rows[] = {
        {1, "Lieutenant", 54, 2, {0, 1, 5, 5, 0}, 72800},    {2, "Ms. Lauren", 43, 2, {1, 7, 1, 1, 0}, 115000},
        {3, "Garc\355a", 57, 3, {0, 2, 4, 5, 0}, 124000},    {4, "Johnson ", 57, 2, {0, 2, 3, 5, 0}, 112000},
        {5, "Sanchez", 52, 2, {0, 1, 4, 5, 0}, 33600},       {6, "Commando", 56, 3, {0, 1, 6, 4, 0}, 86800},
        {7, "Veronica", 41, 2, {5, 1, 2, 1, 0}, 115000},     {8, "Williams", 57, 2, {0, 2, 3, 5, 0}, 112000},
        {9, "Delta Force", 55, 2, {0, 2, 5, 3, 0}, 72800},   {10, "Adler", 57, 2, {0, 1, 4, 5, 0}, 112000},
        {11, "Victoria", 41, 2, {3, 3, 1, 1, 0}, 115000},    {12, "Fernandez", 57, 2, {0, 1, 3, 6, 0}, 112000},
        {13, "Ms. Karlsen", 43, 3, {0, 6, 1, 1, 0}, 130000},
    };
    for (const CharacterRow& row : rows) ExpectCharacter(row, AvailabilityOwned);
}

// A zero strength in these rows has to come through the derivation as zero and not be filled in
// from the class. Units 24 and 25 are the two with a value for kind 2.
TEST_F(DeriveUnitStatsTest, ReservedLeadersKeepTheirZeroStrengths) {
    const CharacterRow rows[] = {
        {21, "K. Rashani", 52, 3, {0, 0, 2, 5, 0}, 37200},     {22, "Ilkan Sartok", 52, 3, {0, 0, 3, 4, 0}, 37200},
        {23, "T.Al Mazrak", 52, 3, {0, 0, 3, 4, 0}, 37200},    {24, "R. Kelmo", 57, 2, {0, 1, 5, 8, 0}, 112000},
        {25, "Farid Rashani", 57, 3, {0, 2, 6, 7, 0}, 124000}, {26, "Espinoza", 52, 3, {0, 0, 3, 4, 0}, 37200},
        {27, "Ramon Quintera", 52, 3, {0, 0, 3, 6, 0}, 37200}, {28, "General", 55, 3, {0, 0, 5, 4, 0}, 80600},
        {29, "Mendaza", 55, 3, {0, 0, 5, 4, 0}, 80600},        {30, "P.M. Kajumba", 52, 3, {0, 0, 3, 5, 0}, 37200},
        {31, "Dictator", 55, 3, {0, 0, 6, 3, 0}, 80600},       {32, "Tahmazid", 55, 3, {0, 0, 5, 5, 0}, 80600},
    };
    for (const CharacterRow& row : rows) {
        ExpectCharacter(row, AvailabilityReserved);
        EXPECT_EQ(UnitCatalogue[row.id].PictureFolder, "9E") << row.id;
    }
}

TEST_F(DeriveUnitStatsTest, CargoPlanePricesFromCapacityAndSpeed) {
    const PlaneRow rows[] = {
        {164, "Cessna 172", 0, 1, 200, 29, 200000},
        {165, "Cessna 600", 0, 1, 230, 29, 230000},
        {166, "Cessna Car", 0, 2, 225, 29, 450000},
        {167, "Cessna 550", 1, 2, 400, 29, 880000},
        {168, "Beechcraft 58", 0, 1, 240, 29, 240000},
        {169, "GulfStream", 1, 2, 480, 29, 1056000},
        {170, "Learjet 35", 1, 2, 530, 29, 1166000},
        {171, "Bombardier 100", 1, 3, 270, 39, 891000},
        {172, "Bombardier 400", 1, 4, 290, 39, 1276000},
        {173, "Bombardier 700", 1, 5, 450, 39, 2475000},
        {174, "ATR 72", 1, 6, 385, 5, 2541000},
        {175, "DC9 (C-9A)", 0, 8, 500, 29, 4000000},
        {176, "Bae 146", 2, 9, 560, 9, 6048000},
        {177, "Embraer 145", 1, 6, 530, 9, 3498000},
        {178, "Airbus 318", 1, 9, 530, 5, 5247000},
        {179, "Airbus 320", 2, 11, 540, 5, 7128000},
        {180, "Boeing 737", 1, 10, 525, 29, 5775000},
        {181, "B.737-300", 1, 11, 525, 29, 6352500},
        {182, "Boeing 747", 1, 40, 540, 29, 23760000},
        {183, "Boeing 767", 1, 30, 550, 29, 18150000},
        {184, "Boeing 777", 1, 34, 560, 29, 20944000},
        {185, "C-130E", 2, 19, 305, 29, 6954000},
        {186, "C-130H", 2, 22, 365, 29, 9636000},
        {187, "C-130J", 2, 23, 375, 29, 10350000},
        {188, "C130J-30", 2, 24, 400, 29, 11520000},
        {189, "AS400", 2, 23, 450, 29, 12420000},
        {190, "C-17 GlobeMas.", 2, 77, 500, 29, 46200000},
        {191, "An-12 Cub", 0, 3, 200, 26, 480000},
        {192, "An-22 Cock", 0, 50, 300, 26, 12000000},
        {193, "An-26 Curl", 0, 8, 280, 26, 1792000},
        {194, "An-72 Coaler", 3, 6, 510, 26, 3182400},
        {195, "An124 Condor", 2, 85, 550, 26, 44880000},
        {196, "An225 Cossack", 3, 140, 550, 26, 80080000},
        {197, "Ilustin 99", 1, 70, 450, 26, 27720000},
        {198, "C-5A Galaxy", 3, 122, 518, 29, 82154800},
        {199, "C-5B Galaxy", 3, 122, 518, 29, 82154800},
    };
    for (const PlaneRow& row : rows) {
        const TUnitRecord& u = UnitCatalogue[row.id];
        EXPECT_EQ(u.Name.view(), row.name);
        EXPECT_EQ(u.Level, row.level) << row.id;
        EXPECT_EQ(u.CargoCapacity, row.capacity) << row.id;
        EXPECT_EQ(u.Speed, row.speed) << row.id;
        EXPECT_EQ(u.Home, row.home) << row.id;
        EXPECT_EQ(u.Price, row.price) << row.id;
        EXPECT_EQ(u.Weight, 20000) << row.id;
    }
    // Nothing but a cargo plane carries cargo or sets the pace.
    for (int id = 1; id <= 592; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        // Ids have gaps, and an unused record has Id 0. Code 32 is the cargo plane, the one
        // sub-type allowed to have capacity and speed.
        if (u.Id == 0 || UnitTypeCode(u) == 32) continue;
        EXPECT_EQ(u.CargoCapacity, 0) << id;
        EXPECT_EQ(u.Speed, 0) << id;
    }
}

TEST_F(DeriveUnitStatsTest, AdjustmentsModifiersAndWeights) {
    struct Row {
        int id;
        Strengths strengths;
        int32_t price, weight;
    };
    // The price modifier applies to the price of the unit's level, not to the base price. Unit 97
    // takes 5,850,000 at level 3 x 1.7 = 9,945,000, and unit 251 takes 2,000,000 x 1.3 x 1.2 =
    // 3,120,000.
    const Row rows[] = {
        {201, {0, 0, 4, 5, 0}, 460000, 2300},      // Eagle: army 6 - 2, level 2
        {200, {0, 0, 4, 4, 0}, 400000, 1500},      // Wolf: -1 on army and urban, level 1
        {93, {0, 0, 7, 5, 10}, 4275000, 7000},     // F-16A Falcon: 95 % of the level-1 price
        {97, {0, 0, 8, 8, 14}, 9945000, 7000},     // YF-23a: 170 % of the level-3 price
        {452, {5, 0, 0, 0, 0}, 230000, 220},       // Cox Sisters: women 2 + 3 at level 1, 230 %
        {251, {0, 0, 13, 10, 0}, 3120000, 43000},  // Abrams M1A1: level 3, 120 %
        {57, {0, 0, 1, 1, 0}, 24000, 100},         // Mauser 712: small arms at level 0
        {527, {0, 0, 0, 0, 0}, 0, 1000},           // a document has no strength
    };
    for (const Row& row : rows) {
        const TUnitRecord& u = UnitCatalogue[row.id];
        EXPECT_EQ(StrengthsOf(row.id), row.strengths) << row.id;
        // A zero in the row means that no price is expected here, not that the unit is free; the
        // scan of all units below still demands a price above zero.
        if (row.price) {
            EXPECT_EQ(u.Price, row.price) << row.id;
        }
        EXPECT_EQ(u.Weight, row.weight) << row.id;
    }
}

TEST(DeriveUnitStats, KeepsAPriceAlreadySetButAlwaysPricesCargoPlanesByFormula) {
    InitUnitClasses();
    InitUnitCatalogue();
    // Both prices are set after the catalogue is built and before the derivation, the only point
    // at which a preset price can be told from a derived one. Unit 65 keeps its value; unit 164 is
    // a cargo plane and is overwritten with 1 x 200 x 1,000.
    UnitCatalogue[65].Price = 12345;
    UnitCatalogue[164].Price = 12345;
    DeriveUnitStats();
    EXPECT_EQ(UnitCatalogue[65].Price, 12345);
    EXPECT_EQ(UnitCatalogue[164].Price, 200000);
}

TEST_F(DeriveUnitStatsTest, EveryUnitIsComplete) {
    // 592 is the highest id in the catalogue; the records above it are not scanned.
    for (int id = 1; id <= 592; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        if (u.Id == 0) continue;
        EXPECT_GT(u.Price, 0) << id;
        EXPECT_GT(u.Weight, 0) << id;
        // Strengths are unsigned bytes, so a reduction below zero would show up as a value near
        // 255. The limit of 14 is reached, for instance by unit 97 in kind 5.
        for (int k = 1; k <= CombatKindCount; ++k) EXPECT_LE(u.Strengths[k], 14) << id;  // no wrapped byte
    }
}
