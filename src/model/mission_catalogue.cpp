// Builds the mission catalogue from its data tables and picks the units its entries name.
#include <algorithm>

#include "model/missions.h"
#include "model/missions_data.h"
#include "model/random.h"
#include "model/units.h"
#include "platform_base/clock.h"

namespace {

// A search name is cut to this length while the catalogue name is compared whole, so a catalogue
// name of more than 25 characters can't be found by name.
constexpr std::size_t UnitNameLength = 25;

// The test a unit must pass beyond its class and sub-type. LevelAndCountry and Level use the level
// range; CargoPlane uses capacity and maker instead.
enum class PickRule { None, LevelAndCountry, CargoPlane, Always, Level };

// The sub-type matters for the air force and the two human classes: hard humans 1..6 are picked by
// level, 7..9 whatever their level. A further sub-type needs a line here, or its rule picks come
// out empty.
PickRule RuleFor(uint8_t unitClass, uint8_t subType) {
    if (unitClass == ArmyClass) return PickRule::LevelAndCountry;
    if (unitClass == AirForceClass) return subType == 2 ? PickRule::CargoPlane : PickRule::LevelAndCountry;
    if (unitClass == SoftHumanClass && subType >= 1 && subType <= 3) return PickRule::Always;
    if (unitClass == HardHumanClass && subType >= 1 && subType <= 6) return PickRule::Level;
    if (unitClass == HardHumanClass && subType >= 7 && subType <= 9) return PickRule::Always;
    // Classes 1, 6 and 7 and sub-type 4.4 are only ever named, never picked by rule.
    return PickRule::None;
}

// Both ranges are inclusive, so low 2 and high 2 accept level 2 alone. Arguments a rule does not
// use are ignored: the level range has no effect on a cargo plane, the capacity range none on
// other units.
bool Qualifies(const TUnitRecord& unit, PickRule rule, uint8_t location, uint8_t levelLow, uint8_t levelHigh,
               uint8_t capacityLow, uint8_t capacityHigh) {
    const bool levelFits = unit.Level >= levelLow && unit.Level <= levelHigh;
    switch (rule) {
        case PickRule::LevelAndCountry: {
            if (!levelFits) return false;
            if (unit.Home == location) return true;
            for (int m = 1; m <= 5; ++m) {
                // An empty market slot holds 0; without the first test a location of 0 would match
                // a unit through its empty slots.
                if (unit.MarketCountries[m] != 0 && unit.MarketCountries[m] == location) return true;
            }
            return false;
        }
        case PickRule::CargoPlane:
            if (unit.CargoCapacity < capacityLow || unit.CargoCapacity > capacityHigh) return false;
            // Location 26 asks for a Russian-built plane, 29 for any other maker.
            if (location == 26) return unit.Home == 26;
            if (location == 29) return unit.Home != 26;
            // Other location codes put no condition on the maker.
            return true;
        case PickRule::Always:
            return true;
        case PickRule::Level:
            return levelFits;
        case PickRule::None:
            return false;
    }
    return false;
}

// Collects up to MaxCandidates free units of the class and sub-type that pass the rule, in id order.
int CollectCandidates(std::array<uint16_t, MaxCandidates + 1>& candidates, uint8_t unitClass, uint8_t subType,
                      uint8_t location, uint8_t levelLow, uint8_t levelHigh, uint8_t capacityLow,
                      uint8_t capacityHigh) {
    const PickRule rule = RuleFor(unitClass, subType);
    // Record 0 is the header and its Id holds the number of units; the cap keeps a larger number
    // from running past the table.
    const int count = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    int n = 0;
    // Stops at MaxCandidates, so low ids go first: of 20 units that fit, the last 5 are not
    // collected and can't be drawn.
    for (int id = 1; id <= count && n < MaxCandidates; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0) continue;
        if (unit.Availability == AvailabilityOwned || unit.Availability == AvailabilityReserved) continue;
        if (unit.Class != unitClass || unit.SubType != subType) continue;
        if (Qualifies(unit, rule, location, levelLow, levelHigh, capacityLow, capacityHigh)) {
            // Entries start at 1, which is why the array has MaxCandidates + 1 places and the draw
            // runs from 1 to n.
            candidates[++n] = static_cast<uint16_t>(id);
        }
    }
    return n;
}

}  // namespace

int CountPickCandidates(uint8_t unitClass, uint8_t subType, uint8_t location, uint8_t levelLow, uint8_t levelHigh,
                        uint8_t capacityLow, uint8_t capacityHigh) {
    std::array<uint16_t, MaxCandidates + 1> candidates{};
    return CollectCandidates(candidates, unitClass, subType, location, levelLow, levelHigh, capacityLow, capacityHigh);
}

