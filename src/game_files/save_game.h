// The saved game: one file of 116-byte records (save_record.h) in a fixed order: two game
// records, the countries, the agency's units, the cargo, the stations, the mission groups, the
// catalogue count, the catalogue's changing fields and the mission's event log. A load checks the
// whole file before it changes any table, so a bad file leaves the running game as it was.
//
// The layout is written once: each block walks its records' fields (record_walk.h) for the writer and for the reader,
// which checks counts, ids and ranges as it goes; a load decodes into copies of the saved tables (table_snapshot.h)
// and replaces them only when the whole file is valid. Fields are read and written one by one, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_files/file_access.h"
#include "model/table_snapshot.h"

// What the file holds of the tables that are longer than it.
inline constexpr int SavedAgencySlots = 240;  // AgencyUnits slots 0..239
inline constexpr int SavedCargoRows = 243;    // CargoLoad rows 1..243 after the header
inline constexpr int SavedEventCount = 458;   // MissionEvents entries 1..458 after the header
inline constexpr int CargoEntriesPerRecord = 4;
inline constexpr int EventEntriesPerRecord = 9;

// Copies of every table a load changes. A load decodes the file into copies taken just before and
// puts them back only when the whole file was valid.
using SavedTables = TableCopies<SavedGameTables>;

// Records of a file written from the running game's tables.
std::size_t SavedGameRecordCount();

// The name the save dialog proposes: MissionName + " T" (at most 32 characters together) and the
// clock's day, hour and minute as plain numbers (day 3 at 14:05 gives "3145").
std::string ProposedSaveName();

// The file a chosen name is saved as: its file name in lower case (LowerCaseName; the folders keep their case),
// with ".sav" appended unless it ends in ".sav" already.
std::string SaveFileName(std::string_view chosen);

// The longest name a game may be saved under: with ".sav", the temporary suffix of the write and
// its process id the file name stays within the 255 bytes a file system allows.
inline constexpr std::size_t SaveNameLimit = 255 - 4 - 4 - 7;

// Whether a name typed in the save dialog can be saved under: a plain file name of Windows-1252
// characters, no longer than SaveNameLimit once written. Refused with the message to show.
ActionResult CheckSaveName(std::string_view name);

// The folder the save and load dialogs open in.
std::string SaveFolder();
// At start-up: removes the temporary files that saves, score-table and names-file writes killed
// before their rename left in their folders, by the names of those files only (a player's own files
// stay); those of a game still running are kept.
void RemoveInterruptedWrites();

// The running game as the bytes of a saved game.
std::vector<uint8_t> EncodeSavedGame();

// Checks a saved game's bytes against the tables they go into and, when every value is valid,
// puts them into the tables. Otherwise refused with what is wrong ("country 7 (record 9) has a
// station slot of 31"), and no table has changed.
ActionResult ApplySavedGame(std::span<const uint8_t> bytes);

// Writes the running game to SaveFileName(chosen); a failed write is refused with a message naming
// the file, and any old file is kept.
ActionResult SaveGame(std::string_view chosen);

// Reads the game saved in the file at `path`; a bad file is refused with a message naming it,
// and the running game stays as it was.
ActionResult LoadGame(const std::string& path);
