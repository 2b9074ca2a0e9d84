/*
 * Creates the missing data files of BIN/BAZ: one blank score table, encoded once and reused for
 * every built-in mission's number, and a names file holding the defaults.
 */
#include "tables.h"

#include <string>

#include "game_files/names_file.h"
#include "game_files/score_table.h"
#include "model/missions_data.h"
#include "output.h"

namespace assetgen {

void WriteTables(OutputFolder& out) {
    const auto blank = EncodeScoreTable(TScoreTable{});
    for (int n = FirstScoreTable; n < FirstScoreTable + BuiltInMissionCount; ++n)
        out.WriteIfMissing("BIN/BAZ/SK" + std::to_string(n) + ".OBJ", blank);
    out.WriteIfMissing("BIN/BAZ/NAME.OBJ", EncodeNameFile(DefaultNames()));
}

}  // namespace assetgen
