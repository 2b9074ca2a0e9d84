// The names file NAME.OBJ: the last player and agency names, two records of a length byte and
// 18 characters (38 bytes), read when the boss screen opens and rewritten on "Confirm".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game_files/file_access.h"
#include "model/short_string.h"

inline constexpr std::size_t NameCapacity = 18;
inline constexpr std::size_t NameFileSize = 2 * (1 + NameCapacity);

struct StoredNames {
    ShortString<NameCapacity> PlayerName;
    ShortString<NameCapacity> AgencyName;
};

// "John Smith" and "Blue Eagle Inc.": what a missing or short names file gives.
StoredNames DefaultNames();

std::string NameFilePath();

std::vector<uint8_t> EncodeNameFile(const StoredNames& names);

// The two names of a file's bytes; the defaults when it is shorter than two records. A length
// byte above 18 reads as 18 characters; bytes after the second record are ignored.
StoredNames DecodeNameFile(std::span<const uint8_t> bytes);

// What LoadNameFile found: the names, and whether the file could be used.
struct LoadedNames {
    StoredNames names;
    // Refused, with a message naming the file and the reason, when a file is there that cannot be used
    // (short, too long, a folder, a pipe, unreadable): the names are then the defaults, and the next
    // write replaces the file. Done for a file read and for no file at all (the first game).
    ActionResult read;
};

// The names of NAME.OBJ, or the defaults when it is missing or cannot be used.
LoadedNames LoadNameFile();

// Rewrites NAME.OBJ with the two names, each cut to 18 characters; a failure is reported and
// the old file stays.
ActionResult SaveNameFile(const StoredNames& names);

ActionResult WriteDefaultNameFile();
