// The game's start-up in its fixed order, shared by the program and the tests that start it whole.
#pragma once

#include <string>

// The data folder beside the running program (the folder the build writes the data into).
std::string ProgramFolder();
// Before any window: the temporary files that killed saves left in the game's folders removed, the
// map's region links, then every model builder in its order.
void BuildGameWorld();
// The developer switch (--developer), after BuildGameWorld: the release flag off, so the developer buttons
// and screens are there.
void TurnOffReleaseFlag();
// With the window open: the shared pictures. A picture that cannot be loaded is reported on stderr and
// in a message box naming the file; false then, and the program ends.
bool LoadStartupPictures();
// The hooks of the rules and the 30 forms, the main menu first.
void CreateGameScreens();
// The game's screens for the lifetime of a block: created at once, destroyed when it ends.
struct GameScreens {
    GameScreens() { CreateGameScreens(); }
    ~GameScreens();
    GameScreens(const GameScreens&) = delete;
    GameScreens& operator=(const GameScreens&) = delete;
};
