// Feeds arbitrary bytes to the score-table reader, inserts a score into what it read, and checks
// that the table written back is 720 bytes and reads back as the same table.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game_files/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TScoreTable table;
    DecodeScoreTable(std::span<const uint8_t>(data, size), table);
    TScoreEntry entry;
    entry.PlayerName = "Fuzz";
    entry.Score = size > 0 ? int32_t(data[0]) - 100 : 1;
    entry.EntryMark = ScoreEntryMark;
    InsertScoreEntry(table, entry);
    const auto bytes = EncodeScoreTable(table);
    if (bytes.size() != ScoreTableSize) std::abort();
    TScoreTable again;
    if (DecodeScoreTable(bytes, again) != ScoreEntryCount || again != table) std::abort();
    return 0;
}
