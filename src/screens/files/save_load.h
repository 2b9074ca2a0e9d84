// The steps of saving a game from the map and loading one from the menu, around the layer's file
// dialogs: the proposed name, the checks of a typed name, the question before a save is replaced,
// and a refused file told by name with the dialog opened again.
#pragma once

#include "platform/file_dialog.h"

// The map's Save: proposes the mission's name and time and writes the game under the name chosen.
// Nothing is written when the player cancels or declines to replace a save.
void SaveGameThroughDialog(platform::TSaveDialog& dialog);

// The menu's Load Game: lists the saves newest first and reads the one chosen; a file that cannot
// be loaded is told and the dialog opens again. True when a game was read; cancelled, nothing changed.
bool LoadGameThroughDialog(platform::TOpenDialog& dialog);
