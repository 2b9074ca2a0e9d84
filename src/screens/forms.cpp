/*
 * Owns the game's screens: one list holds the form objects, and a global pointer to each lets
 * other code reach it. ForEachForm alone fixes the order; CreateForms walks it to build a form for
 * each pointer, DestroyForms to set each pointer to null. The class to build is deduced from the
 * pointer's type, so this code needs the full definition of every form, not just the header's
 * forward declarations.
 */
#include "screens/forms.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "screens/battle/battle.h"
#include "screens/battle/encounter.h"
#include "screens/coded_message.h"
#include "screens/developer/catalogue_viewer.h"
#include "screens/developer/developer_lists.h"
#include "screens/developer/developer_news.h"
#include "screens/developer/developer_viewer.h"
#include "screens/developer/world_statistics.h"
#include "screens/files/score_submission.h"
#include "screens/files/score_tables.h"
#include "screens/map/daily_report.h"
#include "screens/map/flight.h"
#include "screens/map/result.h"
#include "screens/map/travel.h"
#include "screens/map/world_map.h"
#include "screens/start/boss_character.h"
#include "screens/start/display_check.h"
#include "screens/start/intro_slides.h"
#include "screens/start/main_menu.h"
#include "screens/start/mission_briefing.h"
#include "screens/start/mission_choice.h"
#include "screens/start/quick_help.h"
#include "screens/start/tagged_message.h"
#include "screens/stations/escort.h"
#include "screens/stations/station.h"
#include "screens/stations/station_purchase.h"
#include "screens/stations/stations_overview.h"
#include "screens/trade/banknotes.h"
#include "screens/trade/trade.h"
#include "screens/trade/unit_purchase.h"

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

// The variable only borrows the form; the list owns it. A constructor that throws leaves its
// variable null and the earlier forms alive, and while any are alive CreateForms refuses another
// try until DestroyForms has run.
template <typename Form>
void Create(Form*& variable) {
    auto form = std::make_unique<Form>();
    variable = form.get();
    created.push_back(std::move(form));
}

// The visitor gets the pointer variable itself, not a copy, so it can assign to it. A new form
// needs a line here, or its variable stays null.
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
    if (!created.empty()) throw std::logic_error("the game's forms exist already");
    ForEachForm([](auto*& variable) { Create(variable); });
}

void DestroyForms() {
    // Every variable is null before the first destructor runs, so none points at a destroyed form.
    // The loop pops from the back because a vector's clear promises no order of destruction.
    ForEachForm([](auto*& variable) { variable = nullptr; });
    while (!created.empty()) created.pop_back();
}
