// Buying goods from the current country's market into the cargo, hiring a market unit into the
// agency's forces, and selling cargo to the current country. The rules change CountryMarket,
// MarketView, CargoLoad and the agency's money and room in place, and report what they changed so
// that the trade screen can refresh its grids and panels from the lists.
//
// The category on show is the trade screen's own state, passed to the rules that fill or extend the view
// (FillMarketView, SellCargo). Message boxes and the buy dialog of a hire go through the TradeView (trade_view.h) that
// the screen passes to each operation.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/action_result.h"
#include "model/units.h"
#include "trade/trade_view.h"

// Cargo planes the agency may own.
inline constexpr int MaxCargoPlanes = 10;
// The cargo list holds at most this many lots: the saved game keeps no more.
inline constexpr uint16_t CargoLotCapacity = 243;
// A list row holds at most this many pieces.
inline constexpr int32_t MaxPiecesPerRow = 255;
// "SELL ALL" asks for this count: the whole lot.
inline constexpr uint8_t SellWholeLot = 250;

inline constexpr std::string_view NotEnoughMoneyText = "Not enough money";
inline constexpr std::string_view NotEnoughRoomText = "Not enough free cargo space";
inline constexpr std::string_view TooManyCargoPlanesText = "You already have maximum number of cargo planes";
inline constexpr std::string_view NotInterestedText = " not interested for this item";

enum class RowChange : uint8_t { None, Changed, Added, Removed };

// What one operation did and changed. Result is Done, Refused with the text the message box showed
// (nothing changed), or Unchanged (nothing to do: no pieces, an empty cargo, a cancelled dialog).
// Rows are MarketView rows and CargoLoad rows; the screen selects the reported row of each grid and
// refreshes the grids, the transport panel and the escort strip.
struct TradeChange {
    ActionResult Result = ActionResult::Unchanged();
    uint16_t MarketRow = 0;
    RowChange MarketRowChange = RowChange::None;
    uint16_t CargoRow = 0;
    RowChange CargoRowChange = RowChange::None;
    bool CountryMarketChanged = false;
    bool MoneyOrRoomChanged = false;  // Cash, FreeCargo or TotalCargo
    uint8_t HiredSlot = 0;            // the AgencyUnits slot a hire filled
    int32_t Gain = 0;                 // a sale's change of AgencyProfit
    bool MissionWon = false;          // a sale reached the mission goal
};

// Which trade buttons a market row enables.
struct TradeButtons {
    bool Buy = false;
    bool BuyFive = false;
    bool Hire = false;
};
TradeButtons ButtonsForMarketRow(const TUnitRecord& row);

// True while the agency owns fewer than MaxCargoPlanes cargo planes, wherever they stay.
bool CanBuyCargoPlane();

// Buys Count pieces (1 for "BUY", 5 for "BUY 5") of MarketView row Row into the cargo.
TradeChange BuyGoods(TradeView& view, uint16_t row, uint8_t count);
// Pays for Count pieces of MarketView row Row and takes them off the market; with NoCargo the
// pieces take no cargo room (a hire, whose room AddAgencyUnit takes).
void DebitPurchase(uint16_t row, bool noCargo, uint8_t count);
// "Buy for Agency Forces": hires the unit of MarketView row Row after the buy dialog.
TradeChange HireMarketUnit(TradeView& view, uint16_t row);
// Sells Count pieces (SellWholeLot for the whole lot) of cargo lot Row to the current country. Goods
// new to the market join MarketView when they belong to Category, the trade screen's category on show.
TradeChange SellFromCargo(TradeView& view, uint8_t category, uint16_t row, uint8_t count);
// "SELL" and "SELL ALL": the sale, its gain in AgencyProfit, and the mission goal check after it.
TradeChange SellCargo(TradeView& view, uint8_t category, uint16_t row, uint8_t count);
// Deletes lot Index from CargoLoad; the lots below move up.
void RemoveCargoRow(uint16_t index);
