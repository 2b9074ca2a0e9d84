// The trade screen's developer tools: the escort screen, the cargo lots listed, the catalogue lists,
// the unit types' prices, a million dollars of capital and the tender list. Shown only while the
// release flag is off (./play --developer).
#include <array>
#include <string>

#include "model/agency.h"
#include "model/settings.h"
#include "model/units.h"
#include "platform/application.h"
#include "screens/navigator.h"
#include "screens/trade/trade.h"
#include "ui/agency_panel.h"

using namespace platform;

namespace {

constexpr int32_t DeveloperFunds = 1000000;
constexpr uint16_t ListedCargoLots = 5;

}  // namespace

std::string CargoLotLine(uint16_t lot) {
    const TUnitRecord& row = CargoLoad[lot];
    return "RBR." + std::to_string(lot) + " " + row.Name.str() + " IDX MRO" + std::to_string(row.Id) + " KOL" +
           std::to_string(row.Quantity);
}

// The tools stand in the free room right of the market grid and right of the sale buttons.
void TF_BUY::PlaceDeveloperControls() {
    struct Tool {
        TButton& button;
        const char* caption;
        TNotifyEvent action;
    };
    const Tool tools[] = {
        {btPRATNJA, "PRATNJA", [] { ShowEscortScreen(); }}, {Button1, "Button1", [this] { Button1Click(); }},
        {BTservis, "servis", [] { ShowDeveloperLists(); }}, {btSPY, "btSPY", [] { ShowUnitTypeValues(); }},
        {BTPROBA, "LOVA100", [this] { BTPROBAClick(); }},   {btTENDER, "btTENDER", [] { ShowTenders(); }},
    };
    int top = 69;
    for (const Tool& tool : tools) {
        tool.button.Place(this, 536, top, 62, 21, tool.caption);
        tool.button.OnClick = tool.action;
        top += 23;
    }
    LBspyBAZE.Place(this, 536, top + 2, 62, 301 - top - 2);
    // Right of SELL down to the cargo grid: a small font fits a lot's line across and all five
    // listed lots one under another.
    ListBox1.Font.Size = 7;
    ListBox1.Place(this, 407, 305, 191, 375 - 305 - 1);
}

void TF_BUY::ShowDeveloperControls() {
    const bool developer = Settings.ReleaseFlag == 0;
    for (TControl* control :
         std::array<TControl*, 8>{&btPRATNJA, &Button1, &BTservis, &btSPY, &BTPROBA, &btTENDER, &ListBox1, &LBspyBAZE})
        control->Visible = developer;
}

void TF_BUY::Button1Click() {
    for (uint16_t lot = 1; lot <= ListedCargoLots; ++lot) ListBox1.Items.push_back(CargoLotLine(lot));
    App().ControlChanged();
}

void TF_BUY::BTPROBAClick() {
    if (AddCapital(DeveloperFunds).IsDone()) DrawTransportPanel(Canvas, 600, 415);
}
