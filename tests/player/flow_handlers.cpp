#include "flow_handlers.h"

#include <cstdio>
#include <string>

#include "game_files/save_game.h"
#include "game_files/score_table.h"
#include "model/game_state.h"
#include "platform/message_box.h"
#include "screens/coded_message.h"
#include "screens/forms.h"
#include "screens/map/result.h"
#include "screens/start/boss_strip_layout.h"

namespace autoplay {

namespace {

using platform::ScriptFailure;
using platform::TForm;

// The record of the box on the screen: the last one the program showed that has no answer yet.
const platform::MessageBoxRecord* OpenBoxRecord(const std::string& text) {
    const auto& log = platform::App().BoxLog;
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->Answer.empty() && it->Text == text) return &*it;
    return nullptr;
}

// A box of the game is read and closed; an error box is a fault of the game. A question is left to
// the handler of the part that asks it, or to the move that caused it.
class MessageBoxHandler : public FormHandler {
public:
    bool Act(Player& player, TForm& form) override {
        auto* box = dynamic_cast<platform::TMessageBoxForm*>(&form);
        if (!box) return false;
        const platform::MessageBoxRecord* record = OpenBoxRecord(box->Text());
        if (record && record->Icon == platform::TBoxIcon::Error)
            throw ScriptFailure("the game reported an error: \"" + box->Text() + "\"");
        // A question belongs to the part of the game that asked it (a battle's warning, say).
        if (box->Buttons() != platform::TBoxButtons::OK) return false;
        std::printf("[player] mission %d, day %d: the box \"%s\" answered OK\n", player.Flow().Mission,
                    int(GameState.Day), box->Text().c_str());
        player.Move().AnswerMessageBox(box->Text(), "OK");
        return true;
    }
};

// The menu starts the mission, loads the game the strategy saved, and ends the player's run once the
// mission's result was shown.
class MenuHandler : public FormHandler {
public:
    bool Act(Player& player, TForm& form) override {
        if (form.Name != "F_MENI") return false;
        Player::Progress& flow = player.Flow();
        if (flow.Ended) {
            flow.Finished = true;
            return true;
        }
        if (!flow.LoadName.empty()) {
            player.Move().Click("F_MENI", "sbtLOAD").AnswerFileDialog(flow.LoadName + ".sav").Do([&player] {
                CheckLoadedGame(player);
            });
            return true;
        }
        if (flow.Started) throw ScriptFailure("the menu came back before the mission's result");
        flow.Started = true;
        player.Move().Click("F_MENI", "sbtNEW");
        return true;
    }

private:
    static void CheckLoadedGame(Player& player) {
        Player::Progress& flow = player.Flow();
        const auto& modal = platform::App().ModalStack();
        if (modal.empty() || modal.back()->Name != "f_mapa")
            throw ScriptFailure("the loaded game " + flow.LoadName +
                                " did not show the map; on the screen: " + platform::App().DescribeScreen());
        if (EncodeSavedGame() != flow.Saved)
            throw ScriptFailure("the loaded game " + flow.LoadName + " differs from the game that was saved");
        flow.LoadName.clear();
        flow.Saved.clear();
        ++player.Tally().Loads;
        player.RestartWatch();
    }
};

// The mission list, the boss and the names, and the briefing: from New Game to the map.
class NewGameHandler : public FormHandler {
public:
    bool Act(Player& player, TForm& form) override {
        if (form.Name == "F_SCEN") {
            player.Move().SelectGridRow("F_SCEN", "DGsc1", player.Flow().Mission).Click("F_SCEN", "btSELECT");
            return true;
        }
        if (form.Name == "F_igrac") {
            // Any of the five portraits on show; the names stay as the names file has them.
            const int position = std::uniform_int_distribution<int>(1, StripPositions)(player.Random());
            const platform::TPoint at = PortraitPlace(position);
            player.Move()
                .ClickAt("F_igrac", at.X + PortraitSize / 2, at.Y + PortraitSize / 2)
                .Click("F_igrac", "sbtIzabraoIgraca");
            return true;
        }
        if (form.Name == "F_misija") {
            player.Move().ClickAt("F_misija", 400, 300);
            return true;
        }
        return false;
    }
};

// What the journeys and the days show: the flight runs by its timer, the daily report and the
// banknotes close on a click, and a coded message outside a battle is read and closed.
class DayHandler : public FormHandler {
public:
    bool Act(Player& player, TForm& form) override {
        if (form.Name == "F_LET") {
            player.Move().Wait(FlightWaitMs);
            return true;
        }
        if (form.Name == "F_noviDan") {
            player.Move().ClickAt("F_noviDan", 5, 5);
            return true;
        }
        if (form.Name == "F_DOLAR") {
            player.Move().ClickAt("F_DOLAR", form.ClientWidth() / 2, form.ClientHeight() / 2);
            return true;
        }
        if (form.Name == "F_PORraz" && GameState.CombatPhase == CombatPhaseCode::None) {
            if (F_PORraz->bt3.Visible) {
                player.Move().Click("F_PORraz", "bt3");
            } else {
                // A question the player did not ask for is declined.
                std::printf("[player] mission %d: the coded question %d declined\n", player.Flow().Mission,
                            int(GameState.MessageRecord.MessageCode));
                player.Move().Click("F_PORraz", "BT2");
            }
            return true;
        }
        return false;
    }

private:
    static constexpr uint32_t FlightWaitMs = 200;
};

// The result screen of the mission's end, then after a win the score tables, each closed in turn.
class MissionEndHandler : public FormHandler {
public:
    bool Act(Player& player, TForm& form) override {
        if (form.Name == "F_pobeda") {
            if (form.Tag == 0) {
                MissionTally& tally = player.Tally();
                tally.Result = GameState.MissionResult;
                tally.Days = GameState.Day - 1;
                tally.Cash = GameState.Cash;
                // What a strategy found out tells why a mission was not won.
                if (tally.Result == 1) tally.Finding.clear();
                player.Flow().Ended = true;
            }
            player.Move().Click("F_pobeda", "btClose");
            return true;
        }
        if (form.Name == "F_SKOR") {
            if (form.Tag == 1) CheckScoreInserted();
            player.Move().Click("F_SKOR", "btClose");
            return true;
        }
        return false;
    }

private:
    // The score table shown after a win holds the won game's score under the player's names, unless
    // ten better results fill it.
    static void CheckScoreInserted() {
        if (GameState.Score <= 0) return;
        int found = 0, better = 0;
        for (size_t i = 1; i <= ScoreEntryCount; ++i) {
            const TScoreEntry& e = ScoreTable[i];
            if (e.Score == GameState.Score && e.PlayerName.str() == GameState.PlayerName.str() &&
                e.AgencyName.str() == GameState.AgencyName.str())
                ++found;
            else if (e.Score >= GameState.Score)
                ++better;
        }
        if (found == 0 && better < int(ScoreEntryCount))
            throw ScriptFailure("the score table after the win lacks its score " + std::to_string(GameState.Score));
    }
};

}  // namespace

std::unique_ptr<FormHandler> MakeMessageBoxHandler() { return std::make_unique<MessageBoxHandler>(); }
std::unique_ptr<FormHandler> MakeMenuHandler() { return std::make_unique<MenuHandler>(); }
std::unique_ptr<FormHandler> MakeNewGameHandler() { return std::make_unique<NewGameHandler>(); }
std::unique_ptr<FormHandler> MakeDayHandler() { return std::make_unique<DayHandler>(); }
std::unique_ptr<FormHandler> MakeMissionEndHandler() { return std::make_unique<MissionEndHandler>(); }

}  // namespace autoplay
