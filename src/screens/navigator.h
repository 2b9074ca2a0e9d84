// How one screen opens another. A screen never includes another screen's header: it calls these, so
// each way into a screen (fill its Tag or the game state, show it, read the answer) is written once.
//
// Every way a mission ends (the day cycle, the journey, the map after its screens and its bank robbery) calls
// ShowMissionEnd: it closes the map and shows the result screen once a mission (a second call, or a call while the
// mission runs, does nothing; ResetGame arms it again), so a path that meets the end twice, such as the journey's new
// day and then its own last step, shows it once; a map shown modally from the menu ends its loop with the result
// screen on top. Closing the end screen goes to the score table (won) or back to the menu with the game reset (lost).
#pragma once

#include <cstdint>
#include <string_view>

#include "model/coded_answer.h"

// The main menu and a new game.
// The way back to the menu's tables after a game: ResetGameData.
void ResetGame();
// The end of a game: ResetGame, then the main menu hidden, the pending messages handled and the
// menu shown again.
void ReturnToMainMenu();
// The display check of the menu's first activation, modally.
void ShowDisplayCheck();
// The help pages in the desktop's browser.
void OpenHelpPages();
// A page of the data folder's help ("\\help\\submit.htm") in the desktop's browser; a page that no
// program could show is told, naming its file.
void OpenHelpPage(std::string_view page);
// New Game: the menu hidden, the mission list shown modelessly.
void StartNewGame();
// After the mission set-up: the boss character and names, modelessly.
void ShowBossCharacter();
// The mission briefing, modally.
void ShowMissionBriefing();
// The menu's Load Game through its open dialog: true when a game was read (see save_load.h).
bool LoadGameFromMenu();
// The map's Save: the save dialog with the proposed name, then the game written under the name chosen.
void SaveGameFromMap();
// The world map: modelessly after a new game, modally after a loaded one.
void ShowWorldMap(bool modal);

// The map's dialogs and screens, each modal.
// The travel dialog for a country; when the player pressed TRAVEL, the journey there. True when it ran.
bool OpenTravelDialog(uint8_t country);
// Whether the flight animation is on the screen.
bool FlightOnScreen();
// The map's action buttons after the agency was told to leave the country.
void UpdateMapCountryActions();
// Exit from the map: the game's tables reset, the map closed, the main menu shown again.
void LeaveGameToMenu();
// The map's Exit question, "Are you sure you want to quit the game?": true on Yes.
bool ConfirmQuitGame();
// A request to close the window, from whatever screen is up: while a game is under way (the map has
// been shown since the last reset) the map's Exit question guards it, and Yes ends the program; with
// no game under way the program ends at once. Either way it ends as the menu's Exit ends it.
void AnswerWindowClose();
// The trade screen prepared for the current country's market, modally.
void ShowTradeScreen();
// The trade screen's buy dialog for hiring a market unit: true when the player chose "Buy".
bool AskUnitPurchase(uint16_t unitId);
// The escort screen with its scroll buttons placed below the grid, modally.
void ShowEscortScreen();
void ShowStationScreen();
// The station purchase for the current country: true when a station was bought.
bool ShowStationPurchase();
void ShowStationsOverview();
void ShowBattleScreen();
// The encounter dialog over the battle screen: whether the player declined, and whether he chose to
// fight without a unit to deploy.
struct EncounterAnswer {
    bool Declined = false;
    bool DeploymentSkipped = false;
};
EncounterAnswer OpenEncounterDialog();
// The daily report for the days that passed.
void ShowDailyReport(uint8_t days);
// The result screen: statistics during a game (modal), or the end of the mission (the map closed,
// then the screen modeless). Every way a mission ends calls ShowMissionEnd once MissionResult is
// set; only the first call of a mission shows the end, and it answers true. A running mission
// (MissionResult 0) has no end to show.
void ShowStatistics();
bool ShowMissionEnd();
// The score tables: from the menu (modal), or after a won mission (modeless), as the score screen's
// Tag keeps it. The score screen inserts the won game's score itself, once.
enum class ScoreTablesMode : int32_t { AfterWonMission = 1, FromMenu = 101 };
void ShowScoreTables(ScoreTablesMode mode);
// The score submission, modally over the score screen.
void ShowScoreSubmission();
// The quick help picture of a screen, as the quick help's Tag keeps it.
enum class QuickHelpPage : int32_t { Map = 1, Battle = 2, Trade = 3, Result = 4 };
void ShowQuickHelp(QuickHelpPage page);
// The coded message dialog on GameState's MessageRecord, filled with the code and its arguments
// first; returns its answer.
CodedAnswer AskCodedMessage(int32_t code, int32_t arg1 = 0, int32_t arg2 = 0, int32_t arg3 = 0);
// The banknotes of a sale's profit, modeless (shown again while up, they repaint).
void ShowBanknotes(int32_t gain);
// Takes the banknotes off the screen if they are up.
void CloseBanknotes();

// The developer screens, each modal; their buttons exist only while the release flag is off.
// The world statistics (F_HQ with Tag 1) and the tender list (Tag 2).
void ShowWorldStatistics();
void ShowTenders();
void ShowCatalogueViewer();
void ShowDeveloperLists();
void ShowUnitTypeValues();
void ShowDeveloperNews();
// A line of the day's group moves, kept in the developer news list.
void AddGroupNews(std::string_view line);
