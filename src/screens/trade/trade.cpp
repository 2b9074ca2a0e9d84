/*
 * Runs the trade screen: it lays out the controls, fills both grids from MarketView and CargoLoad,
 * and turns clicks into calls of the trade rules. A rule answers with a TradeChange, and
 * ShowTradeChange carries it into the grids, panels and buttons. TradeCategory and
 * SelectedMarketRow hold what is on show, and the drawing methods read them, so handlers set them
 * before they draw. The panels are drawn straight onto the form's canvas, which is why FormPaint
 * draws them again.
 */
#include "screens/trade/trade.h"

#include <algorithm>
#include <string>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/settings.h"
#include "model/text_formats.h"
#include "model/unit_sounds.h"
#include "platform/application.h"
#include "screens/navigator.h"
#include "screens/trade/station_price_list.h"
#include "screens/trade/trade_item_details.h"
#include "screens/trade/trade_layout.h"
#include "trade/market.h"
#include "trade/unit_lists.h"
#include "ui/agency_panel.h"
#include "ui/country_panels.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

constexpr int MarketGridHeight = 236, CargoGridHeight = 175;
constexpr int BuyFiveCount = 5;

// The trade rules' questions: plain message boxes and the buy dialog of a hire.
class TradeScreenView : public TradeView {
public:
    // The qualified name matters: inside this class a plain ShowMessage would find this method and
    // call itself without end.
    void ShowMessage(std::string_view text) override { platform::ShowMessage(std::string(text)); }
    bool ConfirmHire(uint16_t unitId) override { return AskUnitPurchase(unitId); }
};

// The list row shown in a grid row; the empty record for a grid row with nothing behind it.
const TUnitRecord& ListRow(const TUnitList& list, int row) {
    // Lists count from 1, as row 0 of a grid holds the titles; a grid row number is therefore also
    // the list index. The result refers to the list's own record and not to a copy.
    return row >= 1 && row <= ListCount(list) ? list[size_t(row)] : EmptyUnitRecord;
}

// Adds grid rows until the wanted one exists, so a row that a trade has just added can be written
// at once. Blank cells are written too, which clears old text.
void SetGridRow(TDataGrid& grid, int row, const TradeGridRow& cells) {
    while (grid.RowCount() <= row) grid.AddRow();
    for (int col = 0; col < TradeGridColumns; ++col) grid.SetCell(col, row, cells[size_t(col)]);
}

TFont GridFont(int size, TFontStyles style, TColor colour, const char* name = "ARIAL") {
    return TFont{.Name = name, .Size = ScaledFontSize(Settings.FontScale, size), .Color = colour, .Style = style};
}

// Columns, titles and fonts, the same for both grids but for the marked cells.
void SetUpTradeGrid(TDataGrid& grid, const TradeGridRow& titles) {
    grid.SetColCount(TradeGridColumns);
    grid.FixedCols = 1;
    for (int col = 0; col < TradeGridColumns; ++col) {
        TGridColumn& column = grid.Column(col);
        column.Width = TradeColumnWidths[size_t(col)];
        column.Font = GridFont(9, fsBold, clBlack);
        column.TitleFont = column.Font;
        // Columns 4 to 6 hold the price, the weight or offer, and the quantity, so they line up on
        // the right.
        column.Alignment = col >= 4 ? taRightJustify : taLeftJustify;
        grid.SetCell(col, 0, titles[size_t(col)]);
    }
    // Must follow the loop, which gives each column the common font. The title font was copied
    // there, so only the stars grow and the title "Rank" keeps its size.
    grid.Column(3).Font = GridFont(14, fsBold, clBlue, "COURIER NEW");
}

// With the release flag at 0 the grids add the unit id to each name.
bool ShowIds() { return Settings.ReleaseFlag == 0; }

}  // namespace

