/*
 * Draws the price list into a bitmap of its own and copies it to the trade screen in one step.
 * StationPriceRows supplies the rows, and their order is kept. The header, the column titles and
 * the grey lines come first, so that the text of the rows lies over them.
 */
#include "screens/trade/station_price_list.h"

#include <string>
#include <vector>

#include "model/countries.h"
#include "model/text_formats.h"
#include "model/units.h"
#include "platform/bitmap.h"
#include "trade/station_prices.h"
#include "ui/panel_drawing.h"
#include "ui/shared_pictures.h"

using namespace platform;

namespace {

constexpr int HeaderHeight = 34;
constexpr int RowHeight = 13;
constexpr int PriceRight = 127, ProfitRight = 187;

void RightAligned(TCanvas& canvas, int right, int y, const std::string& text) {
    PlainText(canvas, right - canvas.TextWidth(text), y, text);
}

// A profit of exactly zero is black.
TColor ProfitColour(int32_t profit) {
    if (profit > 0) return clGreen;
    return profit < 0 ? clRed : clBlack;
}

}  // namespace

void ListStationPrices(TCanvas& screen, uint16_t unitId, uint8_t unitClass, uint8_t subType, uint8_t) {
    const std::vector<StationPriceRow> rows = StationPriceRows(unitId, unitClass, subType);
    // With no rows the screen's canvas is left as it was; an earlier list is not wiped.
    if (rows.empty()) return;
    TBitmap list;
    list.SetSize(StationPriceListWidth, StationPriceListHeight);
    TCanvas& c = list.Canvas;
    FillArea(c, Rect(0, HeaderHeight, StationPriceListWidth, StationPriceListHeight), clWhite);
    c.Draw(0, 0, ExchangeBitmap);

    SetPanelFont(c, "ARIAL", 8, fsBold, clWhite);
    PlainText(c, 3, 18, UnitCatalogue[unitId].Name.str() + " can be sold for:");
    c.Font.Color = clGrey;
    PlainText(c, 2, HeaderHeight, "Country:");
    RightAligned(c, PriceRight, HeaderHeight, "Price:");
    RightAligned(c, ProfitRight, HeaderHeight, "Profit:");
    c.Pen.Width = 1;
    c.Pen.Color = clSilver;
    for (int y = HeaderHeight + RowHeight; y < StationPriceListHeight; y += RowHeight) {
        c.MoveTo(0, y);
        c.LineTo(StationPriceListWidth, y);
    }

    int y = HeaderHeight;
    for (const StationPriceRow& row : rows) {
        y += RowHeight;
        // Row n starts at 34 + 13n, so row 14 at 216 is the last to fit whole; rows starting at
        // 230 or below are dropped.
        if (y >= StationPriceListHeight) break;
        // Set again for each row, because the row before may have left the font bold and coloured.
        SetPanelFont(c, "ARIAL", 8, 0, clGrey);
        PlainText(c, 2, y, Countries[row.Country].Name.view());
        // A price below 1 means no sale there: the note takes the place of both price and profit.
        if (row.Price < 1) {
            RightAligned(c, ProfitRight, y, "(Not interested)");
            continue;
        }
        c.Font.Color = clBlack;
        RightAligned(c, PriceRight, y, FormatMoney(row.Price).str());
        SetPanelFont(c, "ARIAL", 8, fsBold, ProfitColour(row.Profit));
        RightAligned(c, ProfitRight, y, FormatMoney(row.Profit).str());
    }
    screen.Draw(StationPriceListLeft, StationPriceListTop, list);
}

void ShowStationPrices(TCanvas& screen, uint16_t unitId, uint8_t unitClass, uint8_t subType, uint8_t level) {
    ListStationPrices(screen, unitId, unitClass, subType, level);
}