// A name match wins over the rules: class, level and availability are not looked at, so a unit
// already owned can be returned. An unknown or empty name falls through to the rule pick.
uint16_t FindOrPickUnit(std::string_view name, uint8_t unitClass, uint8_t subType, uint8_t location, uint8_t levelLow,
                        uint8_t levelHigh, uint8_t capacityLow, uint8_t capacityHigh) {
    name = name.substr(0, std::min(name.size(), UnitNameLength));
    const int count = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    if (!name.empty()) {
        for (int id = 1; id <= count; ++id) {
            if (UnitCatalogue[id].Id != 0 && UnitCatalogue[id].Name.view() == name) return static_cast<uint16_t>(id);
        }
    }
    std::array<uint16_t, MaxCandidates + 1> candidates{};
    int n = CollectCandidates(candidates, unitClass, subType, location, levelLow, levelHigh, capacityLow, capacityHigh);
    // The second try widens the level range alone; class, country and capacity still bind. It can
    // only help the rules that test the level.
    if (n == 0) n = CollectCandidates(candidates, unitClass, subType, location, 0, 3, capacityLow, capacityHigh);
    // Nothing qualifies even with every level: an empty entry, which every caller skips.
    if (n == 0) return 0;
    const uint32_t salt = static_cast<uint32_t>(platform::PlatformRandom(500));
    RandomSeed(salt + platform::CurrentClock().TickCount());
    // The upper bound is exclusive: with n = 3 the draw gives 1, 2 or 3.
    return candidates[RandomRange(1, n + 1)];
}

// Rule picks skip owned and reserved units, so their availability has to be set before this runs.
// Resetting the whole table first leaves the records past the built-in missions with Number 0.
void BuildMissions() {
    for (TMission& mission : Missions) {
        mission = TMission{};
        for (uint8_t g = 1; g <= MissionGroupCount; ++g) mission.Groups[g].Aggressive = 1;
    }
    for (uint8_t k = 1; k <= BuiltInMissionCount; ++k) {
        const MissionRow& row = MissionRows[k - 1];
        TMission& m = Missions[k];
        m.Number = k;
        m.Name = row.Name;
        // Mission 1 gets 101 and mission 31 gets 131; the sum has to stay within 255 to fit the
        // field.
        m.ScoreTable = static_cast<uint8_t>(k + 100);
        m.MissionType = row.MissionType;
        m.GoalTarget = row.GoalTarget;
        m.GoalAmount = row.GoalAmount;
        m.TimeLimit = row.TimeLimit;
        m.StartCash = row.StartCash;
        m.StartLocation = row.StartLocation;
        m.AgencyStatus = row.AgencyStatus;
        m.WorldSituation = row.WorldSituation;
        m.BriefingVariant = row.BriefingVariant;

        uint8_t entry = 1;
        for (const MissionForceRow& f : row.Forces) {
            if (f.Repeat == 0) break;
            uint16_t id = 0;
            if (f.Name != nullptr || f.UnitClass != 0) {
                id = FindOrPickUnit(f.Name != nullptr ? f.Name : "", f.UnitClass, f.SubType, f.Location, f.LevelLow,
                                    f.LevelHigh, f.CapacityLow, f.CapacityHigh);
            }
            // Entries advance even when id is 0, so an empty row keeps its places: after a first
            // row with Repeat 2 the next row starts at entry 3, unit found or not. Entries past
            // MissionForceSlots are dropped.
            for (uint8_t r = 0; r < f.Repeat && entry <= MissionForceSlots; ++r, ++entry) {
                m.Forces[entry].UnitId = id;
                m.Forces[entry].StationSlot = id != 0 ? f.StationSlot : 0;
            }
        }
        uint8_t s = 1;
        for (const MissionStationRow& st : row.Stations) {
            // The first empty row ends the list, so a row behind a gap is not read.
            if (st.StationType == 0 || s > MissionStationSlots) break;
            m.Stations[s++] = {st.StationType, st.Location};
        }
        uint8_t r = 1;
        for (const MissionRelationRow& rel : row.Relations) {
            if (rel.Location == 0 || r > MissionRelationSlots) break;
            m.Relations[r++] = {rel.Location, rel.Centre};
        }
        // Has to follow the copying of the row's goal fields, because it replaces them: the target
        // becomes the leader of the group just copied into slot 1.
        if (row.GroupTemplate != 0) {
            CopyGroupTemplate(k, 1, row.GroupTemplate);
            m.GoalAmount = 1;
            m.GoalTarget = m.Groups[1].Leader;
        }
    }
    MissionCount = BuiltInMissionCount;
}
