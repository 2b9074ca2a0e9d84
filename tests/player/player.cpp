#include "player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "flow_handlers.h"
#include "game_files/save_game.h"
#include "game_fixture.h"
#include "invariants.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "platform/message_box.h"
#include "screens/forms.h"
#include "screens/map/map_pick.h"
#include "screens/map/travel.h"
#include "screens/map/world_map.h"

namespace autoplay {

namespace {

using platform::ScriptFailure;
using platform::TForm;

// A mission that takes more moves than this is taken for a player going round in circles.
constexpr int MoveLimit = 40'000;

// The strategy of a goal type.
std::unique_ptr<MapStrategy> StrategyFor(uint8_t missionType) {
    switch (missionType) {
        case MissionQuickProfit:
            return MakeQuickProfitStrategy();
        case MissionFindAndDestroy:
            return MakeHuntStrategy();
        default:
            return MakeProfitStrategy();
    }
}

// The region label of the world map that opens the region's map.
const char* RegionLabel(uint8_t region) {
    static const char* const labels[] = {"", "lbEVR", "lbAME", "lbJAM", "lbMIS", "lbAZI", "lbAFR"};
    return region >= 1 && region <= 6 ? labels[region] : "";
}

// The form on top of the modal stack must be this one.
void ExpectShown(const std::string& name) {
    const auto& modal = platform::App().ModalStack();
    if (modal.empty() || modal.back()->Name != name)
        throw ScriptFailure(name + " is not on top; on the screen: " + platform::App().DescribeScreen());
}

int64_t ClockMinutes() { return (int64_t(GameState.Day) * 24 + GameState.Hour) * 60 + GameState.Minute; }

// The world map: once the first journey has moved the clock, the game is saved through the map's
// Save and its dialog and left for the menu, which loads it again; every other move is the strategy's.
class MapHandler : public FormHandler {
public:
    explicit MapHandler(const std::unique_ptr<MapStrategy>& strategy) : strategy_(strategy) {}
    bool Act(Player& player, TForm& form) override {
        if (form.Name != "f_mapa") return false;
        if (player.Tally().Saves == 0 && ClockMinutes() > 24 * 60) {
            QueueSaveAndExit(player);
        } else if (player.Tally().Loads > 0 && !player.Flow().LookedAround) {
            // Once in the loaded game, the statistics and the briefing, each closed back to the map.
            player.Flow().LookedAround = true;
            player.Move().Click("f_mapa", "sbtStats").Do([] { ExpectShown("F_pobeda"); });
            player.Move().Click("F_pobeda", "btClose").Click("f_mapa", "sbtMission").Do([] {
                ExpectShown("F_misija");
            });
            player.Move().ClickAt("F_misija", 400, 300).Do([] { ExpectShown("f_mapa"); });
        } else {
            strategy_->OnMap(player);
        }
        return true;
    }

private:
    static void QueueSaveAndExit(Player& player) {
        const std::string name = "autoplay " + std::to_string(player.Flow().Mission);
        // The map shows the world whenever it is activated: the game is saved as it will come back.
        if (GameState.MapView != WorldView) player.Move().Click("f_mapa", "sbtWordl");
        player.Move()
            .Click("f_mapa", "sbtSave")
            .AnswerFileDialog(name)
            .Do([&player, name] {
                const std::filesystem::path file = player.Game().Folder() / "SAVE" / (name + ".sav");
                if (!std::filesystem::exists(file)) throw ScriptFailure("the save wrote no " + file.string());
                player.Flow().Saved = EncodeSavedGame();
                player.Flow().LoadName = name;
                ++player.Tally().Saves;
            })
            .Click("f_mapa", "sbtMenu")
            .AnswerMessageBox("Are you sure you want to quit the game?", "Yes");
    }

    const std::unique_ptr<MapStrategy>& strategy_;
};

}  // namespace

Player::Player(HeadlessGame& game, uint32_t seed)
    : game_(game), random_(seed), watch_(std::make_unique<InvariantWatch>()) {
    // KVRN_PLAYER_TRACE=1 prints every move, for a look at how a mission went.
    const char* trace = std::getenv("KVRN_PLAYER_TRACE");
    trace_ = trace && std::string(trace) == "1";
    // The first handler that takes the form makes the move; the trade screen's and the battle's
    // handlers come before the day's, which leaves the coded dialogs of a battle to the battle's.
    handlers_.push_back(MakeBattleHandler());
    handlers_.push_back(MakeMessageBoxHandler());
    handlers_.push_back(MakeMenuHandler());
    handlers_.push_back(MakeNewGameHandler());
    handlers_.push_back(std::make_unique<MapHandler>(strategy_));
    handlers_.push_back(MakeTradeScreenHandler());
    handlers_.push_back(MakeDayHandler());
    handlers_.push_back(MakeMissionEndHandler());
}

Player::~Player() = default;

void Player::Queue(platform::ScriptStep step) {
    std::vector<platform::ScriptStep> steps;
    while (!move_.Empty()) steps.push_back(move_.TakeFront());
    steps.push_back(std::move(step));
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) move_.PushFront(std::move(*it));
}

platform::Script& Player::Move() { return move_; }

void Player::RestartWatch() { watch_->Restart(); }

