/*
 * Moves goods and units between the country's market, the cargo and the agency's forces, and
 * settles money and cargo room. A purchase, hire or sale first makes its checks and leaves the
 * lists alone if one fails. It then changes MarketView and CountryMarket together, because the
 * view holds copies of market rows. The TradeChange it returns names the rows touched, so that the
 * caller can refresh from the lists.
 */
#include "trade/cargo_trading.h"

#include <algorithm>
#include <string>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/mission_goal.h"
#include "model/money.h"
#include "model/units.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace {

// Light aircraft and cargo planes fly by themselves and are never bought as goods.
bool FliesItself(const TUnitRecord& row) { return row.Class == AirForceClass && row.SubType <= CargoPlaneSubType; }

// Clamps in 32 bits before narrowing, so the byte cannot wrap: 253 + 5 stays at 255 and 3 - 5 ends
// at 0.
uint8_t AddPieces(uint8_t quantity, int32_t count) {
    return uint8_t(std::clamp<int32_t>(quantity + count, 0, MaxPiecesPerRow));
}

// A unique unit traded as goods is owned while the agency carries it and free again once sold,
// so no market offers it in the meantime.
void MarkCarried(uint16_t unitId, bool carried) {
    if (unitId > UnitCatalogueCapacity) return;
    TUnitRecord& unit = UnitCatalogue[unitId];
    if (unit.Unique == 0) return;
    // Only the plain free and owned states swap here; a unit in a reserved state keeps it.
    if (carried && unit.Availability == AvailabilityFree) unit.Availability = AvailabilityOwned;
    if (!carried && unit.Availability == AvailabilityOwned) unit.Availability = AvailabilityFree;
}

// The first lot of the unit bought at Price that still has room for Count more pieces; 0 when none.
uint16_t FindMergeLot(uint16_t unitId, int32_t price, uint8_t count) {
    const uint16_t lots = ListCount(CargoLoad);
    for (uint16_t lot = 1; lot <= lots; ++lot) {
        const TUnitRecord& cargo = CargoLoad[lot];
        // The paid price has to match because a lot stores one Price for all its pieces. With 252
        // pieces aboard, 5 more would make 257, so that lot is passed over and the search goes on.
        if (cargo.Id == unitId && cargo.Price == price && cargo.Quantity > 0 &&
            cargo.Quantity + count <= MaxPiecesPerRow) {
            return lot;
        }
    }
    return 0;
}

bool ValidRow(const TUnitList& list, uint16_t row) { return row >= 1 && row <= ListCount(list); }

// The message box tells the player why; the result carries the same text.
TradeChange Refuse(TradeView& view, std::string_view text) {
    view.ShowMessage(text);
    TradeChange change;
    change.Result = ActionResult::Refused(std::string(text));
    return change;
}

// A purchase took pieces off market row Row and paid for them.
TradeChange PurchaseDone(uint16_t row) {
    TradeChange change;
    change.Result = ActionResult::Done();
    change.MarketRow = row;
    change.MarketRowChange = RowChange::Changed;
    change.CountryMarketChanged = true;
    change.MoneyOrRoomChanged = true;
    return change;
}

}  // namespace

TradeButtons ButtonsForMarketRow(const TUnitRecord& row) {
    TradeButtons buttons;
    if (row.Quantity == 0) return buttons;
    // Aircraft that fly themselves can only be hired: both cargo buttons stay off for them, while
    // Hire does not ask FliesItself.
    buttons.Buy = row.Class != SoftHumanClass && !FliesItself(row);
    buttons.BuyFive = row.Quantity >= 5 && !FliesItself(row);
    buttons.Hire = row.Class != SmallArmsClass && row.Class != MassDestructionClass && row.Class != DocumentClass;
    return buttons;
}

bool CanBuyCargoPlane() { return CargoPlaneCount() < MaxCargoPlanes; }

