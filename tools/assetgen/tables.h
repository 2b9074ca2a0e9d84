// The binary tables the game keeps in /BIN/BAZ/: blank score tables and the names file.
#pragma once

namespace assetgen {

class OutputFolder;

// The mission score tables numbered from here on, one per built-in mission.
inline constexpr int FirstScoreTable = 101;

// SK101.OBJ .. SK131.OBJ empty and NAME.OBJ with the default names, each only where it is missing:
// the game rewrites them as it is played.
void WriteTables(OutputFolder& out);

}  // namespace assetgen
