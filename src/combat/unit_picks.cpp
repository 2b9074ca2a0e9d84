/*
 * Gathers catalogue ids that match a type and a country, then draws one of them at random.
 * PickUnitForCountry tries the rule for the type first and widens the search in stages only while
 * the candidate list is empty; PickUnitTypeOfClass makes a single pass and may come back with 0.
 * Both scan ids upwards and stop at a limit, so matches beyond it have no chance of being drawn.
 * Every draw from a non-empty list reseeds the shared generator.
 */
#include "combat/unit_picks.h"

#include <algorithm>
#include <vector>

#include "combat/combat_common.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/random.h"
#include "model/units.h"
#include "platform_base/clock.h"

namespace {

// Only the first 15 matches by id compete; raising the limit changes which units can appear.
constexpr size_t CountryPickLimit = 15;
constexpr size_t DocumentPickLimit = 50;
constexpr uint16_t FirstOrdinaryId = 41;  // ids below are the boss characters and mission leaders

enum class Rule { HomeOrMarket, Reserved, Level, NotReservedInGroup, Always };

// Chooses by type which test a unit must pass. The order matters for class 5, where the listed
// sub-types are taken out before the rest drop to the level rule.
Rule RuleFor(uint8_t unitClass, uint8_t subType) {
    if (unitClass == ArmyClass || unitClass == AirForceClass) return Rule::HomeOrMarket;
    if (unitClass == SoftHumanClass) return Rule::Reserved;
    if (unitClass == HardHumanClass) {
        if (subType == 7) return Rule::Reserved;
        if (subType >= 2 && subType <= 4) return Rule::NotReservedInGroup;
        if (subType == 8 || subType == 9) return Rule::Always;
    }
    // Sub-types 1, 5 and 6 of class 5, and any type no caller asks for, follow the level range.
    return Rule::Level;
}

bool RuleHolds(Rule rule, const TUnitRecord& u, uint8_t country) {
    switch (rule) {
        // Home is compared with the country directly here, whereas NotReservedInGroup treats it as
        // a location code that may name a group or region.
        case Rule::HomeOrMarket: {
            bool here = u.Home == country;
            for (int k = 1; k <= 5; ++k) here = here || u.MarketCountries[k] == country;
            return here && LevelAllowedInCountry(u.Id, country);
        }
        case Rule::Reserved:
            return u.Availability == AvailabilityReserved;
        case Rule::Level:
            return LevelAllowedInCountry(u.Id, country);
        case Rule::NotReservedInGroup:
            return u.Availability != AvailabilityReserved && CountryInGroup(country, u.Home);
        case Rule::Always:
            return true;
    }
    return false;
}

// Entry 0 of the catalogue holds the highest id in its Id field; the cap keeps the scans inside
// the array.
uint16_t HighestId() { return std::min<uint16_t>(UnitCatalogue[0].Id, UnitCatalogueCapacity); }

// Draws one of the candidates as the game does: the platform generator salts the seed of its own.
uint16_t DrawCandidate(const std::vector<uint16_t>& candidates) {
    // Returns before seeding, because a range of 1 to 1 would have nothing to draw.
    if (candidates.empty()) return 0;
    RandomSeed(uint32_t(platform::PlatformRandom(500)) + platform::CurrentClock().TickCount());
    const int32_t k = RandomRange(1, int32_t(candidates.size()) + 1);
    return candidates[size_t(k - 1)];
}

// An Id of 0 marks an empty catalogue entry, which must not match.
bool SameType(const TUnitRecord& u, uint8_t unitClass, uint8_t subType) {
    return u.Id != 0 && u.Class == unitClass && u.SubType == subType;
}

}  // namespace

// Code 0 covers every country, codes below 150 name a single country, 151..200 a group record and
// higher ones a region. Code 153 looks in group record 3, code 203 compares with region 3.
bool CountryInGroup(uint8_t country, uint8_t code) {
    if (code == 0) return true;
    // Numbers above 150 match only an identical code, so they never reach the member test or the
    // region lookup.
    if (country > 150) return country == code;
    if (code < 150 && code == country) return true;
    if (code >= 151 && code <= 200) {
        // Codes past the defined group records name groups without members.
        const int record = code - 150;
        return record <= CountryGroupCapacity && CountryGroups[size_t(record)].Members.test(country);
    }
    if (code > 200) return country <= CountryCapacity && Countries[country].Region == code - 200;
    return false;
}

uint16_t PickUnitForCountry(uint8_t unitClass, uint8_t subType, uint8_t country) {
    const Rule rule = RuleFor(unitClass, subType);
    std::vector<uint16_t> candidates;
    for (uint16_t id = FirstOrdinaryId; id <= HighestId() && candidates.size() < CountryPickLimit; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        if (SameType(u, unitClass, subType) && u.Availability != AvailabilityOwned && RuleHolds(rule, u, country))
            candidates.push_back(id);
    }
    // Nothing of the country's own: units of its great power, first within its level range.
    const uint8_t power = country <= CountryCapacity ? Countries[country].Alignment : 0;
    // Pass 0 demands the level range and pass 1 drops it. The scan starts at id 1 and ignores
    // availability, so boss characters, mission leaders and owned units can turn up here.
    for (int pass = 0; pass < 2 && candidates.empty(); ++pass)
        for (uint16_t id = 1; id <= HighestId() && candidates.size() < CountryPickLimit; ++id) {
            const TUnitRecord& u = UnitCatalogue[id];
            if (SameType(u, unitClass, subType) && u.Home == power && (pass == 1 || LevelAllowedInCountry(id, country)))
                candidates.push_back(id);
        }
    // Still nothing: any unit of the type from anywhere, so that a force is never left without one.
    for (uint16_t id = 1; id <= HighestId() && candidates.empty(); ++id)
        if (SameType(UnitCatalogue[id], unitClass, subType)) candidates.push_back(id);
    // After the last fallback the list holds one id at most, the lowest of the type, so that draw
    // is certain.
    return DrawCandidate(candidates);
}

// Has no country test and no fallback. Passing the same sub-type twice restricts the pick to that
// one.
uint16_t PickUnitTypeOfClass(uint8_t unitClass, uint8_t subType1, uint8_t subType2) {
    std::vector<uint16_t> candidates;
    for (uint16_t id = FirstOrdinaryId; id <= HighestId() && candidates.size() < DocumentPickLimit; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        if (u.Id != 0 && u.Class == unitClass && (u.SubType == subType1 || u.SubType == subType2) &&
            u.Availability != AvailabilityOwned && u.Availability != AvailabilityReserved)
            candidates.push_back(id);
    }
    return DrawCandidate(candidates);
}
