/*
 * Holds the trade screen's tables and the rules that turn records into cell texts, positions and
 * colours, without drawing anything. Both grids share UnitCells for type, name and stars, then add
 * their own last three columns. The column order is fixed by index, so titles and cells must
 * change together.
 */
#include "screens/trade/trade_layout.h"

#include <algorithm>

#include "model/agency.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "trade/market.h"

// The trade screen matches these entries to its buttons by position, so the order must stay that
// of its button arrays. The last two numbers are left edge and width, with 2 pixels between
// buttons: 10 + 78 = 88, and the next starts at 90. Widening one means moving those after it.
const std::array<TradeCategoryButton, 7> TradeCategoryButtons = {{
    {"BTmalo1", "Small Arms", "Displays Small Arms products (items) from country market", CategorySmallArms, "VOSK.BMP",
     10, 78},
    {"BTarmy2", "Army", "Displays Army products (items) from country market", CategoryArmy, "Abrams2.BMP", 90, 56},
    {"btLJUDI", "Human", "Displays Solders, Lawyers, Bodyguards for hire", CategoryHuman, "avojnik.BMP", 148, 60},
    {"btAIRFORCE3", "Air Force",
     "Displays Airplanes, Helicopters and Cargo planes avaliable for Sale/Hire from country ", CategoryAirForce,
     "avio1.BMP", 210, 72},
    {"btWMD", "Mass Destruction", "Displays Chemical/Biological weapons from country market", CategoryMassDestruction,
     "WMD.BMP", 284, 112},
    {"btDOCss", "Docs and Tech", "Displays State documents, technology and secrets from country market",
     CategoryDocuments, "techsec.BMP", 398, 98},
    {"BtALL0", "All Items", "Displays all products/items from country market", CategoryAll, "alltank.BMP", 498, 72},
}};

// "Human" covers two unit classes; the other categories are passed on as the class number itself.
bool CategoryHasGoods(uint8_t category) {
    if (category == CategoryHuman) return MarketHasClass(SoftHumanClass) || MarketHasClass(HardHumanClass);
    return MarketHasClass(category);
}

// A category that is not in the table gives an empty path.
std::string CategoryPicturePath(uint8_t category) {
    for (const TradeCategoryButton& button : TradeCategoryButtons) {
        if (button.Category == category) return std::string("\\QLR\\SCR\\") + button.Picture;
    }
    return {};
}

const TradeGridRow MarketGridTitles = {"", "TYPE", "Name", "Rank", "PRICE", "Weight", "Qty"};
const TradeGridRow CargoGridTitles = {"", "TYPE", "Name", "Rank", "PAID", "Offers", "Qty"};

// Level 3 gives "***"; a level above 3 gives no stars, just as 0 does.
std::string LevelStars(uint8_t level) { return std::string(level <= 3 ? level : 0, '*'); }

// A cargo plane shows what it can carry in place of its own weight.
std::string MarketWeightCell(const TUnitRecord& row) {
    if (IsCargoPlane(row.Class, row.SubType)) return "Cargo: " + std::to_string(row.CargoCapacity) + " T";
    return FormatWeight(row.Weight).str();
}

namespace {

// Type, name and stars, the same in both grids.
TradeGridRow UnitCells(const TUnitRecord& row, bool showIds) {
    TradeGridRow cells;
    cells[1] = UnitTypeOf(row.Class, row.SubType).Name.str();
    cells[2] = row.Name.str();
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added before a temporary string.
    if (showIds) cells[2].append(" ").append(std::to_string(row.Id));
    cells[3] = LevelStars(row.Level);
    return cells;
}

}  // namespace

TradeGridRow MarketRowCells(const TUnitRecord& row, bool showIds) {
    TradeGridRow cells = UnitCells(row, showIds);
    cells[4] = FormatMoney(row.Price).str();
    cells[5] = MarketWeightCell(row);
    cells[6] = std::to_string(row.Quantity);
    return cells;
}

// For a lot, Price stands under "PAID" and OfferedPrice under "Offers".
TradeGridRow CargoRowCells(const TUnitRecord& lot, bool showIds) {
    TradeGridRow cells = UnitCells(lot, showIds);
    cells[4] = FormatMoney(lot.Price).str();
    cells[5] = FormatMoney(lot.OfferedPrice).str();
    cells[6] = std::to_string(lot.Quantity);
    return cells;
}

TradeGridRow EmptyCargoCells() {
    TradeGridRow cells;
    cells[2] = "EMPTY CARGO";
    return cells;
}

// A short title leaves the label at StatusLabelLeft; a long one pushes it to 6 pixels past the
// title's end, so the two never overlap.
int PoliticalStatusLeft(int titleWidth) {
    constexpr int Gap = 6;
    return std::max(StatusLabelLeft, TitleLeft + titleWidth + Gap);
}

StrengthColours DetailHeaderColours(uint8_t unitClass, uint8_t subType) {
    switch (unitClass) {
        case ArmyClass:
            return ArmyColours;
        case AirForceClass:
            return AirColours;
        case SoftHumanClass:
            // Sub-types 1 and 2 take the colours of the "Convert" row, the rest those of "Legal".
            return subType == 1 || subType == 2 ? ConvertColours : LegalColours;
        case HardHumanClass:
            // Sub-type 5, for example, gets the army colours, while 3 or 7 gets the urban ones.
            return subType >= 4 && subType <= 6 ? ArmyColours : UrbanColours;
        default:
            return LegalColours;
    }
}
