// The station units sold for trade capital, through the station screen and the escort screen.
#include "hunt_capital.h"

#include <algorithm>
#include <vector>

#include "combat/combat_common.h"
#include "game_fixture.h"
#include "hunt_outfit.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "platform/script.h"
#include "player.h"
#include "screens/forms.h"
#include "screens/stations/station.h"
#include "screens/stations/station_layout.h"
#include "trade/escort_rules.h"
#include "trade/station_rules.h"
#include "ui/unit_card.h"

namespace autoplay {
namespace {

// The station places the screen shows without scrolling: five rows of two.
constexpr int VisibleStationCells = 10;
// A sale worth making brings at least this much, and a fifth of the cash.
constexpr int64_t LeastSale = 500'000;

// The place of a unit among the station cells of its country, 0 when it is not in the first ones.
int StationCellOf(uint16_t slot) {
    const StationCells cells = CollectStationCells(AgencyUnits[slot].StationCountry);
    for (int k = 1; k <= VisibleStationCells; ++k)
        if (cells.Station[size_t(k)] == slot) return k;
    return 0;
}

}  // namespace

std::optional<uint16_t> StationCapitalToRaise() {
    std::optional<uint16_t> best;
    for (uint16_t slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        const TAgencyUnit& u = AgencyUnits[slot];
        if (u.UnitId == 0 || u.StationCountry == 0 || IsCargoPlane(u.Class, u.SubType)) continue;
        if (StationSlotOf(u.StationCountry) == 0 || StationCellOf(slot) == 0) continue;
        if (!FitsInCargo(u.UnitId, CatalogueUnit(u.UnitId).Weight)) continue;
        const int64_t price = EscortSalePrice(slot);
        if (price < std::max<int64_t>(LeastSale, GameState.Cash / 5)) continue;
        if (!best || price > EscortSalePrice(*best)) best = slot;
    }
    return best;
}

void QueueStationSale(Player& player, uint16_t slot) {
    HeadlessGame* game = &player.Game();
    player.Move().Click("f_mapa", "sbtBAZA").Click("F_BAZA", "sbtTransferUnits").Do([game, slot] {
        // The station cells lie in Im2 at (300, 15) of the screen.
        platform::Script steps;
        if (const int cell = StationCellOf(slot)) {
            const platform::TPoint p = StationCellPlace(cell - 1);
            steps.ClickAt("F_BAZA", 300 + p.X + CardSize / 2, 15 + p.Y + CardSize / 2).Click("F_BAZA", "btMOVE");
        }
        steps.Click("F_BAZA", "sbtClose");
        RunNext(*game, steps);
    });
    QueueSale(player, slot);
}

}  // namespace autoplay
