// Mission set-up: the rules that turn a catalogue record into the first day of a game.
#include "mission_flow/mission_setup.h"

#include <vector>

#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/missions.h"
#include "model/politics.h"
#include "model/random.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"
#include "trade/market.h"

namespace {

constexpr int8_t LowestStationAttitude = -30;

// The id indexes UnitCatalogue directly, so it has to be a catalogue number; 0, an empty slot, is
// ruled out first.
bool IsCargoPlaneUnit(uint16_t unitId) {
    return unitId != 0 && IsCargoPlane(UnitCatalogue[unitId].Class, UnitCatalogue[unitId].SubType);
}

// The country for a start station placed somewhere in a group or region: a member without a
// station whose attitude is at least -30, drawn at random; when none qualifies, the free member
// with the best attitude; 0 when every member already has a station.
uint8_t StationCountryIn(uint16_t code) {
    std::vector<uint8_t> members;
    for (int c = 1; c <= GameState.CountryCount; ++c) {
        // Subtracting 150 turns a group code into its index in CountryGroups, and subtracting 200
        // turns a region code into the region number. A code in neither range collects no members,
        // and the result is 0.
        const bool inGroup =
            code >= FirstGroupCode && code <= LastGroupCode && CountryGroups[code - 150].Members.test(c);
        const bool inRegion =
            code >= FirstRegionCode && code < FirstRegionCode + RegionCount && Countries[c].Region == code - 200;
        if (inGroup || inRegion) members.push_back(static_cast<uint8_t>(c));
    }
    std::vector<uint8_t> qualifying;
    uint8_t best = 0;
    for (uint8_t c : members) {
        if (Countries[c].StationSlot != 0) continue;
        if (Countries[c].Attitude >= LowestStationAttitude) qualifying.push_back(c);
        // Tracks the best of all free members, qualifying or not, as the fallback. On a tie the
        // lower country number stays: attitudes -50, -35, -35 choose the second.
        if (best == 0 || Countries[c].Attitude > Countries[best].Attitude) best = c;
    }
    if (qualifying.empty()) return best;
    const int n = static_cast<int>(qualifying.size());
    // The code is part of the seed, so two codes with equally many candidates get different seeds
    // even within the same clock tick.
    RandomSeed(platform::CurrentClock().TickCount() + 4u * uint32_t(n) + 7u * code);
    // The upper bound is taken as exclusive: three candidates draw 1 to 3, which become indexes 0
    // to 2.
    return qualifying[RandomRange(1, n + 1) - 1];
}

// Together with HireStationForces this covers each filled force slot once: cargo planes here,
// whatever their StationSlot says, then units without a StationSlot, and the rest there. A change
// to one condition needs the matching change in the other, or units are hired twice or not at all.
void HireStartForces(const TMission& m) {
    // Cargo planes first, so that the cargo room is there for what follows.
    for (int e = 1; e <= MissionForceSlots; ++e) {
        if (IsCargoPlaneUnit(m.Forces[e].UnitId)) AddAgencyUnit(m.Forces[e].UnitId, 0, 0);
    }
    for (int e = 1; e <= MissionForceSlots; ++e) {
        const TMissionForce& f = m.Forces[e];
        if (f.UnitId != 0 && !IsCargoPlaneUnit(f.UnitId) && f.StationSlot == 0) AddAgencyUnit(f.UnitId, 0, 0);
    }
}

// A Location up to CountryCapacity is a country number; a larger one is a group or region code to
// be resolved. Entries are placed one by one because StationCountryIn passes over countries that
// have a station by then. An entry that yields country 0 places nothing.
void PlaceStartStations(const TMission& m) {
    for (int e = 1; e <= MissionStationSlots; ++e) {
        const TMissionStation& st = m.Stations[e];
        if (st.StationType == 0) continue;
        const uint8_t country =
            st.Location <= CountryCapacity ? static_cast<uint8_t>(st.Location) : StationCountryIn(st.Location);
        if (country != 0) OccupyStation(country, st.StationType, 1);
    }
}

// Units that start in a station; a slot without a station sends its unit with the agency.
void HireStationForces(const TMission& m) {
    for (int e = 1; e <= MissionForceSlots; ++e) {
        const TMissionForce& f = m.Forces[e];
        if (f.UnitId == 0 || f.StationSlot == 0 || IsCargoPlaneUnit(f.UnitId)) continue;
        uint8_t country = 0;
        // StationSlot indexes the agency's Stations table, not the mission record's list, so the
        // start stations have to be placed before this runs.
        if (f.StationSlot <= StationSlotCount && Stations[f.StationSlot].Type != 0) {
            country = Stations[f.StationSlot].Country;
        }
        AddAgencyUnit(f.UnitId, 0, country);
    }
}

}  // namespace

