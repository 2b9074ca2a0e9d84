/*
 * Holds the global form variables and controls the lifetime of the forms behind them. The vector
 * owns the forms, while the variables are plain pointers that stay null before creation and after
 * destruction. Creation and clearing both walk ForEachForm, so a new form needs its variable, its
 * include and its place in that list.
 */
#include "screens/forms.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "screens/banknotes.h"
#include "screens/battle.h"
#include "screens/boss_character.h"
#include "screens/catalogue_viewer.h"
#include "screens/coded_message.h"
#include "screens/daily_report.h"
#include "screens/developer_lists.h"
#include "screens/developer_news.h"
#include "screens/developer_viewer.h"
#include "screens/display_check.h"
#include "screens/encounter.h"
#include "screens/escort.h"
#include "screens/flight.h"
#include "screens/intro_slides.h"
#include "screens/main_menu.h"
#include "screens/mission_briefing.h"
#include "screens/mission_choice.h"
#include "screens/quick_help.h"
#include "screens/result.h"
#include "screens/score_submission.h"
#include "screens/score_tables.h"
#include "screens/station.h"
#include "screens/station_purchase.h"
#include "screens/stations_overview.h"
#include "screens/tagged_message.h"
#include "screens/trade.h"
#include "screens/travel.h"
#include "screens/unit_purchase.h"
#include "screens/world_map.h"
#include "screens/world_statistics.h"

TF_MENI* F_MENI = nullptr;
TF_SCEN* F_SCEN = nullptr;
TF_igrac* F_igrac = nullptr;
Tf_mapa* f_mapa = nullptr;
TF_BUY* F_BUY = nullptr;
TF_UVOD* F_UVOD = nullptr;
TF2_SERVIS* F2_SERVIS = nullptr;
TF_pratnja* F_pratnja = nullptr;
TF_COMBAT* F_COMBAT = nullptr;
TF_BAZA* F_BAZA = nullptr;
TF_kupisebi* F_kupisebi = nullptr;
TF_NEWS* F_NEWS = nullptr;
TF_PUT* F_PUT = nullptr;
TF_DOLAR* F_DOLAR = nullptr;
TF_BaKu* F_BaKu = nullptr;
TF_LET* F_LET = nullptr;
TF_SPY* F_SPY = nullptr;
TF_poruka* F_poruka = nullptr;
TF0_KARA* F0_KARA = nullptr;
TF_POR_ost* F_POR_ost = nullptr;
TF_PORraz* F_PORraz = nullptr;
TF_HQ* F_HQ = nullptr;
TF_Baza3* F_Baza3 = nullptr;
TF_ALL* F_ALL = nullptr;
TF_noviDan* F_noviDan = nullptr;
TF_pobeda* F_pobeda = nullptr;
TF_SKOR* F_SKOR = nullptr;
TF_QHELP* F_QHELP = nullptr;
TFSUBMIT* FSUBMIT = nullptr;
TF_misija* F_misija = nullptr;

namespace {

// The forms in creation order.
std::vector<std::unique_ptr<platform::TForm>> created;

// The variable is set after the constructor has finished, so a form cannot reach itself through
// its global while it is being built. Ownership moves to the vector as a TForm pointer, and the
// form is later deleted through that base.
template <typename Form>
void Create(Form*& variable) {
    auto form = std::make_unique<Form>();
    variable = form.get();
    created.push_back(std::move(form));
}

// The order of these calls is the creation order. F_MENI has to stay first to become the main
// form.
template <typename Visit>
void ForEachForm(Visit&& visit) {
    visit(F_MENI);
    visit(F_SCEN);
    visit(F_igrac);
    visit(f_mapa);
    visit(F_BUY);
    visit(F_UVOD);
    visit(F2_SERVIS);
    visit(F_pratnja);
    visit(F_COMBAT);
    visit(F_BAZA);
    visit(F_kupisebi);
    visit(F_NEWS);
    visit(F_PUT);
    visit(F_DOLAR);
    visit(F_BaKu);
    visit(F_LET);
    visit(F_SPY);
    visit(F_poruka);
    visit(F0_KARA);
    visit(F_POR_ost);
    visit(F_PORraz);
    visit(F_HQ);
    visit(F_Baza3);
    visit(F_ALL);
    visit(F_noviDan);
    visit(F_pobeda);
    visit(F_SKOR);
    visit(F_QHELP);
    visit(FSUBMIT);
    visit(F_misija);
}

}  // namespace

void CreateForms() {
    // A second run would point the variables at new forms while the old ones lived on. If a
    // constructor throws halfway, the forms already built also block another call until
    // DestroyForms has run.
    if (!created.empty()) throw std::logic_error("the game's forms exist already");
    ForEachForm([](auto*& variable) { Create(variable); });
}

void DestroyForms() {
    // All variables are cleared before the first form goes, so a destructor that looks at one
    // finds null and not a deleted form. The forms are then popped from the back, last created
    // first.
    ForEachForm([](auto*& variable) { variable = nullptr; });
    while (!created.empty()) created.pop_back();
}
