// The whole game from the main menu under a long seeded sequence of random input: clicks anywhere on
// the screen, drags, keys with Escape among them, close requests and typed text; message boxes and file
// dialogs get a random answer. After every event the model's state must stay consistent. A game that
// quits starts again from the menu until the events are used up. KVRN_LONG=1 (./run-tests --long) runs
// a much longer sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/stations.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

using namespace platform;

namespace {

// What may only move one way between two events of one mission.
struct Watch {
    int64_t clock = -1;  // minutes since the mission's start, -1 before any
    int8_t result = MissionResultRunning;
};

int64_t ClockMinutes() { return (int64_t(GameState.Day) * 24 + GameState.Hour) * 60 + GameState.Minute; }

// The first broken rule of the model's state, or "" when it is sound.
std::string BrokenRule(Watch& watch, bool missionMayRestart) {
    std::ostringstream why;
    if (GameState.AgencyStatus < -100 || GameState.AgencyStatus > 100)
        why << "agency status " << int(GameState.AgencyStatus) << " outside -100..100";
    for (int slot = 1; slot <= StationSlotCount && why.str().empty(); ++slot) {
        const TStation& s = Stations[size_t(slot)];
        if (s.Country == 0) continue;
        if (s.Type < 1 || s.Type > 5)
            why << "station " << slot << " of type " << int(s.Type);
        else if (s.Country > CountryCapacity || Countries[s.Country].StationSlot != slot)
            why << "station " << slot << " in country " << int(s.Country) << " not linked back";
    }
    // A new mission or a loaded game may set the clock and the result afresh.
    if (missionMayRestart) watch = {};
    const int64_t now = ClockMinutes();
    if (why.str().empty() && watch.clock >= 0 && now < watch.clock)
        why << "the clock went back from minute " << watch.clock << " to " << now;
    if (why.str().empty() && watch.result != MissionResultRunning && GameState.MissionResult != watch.result)
        why << "the mission result changed from " << int(watch.result) << " to " << int(GameState.MissionResult);
    watch.clock = now;
    watch.result = GameState.MissionResult;
    return why.str();
}

// One game from its main menu, driven by a generator until its share of events is used up or it quits.
class Soak {
public:
    Soak(HeadlessGame& game, std::mt19937& random, int events, std::set<std::string>& formsSeen)
        : game_(game), random_(random), left_(events), formsSeen_(formsSeen) {}

    // Runs the game; answers the number of events sent.
    int Run() {
        QueueNext();
        try {
            game_.RunGame();
        } catch (const ScriptFailure& e) {
            // Once the events are used up, a loop that could not be left ends the game here.
            if (left_ > 0 || broken_.empty() == false) throw;
            std::printf("[soak] the game ended waiting: %s\n", e.what());
        }
        return sent_;
    }
    const std::string& Broken() const { return broken_; }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void QueueNext() {
        game_.Steps().PushFront({.kind = ScriptStep::Kind::Do, .action = [this] { Next(); }});
    }

    void Next() {
        Application& app = game_.App();
        TForm* menu = app.FindForm("F_MENI");
        const bool atMenu = menu && menu->Visible();
        if (std::string why = BrokenRule(watch_, atMenu || answeredFile_); !why.empty()) {
            broken_ = "after event " + std::to_string(sent_) + " (" + last_ + "): " + why;
            return;  // the script runs dry and the game stops here
        }
        answeredFile_ = false;
        for (TForm* form : app.Forms())
            if (form->Visible()) formsSeen_.insert(form->Name);
        const auto& modal = app.ModalStack();
        TForm* top = modal.empty() ? nullptr : modal.back();
        if (left_ <= 0) {
            // Used up: go on until no modal form is left open (for a while at most), then stop.
            if (!top || unwinding_++ > 300) return;
        } else {
            --left_;
        }
        ++sent_;
        QueueNext();
        if (auto* box = dynamic_cast<TMessageBoxForm*>(top)) {
            static const char* const answers[] = {"OK", "Yes", "No"};
            for (int i = Pick(3), tries = 0; tries < 3; ++tries, i = (i + 1) % 3)
                if (box->Answer(answers[i])) {
                    last_ = std::string("box \"") + box->Text() + "\" answered " + answers[i];
                    break;
                }
            return;
        }
        if (auto* dialog = dynamic_cast<TFileDialogForm*>(top)) {
            answeredFile_ = true;
            if (Pick(3) == 0) {
                last_ = "file dialog cancelled";
                dialog->Cancel();
            } else {
                static const char* const names[] = {"soak.sav", "SAVE1.SAV", "x", "nosuch.sav"};
                last_ = std::string("file dialog answered ") + names[Pick(4)];
                dialog->Choose(last_.substr(last_.rfind(' ') + 1));
            }
            return;
        }
        SendRandomEvent(atMenu && !top, top ? top : app.ActiveForm());
    }