void Player::QueueTravelTo(uint8_t country) {
    const TCountry& c = Countries[country];
    if (CountryAtClick(WorldView, c.WorldPoint.X, c.WorldPoint.Y) == country && GameState.MapView == WorldView) {
        move_.ClickAt("f_mapa", c.WorldPoint.X, c.WorldPoint.Y);
    } else {
        // Too close to its neighbours on the world map: its region's map shows it apart.
        if (GameState.MapView != c.Region) {
            if (GameState.MapView != WorldView) move_.Click("f_mapa", "sbtWordl");
            move_.Click("f_mapa", RegionLabel(c.Region));
        }
        TMapPoint p = c.RegionPoint;
        if (CountryAtClick(c.Region, p.X, p.Y) != country && (c.LabelPoint.X != 0 || c.LabelPoint.Y != 0))
            p = c.LabelPoint;
        move_.ClickAt("f_mapa", p.X, p.Y);
    }
    const std::string name(c.Name.view());
    move_.Do([country, name] {
        if (!F_PUT->Visible() || F_PUT->Tag != country)
            throw ScriptFailure("the map's click for " + name + " opened no travel dialog for it (map view " +
                                std::to_string(GameState.MapView) + ", clicks " +
                                std::to_string(f_mapa->MapClicksEnabled) + ", pictures " +
                                (f_mapa->Pictures() ? "loaded" : "none") +
                                "); on the screen: " + platform::App().DescribeScreen());
    });
    move_.Click("F_PUT", "sbtPUTUJ");
}

MissionTally Player::PlayMission(int number) {
    tally_ = {};
    tally_.Mission = number;
    flow_ = {};
    flow_.Mission = number;
    lastMove_ = "the start";
    shown_.clear();
    strategy_ = StrategyFor(Missions[size_t(number)].MissionType);
    watch_->Restart();
    game_.Steps().PushFront({.kind = platform::ScriptStep::Kind::Do, .action = [this] { NextMove(); }});
    try {
        game_.RunGame();
        if (!flow_.Finished)
            ADD_FAILURE() << "mission " << number << ": the game stopped before the menu came back after the result";
    } catch (const std::exception& e) {
        ADD_FAILURE() << "mission " << number << ", move " << tally_.Moves << " after " << lastMove_ << ": "
                      << e.what();
        tally_.Finding = RunFailed;
        game_.Steps().Clear();
    }
    return tally_;
}

void Player::Look(const std::string& afterStep) {
    platform::Application& app = game_.App();
    // At the menu the game's tables are reset: a new mission's clock and result start afresh.
    if (TForm* menu = app.FindForm("F_MENI"); menu && menu->Visible() && app.ModalStack().empty()) watch_->Restart();
    if (const std::string why = watch_->Check(); !why.empty())
        throw ScriptFailure("a broken invariant after " + afterStep + ": " + why);
    CountScreens();
}

void Player::CountScreens() {
    std::vector<TForm*> now;
    for (TForm* form : game_.App().Forms())
        if (form->Visible()) now.push_back(form);
    for (TForm* form : now) {
        if (std::find(shown_.begin(), shown_.end(), form) != shown_.end()) continue;
        ++tally_.Screens;
        if (form->Name == "F_COMBAT") ++tally_.Battles;
    }
    shown_ = std::move(now);
}

void Player::NextMove() {
    ++tally_.Moves;
    platform::Application& app = game_.App();
    Look(lastMove_);
    if (tally_.Moves > MoveLimit)
        throw ScriptFailure("the mission took more than " + std::to_string(MoveLimit) + " moves");

    const auto& modal = app.ModalStack();
    TForm* form = modal.empty() ? app.ActiveForm() : modal.back();
    // A form shown after the modal one stays enabled above it and takes the clicks there first:
    // the banknotes of a sale stay up over the map after the trade screen closed.
    const auto& z = app.ZOrder();
    if (!z.empty() && z.back() != form && z.back()->Enabled()) form = z.back();
    if (!form) throw ScriptFailure("no form has the input; on the screen: " + app.DescribeScreen());
    move_.Clear();
    bool acted = false;
    for (const auto& handler : handlers_)
        if ((acted = handler->Act(*this, *form))) break;
    if (flow_.Finished) return;  // the script runs dry at the menu and the game's loop returns
    if (!acted || move_.Empty()) {
        const auto* box = dynamic_cast<const platform::TMessageBoxForm*>(form);
        throw ScriptFailure("the form " + (box ? "of the box \"" + box->Text() + "\"" : form->Name) +
                            " was left waiting: no handler made a move; on the screen: " + app.DescribeScreen());
    }
    lastMove_ = form->Name + ": " + move_.Front().Describe();
    if (trace_)
        std::fprintf(stderr, "[move %d] day %d %02d:%02d %s\n", tally_.Moves, int(GameState.Day), int(GameState.Hour),
                     int(GameState.Minute), lastMove_.c_str());
    platform::Script& script = game_.Steps();
    script.PushFront({.kind = platform::ScriptStep::Kind::Do, .action = [this] { NextMove(); }});
    // After each step the forms on the screen are looked at, so that a dialog opened and closed
    // within one move counts as a screen shown.
    std::vector<platform::ScriptStep> steps;
    while (!move_.Empty()) {
        steps.push_back(move_.TakeFront());
        std::string step = form->Name + ": " + steps.back().Describe();
        steps.push_back({.kind = platform::ScriptStep::Kind::Do, .action = [this, step] { Look(step); }});
    }
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) script.PushFront(std::move(*it));
}

}  // namespace autoplay
