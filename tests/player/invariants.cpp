/*
 * Checks the game's global state against five rules and answers with text that names the first one
 * broken, or an empty string. The rules change nothing, so they can run between any two moves.
 * CarriedWeight recomputes the weight on board from the cargo lots and the agency's slots, and the
 * cargo rule compares the stored free room with it. InvariantWatch runs the same rules first and
 * then compares the clock and the mission's result with what it remembers from its last look.
 */
#include "invariants.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/money.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/units.h"

namespace autoplay {

namespace {

// A class 3 unit of subtype 4 answers false, so its weight still counts in CarriedWeight.
bool FliesByItself(const TUnitRecord& unit) { return unit.Class == 3 && unit.SubType != 4; }

// Cash may fall below 0: an encounter's tax or bribe is paid without a look at the cash. What the
// agency holds has a value of 0 or more, and the profit is their sum less the initial capital, held
// to the 32-bit range.
std::string MoneyRule() {
    std::ostringstream why;
    if (GameState.AgencyStatus < -100 || GameState.AgencyStatus > 100)
        why << "agency status " << int(GameState.AgencyStatus) << " outside -100..100";
    Money64 total = GameState.Cash;
    // Row 0 holds the number of lots in its Id. The second bound keeps the loop inside the table
    // when that count is corrupt, which CargoRule reports.
    for (int row = 1; row <= CargoLoad[0].Id && row <= UnitListCapacity && why.str().empty(); ++row) {
        const TUnitRecord& lot = CargoLoad[size_t(row)];
        if (lot.Price < 0 || lot.Quantity == 0)
            why << "cargo lot " << row << " of unit " << lot.Id << " holds " << int(lot.Quantity) << " at "
                << lot.Price;
        total += MoneyTimes(lot.Price, lot.Quantity);
    }
    // Starts at 1, so the boss in slot 0 adds nothing to the agency's worth.
    for (int s = 1; s <= AgencyUnitSlotCount && why.str().empty(); ++s) {
        const TAgencyUnit& u = AgencyUnits[size_t(s)];
        if (u.UnitId == 0) continue;
        if (u.Value < 0) why << "slot " << s << " of unit " << u.UnitId << " is worth " << u.Value;
        total += u.Value;
    }
    for (int s = 1; s <= StationSlotCount; ++s)
        if (Stations[s].Type != 0) total += StationPrice(Stations[s].Country, Stations[s].Type, 0);
    // Compared only when nothing broke above, because a loop that stopped early leaves the total
    // incomplete. With cash 500, two pieces at 100, a unit worth 300, no station and a capital of
    // 800, the profit must be 200.
    if (why.str().empty() && AgencyProfit() != ClampMoney(total - GameState.InitialCapital))
        why << "profit " << AgencyProfit() << ", but the cash and holdings less the initial capital make "
            << total - GameState.InitialCapital;
    return why.str();
}

// A unique unit is owned once, but for the copies the mission's own start forces give: two missions
// name a unique unit in several of their entries (one of them a boss character, which the player may
// also choose).
int UniqueCopiesAllowed(uint16_t unitId) {
    // A boss who also appears in three force entries may be owned 1 + 3 = 4 times, and a fifth
    // copy breaks the rule. A unit found in neither place counts 0, which the floor below raises
    // to the one copy a hire may add.
    int copies = AgencyUnits[0].UnitId == unitId ? 1 : 0;
    if (GameState.MissionNumber >= 1 && GameState.MissionNumber <= MissionCapacity)
        for (const TMissionForce& force : Missions[GameState.MissionNumber].Forces) copies += force.UnitId == unitId;
    return std::max(copies, 1);
}

std::string SlotRule() {
    std::ostringstream why;
    // Counts copies while the slots are walked, so the report comes at the first copy over the
    // allowance.
    std::map<uint16_t, int> uniqueOwned;
    for (int slot = 0; slot <= AgencyUnitTableSize && why.str().empty(); ++slot) {
        const TAgencyUnit& u = AgencyUnits[size_t(slot)];
        if (u.UnitId == 0) continue;
        // The order of these tests matters: the id is checked against the catalogue's range before
        // the later branches use it as an index.
        if (slot > AgencyUnitSlotCount) {
            why << "slot " << slot << " past the hired slots holds unit " << u.UnitId;
        } else if (u.UnitId > UnitCatalogueCapacity || UnitCatalogue[u.UnitId].Id != u.UnitId) {
            why << "slot " << slot << " holds unit " << u.UnitId << ", not in the catalogue";
        } else if (u.Class != UnitCatalogue[u.UnitId].Class || u.SubType != UnitCatalogue[u.UnitId].SubType) {
            why << "slot " << slot << " of unit " << u.UnitId << " has type " << int(u.Class) << int(u.SubType)
                << ", the catalogue " << int(UnitCatalogue[u.UnitId].Class) << int(UnitCatalogue[u.UnitId].SubType);
        } else if (UnitCatalogue[u.UnitId].Unique && ++uniqueOwned[u.UnitId] > UniqueCopiesAllowed(u.UnitId)) {
            why << "the unique unit " << u.UnitId << " is owned " << uniqueOwned[u.UnitId] << " times";
        } else if (u.StationCountry > CountryCapacity) {
            why << "slot " << slot << " stays in country " << int(u.StationCountry) << ", past the country table";
        }
    }
    if (why.str().empty() && AgencyUnits[0].UnitId != 0 && AgencyUnits[0].StationCountry != 0)
        why << "the boss stays at a station";
    return why.str();
}

// The link between station and country is stored on both sides, so it is checked from both.
std::string StationRule() {
    std::ostringstream why;
    for (int s = 1; s <= StationSlotCount && why.str().empty(); ++s) {
        const TStation& st = Stations[size_t(s)];
        if (st.Type == 0) {
            if (st.Country != 0) why << "free station slot " << s << " names country " << int(st.Country);
            continue;
        }
        if (st.Type > 5)
            why << "station " << s << " of type " << int(st.Type);
        else if (st.Country == 0 || st.Country > CountryCapacity || Countries[st.Country].StationSlot != s ||
                 Countries[st.Country].StationType != st.Type)
            why << "station " << s << " in country " << int(st.Country) << " not linked back";
    }
    // The first pass follows only occupied slots. This one finds a country whose link is stray: if
    // countries 7 and 9 both name slot 2 and the slot names 9, the first pass is content and
    // country 7 is caught here. A free slot names country 0 and so matches no country.
    for (int c = 1; c <= CountryCapacity && why.str().empty(); ++c) {
        const TCountry& country = Countries[size_t(c)];
        if (country.StationSlot == 0) continue;
        if (country.StationSlot > StationSlotCount || Stations[country.StationSlot].Country != c)
            why << "country " << c << " links station slot " << int(country.StationSlot) << ", which is not its";
    }
    return why.str();
}

std::string CargoRule() {
    std::ostringstream why;
    if (CargoLoad[0].Id > UnitListCapacity) why << "the cargo list counts " << CargoLoad[0].Id << " lots";
    for (int row = 1; row <= CargoLoad[0].Id && row <= UnitListCapacity && why.str().empty(); ++row) {
        const TUnitRecord& lot = CargoLoad[size_t(row)];
        if (lot.Id == 0 || lot.Id > HighestUnitId || UnitCatalogue[lot.Id].Class != lot.Class ||
            UnitCatalogue[lot.Id].SubType != lot.SubType)
            why << "cargo lot " << row << " names unit " << lot.Id << " of type " << int(lot.Class) << "."
                << int(lot.SubType) << ", which the catalogue does not hold";
    }
    // With 10,000 kg of room and 3,000 kg carried, exactly 7,000 kg must be free. Code that
    // changes lots, slots or stationing has to update FreeCargo too.
    const int64_t expected = int64_t(GameState.TotalCargo) - CarriedWeight();
    if (why.str().empty() && GameState.FreeCargo != expected)
        why << "free cargo " << GameState.FreeCargo << " kg, but the cargo room " << GameState.TotalCargo
            << " kg less what is carried is " << expected << " kg";
    return why.str();
}

// Every group with a leader stands in a country once the mission has placed it.
std::string GroupRule() {
    std::ostringstream why;
    for (int g = 1; g <= MissionGroupCount && why.str().empty(); ++g) {
        const TMissionGroup& group = MissionGroups[size_t(g)];
        if (group.Leader != 0 && (group.Location == 0 || group.Location > GameState.CountryCount))
            why << "group " << g << " of leader " << group.Leader << " stands at " << int(group.Location)
                << ", not a country";
    }
    return why.str();
}

}  // namespace

int64_t CarriedWeight() {
    int64_t kg = 0;
    for (int row = 1; row <= CargoLoad[0].Id && row <= UnitListCapacity; ++row) {
        const TUnitRecord& lot = CargoLoad[size_t(row)];
        // The weight comes from the catalogue, not from the lot's own record. An id past the table
        // adds nothing instead of reading outside it.
        if (lot.Id <= UnitCatalogueCapacity) kg += int64_t(UnitCatalogue[lot.Id].Weight) * lot.Quantity;
    }
    // Slot 0 is included here, so the boss's weight counts.
    for (int slot = 0; slot <= AgencyUnitSlotCount; ++slot) {
        const TAgencyUnit& u = AgencyUnits[size_t(slot)];
        // A unit kept at a station is not travelling and takes no room.
        if (u.UnitId == 0 || u.StationCountry != 0 || u.UnitId > UnitCatalogueCapacity) continue;
        const TUnitRecord& unit = UnitCatalogue[u.UnitId];
        if (IsCargoPlane(unit.Class, unit.SubType) || FliesByItself(unit)) continue;
        kg += unit.Weight;
    }
    return kg;
}

std::string BrokenStateRule() {
    // All five texts are built before the loop looks at the first, so every rule must survive a
    // state that another one rejects. The order only decides which break is reported.
    for (std::string why : {MoneyRule(), SlotRule(), StationRule(), CargoRule(), GroupRule()})
        if (!why.empty()) return why;
    return {};
}

std::string InvariantWatch::Check() {
    // Returns before anything is remembered, so the next look still compares with the earlier one.
    if (std::string why = BrokenStateRule(); !why.empty()) return why;
    std::ostringstream why;
    // Day 2 at 5:30 gives (48 + 5) * 60 + 30 = 3210 minutes.
    const int64_t now = (int64_t(GameState.Day) * 24 + GameState.Hour) * 60 + GameState.Minute;
    // An unchanged clock passes, as several moves may share a minute.
    if (clock_ >= 0 && now < clock_) why << "the clock went back from minute " << clock_ << " to " << now;
    if (why.str().empty() && result_ != MissionResultRunning && GameState.MissionResult != result_)
        why << "the mission's result changed from " << int(result_) << " to " << int(GameState.MissionResult);
    // Stored even after a break, so one step back is reported once and later looks measure from
    // the new time.
    clock_ = now;
    result_ = GameState.MissionResult;
    return why.str();
}

}  // namespace autoplay