TF_BUY::TF_BUY() : TForm("F_BUY") {
    SetClientSize(800, 600);
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    Color = clSilver;

    for (TLabel* label : {&Label1, &lbCargoprozor}) {
        label->Font = TFont{.Name = "Arial", .Size = 9, .Color = clNavy, .Style = fsBold};
        label->Transparent = true;
    }
    Label1.Caption = "Country Market";
    Label1.Place(this, 11, 57);
    DG2.Place(this, 9, 69, TradeGridWidth, MarketGridHeight);
    lbCargoprozor.Caption = "Your Cargo Load";
    lbCargoprozor.Place(this, 11, 362);
    dg1.Place(this, 9, 375, TradeGridWidth, CargoGridHeight);
    SetUpTradeGrid(DG2, MarketGridTitles);
    DG2.Column(4).TitleFont = GridFont(11, fsBold, clBlack);
    SetUpTradeGrid(dg1, CargoGridTitles);
    dg1.Column(2).Font.Color = clBlack;
    DG2.OnSelectCell = [this](int, int row, bool&) { dg2SelectCell(row); };
    DG2.OnDrawCell = [this](int col, int row, const TRect& rect, TGridDrawState state) {
        DG2DrawCell(col, row, rect, state);
    };
    DG2.OnClick = [this] { FormClick(); };
    dg1.OnClick = [this] { FormClick(); };

    // Paired with TradeCategoryButtons by position alone, so both must keep the same order;
    // SetupTradeGrids repeats this array for the same purpose. A button out of place would get
    // another category's caption, hint and click.
    TButton* categories[] = {&BTmalo1, &BTarmy2, &btLJUDI, &btAIRFORCE3, &btWMD, &btDOCss, &BtALL0};
    for (size_t k = 0; k < TradeCategoryButtons.size(); ++k) {
        const TradeCategoryButton& look = TradeCategoryButtons[k];
        TButton& button = *categories[k];
        button.Place(this, look.Left, CategoryButtonTop, look.Width, CategoryButtonHeight, look.Caption);
        button.Hint = look.Hint;
        button.OnClick = [this, category = look.Category] { CategoryClick(category); };
    }

    btkupi.Place(this, 89, 305, 137, 25, "BUY");
    btkupi.Hint = "Buy selected product from country market and place it in your cargo plane (for later sale)";
    btkupi.OnClick = [this] { btkupiClick(); };
    btBuy10.Place(this, 232, 305, 65, 25, "BUY 5");
    btBuy10.Hint = "Buy selected product in quantity of 5";
    btBuy10.OnClick = [this] { btBuy10Click(); };
    btKUPIsebi.Place(this, 89, 337, 208, 24, "Buy for Agency Forces");
    btKUPIsebi.Hint = "Buy/Hire weapon or human as an Agency Unit and transfer it to your cargo plane";
    btKUPIsebi.OnClick = [this] { btKUPIsebiClick(); };
    btprodaj.Place(this, 302, 305, 100, 25, "SELL");
    btprodaj.Hint = "Sell selected item from your cargo plane to the country";
    btprodaj.OnClick = [this] { btprodajClick(); };
    btProdajSve.Place(this, 302, 336, 100, 25, "SELL ALL");
    btProdajSve.Hint = "Sell all selected items from your cargo plane to the country";
    btProdajSve.OnClick = [this] { btProdajSveClick(); };
    for (TButton* button : {&btkupi, &btBuy10, &btKUPIsebi, &btprodaj, &btProdajSve})
        button->Font = TFont{.Name = "Arial", .Size = 9, .Style = fsBold};

    sbtHelp.Place(this, 576, 523, 22, 22, "?");
    sbtHelp.Hint = "Quick Help";
    sbtHelp.Font.Style = fsBold;
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    btCLOSE.Place(this, 720, 3, 50, 18, "CLOSE");
    btCLOSE.OnClick = [this] { btCLOSEClick(); };
    btMINIMIZE.Place(this, 774, 2, 25, 18, "_");
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    PlaceDeveloperControls();

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
}

// PrepareTradeLists comes first: it gives the category to show, and the fills after it read the
// lists. The selected row is set to 1 explicitly at the end, whatever the select handler stored
// while the grids were being filled.
void TF_BUY::SetupTradeGrids() {
    TradeCategory = PrepareTradeLists();
    FillCargoGrid();
    dg1.SetRow(1);
    FillMarketGrid();
    DG2.SetRow(1);
    SelectedMarketRow = 1;
    TButton* categories[] = {&BTmalo1, &BTarmy2, &btLJUDI, &btAIRFORCE3, &btWMD, &btDOCss, &BtALL0};
    for (size_t k = 0; k < TradeCategoryButtons.size(); ++k)
        categories[k]->Enabled = CategoryHasGoods(TradeCategoryButtons[k].Category);
}

// The grid keeps at least two rows, the titles and one more: an empty view gives 2 rows, five
// goods give 6. Row 1 is blanked first, so an empty view shows a blank row and not the goods of
// the category before; otherwise the loop overwrites it.
void TF_BUY::FillMarketGrid() {
    const uint16_t rows = ListCount(MarketView);
    DG2.SetRowCount(std::max<int>(2, rows + 1));
    SetGridRow(DG2, 1, TradeGridRow{});
    for (uint16_t row = 1; row <= rows; ++row) SetGridRow(DG2, row, MarketRowCells(MarketView[row], ShowIds()));
}

