// The rules of the model's state that hold between any two moves of the automated player: money in
// its ranges, every agency slot and station consistent, the cargo room accounted for, the clock
// moving forward and the mission's result set once.
#pragma once

#include <cstdint>
#include <string>

namespace autoplay {

// The kilograms the travelling party and the cargo take from the cargo room: every lot's weight,
// and every unit travelling with the agency but the cargo planes and the aircraft that fly by
// themselves (a helicopter takes room).
int64_t CarriedWeight();

// The state rules that hold at any moment of a game; "" when sound, else the first one broken.
std::string BrokenStateRule();

// The rules that hold between two looks within one mission: the clock never goes back and a result,
// once set, stays. Restart forgets what was seen, for a new mission or a loaded game.
class InvariantWatch {
public:
    // "" when sound, else what broke; remembers the clock and the result for the next look.
    std::string Check();
    void Restart() { clock_ = -1, result_ = 0; }

private:
    int64_t clock_ = -1;  // minutes since day 0, -1 before the first look
    int8_t result_ = 0;
};

}  // namespace autoplay
