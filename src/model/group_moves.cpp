// Mission groups roam the world one country a day; a station sees a group in its own country and
// a Complex or Base also in the neighbouring countries.
#include "model/group_moves.h"

#include <string>
#include <vector>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/model_view.h"
#include "model/random.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"

std::array<TGroupMove, DayMovesCapacity + 1> DayMoves;

namespace {

using CountryList = std::vector<uint8_t>;

// Every seed below starts from this tick count, so a draw depends on when it is made and cannot be
// repeated from the game state alone.
uint32_t Tick() { return platform::CurrentClock().TickCount(); }

bool IsCountry(int code) { return code >= 1 && code <= GameState.CountryCount; }

uint8_t StationTypeIn(uint8_t country) {
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        if (Stations[slot].Type != 0 && Stations[slot].Country == country) return Stations[slot].Type;
    }
    return 0;
}

// The countries a location code stands for, in number order as the country pick lists them: a
// country's neighbours, a group's members, a region's countries, every country for 0 and 250.
CountryList CountriesOf(int code) {
    CountryList list;
    if (IsCountry(code)) {
        for (int n = 1; n <= NeighbourSlots; ++n) {
            if (Countries[code].Neighbours[n] != 0) list.push_back(Countries[code].Neighbours[n]);
        }
    } else if (code >= FirstGroupCode && code <= LastGroupCode) {
        const TCountryGroup& group = CountryGroups[code - 150];
        for (int c = 1; c <= GameState.CountryCount; ++c) {
            if (group.Members.test(c)) list.push_back(static_cast<uint8_t>(c));
        }
    } else if (code >= FirstRegionCode && code <= FirstRegionCode + RegionCount - 1) {
        for (int c = 1; c <= GameState.CountryCount; ++c) {
            if (Countries[c].Region == code - 200) list.push_back(static_cast<uint8_t>(c));
        }
    } else if (code == LocationAnywhere || code == LocationAnywhereGroups) {
        for (int c = 1; c <= GameState.CountryCount; ++c) list.push_back(static_cast<uint8_t>(c));
    }
    return list;
}

// Keeps the countries other than Except, and without a station when AvoidStations is set.
CountryList Allowed(const CountryList& list, int except, bool avoidStations) {
    CountryList kept;
    for (uint8_t c : list) {
        if (c != except && !(avoidStations && HasStationIn(c))) kept.push_back(c);
    }
    return kept;
}

// One draw from a list with the country pick's seed; 0 for an empty list.
uint8_t DrawFromList(const CountryList& list, uint32_t seedBase) {
    if (list.empty()) return 0;
    const int n = static_cast<int>(list.size());
    // The list size is part of the seed. RandomRange gets n + 1 as its upper end and the result is
    // lowered by one, so with 5 countries the draw runs 1..5 and the index 0..4.
    RandomSeed(seedBase + 4u * uint32_t(n));
    return list[RandomRange(1, n + 1) - 1];
}

CountryList WholeWorld() { return CountriesOf(LocationAnywhere); }

std::string PlaceName(int code) {
    if (IsCountry(code)) return Countries[code].Name.str();
    return std::to_string(code);
}

}  // namespace

bool HasStationIn(uint8_t country) { return StationTypeIn(country) != 0; }

TMoveDetection DetectGroupMove(uint8_t from, uint8_t to) {
    // The station country that sees a group in Country, or 0.
    auto seenBy = [](uint8_t country) -> uint8_t {
        // A group or region code may arrive here as a place; codes above CountryCapacity count as
        // unseen and must not index Countries.
        if (country == 0 || country > CountryCapacity) return 0;
        if (HasStationIn(country)) return country;
        for (int n = 1; n <= NeighbourSlots; ++n) {
            const uint8_t neighbour = Countries[country].Neighbours[n];
            if (neighbour != 0 && StationTypeIn(neighbour) >= StationTypeComplex) return neighbour;
        }
        return 0;
    };
    const uint8_t fromSeen = seenBy(from);
    const uint8_t toSeen = seenBy(to);
    TMoveDetection d;
    // The codes are bits: 1 for leaving and 2 for arriving combine to 3,
    // MoveSeenLeavingAndArriving. When different stations see the two ends, the one that saw the
    // arrival is kept below.
    d.Code = static_cast<uint8_t>((fromSeen != 0 ? MoveSeenLeaving : MoveUnseen) |
                                  (toSeen != 0 ? MoveSeenArriving : MoveUnseen));
    d.DetectingCountry = toSeen != 0 ? toSeen : fromSeen;
    return d;
}

