#include "mission_flow/mission_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/table_snapshot.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"
#include "trade/unit_lists.h"

namespace {

// Whether a location code (a country, a group or a region) covers a country.
bool Covers(int code, int country) {
    if (code >= 1 && code <= 149) return code == country;
    if (code >= FirstGroupCode && code <= LastGroupCode) return CountryGroups[code - 150].Members.test(country);
    if (code >= FirstRegionCode && code <= 210) return Countries[country].Region == code - 200;
    return false;
}

bool IsCargoPlaneUnit(uint16_t id) { return UnitCatalogue[id].Class == 3 && UnitCatalogue[id].SubType == 2; }

int PlacedStations(const TMission& m) {
    int n = 0;
    for (int e = 1; e <= MissionStationSlots; ++e) n += m.Stations[e].StationType != 0;
    return n;
}

// Every invariant of a freshly set-up mission; returns the first broken one, empty when all hold.
std::string CheckSetup(int k) {
    const TMission& m = Missions[k];
    const TGameState& s = GameState;
    auto fail = [&](const std::string& what) { return "mission " + std::to_string(k) + ": " + what; };

    if (s.CurrentCountry < 1 || s.CurrentCountry > 117) return fail("no start country");
    if (m.StartLocation <= 150 ? s.CurrentCountry != m.StartLocation : !Covers(m.StartLocation, s.CurrentCountry))
        return fail("start country outside the start location");
    if (s.MissionName != m.Name || s.MissionNumber != k || s.MissionType != m.MissionType ||
        s.GoalTarget != m.GoalTarget || s.GoalAmount != m.GoalAmount || s.TimeLimit != m.TimeLimit ||
        s.BriefingVariant != m.BriefingVariant || s.AgencyStatus != m.AgencyStatus)
        return fail("mission fields");
    if (s.Cash != int32_t(m.StartCash) * 1000) return fail("cash");
    if (s.MissionResult != 0) return fail("mission already decided");

    // Stations: entry n in slot n, in its own country or a member of its group or region.
    const int stations = PlacedStations(m);
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        const TStation& st = Stations[slot];
        if ((slot <= stations) != (st.Type != 0)) return fail("station slot " + std::to_string(slot));
        if (st.Type == 0) continue;
        const TMissionStation& entry = m.Stations[slot];
        if (st.Type != entry.StationType) return fail("station type");
        if (!Covers(entry.Location, st.Country)) return fail("station outside its place");
        if (Countries[st.Country].StationSlot != slot) return fail("two stations in one country");
        if (entry.Location > 150 && Countries[st.Country].Attitude < -30) {
            // Only when no member of the place was left with an attitude of -30 or more.
            for (int c = 1; c <= 117; ++c) {
                if (Covers(entry.Location, c) && Countries[c].Attitude >= -30 && Countries[c].StationSlot == 0)
                    return fail("hostile station country with a friendly one free");
            }
        }
    }

