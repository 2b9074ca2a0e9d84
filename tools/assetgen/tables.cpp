#include "tables.h"

#include <string>

#include "model/missions_data.h"
#include "output.h"
#include "shell/names_file.h"
#include "shell/score_table.h"

namespace assetgen {

void WriteTables(OutputFolder& out) {
    const auto blank = EncodeScoreTable(TScoreTable{});
    for (int n = FirstScoreTable; n < FirstScoreTable + BuiltInMissionCount; ++n)
        out.WriteIfMissing("BIN/BAZ/SK" + std::to_string(n) + ".OBJ", blank);
    out.WriteIfMissing("BIN/BAZ/NAME.OBJ", EncodeNameFile(DefaultNames()));
}

}  // namespace assetgen
