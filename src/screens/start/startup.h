// The game's start-up in its fixed order, shared by the program and the tests that start it whole.
//
// The world is built before the window opens (BuildGameWorld: the region links, then BuildWorld), the shared pictures
// are loaded with the window open (LoadStartupPictures: a missing or broken one is reported on stderr and in a box
// naming the file, and the program ends with status 1), then the hooks and the forms (CreateGameScreens). The
// application folder is the folder of the program, where the build writes the data folder, so the game runs from any
// current directory.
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
