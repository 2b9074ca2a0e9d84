/*
 * Checks which catalogue units may be picked for a country, by class, type, availability, home or
 * market country and level. The picks are random, so most tests draw many times and compare the
 * set of ids seen with the exact set allowed. Each test adds its own units to the fixture's
 * catalogue or changes their availability first.
 */
#include "combat/unit_picks.h"

#include <gtest/gtest.h>

#include <set>

#include "combat_fixture.h"

namespace {

using UnitPicks = CombatTest;

// Comparing the result with an exact set shows both that no other unit is picked and that each
// allowed one can be. A failed pick would appear as id 0.
std::set<uint16_t> Draws(uint8_t unitClass, uint8_t subType, uint8_t country, int times = 200) {
    std::set<uint16_t> seen;
    for (int i = 0; i < times; ++i) seen.insert(PickUnitForCountry(unitClass, subType, country));
    return seen;
}

TEST_F(UnitPicks, CountryInGroupByCode) {
    struct Case {
        uint8_t country, code;
        bool in;
    };
    // A code can be 0 for every country, a single country, or a group such as 151, which holds
    // Alpha and Delta but not Beta. 201 accepts Alpha although 199 and 202 do not, so a plain
    // upper limit on the code would break it.
    const Case cases[] = {
        {fx::Alpha, 0, true},
        {fx::Alpha, fx::Alpha, true},
        {fx::Alpha, fx::Beta, false},
        {fx::Alpha, 150, false},
        {151, 151, true},
        {160, 151, false},
        {fx::Alpha, 151, true},
        {fx::Delta, 151, true},
        {fx::Beta, 151, false},
        {fx::Alpha, 164, false},  // a group without members
        {fx::Alpha, 199, false},  // past the group records
        {fx::Alpha, 201, true},
        {fx::Alpha, 202, false},
        {fx::Beta, 250, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountryInGroup(c.country, c.code), c.in) << int(c.country) << " " << int(c.code);
}

TEST_F(UnitPicks, PersonsComeFromTheReservedAndCriminalsFromTheirGroup) {
    DefineUnit({22, 4, 3, "Mission lawyer", {0, 5, 0, 0, 0}, 70, 4000, 0, AvailabilityReserved});
    DefineUnit({44, 4, 3, "Free lawyer", {0, 5, 0, 0, 0}, 70, 4000, 0, AvailabilityFree});
    DefineUnit({45, 4, 3, "Hired lawyer", {0, 5, 0, 0, 0}, 70, 4000, 0, AvailabilityOwned});
    DefineUnit({46, 4, 3, "Second lawyer", {0, 5, 0, 0, 0}, 70, 4000, 0, AvailabilityReserved});
    EXPECT_EQ(Draws(4, 3, fx::Beta), (std::set<uint16_t>{fx::Lawyer, 46}));

    // For criminals the rule is reversed: the reserved one is left out even though its group 151
    // covers both countries. Unit 63 belongs to Delta alone, so Alpha never draws it.
    DefineUnit({59, 5, 2, "Reserved thug", {0, 0, 2, 4, 0}, 80, 1500, 151, AvailabilityReserved});
    DefineUnit({63, 5, 2, "Delta thug", {0, 0, 2, 4, 0}, 80, 1500, fx::Delta});
    EXPECT_EQ(Draws(5, 2, fx::Alpha), (std::set<uint16_t>{fx::Criminal}));
    EXPECT_EQ(Draws(5, 2, fx::Delta), (std::set<uint16_t>{fx::Criminal, 63}));
}

TEST_F(UnitPicks, EquipmentFromHomeOrMarketWithinTheLevelRange) {
    DefineUnit({64, 2, 4, "Beta jeep", {0, 0, 5, 0, 0}, 3000, 20000, fx::Beta, AvailabilityFree, 1});
    // Unit 64 has its home in Beta, and this market entry is what makes it available to Gamma.
    UnitCatalogue[64].MarketCountries[2] = fx::Gamma;
    DefineUnit({65, 2, 4, "Heavy jeep", {0, 0, 6, 0, 0}, 3000, 20000, fx::Gamma, AvailabilityFree, 3});
    EXPECT_EQ(Draws(2, 4, fx::Alpha), (std::set<uint16_t>{fx::LightVehicle}));
    EXPECT_EQ(Draws(2, 4, fx::Gamma), (std::set<uint16_t>{64}));  // the level-3 jeep is not allowed there
    EXPECT_EQ(Draws(2, 4, fx::Beta), (std::set<uint16_t>{64}));
    // Nothing of its own in Delta: the units of its great power (Alpha) within its level range.
    EXPECT_EQ(Draws(2, 4, fx::Delta), (std::set<uint16_t>{fx::LightVehicle}));
}

TEST_F(UnitPicks, OnlyTheFirstFifteenCandidatesAreDrawn) {
    // Twenty new units and the existing car make 21 candidates. The first 15 in id order are the
    // car and 100 to 113, so 114 to 119 must never appear.
    for (uint16_t id = 100; id < 120; ++id) DefineUnit({id, 5, 8, "Getaway", {0, 0, 2, 3, 0}, 1500});
    const std::set<uint16_t> seen = Draws(5, 8, fx::Alpha, 1500);
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_EQ(*seen.begin(), fx::CrimeCar);
    EXPECT_EQ(*seen.rbegin(), 113);
}

TEST_F(UnitPicks, DocumentsAreFreeOnes) {
    UnitCatalogue[fx::Document2].Availability = AvailabilityOwned;
    std::set<uint16_t> seen;
    for (int i = 0; i < 100; ++i) seen.insert(PickUnitTypeOfClass(7, 2, 3));
    EXPECT_EQ(seen, (std::set<uint16_t>{fx::Document3}));
    // With one document owned and the other reserved no free one is left, and the pick returns 0.
    UnitCatalogue[fx::Document3].Availability = AvailabilityReserved;
    EXPECT_EQ(PickUnitTypeOfClass(7, 2, 3), 0);
    EXPECT_EQ(PickUnitForCountry(6, 9, fx::Alpha), 0);  // no unit of the type at all
}

}  // namespace
