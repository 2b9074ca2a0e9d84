// The trade screen: the current country's market by category over its picture, the agency's cargo,
// the detail panel of the selected unit, the station price list, and the buttons that buy goods into
// the cargo, hire a market unit for the agency and sell cargo to the country. Every grid row is
// filled from its list row (MarketView, CargoLoad) after each operation of the trade rules.
//
// Opened by the navigator's ShowTradeScreen, which prepares it (SetupTradeGrids) and shows it modally. Each button
// calls one trade rule (BuyGoods, HireMarketUnit, SellCargo) with the screen's TradeView and the category on show; the
// TradeChange it answers names the rows, and the screen refills those grid rows from MarketView and CargoLoad, selects
// them and sets the buttons by ButtonsForMarketRow: a cell is never computed apart from its list row. The map stays
// shown under this full-screen screen: hiding and showing it again would run the map's first activation again (and end
// its loop when it runs modally).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "trade/cargo_trading.h"
#include "trade/market.h"

class TF_BUY : public platform::TForm {
public:
    TF_BUY();

    platform::TLabel Label1{"Label1"}, lbCargoprozor{"lbCargoprozor"};
    platform::TDataGrid DG2{"DG2"}, dg1{"dg1"};
    platform::TButton BTmalo1{"BTmalo1"}, BTarmy2{"BTarmy2"}, btLJUDI{"btLJUDI"}, btAIRFORCE3{"btAIRFORCE3"},
        btWMD{"btWMD"}, btDOCss{"btDOCss"}, BtALL0{"BtALL0"};
    platform::TButton btkupi{"btkupi"}, btBuy10{"btBuy10"}, btKUPIsebi{"btKUPIsebi"}, btprodaj{"btprodaj"},
        btProdajSve{"btProdajSve"};
    platform::TSpeedButton sbtHelp{"sbtHelp"};
    platform::TButton btCLOSE{"btCLOSE"}, btMINIMIZE{"btMINIMIZE"};
    // The developer's tools, shown only while the release flag is off.
    platform::TButton btPRATNJA{"btPRATNJA"}, Button1{"Button1"}, BTservis{"BTservis"}, btSPY{"btSPY"},
        BTPROBA{"BTPROBA"}, btTENDER{"btTENDER"};
    platform::TListBox ListBox1{"ListBox1"}, LBspyBAZE{"LBspyBAZE"};

    // The category on show (TradeCategory) and the market row last selected.
    uint8_t TradeCategory = CategoryHuman;
    uint16_t SelectedMarketRow = 1;

    // Prepares the screen before each showing: the "Human" category, the cargo with fresh offers, row 1
    // of each grid, the category buttons.
    void SetupTradeGrids();
    void ShowItemDetails(uint16_t unitId);
    // The market grid's background: the picture of the category on show.
    void DrawCategoryPicture();

private:
    void FormActivate();
    void FormPaint();
    void dg2SelectCell(int row);
    void DG2DrawCell(int col, int row, const platform::TRect& rect, platform::TGridDrawState state);
    void CategoryClick(uint8_t category);
    void btkupiClick();
    void btBuy10Click();
    void btKUPIsebiClick();
    void btprodajClick();
    void btProdajSveClick();
    void sbtHelpClick();
    void btCLOSEClick();
    void btMINIMIZEClick();
    void FormClick();
    void PlaceDeveloperControls();
    void ShowDeveloperControls();
    void Button1Click();
    void BTPROBAClick();

    void FillMarketGrid();
    void FillCargoGrid();
    // The buttons of the market row by the trade rules; returns them.
    TradeButtons SetTradeButtons(int row);
    void ShowStationPricesFor(int row);
    // Refreshes the grids and panels from what an operation changed.
    void ShowTradeChange(const TradeChange& change);
    void Sell(uint8_t count, std::string_view lead);
    void DrawProfitLine(std::string_view lead);
};

// The developer list's line of cargo lot 1..5: its number, name, unit id and quantity.
std::string CargoLotLine(uint16_t lot);