// Works as FillMarketGrid does, but row 1 reads "EMPTY CARGO" when there is no lot.
void TF_BUY::FillCargoGrid() {
    const uint16_t lots = ListCount(CargoLoad);
    dg1.SetRowCount(std::max<int>(2, lots + 1));
    SetGridRow(dg1, 1, EmptyCargoCells());
    for (uint16_t lot = 1; lot <= lots; ++lot) SetGridRow(dg1, lot, CargoRowCells(CargoLoad[lot], ShowIds()));
}

void TF_BUY::FormActivate() {
    if (FirstActivationSinceShow()) NewPictureShowing();
    ShowDeveloperControls();
    ShowStationPricesFor(DG2.Row());
}

// Redraws what the handlers draw onto the form's canvas, for the row now selected. The profit line
// is not among it: only Sell draws that.
void TF_BUY::FormPaint() {
    DrawEscortStrip(Canvas, 0, 565, 0);
    DrawTransportPanel(Canvas, 600, 415);
    // If the picture can't be loaded, the background is set to size zero so that no earlier
    // picture stays in it.
    if (!LoadDataPicture(dg1.Background, "\\QLR\\SCR\\CARGOBUY.BMP")) dg1.Background.SetSize(0, 0);
    DrawCategoryPicture();
    ShowItemDetails(ListRow(MarketView, DG2.Row()).Id);
    ShowStationPricesFor(DG2.Row());

    const TCountry& here = Countries[GameState.CurrentCountry];
    const std::string title = here.Name.str() + " Market";
    SetPanelFont(Canvas, "ARIAL", 12, fsBold, clNavy);
    PlainText(Canvas, TitleLeft, 5, title);
    // The title must be measured while its own 12-point bold font is still set; after the next
    // line the width would be that of the smaller font.
    const int statusLeft = PoliticalStatusLeft(Canvas.TextWidth(title));
    SetPanelFont(Canvas, "ARIAL", 8, 0, clNavy);
    PlainText(Canvas, statusLeft, 9, "Country Political Status:");
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = clNavy;
    Canvas.MoveTo(9, 23);
    Canvas.LineTo(800, 23);
    DrawTextPanel(here.PoliticalState, Canvas, uint16_t(statusLeft + StatusBadgeOffset), 10, 0);
}

void TF_BUY::DrawCategoryPicture() {
    if (!LoadDataPicture(DG2.Background, CategoryPicturePath(TradeCategory))) DG2.Background.SetSize(0, 0);
}

// The price comes from SelectedMarketRow and not from the unit id, so a caller that changes the
// selection must store the new row before calling this.
void TF_BUY::ShowItemDetails(uint16_t unitId) {
    DrawItemDetails(Canvas, unitId, ListRow(MarketView, SelectedMarketRow).Price);
}

// A row with nothing behind it is judged by the empty record.
TradeButtons TF_BUY::SetTradeButtons(int row) {
    const TradeButtons buttons = ButtonsForMarketRow(ListRow(MarketView, row));
    btkupi.Enabled = buttons.Buy;
    btBuy10.Enabled = buttons.BuyFive;
    btKUPIsebi.Enabled = buttons.Hire;
    return buttons;
}

// The BUY button decides whether a list is drawn, so SetTradeButtons must have run for the row
// first. When the button is off, the canvas is left alone.
void TF_BUY::ShowStationPricesFor(int row) {
    if (!btkupi.Enabled) return;
    const TUnitRecord& unit = ListRow(MarketView, row);
    ShowStationPrices(Canvas, unit.Id, unit.Class, unit.SubType, unit.Level);
}

// The order counts: the row is stored before ShowItemDetails reads its price, and the buttons are
// set before ShowStationPricesFor tests BUY. Selecting the same row again refreshes only the
// buttons, which is enough after a trade that changed just the quantity.
void TF_BUY::dg2SelectCell(int row) {
    const bool changed = row != SelectedMarketRow;
    SelectedMarketRow = uint16_t(row);
    const TradeButtons buttons = SetTradeButtons(row);
    if (!buttons.Buy) LBspyBAZE.Items.clear();
    if (buttons.Buy && changed) ShowStationPricesFor(row);
    if (changed) ShowItemDetails(ListRow(MarketView, row).Id);
}

void TF_BUY::DG2DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
    if (TradeCategory != CategorySmallArms || col != WeightColumn || row < 1 || row > ListCount(MarketView)) return;
    // Small arms are sold by the box: the note stands in the weight cell's corner.
    TCanvas& c = DG2.Canvas;
    // Grey, so that it reads apart from the weight beside it.
    c.Font = GridFont(7, 0, (state & gdSelected) ? clSilver : clGrey);
    PlainText(c, rect.Left, rect.Top, "100x box");
}