void DebitPurchase(uint16_t row, bool noCargo, uint8_t count) {
    if (!ValidRow(MarketView, row)) return;
    TUnitRecord& entry = MarketView[row];
    AddToCash(-MoneyTimes(entry.Price, count));
    if (!noCargo) ChangeCargoCapacity(-1, entry.Id, 0, count, 0);
    entry.Quantity = AddPieces(entry.Quantity, -count);
    // Row numbers differ between the two lists when the view shows one category, so the market row
    // is found by unit id. Without this second debit the sold pieces would reappear when
    // FillMarketView next copies the market.
    if (const uint16_t market = FindListRow(CountryMarket, entry.Id)) {
        CountryMarket[market].Quantity = AddPieces(CountryMarket[market].Quantity, -count);
    }
}

TradeChange BuyGoods(TradeView& view, uint16_t row, uint8_t count) {
    if (!ValidRow(MarketView, row) || count == 0) return {};
    const TUnitRecord entry = MarketView[row];
    const TradeButtons buttons = ButtonsForMarketRow(entry);
    // A count other than 1 is judged by the BUY 5 rule, so callers should pass 1 or 5.
    if (entry.Quantity < count || !(count == 1 ? buttons.Buy : buttons.BuyFive)) return {};

    if (MoneyTimes(entry.Price, count) > GameState.Cash) return Refuse(view, NotEnoughMoneyText);
    if (MoneyTimes(entry.Weight, count) > GameState.FreeCargo) return Refuse(view, NotEnoughRoomText);
    // Looked up before anything is paid, so that a full list can still refuse the purchase. A
    // matching lot needs no new row and lets it through even at CargoLotCapacity.
    const uint16_t mergeLot = FindMergeLot(entry.Id, entry.Price, count);
    // A full cargo list has no row for a new lot.
    if (mergeLot == 0 && ListCount(CargoLoad) >= CargoLotCapacity) return Refuse(view, NotEnoughRoomText);

    MarkCarried(entry.Id, true);
    DebitPurchase(row, false, count);

    TradeChange change = PurchaseDone(row);
    if (mergeLot != 0) {
        CargoLoad[mergeLot].Quantity = AddPieces(CargoLoad[mergeLot].Quantity, count);
        change.CargoRow = mergeLot;
        change.CargoRowChange = RowChange::Changed;
    } else {
        TUnitRecord lot = entry;
        // The country's selling price also serves as its offer until PriceCargoOffers runs again.
        // Price keeps what was paid, which FindMergeLot compares later.
        lot.OfferedPrice = entry.Price;
        lot.Quantity = count;
        change.CargoRow = AppendListRow(CargoLoad, lot, CargoLotCapacity);
        change.CargoRowChange = RowChange::Added;
    }
    return change;
}

TradeChange HireMarketUnit(TradeView& view, uint16_t row) {
    if (!ValidRow(MarketView, row)) return {};
    const TUnitRecord entry = MarketView[row];
    if (!ButtonsForMarketRow(entry).Hire) return {};

    if (IsCargoPlane(entry.Class, entry.SubType) && !CanBuyCargoPlane()) return Refuse(view, TooManyCargoPlanesText);
    if (entry.Price > GameState.Cash) return Refuse(view, NotEnoughMoneyText);
    if (!FitsInCargo(entry.Id, entry.Weight)) return Refuse(view, NotEnoughRoomText);

    if (!view.ConfirmHire(entry.Id)) return {};
    // With every hired slot taken nothing joins and nothing is paid.
    const uint8_t slot = AddAgencyUnit(entry.Id, 0, 0);
    if (slot == 0) return {};

    DebitPurchase(row, true, 1);
    // Value is what was paid in this market, set here because AddAgencyUnit is given no price.
    AgencyUnits[slot].Value = entry.Price;

    TradeChange change = PurchaseDone(row);
    change.HiredSlot = slot;
    return change;
}