uint8_t PickDestination(uint8_t group, uint8_t avoidStations) {
    if (group < 1 || group > MissionGroupCount) return 0;
    const TMissionGroup& g = MissionGroups[group];
    const int location = g.Location;
    const bool avoid = avoidStations != 0;
    const bool worldAllowed = g.Area == 0;
    // A group with an Area rolls only 1..70, so the world branch cannot come up: a neighbour then
    // has 40 chances in 70 and the region 30 in 70, instead of 40, 30 and 30 in 100.
    const int upper = worldAllowed ? 100 : 70;
    RandomSeed(Tick() + 5u * group + 7u * GameState.Minute);
    const int r = RandomRange(1, upper + 1);

    // A country's region; a group or region code stands for its own members.
    const int regionCode = IsCountry(location) ? Countries[location].Region + 200 : location;
    // The current location is left out of every list drawn from here, so staying put happens only
    // through the last return.
    const CountryList neighbours = Allowed(CountriesOf(location), location, avoid);
    const CountryList region = Allowed(CountriesOf(regionCode), location, avoid);
    // The branch the roll chose first; when it leaves no country, the wider ones in turn.
    if (r <= 40 && !neighbours.empty()) return DrawFromList(neighbours, Tick() + 7u * uint32_t(location));
    // A roll of 25 with no allowed neighbour also lands here, since 25 is under 70; if the region
    // is empty too, the choice widens to the world where the group's Area permits it.
    if (r <= 70 && !region.empty()) return DrawFromList(region, Tick() + 7u * uint32_t(regionCode));
    if (worldAllowed) {
        const CountryList world = Allowed(WholeWorld(), location, avoid);
        if (!world.empty()) {
            RandomSeed(Tick() + 9u * group + 5u * GameState.Minute);
            return world[RandomRange(1, int(world.size()) + 1) - 1];
        }
    }
    if (!region.empty()) return DrawFromList(region, Tick() + 7u * uint32_t(regionCode));
    // Nothing is left to choose, so the group stays, even when avoid is set and its own country
    // has a station.
    return static_cast<uint8_t>(location);
}

void MoveGroups(uint8_t mode) {
    for (TGroupMove& move : DayMoves) move = TGroupMove{};
    for (uint8_t g = 1; g <= MissionGroupCount; ++g) {
        TMissionGroup& group = MissionGroups[g];
        if (group.Leader == 0) continue;
        if (group.Location == LocationAnywhere || group.Location == LocationAnywhereGroups) {
            // Placed only; the group's first move is the next day's.
            const CountryList world = Allowed(WholeWorld(), 0, mode == 1);
            // When every country has a station, the whole world is used after all. The conditional
            // yields a list of its own, which the reference keeps alive until the end of the
            // block.
            const CountryList& choice = world.empty() ? WholeWorld() : world;
            RandomSeed(Tick() + 2u * g);
            if (!choice.empty()) group.Location = choice[RandomRange(1, int(choice.size()) + 1) - 1];
            continue;
        }
        // At mission start a group or region code is first turned into one member country, if
        // possible one without a station. Unlike a group placed from anywhere, this one goes on to
        // make its first move in the same pass. The new Location must be stored before
        // PickDestination runs, which reads it from MissionGroups.
        if (mode == 1 && group.Location >= FirstGroupCode && group.Location <= 209) {
            const CountryList members = CountriesOf(group.Location);
            const CountryList free = Allowed(members, 0, true);
            const uint8_t n = DrawFromList(free.empty() ? members : free, Tick() + 7u * group.Location);
            if (n != 0) group.Location = n;
        }
        const uint8_t from = group.Location;
        const uint8_t to = PickDestination(g, 0);
        const TMoveDetection seen = DetectGroupMove(from, to);
        const uint8_t index = static_cast<uint8_t>(DayMoves[0].GroupIndex + 1);
        // A group that found nowhere to go is still listed, with both countries equal. Each group
        // adds at most one entry, so MissionGroupCount must not exceed DayMovesCapacity.
        DayMoves[index] = {g, from, to, seen.Code, seen.DetectingCountry};
        DayMoves[0].GroupIndex = index;
        group.Location = to;
        CurrentModelView().GroupNews(UnitCatalogue[group.Leader].Name.str() + " " + PlaceName(from) + "->" +
                                     PlaceName(to));
    }
}

void MigratePeople() {
    const bool report = GameState.DiagnosticSwitch != 0;
    int neighbourMoves = 0, regionMoves = 0, worldMoves = 0;
    // Entry 0 of the catalogue holds the record count in its Id; the cap keeps the loop inside the
    // array.
    const int count = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    for (int i = 1; i <= count; ++i) {
        TUnitRecord& unit = UnitCatalogue[i];
        if (unit.Id == 0 || unit.Unique == 0 || unit.Availability != AvailabilityFree) continue;
        RandomSeed(Tick() + 3u * i);
        // Rolls 1..38 stay at home, so about 62 in 100 go on to the second roll.
        if (RandomRange(1, 101) < 39) continue;
        RandomSeed(Tick() + 4u * i);
        const int r2 = RandomRange(1, 101);
        const uint8_t home = unit.Home;
        uint8_t moved = 0;
        if (r2 <= 40) {
            moved = DrawFromList(CountriesOf(home), Tick() + 7u * home);
            // The tallies count the branch taken, even when its list was empty and the person
            // stays.
            ++neighbourMoves;
        } else if (r2 <= 70 && IsCountry(home)) {
            const int regionCode = Countries[home].Region + 200;
            moved = DrawFromList(Allowed(CountriesOf(regionCode), home, false), Tick() + 7u * regionCode);
            ++regionMoves;
        } else {
            // Rolls 71..100 come here, and also 41..70 when Home is not a country number and so
            // has no region.
            const CountryList others = Allowed(WholeWorld(), home, false);
            RandomSeed(Tick() + 2u * i);
            if (!others.empty()) moved = others[RandomRange(1, int(others.size()) + 1) - 1];
            ++worldMoves;
        }
        if (moved == 0) continue;
        unit.Home = moved;
        if (report) CurrentModelView().MigrationReport(unit.Name.str() + " -> " + PlaceName(moved));
    }
    if (report) {
        CurrentModelView().MigrationReport("neighbour " + std::to_string(neighbourMoves) + ", region " +
                                           std::to_string(regionMoves) + ", world " + std::to_string(worldMoves));
    }
}
