// The mission score tables SK<n>.OBJ: the ten best results of a mission, 72 bytes an entry,
// best first, and the insertion of a won game's score.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game_files/file_access.h"
#include "model/short_string.h"

inline constexpr std::size_t ScoreEntryCount = 10;
inline constexpr std::size_t ScoreEntrySize = 72;
inline constexpr std::size_t ScoreTableSize = ScoreEntryCount * ScoreEntrySize;
inline constexpr std::size_t ScoreNameCapacity = 25;
inline constexpr uint8_t ScoreEntryMark = 101;
inline constexpr int DeveloperScoreTable = 99;

struct TScoreEntry {
    ShortString<ScoreNameCapacity> PlayerName;
    ShortString<ScoreNameCapacity> AgencyName;
    int32_t Score = 0;  // 0 or less: an empty entry, not drawn
    uint8_t EntryMark = 0;
    uint16_t Days = 0;
    uint8_t Hours = 0;
    uint32_t Kept32 = 0;  // never set by the game; carried through unchanged
    uint16_t Kept16 = 0;

    friend bool operator==(const TScoreEntry&, const TScoreEntry&) = default;
};

// Entries 1..10, best first; entry 0 is not used.
using TScoreTable = std::array<TScoreEntry, ScoreEntryCount + 1>;

// The table shown on the score screen.
extern TScoreTable ScoreTable;

std::string ScoreTablePath(int table);

std::vector<uint8_t> EncodeScoreTable(const TScoreTable& table);

// Blanks `table`, then fills it from the whole entries the bytes hold (at most ten); a name whose
// length byte exceeds 25 keeps 25 characters. Returns the number of entries read.
std::size_t DecodeScoreTable(std::span<const uint8_t> bytes, TScoreTable& table);

// Puts `entry` at the first place whose score is lower than its own, moving the rest down; the
// new entry keeps the two kept fields of the entry it displaced. False when no place is lower.
bool InsertScoreEntry(TScoreTable& table, const TScoreEntry& entry);

// Fills ScoreTable from table file n. A missing file is an empty table; a short or unreadable
// one is refused with a message naming it, and ScoreTable keeps the entries that could be read.
ActionResult LoadScoreTable(int table);

struct InsertScoreResult {
    bool inserted = false;
    ActionResult write;  // the rewrite of the file, when the score was inserted
};

// Inserts the game's score, names and time into ScoreTable and rewrites table file n.
InsertScoreResult InsertScore(int table);

ActionResult WriteBlankScoreTable(int table);

// A blank table for every defined mission's score table, then for the developer's table 99; the
// first refused write is the answer.
ActionResult CreateBlankScoreTables();

// The catalogue number of the i-th defined mission (1-based), 0 when there is none.
int MissionFromListIndex(int index);