// Fills the running game from the record in an order that matters: attitudes before stations,
// stations before the units based in them, and the capital last. An unknown or undefined mission
// returns before GameState is touched.
void SetupMission(uint8_t mission) {
    const TMission* record = FindMission(mission);
    if (record == nullptr || record->Number == 0) return;
    const TMission& m = *record;

    GameState.CurrentCountry = m.StartLocation;
    // A start location past the country table is a code, from which a country is picked.
    if (m.StartLocation > CountryCapacity) GameState.CurrentCountry = PickCountry(m.StartLocation, 0);

    FillStateQuotas(m.WorldSituation);
    GameState.AgencyStatus = m.AgencyStatus;
    RandomiseAttitudes();
    // The overrides follow the random attitudes so that the record has the last word, and both
    // precede the stations, whose choice of country reads Attitude. A Centre of 0 marks an unused
    // slot, so a record cannot ask for an attitude of exactly 0.
    for (int r = 1; r <= MissionRelationSlots; ++r) {
        const TRelationOverride& o = m.Relations[r];
        if (o.Centre != 0) SetAttitudeAround(static_cast<uint8_t>(o.Location), static_cast<int8_t>(o.Centre));
    }

    HireStartForces(m);
    PlaceStartStations(m);
    HireStationForces(m);

    GameState.MissionName = m.Name;
    GameState.MissionNumber = mission;
    PlaceScenarioStates();
    BuildCountryMarket();

    // The record gives cash in thousands: 500 becomes 500000. Assigning it after the hiring means
    // that nothing done in those steps can alter the starting cash.
    GameState.Cash = int32_t(m.StartCash) * 1000;
    GameState.MissionType = m.MissionType;
    GameState.GoalTarget = m.GoalTarget;
    GameState.GoalAmount = m.GoalAmount;
    GameState.TimeLimit = m.TimeLimit;
    GameState.BriefingVariant = m.BriefingVariant;

    ResetMissionGroups();
    // The groups are copied, so the units picked below go into the running game and leave the
    // catalogue record as it was.
    for (int g = 1; g <= MissionGroupCount; ++g) MissionGroups[g] = m.Groups[g];
    MoveGroups(1);
    for (int g = 1; g <= MissionGroupCount; ++g) {
        TMissionGroup& group = MissionGroups[g];
        for (int f = 1; f <= GroupForceSlots; ++f) {
            TGroupForce& force = group.Forces[f];
            // The record names only a class and subtype; the actual unit is chosen here for the
            // group's supplier. Class 0 is an empty slot.
            if (force.UnitClass != 0) force.UnitId = PickUnitForCountry(force.UnitClass, force.SubType, group.Supplier);
        }
    }
    // Has to come last, as it reads the cash, units and stations set above.
    ComputeInitialCapital();
}

// Counts units at their catalogue price, while ComputeResultFigures adds up each unit's own Value.
// Cargo is not included.
void ComputeInitialCapital() {
    int64_t capital = GameState.Cash;
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        const uint16_t id = AgencyUnits[slot].UnitId;
        if (id != 0 && id <= UnitCatalogueCapacity) capital += UnitCatalogue[id].Price;
    }
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        if (Stations[slot].Type > 0) capital += StationPrice(Stations[slot].Country, Stations[slot].Type, 0);
    }
    // Summed in 64 bits and limited here, so a capital above 2147483647 is stored as that number
    // instead of wrapping round.
    GameState.InitialCapital = static_cast<int32_t>(std::clamp<int64_t>(capital, INT32_MIN, INT32_MAX));
}

// Only the head is shortened to its type's limit; the time tail is appended afterwards and stays
// whole. An unknown type gives an empty text even with withTime.
std::string MissionGoalText(uint8_t type, uint16_t target, uint16_t amount, uint16_t days, bool withTime) {
    auto cut = [](std::string text, std::size_t most) { return text.substr(0, std::min(text.size(), most)); };
    auto unitName = [](uint16_t id) {
        return id <= UnitCatalogueCapacity ? UnitCatalogue[id].Name.str() : std::string();
    };
    const std::string inDays = " in " + std::to_string(days) + " days";
    std::string head, tail;
    switch (type) {
        case MissionQuickProfit:
            // The amount is in thousands; the largest, 65535, makes 65535000 and still fits. The
            // fixed words take 15 of the 29 characters, which leaves 14 for the money.
            head = cut("Make profit of " + FormatMoney(int32_t(amount) * 1000).str(), 29);
            tail = " as soon as possible.";
            break;
        case MissionFindAndDestroy:
            head = cut("Eliminate " + unitName(target), 35);
            tail = inDays;
            break;
        case MissionEstablishBase:
            head = "Establish " + std::to_string(amount) + " " +
                   (target <= StationTypeCount ? StationTypes[target].Name.str() : std::string()) + "s";
            tail = inDays;
            break;
        case MissionRobBank:
            head = cut("Rob the " + BankName(static_cast<uint8_t>(target)).str(), 58);
            tail = inDays;
            break;
        case MissionFindAndRescue:
            head = cut("Find and rescue " + unitName(target), 41);
            tail = inDays;
            break;
        case MissionMakeProfit:
            head = "Make maximum profit";
            tail = inDays + ".";
            break;
        case MissionOverthrowGovernment:
            head = cut("Overthrow government in " + CountryName(target), 37);
            tail = inDays;
            break;
        default:
            return {};
    }
    return withTime ? head + tail : head;
}