// The category is stored before DrawCategoryPicture reads it, and the view is refilled before the
// grid that copies it.
void TF_BUY::CategoryClick(uint8_t category) {
    PlayUnitSound(ClickSoundCode);
    TradeCategory = category;
    FillMarketView(category);
    FillMarketGrid();
    // Row 1 of the new view counts as a new selection: its panel and price list are drawn for it.
    SelectedMarketRow = 0;
    DG2.SetRow(1);
    DrawCategoryPicture();
}

// Cells are rewritten before their row is selected. Row or slot number 0 means that the operation
// touched none, which works because lists count from 1.
void TF_BUY::ShowTradeChange(const TradeChange& change) {
    if (change.MarketRowChange == RowChange::Changed || change.MarketRowChange == RowChange::Added)
        SetGridRow(DG2, change.MarketRow, MarketRowCells(MarketView[change.MarketRow], ShowIds()));
    switch (change.CargoRowChange) {
        case RowChange::Changed:
        case RowChange::Added:
            SetGridRow(dg1, change.CargoRow, CargoRowCells(CargoLoad[change.CargoRow], ShowIds()));
            // Selects the lot just bought or partly sold, so a following SELL acts on it.
            dg1.SetRow(change.CargoRow);
            break;
        case RowChange::Removed:
            dg1.DeleteRow(change.CargoRow);
            break;
        case RowChange::None:
            break;
    }
    if (change.MoneyOrRoomChanged) DrawTransportPanel(Canvas, 600, 415);
    if (change.HiredSlot != 0) DrawEscortStrip(Canvas, 0, 565, 0);
    // The market row the operation touched is selected, and the buttons follow its quantity.
    if (change.MarketRow != 0) {
        DG2.SetRow(change.MarketRow);
    } else {
        // Without a market row no selection is made, so the buttons are set here directly for the
        // current row.
        SetTradeButtons(DG2.Row());
    }
}

void TF_BUY::btkupiClick() {
    TradeScreenView view;
    // The selected grid row is passed on unchanged as the index into the market view.
    ShowTradeChange(BuyGoods(view, uint16_t(DG2.Row()), 1));
}

void TF_BUY::btBuy10Click() {
    TradeScreenView view;
    ShowTradeChange(BuyGoods(view, uint16_t(DG2.Row()), BuyFiveCount));
}

void TF_BUY::btKUPIsebiClick() {
    PlayUnitSound(ClickSoundCode);
    TradeScreenView view;
    ShowTradeChange(HireMarketUnit(view, uint16_t(DG2.Row())));
}

// One piece at a time; the lead differs from SELL ALL only in the number of blanks before the
// profit text.
void TF_BUY::btprodajClick() { Sell(1, "  "); }

void TF_BUY::btProdajSveClick() { Sell(SellWholeLot, " "); }

// The grids and the profit line are brought up to date before the banknotes open above them.
// SellCargo also receives the category on show. A won mission closes the screen as the last step,
// once everything else has been drawn.
void TF_BUY::Sell(uint8_t count, std::string_view lead) {
    PlayUnitSound(ClickSoundCode);
    TradeScreenView view;
    const TradeChange change = SellCargo(view, TradeCategory, uint16_t(dg1.Row()), count);
    ShowTradeChange(change);
    DrawProfitLine(lead);
    // A sale at a loss or without gain opens no banknotes.
    if (change.Gain > 0) ShowBanknotes(change.Gain);
    if (change.MissionWon) Close();
}

// The line ends at x 577 and grows to the left: a text 150 pixels wide starts at 427. The solid
// green brush fills behind the letters, and the blanks at both ends widen that box.
void TF_BUY::DrawProfitLine(std::string_view lead) {
    const std::string text =
        std::string(lead) + std::string(AgencyWord) + " Profit: " + FormatMoney(AgencyProfit()).str() + " ";
    SetPanelFont(Canvas, "ARIAL", 8, 0, clYellow);
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clGreen;
    Canvas.TextOut(577 - Canvas.TextWidth(text), 587, text);
}

void TF_BUY::sbtHelpClick() { ShowQuickHelp(QuickHelpPage::Trade); }

void TF_BUY::btCLOSEClick() {
    PlayUnitSound(ClickSoundCode);
    Close();
}

void TF_BUY::btMINIMIZEClick() { App().Minimize(); }

void TF_BUY::FormClick() { CloseBanknotes(); }
