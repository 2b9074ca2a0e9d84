// The whole data folder in one call: every picture, sound, help page and table the game reads.
#pragma once

namespace assetgen {

class OutputFolder;

// Builds the tables the pictures are drawn from, then writes every file of the folder.
void WriteDataFolder(OutputFolder& out);

}  // namespace assetgen
