// The file access of the saved game, the score tables and the names file, kept in one place:
// whole-file reads, writes through a temporary file that is renamed over the target, and the
// messages that name the file when something fails. The file operations a player asks for answer
// with an ActionResult: done, or refused with a message that names the file.
//
// A write goes to a temporary file created new (O_EXCL | O_NOFOLLOW: a link or a file already under its name is never
// opened, a count is added to the name instead), renamed over the target, and the folder is synced after the rename.
// The next write of a target removes the temporary files that ended processes left beside it; the start-up
// (RemoveInterruptedWrites, from BuildGameWorld) removes those of the game's own files only (<name>.sav in the saves'
// folder, SK<n>.OBJ and NAME.OBJ in BIN/BAZ; a running process's are kept, a player's own files named alike are left
// alone), and the file dialogs never list them. A read checks the opened file first: a folder, pipe or device in its
// place is refused with that reason, and a file longer than its format is refused by its size without being read, so
// no allocation follows a size the file dictates.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/action_result.h"

struct FileBytes {
    std::optional<std::vector<uint8_t>> bytes;  // nothing when the file is missing, unreadable or too long
    uint64_t size = 0;                          // the file's size, also when it was too long to be read
    bool missing = false;                       // the file does not exist
    std::string why;                            // the reason when it could not be read
};

// Reads a game file of at most `expected` bytes. A longer file is not read: its size is checked
// first, so a huge file costs neither time nor memory. Whatever stands in the file's place (a
// folder, a pipe, a device, a link loop, a folder that may not be searched) is told by its reason;
// only a file that does not exist is `missing`.
FileBytes ReadGameFile(const std::string& path, std::size_t expected);

// Writes the bytes to a temporary file beside `path` and renames it over `path`, so that a failed
// write leaves the old file as it was, and is refused with a message that names the file's kind
// (`what`, "score table") and the file; it says the old file is kept only where there was one.
ActionResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string_view what);

// A game path such as AppFolder + "/BIN/BAZ/NAME.OBJ", resolved to the file on disk.
std::string GameFilePath(std::string_view appRelative);
