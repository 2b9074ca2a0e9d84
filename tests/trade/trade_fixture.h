// A built world for the trade rules: the start-up tables, a fixed clock, the agency standing in one
// country with money and cargo room, and helpers that compare whole tables.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/agency.h"
#include "model/units.h"
#include "platform_base/clock.h"
#include "trade/trade_view.h"

// Records the messages and answers the buy dialog as told.
class FakeTradeView : public TradeView {
public:
    void ShowMessage(std::string_view text) override { Messages.emplace_back(text); }
    bool ConfirmHire(uint16_t unitId) override {
        HireDialogs.push_back(unitId);
        return HireAnswer;
    }

    std::vector<std::string> Messages;
    std::vector<uint16_t> HireDialogs;
    bool HireAnswer = true;
};

// Ids 14..20 are empty in the built catalogue; tests shape their own units there.
inline constexpr uint16_t ScratchUnitId = 14;

class TradeWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the agency into Country with the given money and free cargo room, and builds the
    // market and the all-items view there.
    void ArriveIn(uint8_t country, int32_t cash = 50'000'000, int32_t freeCargo = 500'000);
    // A scratch unit in the empty catalogue slot ScratchUnitId.
    TUnitRecord& ScratchUnit(uint8_t unitClass, uint8_t subType, uint8_t level, int32_t price);
    // The first MarketView row that satisfies the test; fails the test and returns 0 when none does.
    uint16_t ViewRowWhere(const std::function<bool(const TUnitRecord&)>& test);

    platform::VirtualClock clock_{1'000'000};
};

bool SameUnitRecord(const TUnitRecord& a, const TUnitRecord& b);
bool SameAgencyUnit(const TAgencyUnit& a, const TAgencyUnit& b);

// Everything a trade can change.
struct TradeSnapshot {
    std::array<TUnitRecord, UnitCatalogueCapacity + 1> Catalogue;
    std::array<TUnitRecord, UnitListCapacity + 1> Market, View, Cargo;
    std::array<TAgencyUnit, AgencyUnitTableSize + 1> Units;
    int32_t Cash, TotalCargo, FreeCargo;
    uint16_t TravelSpeed;
    int8_t MissionResult;

    static TradeSnapshot Take();
};

// Adds a failure naming the first table row that differs.
void ExpectSameTables(const TradeSnapshot& before, const TradeSnapshot& after);
