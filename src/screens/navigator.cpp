/*
 * Opens the game's screens through the global form objects: a function puts the input in the
 * form's Tag or in GameState, shows the form and, where a modal form gives an answer, reads it
 * after ShowModal returns. The input goes in first, since a form shown before it would open on the
 * previous value. JourneyScreens lends the same forms to the journey code, which then names no
 * form itself. MissionEndShown on the result form, which limits the end to once until ResetGame,
 * and quitQuestionUp, which stops a second quit question, carry state from one call to the next.
 */
#include "screens/navigator.h"

#include <string>

#include "mission_flow/journey.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/settings.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/hand_off_watch.h"
#include "platform_base/paths.h"
#include "screens/battle/battle.h"
#include "screens/battle/encounter.h"
#include "screens/coded_message.h"
#include "screens/developer/catalogue_viewer.h"
#include "screens/developer/developer_lists.h"
#include "screens/developer/developer_news.h"
#include "screens/developer/developer_viewer.h"
#include "screens/developer/world_statistics.h"
#include "screens/files/save_load.h"
#include "screens/files/score_submission.h"
#include "screens/files/score_tables.h"
#include "screens/forms.h"
#include "screens/map/daily_report.h"
#include "screens/map/flight.h"
#include "screens/map/result.h"
#include "screens/map/result_layout.h"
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

namespace {

// The journey's screens: the flight, the battles and the map's refreshes.
class JourneyScreens : public JourneyView {
public:
    void SetMapClicks(bool on) override { f_mapa->MapClicksEnabled = on ? 1 : 0; }
    void ShowFlight(uint8_t tag) override {
        F_LET->Tag = tag;
        F_LET->ShowModal();
    }
    void RefreshClock() override { f_mapa->RefreshClock(); }
    void ShowBattle() override { ShowBattleScreen(); }
    void UpdateCountryActions() override { f_mapa->UpdateCountryActions(); }
    // Presses and keys made during the flights are dropped, never handed to the map's buttons later.
    void DropQueuedInput() override {
        // The discard comes first: handling the messages before it would deliver the very clicks
        // it is there to drop.
        platform::App().DiscardPendingInput();
        platform::App().ProcessPendingMessages();
    }
    // The new country in the map, the country card and the agency panel.
    void ShowArrival() override { f_mapa->Repaint(); }
    // The leading :: picks the free function; without it the method would call itself without end.
    // The bool answer is not passed on.
    void ShowMissionEnd() override { ::ShowMissionEnd(); }
};

void ShowModalOrNot(platform::TForm& form, bool modal) {
    if (modal) {
        form.ShowModal();
    } else {
        form.Show();
    }
}

}  // namespace

void ResetGame() {
    ResetGameData();
    // The next mission's end is shown again.
    if (F_pobeda) F_pobeda->MissionEndShown = false;
}

void ReturnToMainMenu() {
    ResetGame();
    F_MENI->Hide();
    platform::App().ProcessPendingMessages();
    F_MENI->Show();
}

void ShowDisplayCheck() { F0_KARA->ShowModal(); }

namespace {

// A help page handed to the desktop: one that no program could show (no web browser) is told, naming
// the page, as a failed mail hand-off is.
struct HelpPageWatch {
    HelpPageWatch() {
        // The handler keeps the address of this object, so a HelpPageWatch must stay where it was
        // made for as long as its watch can report.
        watch.OnFailed = [this] {
            platform::App().MessageBox("Error while trying to open the help page \"" + file + "\"", "Error",
                                       platform::TBoxIcon::Error, platform::TBoxButtons::OK);
        };
    }
    void Open(const std::string& page) {
        file = platform::DocumentFile(page);
        watch.Watch([&page] { return platform::OpenDocument(page); });
    }

    platform::HandOffWatch watch;
    std::string file;
};

HelpPageWatch& HelpPages() {
    // Made at the first help page and never deleted, so the address held by OnFailed stays good
    // until the program ends.
    static HelpPageWatch* watch = new HelpPageWatch;
    return *watch;
}

}  // namespace

void OpenHelpPages() { OpenHelpPage("\\help\\help.htm"); }

void OpenHelpPage(std::string_view page) { HelpPages().Open(platform::AppFolder() + std::string(page)); }

void StartNewGame() {
    F_MENI->Hide();
    F_SCEN->Show();
}

void ShowBossCharacter() { F_igrac->Show(); }

void ShowMissionBriefing() { F_misija->ShowModal(); }

bool LoadGameFromMenu() { return LoadGameThroughDialog(F_MENI->DLload); }

void SaveGameFromMap() { SaveGameThroughDialog(f_mapa->DLsave); }

void ShowWorldMap(bool modal) { ShowModalOrNot(*f_mapa, modal); }

bool OpenTravelDialog(uint8_t country) {
    F_PUT->Tag = country;
    // The country goes into the Tag and the travel time is set before the dialog opens; the
    // journey starts only after the dialog has closed with a travel chosen.
    SetTravelTime(country);
    F_PUT->ShowModal();
    if (!F_PUT->TravelChosen()) return false;
    JourneyScreens screens;
    TravelToCountry(screens, country);
    return true;
}

bool FlightOnScreen() { return F_LET->Visible(); }

void UpdateMapCountryActions() { f_mapa->UpdateCountryActions(); }

