// What the trade screen shows, as plain functions of the rows it shows: the category buttons with
// their pictures, the grids' columns and the text of every cell, and the colours of the detail
// panel's header. The screen fills its grids and panels from these, row for row from the lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/units.h"
#include "platform_base/color.h"

// One category button of the row at y 35.
struct TradeCategoryButton {
    const char* Name;
    const char* Caption;
    const char* Hint;
    uint8_t Category;     // TradeCategory
    const char* Picture;  // the market grid's background, below \QLR\SCR\ of the application folder
    int Left, Width;
};

inline constexpr int CategoryButtonTop = 35;
inline constexpr int CategoryButtonHeight = 22;
// In the order of the row, from x 10.
extern const std::array<TradeCategoryButton, 7> TradeCategoryButtons;

// Whether the market of the current country holds something for the category ("All Items" always).
bool CategoryHasGoods(uint8_t category);
// The market grid's background picture of a category, from the application folder.
std::string CategoryPicturePath(uint8_t category);

// Both grids: seven columns, column 0 fixed.
inline constexpr int TradeGridColumns = 7;
inline constexpr std::array<int, TradeGridColumns> TradeColumnWidths = {10, 111, 127, 57, 85, 78, 30};
inline constexpr int TradeGridWidth = 524;  // the widths, their lines and the frame
inline constexpr int WeightColumn = 5;
inline constexpr int QuantityColumn = 6;

using TradeGridRow = std::array<std::string, TradeGridColumns>;

extern const TradeGridRow MarketGridTitles;
extern const TradeGridRow CargoGridTitles;

// A unit's level as that many stars: "", "*", "**", "***".
std::string LevelStars(uint8_t level);
// The Weight cell of a market row: the weight, or for a cargo plane the room it brings, "Cargo: 60 T".
std::string MarketWeightCell(const TUnitRecord& row);
// The cells of a MarketView row; with showIds (the developer's build) the unit id follows the name.
TradeGridRow MarketRowCells(const TUnitRecord& row, bool showIds);
// The cells of a CargoLoad lot: paid price, the current country's offer, pieces carried.
TradeGridRow CargoRowCells(const TUnitRecord& lot, bool showIds);
// The only row of an empty cargo as the screen opens on it.
TradeGridRow EmptyCargoCells();

// The title line: the country's name and " Market" at x 9, then "Country Political Status:" at x 170
// and the state's badge 135 pixels right of it. A long name moves the label and the badge right so
// that they keep a gap after the title.
inline constexpr int TitleLeft = 9, StatusLabelLeft = 170, StatusBadgeOffset = 135;
int PoliticalStatusLeft(int titleWidth);

// The colours of one strength, as its row of the detail panel draws it; the header bar takes the
// pair of the unit's kind.
struct StrengthColours {
    platform::TColor Box, Text;
};
inline constexpr StrengthColours ArmyColours{platform::clGreen, platform::clYellow};
inline constexpr StrengthColours UrbanColours{platform::clSilver, platform::clBlack};
inline constexpr StrengthColours AirColours{platform::clAqua, platform::clNavy};
inline constexpr StrengthColours LegalColours{platform::clWhite, platform::clBlack};
inline constexpr StrengthColours ConvertColours{platform::clFuchsia, platform::clBlack};

// The header colours of the detail panel for a unit of that class and sub-type.
StrengthColours DetailHeaderColours(uint8_t unitClass, uint8_t subType);