TradeChange SellFromCargo(TradeView& view, uint8_t category, uint16_t row, uint8_t count) {
    if (!ValidRow(CargoLoad, row) || CargoLoad[row].Quantity == 0 || count == 0) return {};
    // The id indexes the catalogue further down, so a lot without a usable id is left alone.
    if (CargoLoad[row].Id == 0 || CargoLoad[row].Id > UnitCatalogueCapacity) return {};
    const TUnitRecord lot = CargoLoad[row];
    if (lot.OfferedPrice == 0) {
        const TCountry& here = Countries[std::min<int>(GameState.CurrentCountry, CountryCapacity)];
        return Refuse(view, std::string(here.Name.view()) + std::string(NotInterestedText));
    }
    // SellWholeLot is a signal and not an amount: 250 on a lot of 255 sells all 255, while 5 on a
    // lot of 3 sells 3.
    const uint8_t pieces = (count == SellWholeLot) ? lot.Quantity : std::min(count, lot.Quantity);

    MarkCarried(lot.Id, false);
    AddToCash(MoneyTimes(lot.OfferedPrice, pieces));
    GameState.FreeCargo = ClampMoney(int64_t(GameState.FreeCargo) + int64_t(lot.Weight) * pieces);

    TradeChange change;
    change.Result = ActionResult::Done();
    change.CountryMarketChanged = true;
    change.MoneyOrRoomChanged = true;

    // The goods return to the market; a unit the country did not list joins it at the offered price.
    if (const uint16_t viewRow = FindListRow(MarketView, lot.Id)) {
        MarketView[viewRow].Quantity = AddPieces(MarketView[viewRow].Quantity, pieces);
        change.MarketRow = viewRow;
        change.MarketRowChange = RowChange::Changed;
    }
    // Searched apart from the view, because a unit of a category not on show can have a row here
    // and none in MarketView; then no market row is reported.
    if (const uint16_t marketRow = FindListRow(CountryMarket, lot.Id)) {
        CountryMarket[marketRow].Quantity = AddPieces(CountryMarket[marketRow].Quantity, pieces);
    } else {
        TUnitRecord entry = UnitCatalogue[lot.Id];
        entry.Quantity = pieces;
        entry.Price = lot.OfferedPrice;
        // A full market absorbs the goods without listing them.
        if (AppendListRow(CountryMarket, entry) != 0 && CategoryIncludesClass(category, entry.Class)) {
            if (const uint16_t viewRow = AppendListRow(MarketView, entry)) {
                change.MarketRow = viewRow;
                change.MarketRowChange = RowChange::Added;
            }
        }
    }

    change.CargoRow = row;
    // A lot of 12 with 5 sold stays as 7. At 0 the row goes, and CargoRow then names the place
    // into which the next lot, if any, has moved up.
    CargoLoad[row].Quantity = AddPieces(lot.Quantity, -pieces);
    if (CargoLoad[row].Quantity == 0) {
        RemoveCargoRow(row);
        change.CargoRowChange = RowChange::Removed;
    } else {
        change.CargoRowChange = RowChange::Changed;
    }
    return change;
}

TradeChange SellCargo(TradeView& view, uint8_t category, uint16_t row, uint8_t count) {
    // Gain is the difference in AgencyProfit around the sale, not the takings, so the profit must
    // be read before SellFromCargo changes anything.
    const int64_t before = AgencyProfit();
    TradeChange change = SellFromCargo(view, category, row, count);
    change.Gain = ClampMoney(int64_t(AgencyProfit()) - before);
    // Every press ends with the goal check, also a refused sale: a profit goal may be reached.
    CheckMissionGoal(0, GoalEventNone);
    change.MissionWon = GameState.MissionResult == MissionResultWon;
    return change;
}

void RemoveCargoRow(uint16_t index) {
    const uint16_t lots = ListCount(CargoLoad);
    if (index < 1 || index > lots) return;
    // With 4 lots and index 2, lots 3 and 4 move to rows 2 and 3, row 4 is cleared and the count
    // becomes 3. Row numbers held for lots after the index are out of date afterwards.
    for (uint16_t lot = index; lot < lots; ++lot) CargoLoad[lot] = CargoLoad[lot + 1];
    CargoLoad[lots] = EmptyUnitRecord;
    // Row 0 keeps the number of lots in its Id. The range check above has ruled out an empty list,
    // so this cannot fall below 0.
    CargoLoad[0].Id = uint16_t(lots - 1);
}
