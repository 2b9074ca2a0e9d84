/*
 * Checks that NewTender writes one tender into the lowest free slot, with a unit priced well above
 * its class and a country of force level 5, and that it returns false and writes nothing when a
 * slot, a unit or a country is lacking. The tests work on the shared Tenders, UnitCatalogue and
 * Countries tables, which are built anew before use.
 */
#include "model/tenders.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

class TenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock_);
        BuildWorld();
        ClearTenders();
    }
    // The clock is a member of the fixture, so it is unregistered before it is destroyed.
    void TearDown() override {
        ClearTenders();
        platform::SetClock(nullptr);
    }

    // The unit must cost more than 120 percent of its class price: at a class price of 1000 the
    // limit is 1200, and 1201 is the lowest price that passes. The product is taken in 64 bits
    // because 120 times a price above about 17.8 million overflows 32 bits.
    static bool IsOfferedUnit(uint16_t id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        const int32_t classPrice = UnitClasses[unit.Class].Types[unit.SubType].Prices[unit.Level];
        return id != 0 && unit.Id == id && RoundedQuotient(int64_t(classPrice) * 120, 100) < unit.Price;
    }

    platform::VirtualClock clock_{70000, 10 * 3600 * 1000};
};

TEST_F(TenderTest, ATenderOffersADearUnitInAStrongCountryInTheLowestFreeSlot) {
    Tenders[1] = {7, 3, 150};
    for (uint16_t day : {uint16_t(1), uint16_t(1001), uint16_t(5000)}) {
        GameState.Day = day;
        // Empties the slots after the first, so each day's tender must land in slot 2 again.
        for (int i = 2; i <= TenderCount; ++i) Tenders[size_t(i)] = TTender{};
        ASSERT_TRUE(NewTender()) << "day " << day;
        const TTender& tender = Tenders[2];
        EXPECT_TRUE(IsOfferedUnit(tender.UnitId)) << tender.UnitId;
        ASSERT_GE(tender.Country, 1);
        EXPECT_EQ(Countries[tender.Country].ForceLevels[3], 5) << tender.Country;
        EXPECT_GE(tender.PriceFactor, 120);
        EXPECT_LE(tender.PriceFactor, 180);
        EXPECT_EQ(Tenders[1].UnitId, 7) << "a used slot is kept";
        EXPECT_EQ(Tenders[3].UnitId, 0) << "one tender a call";
    }
}

// Each case takes away just one of the three things a tender needs. A unit at exactly its class
// price stays under the 120 percent limit, and lowering force level 5 to 4 rules a country out.
TEST_F(TenderTest, WithoutASlotAUnitOrACountryNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"every slot used",
         [] {
             for (int i = 1; i <= TenderCount; ++i) Tenders[size_t(i)] = {uint16_t(100 + i), 1, 120};
         }},
        {"no unit dearer than its class price allows",
         [] {
             for (TUnitRecord& unit : UnitCatalogue)
                 if (unit.Class != 0) unit.Price = UnitClasses[unit.Class].Types[unit.SubType].Prices[unit.Level];
         }},
        {"no country of force level 5",
         [] {
             for (TCountry& country : Countries)
                 if (country.ForceLevels[3] == 5) country.ForceLevels[3] = 4;
         }},
    };
    for (const Case& c : cases) {
        // Undoes what the previous case did to prices, countries and slots, so that only its own
        // shortage can make this one fail.
        BuildWorld();
        ClearTenders();
        c.arrange();
        const auto before = Tenders;
        EXPECT_FALSE(NewTender()) << c.what;
        for (int i = 1; i <= TenderCount; ++i) {
            EXPECT_EQ(Tenders[size_t(i)].UnitId, before[size_t(i)].UnitId) << c.what << ", slot " << i;
            EXPECT_EQ(Tenders[size_t(i)].Country, before[size_t(i)].Country) << c.what << ", slot " << i;
            EXPECT_EQ(Tenders[size_t(i)].PriceFactor, before[size_t(i)].PriceFactor) << c.what << ", slot " << i;
        }
    }
}

}  // namespace