    // Units: one slot per force entry, cargo planes first, station units at their station.
    if (AgencyUnits[0].UnitId != 0) return fail("boss slot taken");
    int entries = 0, planes = 0;
    for (int e = 1; e <= MissionForceSlots; ++e) {
        entries += m.Forces[e].UnitId != 0;
        planes += m.Forces[e].UnitId != 0 && IsCargoPlaneUnit(m.Forces[e].UnitId);
    }
    int32_t cargo = 0;
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        const TAgencyUnit& u = AgencyUnits[slot];
        if ((slot <= entries) != (u.UnitId != 0)) return fail("unit slots not packed");
        if (u.UnitId == 0) continue;
        if ((slot <= planes) != IsCargoPlaneUnit(u.UnitId)) return fail("cargo planes not first");
        if (IsCargoPlaneUnit(u.UnitId)) cargo += UnitCatalogue[u.UnitId].CargoCapacity * 1000;
        int kept = 0;  // entries of this unit that start at this slot's station country
        for (int e = 1; e <= MissionForceSlots; ++e) {
            const TMissionForce& f = m.Forces[e];
            if (f.UnitId != u.UnitId) continue;
            const bool atStation = f.StationSlot != 0 && f.StationSlot <= stations && !IsCargoPlaneUnit(f.UnitId);
            kept += (atStation ? Stations[f.StationSlot].Country : 0) == u.StationCountry;
        }
        if (kept == 0) return fail("unit " + std::to_string(u.UnitId) + " in the wrong place");
    }
    if (s.TotalCargo != cargo) return fail("cargo capacity");

    // Attitudes: the last override that covers a country sets it within 45 of its centre.
    for (int c = 1; c <= 117; ++c) {
        int centre = 0;
        for (int r = 1; r <= MissionRelationSlots; ++r) {
            if (m.Relations[r].Centre != 0 && Covers(m.Relations[r].Location, c)) centre = m.Relations[r].Centre;
        }
        if (centre != 0 && std::abs(Countries[c].Attitude - std::clamp(centre, -100, 100)) > 45)
            return fail("attitude override of country " + std::to_string(c));
    }

    // Groups: slot 1 from the catalogue with a start country and its forces filled; the rest empty.
    for (int g = 1; g <= MissionGroupCount; ++g) {
        const TMissionGroup& group = MissionGroups[g];
        const TMissionGroup& source = m.Groups[g];
        if (group.Leader != source.Leader || group.Kind != source.Kind || group.Area != source.Area ||
            group.Supplier != source.Supplier || group.Aggressive != source.Aggressive)
            return fail("group " + std::to_string(g));
        if (group.Leader == 0) continue;
        if (group.Location < 1 || group.Location > 117) return fail("group without a start country");
        if (source.Location == LocationAnywhereGroups && HasStationIn(group.Location))
            return fail("group placed on a station");
        for (int f = 1; f <= GroupForceSlots; ++f) {
            const TGroupForce& force = group.Forces[f];
            if (force.UnitClass == 0) continue;
            const TUnitRecord& unit = UnitCatalogue[force.UnitId];
            if (force.UnitId == 0 || unit.Class != force.UnitClass || unit.SubType != force.SubType)
                return fail("group force " + std::to_string(f));
        }
    }

    // The political states of the world situation, and the first market.
    for (int state = 1; state <= 5; ++state) {
        int count = 0;
        for (int c = 1; c <= 117; ++c) count += Countries[c].PoliticalState == state;
        const int want = StateQuotas[state].Count * (state == 3 || state == 5 ? 2 : 1);
        if (count < want) return fail("too few countries in state " + std::to_string(state));
    }
    if (CountryMarket[0].Id == 0) return fail("empty first market");

    // Nothing gained or lost yet: the capital is what the agency holds.
    if (s.InitialCapital < s.Cash) return fail("capital below cash");
    if (AgencyProfit() != 0) return fail("profit " + std::to_string(AgencyProfit()) + " at the start");
    return {};
}

class MissionSetup : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::SetClock(&startClock);
        BuildWorld();
    }
    static void TearDownTestSuite() { platform::SetClock(nullptr); }
    static inline platform::VirtualClock startClock{1000, 3600000};
};

}  // namespace

TEST_F(MissionSetup, EveryMissionSetsUpOnAThousandSeeds) {
    // A fresh reset places the world's units anew and takes its time: the seeds share ten resets.
    auto reset = std::make_unique<TGameTables>();
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        if (seed % 100 == 1) {
            platform::VirtualClock clock(seed * 31u, seed * 977u);
            platform::SetClock(&clock);
            ResetGameData();
            reset = std::make_unique<TGameTables>();
        }
        for (uint8_t k = 1; k <= MissionCount; ++k) {
            platform::VirtualClock clock(uint64_t(seed) * 7919 + k * 131, (seed * 104729u + k) % 86400000u);
            platform::SetClock(&clock);
            reset->Restore();
            SetupMission(k);
            const std::string broken = CheckSetup(k);
            ASSERT_TRUE(broken.empty()) << broken << " (seed " << seed << ")";
        }
    }
    platform::SetClock(&startClock);
}

