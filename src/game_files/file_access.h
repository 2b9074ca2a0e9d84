// The file access of the saved game, the score tables and the names file, kept in one place:
// whole-file reads, writes through a temporary file that is renamed over the target, and the
// messages that name the file when something fails. The file operations a player asks for answer
// with an ActionResult: done, or refused with a message that names the file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/action_result.h"

struct FileBytes {
    std::optional<std::vector<uint8_t>> bytes;  // nothing when the file is missing or unreadable
    bool missing = false;                       // the file does not exist
    std::string why;                            // the system's reason when it could not be read
};

FileBytes ReadWholeFile(const std::string& path);

// Writes the bytes to a temporary file beside `path` and renames it over `path`, so that a failed
// write leaves the old file as it was, and is refused with a message that names the file's kind
// (`what`, "score table") and the file.
ActionResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string_view what);

// A game path such as AppFolder + "/BIN/BAZ/NAME.OBJ", resolved to the file on disk.
std::string GameFilePath(std::string_view appRelative);
