/*
 * Fills plain text lists from the unit catalogue, the country market and the market view.
 * Everything is rebuilt on each activation, so the lists show the tables as they stood at that
 * moment and do not follow later changes. In all three tables entry 0 carries the row count in its
 * Id, and each count is capped to the table's capacity before the loop.
 */
#include "screens/developer/developer_lists.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/countries.h"
#include "model/units.h"
#include "screens/developer/developer_form.h"

namespace {

// Five lists at a step of 160 start at x 2 and end exactly at 800.
constexpr int ListWidth = 158;

// A unit waits when it has one of the four listed classes, level 0 and a built-in home country;
// home 0 does not count.
bool WaitsInCountry(const TUnitRecord& unit) {
    const bool listedClass = unit.Class == ArmyClass || unit.Class == AirForceClass ||
                             unit.Class == MassDestructionClass || unit.Class == DocumentClass;
    return listedClass && unit.Level == 0 && unit.Home >= 1 && unit.Home <= BuiltInCountryCount;
}

}  // namespace

TF2_SERVIS::TF2_SERVIS() : TForm("F2_SERVIS") {
    MakeDeveloperWindow(*this);
    const std::array<platform::TListBox*, 5> lists = {&LB1, &lb2, &lb3, &LB4, &LB5};
    const std::array<const char*, 5> names = {"LB1", "lb2", "lb3", "LB4", "LB5"};
    for (size_t i = 0; i < lists.size(); ++i) {
        lists[i]->Name = names[i];
        lists[i]->Place(this, 2 + int(i) * (ListWidth + 2), 2, ListWidth, 596);
    }
    OnActivate = [this] { FormActivate(); };
}

void TF2_SERVIS::FormActivate() {
    // Keys go to the form, so Escape closes it; the lists scroll with the wheel and their bars.
    SetActiveControl(nullptr);
    FillServiceLists();
    FillMarketViewList();
    Invalidate();
}

void TF2_SERVIS::FillServiceLists() {
    const int count = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    // The heading takes row 0 and every entry adds a row, even an unused one, so the row number
    // equals the unit's index.
    lb2.Items = {"RO LISTA"};
    lb3.Items.clear();
    for (int id = 1; id <= count; ++id) {
        const TUnitRecord& unit = UnitCatalogue[size_t(id)];
        lb2.Items.push_back(unit.Name.str());
        if (unit.Id != 0 && WaitsInCountry(unit))
            lb3.Items.push_back("UNIT " + unit.Name.str() + " IDE U " + CountryName(unit.Home));
    }
    lb3.Items.push_back("RZ LISTA");
    LB5.Items.clear();
    const int rows = std::min<int>(CountryMarket[0].Id, UnitListCapacity);
    for (int r = 1; r <= rows; ++r) {
        const TUnitRecord& row = CountryMarket[size_t(r)];
        LB5.Items.push_back(row.Name.str() + " ZV:" + std::to_string(row.Quantity) +
                            " $: " + std::to_string(row.Price));
    }
}

// The market rows on show, as the market view last built them.
void TF2_SERVIS::FillMarketViewList() {
    const int count = std::min<int>(MarketView[0].Id, UnitListCapacity);
    LB1.Items = {"RZT BROJ ZAPISA: " + std::to_string(count)};
    // Starts at 0, so the count record is listed too: a count of 3 gives four rows under the
    // heading.
    for (int r = 0; r <= count; ++r) {
        const TUnitRecord& row = MarketView[size_t(r)];
        LB1.Items.push_back("RBR:" + std::to_string(r) + "  TIP:" + std::to_string(row.Class) +
                            " PODTIP:" + std::to_string(row.SubType) + "  " + row.Name.str());
    }
}
