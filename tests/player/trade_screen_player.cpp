// The trade screen played by the trade plan: sells the cargo lots that fetch more here than at the
// destination, hires a cargo plane when its room pays, buys the goods that sell dearer there, then
// closes the screen back to the map. Every move is the screen's own: a cargo row selected and
// "SELL ALL"; the "All Items" category, a market row selected and "BUY 5" and "BUY" pressed, or
// "Buy for Agency Forces" and the dialog's "Buy"; "CLOSE". The plan checks cash and room before a
// press, so no refusal box comes up.
#include <algorithm>
#include <memory>
#include <string>

#include "model/game_state.h"
#include "platform/form.h"
#include "player.h"
#include "quick_profit.h"
#include "screens/forms.h"
#include "screens/trade/trade.h"
#include "trade/cargo_trading.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace autoplay {

namespace {

constexpr const char* TradeForm = "F_BUY";
// A stay's trade ends after this many moves whatever the plan still finds.
constexpr int MovesPerStay = 400;

// The row of a unit in the "All Items" view: the market's entries in order, empty records left out.
int AllItemsRow(uint16_t unitId) {
    int row = 0;
    for (uint16_t entry = 1; entry <= ListCount(CountryMarket); ++entry) {
        if (CountryMarket[entry].Id == 0) continue;
        ++row;
        if (CountryMarket[entry].Id == unitId) return row;
    }
    return 0;
}

uint8_t MarketPieces(uint16_t unitId) {
    const uint16_t entry = FindListRow(CountryMarket, unitId);
    return entry != 0 ? CountryMarket[entry].Quantity : 0;
}

class TradeScreenHandler : public FormHandler {
public:
    bool Act(Player& player, platform::TForm& form) override {
        if (form.Name != TradeForm) return false;
        platform::Script& move = player.Move();
        TradeStay& stay = CurrentStay(player);
        if (stay.Destination < 0)
            stay.Destination = PlanTrade(PlanPlace::TradeScreen, 0, stay.SellEveryGain).Destination;
        if (GameState.MissionResult != 0 || ++stay.Moves > MovesPerStay) {
            move.Click(TradeForm, "btCLOSE");
            return true;
        }

        const TradePlan plan = PlanTrade(PlanPlace::TradeScreen, uint8_t(stay.Destination), stay.SellEveryGain);
        if (!plan.SellHere.empty()) {
            move.SelectGridRow(TradeForm, "dg1", plan.SellHere.front()).Click(TradeForm, "btProdajSve");
            return true;
        }
        if (plan.CargoPlane != 0 && QueueHire(move, plan.CargoPlane)) return true;
        for (const TradePurchase& buy : plan.Buys) {
            if (QueuePurchase(move, buy)) return true;
        }
        move.Click(TradeForm, "btCLOSE");
        return true;
    }

private:
    // Selects the unit's row under "All Items"; false when the market lists none of it.
    static bool QueueMarketRow(platform::Script& move, uint16_t unitId) {
        const int row = AllItemsRow(unitId);
        if (row == 0 || MarketPieces(unitId) == 0) return false;
        // A click on the cargo grid takes away the banknotes of a sale, which cover the market grid.
        move.SelectGridRow(TradeForm, "dg1", 1);
        if (F_BUY->TradeCategory != CategoryAll) move.Click(TradeForm, "BtALL0");
        move.SelectGridRow(TradeForm, "DG2", row);
        return true;
    }

    // "Buy for Agency Forces" on the cargo plane's row, and "Buy" in the dialog that asks.
    static bool QueueHire(platform::Script& move, uint16_t unitId) {
        const uint16_t entry = FindListRow(CountryMarket, unitId);
        if (entry == 0 || CountryMarket[entry].Price > GameState.Cash || !CanBuyCargoPlane()) return false;
        if (!QueueMarketRow(move, unitId)) return false;
        move.Click(TradeForm, "btKUPIsebi").Click("F_kupisebi", "btKUPI");
        return true;
    }

    // Presses "BUY 5" and "BUY" on the unit's row for the pieces.
    static bool QueuePurchase(platform::Script& move, const TradePurchase& buy) {
        const int pieces = std::min<int>(buy.Count, MarketPieces(buy.UnitId));
        if (pieces <= 0 || !QueueMarketRow(move, buy.UnitId)) return false;
        for (int k = 0; k < pieces / 5; ++k) move.Click(TradeForm, "btBuy10");
        for (int k = 0; k < pieces % 5; ++k) move.Click(TradeForm, "btkupi");
        return true;
    }

    int moves_ = 0;
};

}  // namespace

std::unique_ptr<FormHandler> MakeTradeScreenHandler() { return std::make_unique<TradeScreenHandler>(); }

}  // namespace autoplay
