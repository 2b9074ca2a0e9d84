// The handlers of the game's flow around the map: the menu, the new game's screens, the boxes and
// dialogs that need an answer, the day's report, the flight, the banknotes, and the end of a mission.
#pragma once

#include <memory>

#include "player.h"

namespace autoplay {

std::unique_ptr<FormHandler> MakeMessageBoxHandler();  // the layer's message boxes
std::unique_ptr<FormHandler> MakeMenuHandler();        // F_MENI: New Game, Load Game, the end
std::unique_ptr<FormHandler> MakeNewGameHandler();     // F_SCEN, F_igrac, F_misija
std::unique_ptr<FormHandler> MakeDayHandler();         // F_LET, F_noviDan, F_DOLAR, F_PORraz outside battle
std::unique_ptr<FormHandler> MakeMissionEndHandler();  // F_pobeda, F_SKOR

}  // namespace autoplay
