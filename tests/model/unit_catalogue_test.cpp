/*
 * Compares the built-in unit catalogue with an independent description of it: which ids exist, and
 * the type, level, home, picture, name and availability they carry. The table Blocks describes the
 * units by ranges of ids, and the tests expand those ranges and tally the live records against
 * them. UnitCatalogue is indexed by unit id, so a record's Id must equal its index, except for
 * record 0, which holds the highest id in use. The last test needs no catalogue and checks the
 * resets of the two market lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/unit_classes.h"
#include "model/units.h"

namespace {
// Fills the shared class and catalogue tables again before each test, so no test sees what another
// one changed.
class UnitCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitUnitClasses();
        InitUnitCatalogue();
    }
};

// What one sub-type's units must add up to. The counts in levels and in homes each sum to the
// number of ids: block 57 has 2+1+1+1+2+36 = 43 ids, and its levels give 0+21+16+6 = 43.
struct Block {
    uint8_t code;
    // Several ranges are needed where low ids, up to 32, belong to the same sub-type as a later
    // run.
    std::vector<std::pair<int, int>> ids;  // inclusive id ranges
    std::string_view folder;
    // Indexed by level, 0 to 3.
    std::array<int, 4> levels;
    // The whole map is compared, so a unit with a home not listed here fails the test too.
    std::map<int, int> homes;  // home -> how many units
};

// Every block of ids of one sub-type, with the number of units per level and the multiset of homes.
const Block Blocks[] = {
    {11,
     {{41, 61}},
     "",
     {1, 10, 7, 3},
     {{6, 2}, {13, 1}, {15, 3}, {19, 1}, {26, 1}, {29, 5}, {39, 4}, {59, 3}, {86, 1}}},
    {12, {{62, 64}}, "", {0, 1, 1, 1}, {{3, 1}, {26, 1}, {59, 1}}},
    {14,
     {{65, 77}},
     "",
     {0, 9, 4, 0},
     {{3, 1}, {6, 3}, {9, 1}, {15, 1}, {19, 1}, {23, 1}, {26, 2}, {29, 1}, {83, 1}, {116, 1}}},
    {16, {{78, 82}}, "", {1, 2, 2, 0}, {{26, 1}, {29, 2}, {75, 1}, {83, 1}}},
    {21, {{252, 262}}, "93", {3, 4, 2, 2}, {{5, 2}, {6, 2}, {8, 1}, {26, 4}, {29, 1}, {75, 1}}},
    {24,
     {{200, 216}},
     "92",
     {2, 5, 9, 1},
     {{5, 2}, {6, 5}, {9, 2}, {26, 1}, {29, 2}, {51, 1}, {57, 2}, {88, 1}, {153, 1}}},
    {25,
     {{217, 250}},
     "92",
     {4, 11, 16, 3},
     {{2, 3}, {3, 1}, {5, 2}, {6, 1}, {8, 1}, {9, 3}, {11, 2}, {13, 4}, {19, 1}, {20, 1}, {26, 6}, {29, 6}, {39, 3}}},
    {26, {{251, 251}}, "92", {0, 0, 0, 1}, {{29, 1}}},
    {32, {{164, 199}}, "95", {8, 15, 9, 4}, {{5, 3}, {9, 2}, {26, 7}, {29, 21}, {39, 3}}},
    {34,
     {{148, 163}},
     "95",
     {2, 8, 4, 2},
     {{6, 3}, {9, 1}, {13, 1}, {21, 1}, {26, 2}, {29, 5}, {39, 1}, {89, 1}, {116, 1}}},
    {35,
     {{83, 124}},
     "95",
     {10, 14, 13, 5},
     {{5, 6}, {9, 3}, {13, 1}, {15, 1}, {26, 11}, {29, 14}, {59, 2}, {83, 1}, {96, 1}, {152, 1}, {153, 1}}},
    {36, {{125, 147}}, "95", {4, 8, 8, 3}, {{5, 2}, {9, 5}, {13, 1}, {26, 5}, {29, 7}, {39, 1}, {51, 1}, {59, 1}}},
    {41, {{7, 7}, {11, 11}, {392, 456}}, "9r", {0, 40, 18, 9}, {{0, 67}}},
    {43,
     {{2, 2}, {13, 13}, {457, 496}},
     "9a",
     {3, 19, 15, 5},
     {{0, 15}, {201, 10}, {202, 7}, {203, 4}, {204, 5}, {205, 1}}},
    {44, {{497, 506}}, "9d", {2, 3, 3, 2}, {{0, 10}}},
    {51, {{263, 267}}, "9k", {1, 1, 2, 1}, {{0, 5}}},
    {52,
     {{5, 5}, {21, 23}, {26, 27}, {30, 30}, {278, 320}},
     "9k",
     {1, 26, 8, 15},
     {{0, 7}, {155, 5}, {156, 5}, {157, 4}, {201, 6}, {202, 1}, {203, 4}, {204, 5}, {205, 6}, {206, 7}}},
    {53, {{326, 332}}, "9p", {2, 3, 1, 1}, {{0, 7}}},
    {54, {{1, 1}, {333, 342}}, "9p", {2, 2, 5, 2}, {{0, 11}}},
    {55, {{9, 9}, {28, 29}, {31, 32}, {343, 347}}, "9v", {1, 1, 2, 6}, {{0, 10}}},
    {56, {{6, 6}, {348, 355}}, "9v", {1, 3, 3, 2}, {{0, 1}, {26, 1}, {201, 2}, {202, 1}, {203, 2}, {204, 1}, {206, 1}}},
    {57, {{3, 4}, {8, 8}, {10, 10}, {12, 12}, {24, 25}, {356, 391}}, "9a", {0, 21, 16, 6}, {{0, 43}}},
    {58, {{268, 277}}, "9k", {0, 6, 2, 2}, {{0, 10}}},
    {59, {{321, 325}}, "9p", {0, 1, 2, 2}, {{0, 5}}},
    {61, {{507, 516}}, "9n", {0, 10, 0, 0}, {{155, 2}, {156, 2}, {157, 1}, {160, 1}, {161, 1}, {162, 2}, {163, 1}}},
    {62, {{517, 526}}, "9n", {0, 10, 0, 0}, {{155, 1}, {156, 1}, {157, 1}, {160, 3}, {163, 4}}},
    {71,
     {{527, 541}},
     "9S",
     {0, 6, 6, 3},
     {{5, 1}, {6, 1}, {9, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1}, {29, 6}}},
    {72,
     {{542, 555}},
     "9S",
     {0, 0, 0, 14},
     {{19, 1},
      {38, 1},
      {39, 1},
      {48, 1},
      {50, 1},
      {51, 1},
      {55, 1},
      {58, 1},
      {59, 1},
      {60, 1},
      {91, 1},
      {95, 1},
      {96, 1},
      {116, 1}}},
    {73,
     {{556, 570}},
     "9S",
     {0, 0, 7, 8},
     {{1, 1},
      {5, 1},
      {6, 1},
      {9, 1},
      {11, 1},
      {26, 1},
      {29, 3},
      {39, 1},
      {51, 1},
      {66, 1},
      {88, 1},
      {91, 1},
      {116, 1}}},
    {75, {{571, 579}}, "9S", {1, 2, 5, 1}, {{5, 1}, {9, 1}, {11, 1}, {22, 1}, {26, 1}, {29, 2}, {83, 1}, {88, 1}}},
    {76,
     {{580, 592}},
     "9S",
     {0, 0, 7, 6},
     {{5, 1},
      {9, 1},
      {21, 1},
      {26, 1},
      {29, 1},
      {59, 1},
      {61, 1},
      {66, 1},
      {74, 1},
      {75, 1},
      {83, 1},
      {85, 1},
      {87, 1}}},
};

// Expands the inclusive ranges into single ids: {2, 2}, {13, 13} and {457, 496} give 1 + 1 + 40 =
// 42.
std::vector<int> IdsOf(const Block& block) {
    std::vector<int> ids;
    for (auto [first, last] : block.ids)
        for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// These units have picture folders of their own, so the folder of their block does not apply to
// them. The bound also takes in the gap from 14 to 20, which does no harm because no block lists
// those ids.
bool IsBossOrLeader(int id) { return id <= 32; }

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can have for bytes such as 0xED.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

// The two gaps below 592 hold 7 and 8 ids, which leaves 592 - 15 = 577 units. The loop runs on to
// the capacity, so the records after the last unit must be empty as well.
TEST_F(UnitCatalogueTest, HoldsThe577UnitsAndLeavesTheGapsEmpty) {
    EXPECT_EQ(UnitCatalogue[0].Id, 592);
    EXPECT_EQ(CharacterCount, 13);
    int defined = 0;
    for (int id = 1; id <= UnitCatalogueCapacity; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        const bool gap = (id >= 14 && id <= 20) || (id >= 33 && id <= 40) || id > 592;
        if (gap) {
            EXPECT_EQ(unit.Id, 0) << id;
            EXPECT_EQ(unit.Class, 0) << id;
            EXPECT_EQ(unit.SubType, 0) << id;
            EXPECT_EQ(unit.Level, 1) << id;  // the empty record's level
            continue;
        }
        ++defined;
        EXPECT_EQ(unit.Id, id);
        EXPECT_EQ(unit.Price, 0) << id;
        EXPECT_EQ(unit.OfferedPrice, 0) << id;
        EXPECT_EQ(unit.Quantity, 0) << id;
        EXPECT_EQ(unit.Spare, 0) << id;
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(unit.MarketCountries[s], 0) << id;
        // The class and sub-type must lead to an entry that has a name, which shows that the unit
        // points at a type that was filled in.
        EXPECT_EQ(UnitTypeOf(unit.Class, unit.SubType).Name.empty(), false) << id;
    }
    EXPECT_EQ(defined, DefinedUnitCount);
}

// Tallies levels and homes block by block from the live records. The block codes differ from each
// other and a unit has one code, so no unit can pass in two blocks; with the total equal to
// DefinedUnitCount, none is left out either.
TEST_F(UnitCatalogueTest, EveryBlockMeetsItsLevelsHomesAndFolder) {
    int covered = 0;
    for (const Block& block : Blocks) {
        std::array<int, 4> levels{};
        std::map<int, int> homes;
        for (int id : IdsOf(block)) {
            const TUnitRecord& unit = UnitCatalogue[id];
            ++covered;
            EXPECT_EQ(UnitTypeCode(unit), block.code) << id;
            // Stops the test here because the level is the index into the four counters on the
            // next line.
            ASSERT_LE(unit.Level, 3) << id;
            ++levels[unit.Level];
            ++homes[unit.Home];
            if (!IsBossOrLeader(id)) {
                EXPECT_EQ(unit.PictureFolder.view(), block.folder) << id;
            }
        }
        EXPECT_EQ(levels, block.levels) << "block " << int(block.code);
        EXPECT_EQ(homes, block.homes) << "block " << int(block.code);
    }
    EXPECT_EQ(covered, DefinedUnitCount);
}

TEST_F(UnitCatalogueTest, NamedFixedPointsAndFirstCollectionsOfTheMissionPicks) {
    EXPECT_EQ(UnitCatalogue[201].Name, "Eagle");
    EXPECT_EQ(UnitCatalogue[201].Level, 2);
    EXPECT_EQ(UnitCatalogue[93].Name, "F-16A Falcon");
    EXPECT_EQ(UnitCatalogue[93].Level, 1);
    EXPECT_EQ(UnitCatalogue[57].Name, "Mauser 712");
    EXPECT_EQ(UnitCatalogue[57].Home, 6);

    // Free aircraft of one sub-type and home within a level range.
    auto candidates = [](uint8_t subType, uint8_t home, int low, int high) {
        // Counts class 3 units only and skips the empty records of the gaps by their Id of 0.
        int n = 0;
        for (int id = 1; id <= 592; ++id) {
            const TUnitRecord& u = UnitCatalogue[id];
            if (u.Id && u.Class == 3 && u.SubType == subType && u.Home == home && u.Level >= low && u.Level <= high &&
                u.Availability == AvailabilityFree)
                ++n;
        }
        return n;
    };
    // The arguments are sub-type, home, lowest and highest level, both levels included. Only the
    // presence of a candidate is checked, since a draw from an empty set would have nothing to
    // pick.
    EXPECT_GT(candidates(5, 29, 1, 1), 0);
    EXPECT_GT(candidates(5, 29, 2, 3), 0);
    EXPECT_GT(candidates(5, 26, 2, 3), 0);
    EXPECT_GT(candidates(5, 29, 0, 2), 0);
    EXPECT_GT(candidates(6, 29, 1, 2), 0);
}

TEST_F(UnitCatalogueTest, NamesAreKeptByteForByte) {
    // Trailing and doubled blanks are part of the names and must survive. The accented letter is
    // written in octal because an octal escape ends after three digits, while a hexadecimal one
    // would also swallow a following letter a.
    const std::pair<int, std::string_view> names[] = {
        {4, "Johnson "},    {282, "Todorov "},      {248, "Grizzly "},      {250, "VEC-635 "},
        {255, "P-300  "},   {140, "SU-15  Flagon"}, {141, "SU-25  Fencer"}, {469, "Ms. O`Doherty"},
        {3, "Garc\355a"},   {384, "Ram\355rez"},    {359, "Garcia"},        {275, "Audi A6"},
        {276, "Audi A6"},   {97, "YF-23a"},         {528, "YF-23a"},        {134, "OA-10 Thunderbolt"},
        {592, "Iraq N.P."}, {41, "Beretta M85"},    {452, "Cox Sisters"},   {506, "Politician10"},
    };
    for (auto [id, name] : names) EXPECT_EQ(UnitCatalogue[id].Name.view(), name) << id;
    // The accented letters are single Windows-1252 bytes, not UTF-8 pairs.
    EXPECT_EQ(UnitCatalogue[3].Name.size(), 6u);
    // Index 4 is the accented letter; as UTF-8 it would take two bytes and make the name 7 long
    // instead of 6.
    EXPECT_EQ(static_cast<uint8_t>(UnitCatalogue[3].Name[4]), 0xED);
    EXPECT_EQ(UnitCatalogue[384].Name.size(), 7u);
    for (int id = 1; id <= 592; ++id) EXPECT_LE(UnitCatalogue[id].Name.size(), 25u);
}

// Works out the expected flags from id ranges and type codes instead of listing them unit by unit.
TEST_F(UnitCatalogueTest, UniqueFlagsAndStartAvailability) {
    std::set<int> reserved;
    for (int id = 21; id <= 32; ++id) reserved.insert(id);
    for (int id = 392; id <= 399; ++id) reserved.insert(id);
    for (int id = 457; id <= 462; ++id) reserved.insert(id);
    for (int id = 497; id <= 506; ++id) reserved.insert(id);
    // Guards the ranges above against a slip: 12 + 8 + 6 + 10 = 36.
    ASSERT_EQ(reserved.size(), 36u);
    const std::set<int> uniqueCodes = {41, 43, 44, 57, 71, 72, 73, 75, 76};
    for (int id = 1; id <= 592; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0) continue;
        const int code = UnitTypeCode(unit);
        // The low ids are unique whatever their type: unit 5 has code 52, which is not in the
        // list, and must still carry the flag.
        const bool unique = uniqueCodes.count(code) || id <= 32;
        EXPECT_EQ(unit.Unique, unique ? 1 : 0) << id;
        // The order gives ids up to 13 the owned state first, then the reserved set applies, and
        // what remains must be 0.
        const int availability = id <= 13 ? AvailabilityOwned : reserved.count(id) ? AvailabilityReserved : 0;
        EXPECT_EQ(unit.Availability, availability) << id;
        if (id <= 32) {
            EXPECT_EQ(unit.Home, 0) << id;
        }
    }
}

// Groups the units by picture and compares the groups of two or more with the expected ones. Sets
// make the order irrelevant, and the test fails both when units share a picture unexpectedly and
// when a listed group falls apart.
TEST_F(UnitCatalogueTest, PictureFilesAreShortAndSharedOnlyWhereUnitsShowOnePicture) {
    const std::vector<std::vector<int>> sharing = {
        {233, 234, 235}, {204, 205, 206}, {119, 120}, {127, 128}, {135, 136},
        {158, 159},      {115, 116},      {246, 247}, {275, 276},
    };
    std::map<std::string, std::set<int>> byFile;  // folder and file, matched without regard to case
    for (int id = 1; id <= 592; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0) continue;
        EXPECT_GE(unit.PictureFile.size(), 1u) << id;
        EXPECT_LE(unit.PictureFile.size(), 5u) << id;
        // Lower case makes folders such as 9A and 9a count as one, so two units whose paths differ
        // in case alone are found to share a picture.
        byFile[Lower(unit.PictureFolder.view()) + "/" + Lower(unit.PictureFile.view())].insert(id);
    }
    std::set<std::set<int>> shared;
    // A picture used by a single unit is no sharing and is left out.
    for (const auto& [file, ids] : byFile)
        if (ids.size() > 1) shared.insert(ids);
    std::set<std::set<int>> expected;
    for (const auto& group : sharing) expected.insert(std::set<int>(group.begin(), group.end()));
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(UnitCatalogue[233].PictureFile, "LAV25");
    EXPECT_EQ(UnitCatalogue[41].PictureFile, "ber85");
}

TEST_F(UnitCatalogueTest, BossCharactersAndLeadersUseTheirOwnFolders) {
    // Listed in id order from unit 1, hence the index id - 1. Unlike the sharing test, this one
    // compares the case of the letters too.
    const std::string_view folders[] = {"9p", "9A", "9a", "9a", "9k", "9V", "9R", "9a", "9V", "9a", "9R", "9a", "9A"};
    for (int id = 1; id <= 13; ++id) EXPECT_EQ(UnitCatalogue[id].PictureFolder.view(), folders[id - 1]) << id;
    for (int id = 21; id <= 32; ++id) EXPECT_EQ(UnitCatalogue[id].PictureFolder, "9E") << id;
}

// Dirties the first record and others further in, then expects every record of both lists to be
// empty. The empty record has level 1, so filling the lists with zero bytes would not pass.
TEST(UnitLists, ResetsFillEveryRecordWithTheEmptyRecord) {
    CountryMarket[0].Id = 3;
    CountryMarket[250].Name = "x";
    MarketView[7].Price = 99;
    ResetCountryMarket();
    ResetMarketView();
    for (const auto* list : {&CountryMarket, &MarketView})
        for (const TUnitRecord& row : *list) {
            EXPECT_EQ(row.Id, 0);
            EXPECT_TRUE(row.Name.empty());
            EXPECT_EQ(row.Price, 0);
            EXPECT_EQ(row.Level, 1);
        }
}