TEST_F(MissionSetup, StationSlotsWithoutAStationSendTheirUnitWithTheAgency) {
    ResetGameData();
    SetupMission(17);
    // "Schneider" names slot 19 of a mission with eight stations.
    const uint16_t schneider = Missions[17].Forces[10].UnitId;
    int found = 0;
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        if (AgencyUnits[slot].UnitId != schneider) continue;
        ++found;
        EXPECT_EQ(AgencyUnits[slot].StationCountry, 0);
    }
    EXPECT_EQ(found, 1);
    // Mission 28 has no station: its capital is its cash (0) and its units' prices.
    ResetGameData();
    SetupMission(28);
    int32_t prices = 0;
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        if (AgencyUnits[slot].UnitId != 0) prices += UnitCatalogue[AgencyUnits[slot].UnitId].Price;
    }
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_GT(prices, 0);
    EXPECT_EQ(GameState.InitialCapital, prices);
}

TEST_F(MissionSetup, StationsInAPlaceWhereNoMemberQualifiesTakeTheFriendliestFreeMembers) {
    // A mission of two Cells somewhere in Africa, whose countries are all set around -100: no
    // member reaches -30, so each Cell goes to the friendliest member still without a station.
    const TMission saved = Missions[32];
    Missions[32] = Missions[28];
    Missions[32].Number = 32;
    Missions[32].Stations[1] = {1, 206};
    Missions[32].Stations[2] = {1, 206};
    Missions[32].Relations[1] = {206, -100};
    ResetGameData();
    SetupMission(32);
    Missions[32] = saved;

    std::vector<int> taken;
    for (int slot = 1; slot <= 2; ++slot) {
        const TStation& st = Stations[slot];
        ASSERT_EQ(st.Type, 1) << slot;
        ASSERT_EQ(Countries[st.Country].Region, 6) << slot;
        int best = -128;
        for (int c = 1; c <= 117; ++c) {
            const bool free = std::find(taken.begin(), taken.end(), c) == taken.end();
            if (Countries[c].Region == 6 && free) best = std::max<int>(best, Countries[c].Attitude);
        }
        EXPECT_LT(best, -30);
        EXPECT_EQ(Countries[st.Country].Attitude, best) << slot;
        taken.push_back(st.Country);
    }
    EXPECT_NE(taken[0], taken[1]);
}

TEST(MissionGoalText, HeadsTailsAndCuts) {
    BuildWorld();
    const struct {
        uint8_t type;
        uint16_t target, amount, days;
        bool withTime;
        std::string want;
    } cases[] = {
        {1, 0, 3300, 0, true, "Make profit of 3,300,000$ as soon as possible."},
        {1, 0, 50000, 0, false, "Make profit of 50,000,000$"},
        {2, 27, 1, 3, true, "Eliminate Ramon Quintera in 3 days"},
        {2, 27, 1, 3, false, "Eliminate Ramon Quintera"},
        {3, 5, 2, 40, true, "Establish 2 Bases in 40 days"},
        {4, 9, 0, 12, true, "Rob the Bank of England in 12 days"},
        {4, 3, 0, 12, false, "Rob the Central Bank of Finland"},
        {5, 27, 0, 8, true, "Find and rescue Ramon Quintera in 8 days"},
        {6, 0, 0, 150, true, "Make maximum profit in 150 days."},
        {6, 0, 0, 150, false, "Make maximum profit"},
        {7, 26, 0, 30, true, "Overthrow government in Russia in 30 days"},
        {8, 26, 0, 30, true, ""},
        {0, 26, 0, 30, true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionGoalText(c.type, c.target, c.amount, c.days, c.withTime), c.want) << int(c.type);
    }
    // The target's head stops at 35 characters.
    UnitCatalogue[27].Name = "Abcdefghijklmnopqrstuvwxy";
    EXPECT_EQ(MissionGoalText(2, 27, 1, 3, false), "Eliminate Abcdefghijklmnopqrstuvwxy");
    BuildWorld();
}
