/*
 * Fills free tender slots with a random unit, country and price factor. NewTender first looks for
 * a slot, then gathers the two candidate lists, which involve no chance, and only then draws. The
 * slot is written in one go at the end, so every early return leaves the table as it was.
 */
#include "model/tenders.h"

#include <algorithm>
#include <vector>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/random.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"

std::array<TTender, TenderCount + 1> Tenders;

namespace {

constexpr size_t CandidateLimit = 100;
constexpr uint8_t StrongestForceLevel = 5;

// The day's salt of the tender draws: the day itself up to 1000, later its low byte minus 232 in
// byte arithmetic.
uint32_t DaySalt() {
    // Day 1001 has the low byte 233 and gives 1; day 1024 has the low byte 0 and wraps round to
    // 24.
    const uint16_t day = GameState.Day;
    if (day <= 1000) return day;
    return uint8_t(uint8_t(day) - 232);
}

// One of the candidates, drawn on a fresh seed.
template <typename T>
T Draw(const std::vector<T>& candidates) {
    RandomSeed(platform::CurrentClock().TickCount() + 3u * DaySalt());
    // RandomRange leaves out its upper bound, so size + 1 lets the last candidate be drawn. The
    // list must not be empty: the range 1..1 would still yield index 0.
    return candidates[size_t(RandomRange(1, int32_t(candidates.size()) + 1) - 1)];
}

std::vector<uint16_t> TenderUnits() {
    std::vector<uint16_t> units;
    // The Id of record 0 serves as the number of catalogue entries, capped so that the loop stays
    // inside the table.
    const int count = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    for (int id = 1; id <= count && units.size() < CandidateLimit; ++id) {
        const TUnitRecord& unit = UnitCatalogue[size_t(id)];
        if (unit.Id == 0 || unit.Class == 0 || unit.Class > UnitClassCapacity || unit.SubType == 0 ||
            unit.SubType > 10 || unit.Level >= UnitLevelCount)
            continue;
        const int32_t classPrice = UnitClasses[unit.Class].Types[unit.SubType].Prices[unit.Level];
        // With a class price of 1000 the limit is 1200: a unit at 1200 stays out, one at 1201
        // enters.
        if (RoundedQuotient(int64_t(classPrice) * TenderPriceMargin, 100) < unit.Price) units.push_back(uint16_t(id));
    }
    return units;
}

std::vector<uint8_t> TenderCountries() {
    std::vector<uint8_t> countries;
    for (int n = 1; n <= BuiltInCountryCount && countries.size() < CandidateLimit; ++n)
        if (Countries[size_t(n)].ForceLevels[3] == StrongestForceLevel) countries.push_back(uint8_t(n));
    return countries;
}

}  // namespace

bool NewTender() {
    TTender* slot = nullptr;
    for (int i = 1; i <= TenderCount && !slot; ++i)
        if (Tenders[size_t(i)].UnitId == 0) slot = &Tenders[size_t(i)];
    if (!slot) return false;
    const std::vector<uint16_t> units = TenderUnits();
    const std::vector<uint8_t> countries = TenderCountries();
    if (units.empty() || countries.empty()) return false;
    const uint16_t unit = Draw(units);
    const uint8_t country = Draw(countries);
    RandomSeed(platform::CurrentClock().TickCount() + 3u * DaySalt());
    *slot = {unit, country, uint16_t(RandomRange(120, 181))};
    return true;
}

void ClearTenders() {
    for (int i = 1; i <= TenderCount; ++i) Tenders[size_t(i)] = TTender{};
}