void LeaveGameToMenu() {
    ResetGame();
    f_mapa->Hide();
    f_mapa->Close();
    platform::App().ProcessPendingMessages();
    F_MENI->Show();
}

namespace {
bool quitQuestionUp = false;
}  // namespace

bool ConfirmQuitGame() {
    // Raised before the box opens, because a window close can arrive while the box waits for its
    // answer; Done lowers it on every way out, an exception included.
    quitQuestionUp = true;
    struct Done {
        ~Done() { quitQuestionUp = false; }
    } done;
    return platform::App().MessageBox("Are you sure you want to quit the game?", "Confirm",
                                      platform::TBoxIcon::Question, platform::TBoxButtons::YesNo) == platform::mrYes;
}

void AnswerWindowClose() {
    // The flag is tested before the question is asked, so a close request during the map's
    // question returns without a second box. Otherwise a No returns and a Yes falls through to
    // EndProgram.
    if (Settings.MapActivated == 1) {
        // The map's Exit question on the screen already asks it.
        if (quitQuestionUp || !ConfirmQuitGame()) return;
    }
    platform::App().EndProgram();
}

void ShowTradeScreen() {
    F_BUY->SetupTradeGrids();
    F_BUY->ShowModal();
}

bool AskUnitPurchase(uint16_t unitId) {
    F_kupisebi->Tag = unitId;
    F_kupisebi->ShowModal();
    return F_kupisebi->BuyChosen();
}

void ShowEscortScreen() {
    F_pratnja->PlaceEscortButtons();
    F_pratnja->ShowModal();
}

void ShowStationScreen() {
    F_BAZA->PrepareStationScreen();
    F_BAZA->ShowModal();
}

bool ShowStationPurchase() {
    F_BaKu->Tag = 0;
    F_BaKu->ShowModal();
    return F_BaKu->Bought();
}

void ShowStationsOverview() { F_Baza3->ShowModal(); }

void ShowBattleScreen() { F_COMBAT->ShowModal(); }

EncounterAnswer OpenEncounterDialog() {
    F_poruka->Tag = 1;
    F_poruka->ShowModal();
    return {F_poruka->Declined(), F_poruka->DeploymentSkipped()};
}

void ShowDailyReport(uint8_t days) {
    F_noviDan->Tag = days;
    F_noviDan->ShowModal();
}

void ShowStatistics() {
    F_pobeda->Open(ResultStatistics);
    F_pobeda->ShowModal();
}

bool ShowMissionEnd() {
    // Refuses while the mission runs or once its end has been shown, so a caller may ask after
    // every step and learn from the answer whether the screen opened just now.
    if (GameState.MissionResult == MissionResultRunning || F_pobeda->MissionEndShown) return false;
    // Marked before the map closes and the screen opens, so a call reached from inside either step
    // finds the end already shown.
    F_pobeda->MissionEndShown = true;
    f_mapa->Close();
    F_pobeda->Open(ResultEndOfMission);
    F_pobeda->Show();
    return true;
}

void ShowScoreTables(ScoreTablesMode mode) {
    F_SKOR->Tag = int32_t(mode);
    ShowModalOrNot(*F_SKOR, mode == ScoreTablesMode::FromMenu);
}

void ShowScoreSubmission() { FSUBMIT->ShowModal(); }

void ShowQuickHelp(QuickHelpPage page) {
    F_QHELP->Tag = int32_t(page);
    F_QHELP->ShowModal();
}

CodedAnswer AskCodedMessage(int32_t code, int32_t arg1, int32_t arg2, int32_t arg3) {
    // The whole record is replaced, so arguments the caller leaves out reach the dialog as 0 and
    // nothing stays from the message before: code 7 with the one argument 3 gives {7, 3, 0, 0}.
    GameState.MessageRecord = {code, arg1, arg2, arg3};
    F_PORraz->ShowModal();
    return F_PORraz->Answer();
}

void ShowBanknotes(int32_t gain) {
    F_DOLAR->Tag = gain;
    F_DOLAR->Show();
    // Shown again while up, the notes of the new gain are drawn.
    F_DOLAR->Invalidate();
}

void CloseBanknotes() {
    if (F_DOLAR->Visible()) F_DOLAR->Close();
}

namespace {

// Only the developer switch turns the release flag off; with it on, no developer screen opens.
bool DeveloperScreensOpen() { return Settings.ReleaseFlag == 0; }

void ShowDeveloperScreen(platform::TForm& form, int32_t tag) {
    // With the release flag on, the call ends before the Tag changes, so a refused call leaves the
    // form as it was.
    if (!DeveloperScreensOpen()) return;
    form.Tag = tag;
    form.ShowModal();
}

}  // namespace

void ShowWorldStatistics() { ShowDeveloperScreen(*F_HQ, 1); }

void ShowTenders() { ShowDeveloperScreen(*F_HQ, 2); }

void ShowCatalogueViewer() { ShowDeveloperScreen(*F_ALL, 0); }

void ShowDeveloperLists() { ShowDeveloperScreen(*F2_SERVIS, 0); }

void ShowUnitTypeValues() { ShowDeveloperScreen(*F_SPY, 0); }

void ShowDeveloperNews() { ShowDeveloperScreen(*F_NEWS, 0); }

void AddGroupNews(std::string_view line) {
    // A line that comes while the news form does not exist is dropped.
    if (F_NEWS) F_NEWS->AddLine(line);
}
