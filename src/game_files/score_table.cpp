/*
 * Converts score tables between their file bytes and memory, places a finished game's result in
 * descending order and writes the table back. The loading and inserting calls share the global
 * ScoreTable: InsertScore changes whatever it holds and writes it all to the table number it is
 * given. LoadScoreTable with that same number therefore has to come first, or the entries of
 * another table end up in the file.
 */
#include "game_files/score_table.h"

#include <utility>

#include "game_files/byte_buffer.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "platform_base/paths.h"

TScoreTable ScoreTable;

std::string ScoreTablePath(int table) { return GameFilePath("/BIN/BAZ/SK" + std::to_string(table) + ".OBJ"); }

std::vector<uint8_t> EncodeScoreTable(const TScoreTable& table) {
    ByteWriter writer;
    for (std::size_t p = 1; p <= ScoreEntryCount; ++p) {
        const TScoreEntry& entry = table[p];
        writer.Text(entry.PlayerName.view(), ScoreNameCapacity);
        writer.Text(entry.AgencyName.view(), ScoreNameCapacity);
        writer.I32(entry.Score);
        writer.U8(entry.EntryMark);
        // The zero bytes are part of the layout: the two names take 26 bytes each with their
        // length byte, Score starts at 52, EntryMark is at 56 and Days at 58. The last two zeros
        // complete the 72 bytes. DecodeScoreTable skips the same gaps, so both must change
        // together.
        writer.Zeros(1);
        writer.U16(entry.Days);
        writer.U8(entry.Hours);
        writer.Zeros(3);
        writer.I32(int32_t(entry.Kept32));
        writer.U16(entry.Kept16);
        writer.Zeros(2);
    }
    return writer.Take();
}

std::size_t DecodeScoreTable(std::span<const uint8_t> bytes, TScoreTable& table) {
    table = TScoreTable{};
    // A partial entry at the end is ignored: 150 bytes give 2 entries, and the other 6 bytes are
    // not read.
    const std::size_t whole = std::min(bytes.size() / ScoreEntrySize, ScoreEntryCount);
    ByteReader reader(bytes);
    for (std::size_t p = 1; p <= whole; ++p) {
        TScoreEntry& entry = table[p];
        entry.PlayerName = reader.Text(ScoreNameCapacity).Clamped();
        entry.AgencyName = reader.Text(ScoreNameCapacity).Clamped();
        entry.Score = reader.I32();
        entry.EntryMark = reader.U8();
        reader.Skip(1);
        entry.Days = reader.U16();
        entry.Hours = reader.U8();
        reader.Skip(3);
        entry.Kept32 = uint32_t(reader.I32());
        entry.Kept16 = reader.U16();
        reader.Skip(2);
    }
    return whole;
}

bool InsertScoreEntry(TScoreTable& table, const TScoreEntry& entry) {
    // Equal scores are passed over, so the earlier result stays ahead: with 500, 300, 300, 0 a new
    // 300 takes place 4. A score of 0 or less finds no place in a blank table, whose scores are
    // all 0.
    std::size_t p = 1;
    while (p <= ScoreEntryCount && table[p].Score >= entry.Score) ++p;
    if (p > ScoreEntryCount) return false;
    const uint32_t kept32 = table[p].Kept32;
    const uint16_t kept16 = table[p].Kept16;
    // Shifts from the bottom up so that each entry is copied before it is overwritten; the tenth
    // drops out.
    for (std::size_t q = ScoreEntryCount; q > p; --q) table[q] = table[q - 1];
    table[p] = entry;
    table[p].Kept32 = kept32;
    table[p].Kept16 = kept16;
    return true;
}

ActionResult LoadScoreTable(int table) {
    ScoreTable = TScoreTable{};
    const std::string path = ScoreTablePath(table);
    const FileBytes file = ReadGameFile(path, ScoreTableSize);
    if (file.missing) return ActionResult::Done();
    if (!file.bytes)
        return ActionResult::Refused("The score table \"" + platform::ShownPath(path) + "\" could not be read (" +
                                     file.why + ").");
    const std::size_t read = DecodeScoreTable(*file.bytes, ScoreTable);
    if (read < ScoreEntryCount)
        return ActionResult::Refused("The score table \"" + platform::ShownPath(path) + "\" is short: only " +
                                     std::to_string(read) + " of its ten entries could be read.");
    return ActionResult::Done();
}

InsertScoreResult InsertScore(int table) {
    TScoreEntry entry;
    entry.PlayerName = GameState.PlayerName;
    entry.AgencyName = GameState.AgencyName;
    entry.Score = GameState.Score;
    entry.EntryMark = ScoreEntryMark;
    // The clock starts on day 1, so a game that ends on day 1 at hour 5 is stored as 0 days and 5
    // hours.
    entry.Days = uint16_t(GameState.Day - 1);
    entry.Hours = GameState.Hour;
    InsertScoreResult result;
    result.inserted = InsertScoreEntry(ScoreTable, entry);
    // A score that finds no place leaves the file untouched. If the write is refused, the entry
    // still stands in ScoreTable.
    if (result.inserted)
        result.write = WriteWholeFile(ScoreTablePath(table), EncodeScoreTable(ScoreTable), "score table");
    return result;
}

ActionResult WriteBlankScoreTable(int table) {
    return WriteWholeFile(ScoreTablePath(table), EncodeScoreTable(TScoreTable{}), "score table");
}

ActionResult CreateBlankScoreTables() {
    ActionResult result = ActionResult::Done();
    for (const TMission& mission : Missions) {
        if (mission.Number == 0) continue;
        ActionResult one = WriteBlankScoreTable(mission.ScoreTable);
        // A refusal does not stop the loop, so the remaining tables are still written.
        if (one.IsRefused() && result.IsDone()) result = std::move(one);
    }
    ActionResult last = WriteBlankScoreTable(DeveloperScoreTable);
    return result.IsDone() ? last : result;
}

int MissionFromListIndex(int index) {
    int seen = 0;
    for (std::size_t k = 1; k < Missions.size(); ++k) {
        if (Missions[k].Number == 0) continue;
        // Counts defined missions only: with places 1 and 3 defined and 2 empty, index 2 gives 3.
        // An index below 1 matches nothing.
        if (++seen == index) return int(k);
    }
    return 0;
}
