// The names the game's NAME.OBJ holds now, read straight from the disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game_files/names_file.h"

inline std::filesystem::path NamesFileIn(const std::filesystem::path& gameFolder) {
    return gameFolder / "BIN" / "BAZ" / "NAME.OBJ";
}

inline StoredNames NamesOnDisk(const std::filesystem::path& gameFolder) {
    std::ifstream in(NamesFileIn(gameFolder), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeNameFile(bytes);
}
