// A test-only player that plays whole missions through the real screens: from the main menu through
// the new game, the world map, travel, trade, stations, battles and the days' reports to the result
// screen and back to the menu. It acts only through the script's clicks, keys and drags; it reads the
// model's state to decide what to do next.
//
// How it runs: a Do step at the front of the script asks the player for its next move whenever a loop
// waits for input. The player checks the invariants, finds the form that has the input, and asks its
// form handlers in turn; the first that acts queues the steps of one move with Queue(). Those steps are
// performed, then the player is asked again.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/script.h"

class HeadlessGame;
namespace platform {
class TForm;
}

namespace autoplay {

// One mission as the player played it: the line of the report.
struct MissionTally {
    int Mission = 0;
    int8_t Result = 0;  // the mission's result: 1 won, -1 lost, 0 not ended
    int Days = 0;
    int64_t Cash = 0;
    int Battles = 0;
    int Saves = 0;
    int Loads = 0;
    int Moves = 0;        // times the player was asked
    int Screens = 0;      // forms shown, counted each time one becomes visible
    std::string Finding;  // why a mission was not won, when the player can tell
};

// The finding of a mission whose run failed (the failure itself is the test's).
inline constexpr const char* RunFailed = "the run failed";

class Player;
class InvariantWatch;

// Plays the forms of one part of the game. Act is called inside the waiting loop whenever `form` has
// the input: it queues the steps of the player's next move with Player::Queue and answers true, or
// answers false and leaves the form to the next handler.
class FormHandler {
public:
    virtual ~FormHandler() = default;
    virtual bool Act(Player& player, platform::TForm& form) = 0;
};

// What the player does on the world map, chosen by the mission's goal type. OnMap is called whenever
// the world map has the input; it queues one move (a journey, a trade visit, a station bought...).
class MapStrategy {
public:
    virtual ~MapStrategy() = default;
    virtual void OnMap(Player& player) = 0;
};

class Player {
public:
    Player(HeadlessGame& game, uint32_t seed);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays mission `number` (1..31) from the main menu until the menu shows again after its result.
    MissionTally PlayMission(int number);

    HeadlessGame& Game() { return game_; }
    std::mt19937& Random() { return random_; }
    MissionTally& Tally() { return tally_; }

    // Appends a step to the move being built; the move's steps run in the order queued.
    void Queue(platform::ScriptStep step);
    // The script's own builder for the move being built (Click, Drag, Key, ...), in queue order.
    platform::Script& Move();

    // Queues a journey from the world map to `country` through the map's clicks and the travel dialog.
    void QueueTravelTo(uint8_t country);

    // Where the player stands in the mission PlayMission plays, for the handlers of the flow.
    struct Progress {
        int Mission = 0;             // the mission to play
        bool Started = false;        // New Game was pressed
        bool Ended = false;          // the result screen showed the mission's end
        bool Finished = false;       // the menu came back after the end: PlayMission returns
        std::string LoadName;        // the saved game the menu loads next; empty when none waits
        std::vector<uint8_t> Saved;  // the game as it was saved, to compare after the load
        bool LookedAround = false;   // the map's statistics and briefing were opened and closed
    };
    Progress& Flow() { return flow_; }
    // Forgets the clock and the result watched so far: a loaded game sets them anew.
    void RestartWatch();

private:
    // The Do step: the invariants, the form with the input, its handler's move, the next Do.
    void NextMove();
    // The invariants and the forms on show, after a step (described for a failure).
    void Look(const std::string& afterStep);
    void CountScreens();

    HeadlessGame& game_;
    std::mt19937 random_;
    MissionTally tally_;
    platform::Script move_;
    std::vector<std::unique_ptr<FormHandler>> handlers_;
    std::unique_ptr<MapStrategy> strategy_;
    Progress flow_;
    std::unique_ptr<InvariantWatch> watch_;
    std::vector<platform::TForm*> shown_;  // the forms visible at the last move
    std::string lastMove_ = "the start";   // the last move's first step, for failure messages
    bool trace_ = false;                   // every move printed
};

// The strategies and handlers of the parts of the game, each in its own file.
std::unique_ptr<MapStrategy> MakeProfitStrategy();       // Make Profit: survive the days, trade on the way
std::unique_ptr<MapStrategy> MakeQuickProfitStrategy();  // Quick Profit: buy cheap, sell dear
// Find and Destroy's hunt trades first with the trade plan while more cash would hire a stronger force,
// then sells its cargo, repairs, hires at the market whose units give it the best odds against its
// target (hunt_outfit.h), meets the target at good odds or on the last day at any, and keeps the figures
// of a hunt not won.
std::unique_ptr<MapStrategy> MakeHuntStrategy();        // Find and Destroy: go where the target is
std::unique_ptr<FormHandler> MakeTradeScreenHandler();  // F_BUY
std::unique_ptr<FormHandler> MakeBattleHandler();       // F_poruka, F_COMBAT and what a battle shows

}  // namespace autoplay