    // At the menu itself only clicks, drags and text: its keys and close requests would mostly quit.
    // Half the clicks land on a control of the form that has the input, so that the game goes deeper
    // than its first screens.
    void SendRandomEvent(bool atMenu, TForm* inputForm) {
        Script& script = game_.Steps();
        ScriptStep step;
        const int kind = atMenu ? Pick(72) : Pick(100);
        int x = Pick(800), y = Pick(600);
        if (kind < 55 && inputForm && Pick(2) == 0) {
            std::vector<TControl*> controls;
            CollectShowing(*inputForm, controls);
            if (!controls.empty()) {
                const TRect r = controls[size_t(Pick(int(controls.size())))]->ScreenRect();
                x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
            }
        }
        if (kind < 55) {
            step = {.kind = ScriptStep::Kind::ClickAt, .x = x, .y = y, .button = Pick(8) == 0 ? mbRight : mbLeft};
        } else if (kind < 65) {
            step = {.kind = ScriptStep::Kind::Drag, .x = x, .y = y, .x2 = Pick(800), .y2 = Pick(600)};
        } else if (kind < 72) {
            static const char* const texts[] = {"a", "Soak", "12345", "0", " ", "zz9"};
            step = {.kind = ScriptStep::Kind::Type, .text = texts[Pick(6)]};
        } else if (kind < 94) {
            static const int keys[] = {VK_ESCAPE, VK_ESCAPE, VK_RETURN, VK_TAB,  VK_SPACE, VK_LEFT, VK_RIGHT,
                                       VK_UP,     VK_DOWN,   VK_PRIOR,  VK_NEXT, VK_HOME,  VK_END,  VK_BACK,
                                       VK_DELETE, 'A',       'N',       'Y',     '1',      VK_F4};
            step = {.kind = ScriptStep::Kind::Key, .key = keys[Pick(20)]};
        } else {
            last_ = "close request";
            script.PushFront({.kind = ScriptStep::Kind::Do,
                              .action = [this] { game_.App().PostEvent({.Kind = EventKind::CloseRequest}); }});
            return;
        }
        last_ = step.Describe();
        script.PushFront(std::move(step));
    }

    static void CollectShowing(const TContainer& parent, std::vector<TControl*>& out) {
        for (TControl* child : parent.Children()) {
            if (!child->Showing() || !child->Enabled) continue;
            out.push_back(child);
            if (auto* inner = dynamic_cast<const TContainer*>(child)) CollectShowing(*inner, out);
        }
    }

    HeadlessGame& game_;
    std::mt19937& random_;
    int left_;
    int sent_ = 0;
    int unwinding_ = 0;
    bool answeredFile_ = false;
    Watch watch_;
    std::set<std::string>& formsSeen_;
    std::string last_ = "start";
    std::string broken_;
};

// Plays events in games started afresh whenever one quits; fails at the first broken rule.
void SoakFromMenu(uint32_t seed, int events) {
    std::mt19937 random(seed);
    int games = 0;
    std::set<std::string> formsSeen;
    for (int left = events; left > 0; ++games) {
        HeadlessGame game;
        ASSERT_TRUE(game.Start());
        Soak soak(game, random, left, formsSeen);
        const int sent = soak.Run();
        ASSERT_EQ(soak.Broken(), "") << "seed " << seed << ", game " << games;
        left -= std::max(sent, 1);
    }
    std::string forms;
    for (const std::string& name : formsSeen) forms += " " + name;
    std::printf("[soak] seed %u: %d events in %d games; forms shown:%s\n", seed, events, games, forms.c_str());
}

bool LongRun() {
    const char* value = std::getenv("KVRN_LONG");
    return value && std::string(value) == "1";
}

}  // namespace

TEST(RandomInputSoak, RandomInputFromTheMenuKeepsTheModelSound) {
    const int events = LongRun() ? 20'000 : 1'000;
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SoakFromMenu(seed, events);
    }
}
