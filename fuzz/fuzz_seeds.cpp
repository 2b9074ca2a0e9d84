// Writes the seed corpus of the fuzz targets: a saved game of a freshly started mission, a score
// table with a few entries and a names file, one folder per target under the folder given; with a
// data folder given too, a few of its own BMP and JPEG pictures and sounds.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game_files/names_file.h"
#include "game_files/save_game.h"
#include "game_files/score_table.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/world.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& name, std::span<const uint8_t> bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A new game of the first mission as the map shows it: set up, with its boss and names.
void StartFirstMission() {
    SetupMission(1);
    AddAgencyUnit(1, BossSlotMode, 0);
    GameState.PlayerName = "Seed";
    GameState.AgencyName = "Seed Agency";
    GameState.MapView = MapViewWorld;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The few smallest BMPs, JPEGs and sounds of the data folder: small seeds keep the fuzzing fast. The
// picture files' seeds are the pictures with the byte that sets how far the file reaches past them:
// not at all, 2 GB, 1 TB.
void WriteDataFolderSeeds(const std::filesystem::path& dataFolder, const std::filesystem::path& corpus) {
    std::multimap<uintmax_t, std::filesystem::path> bmps, jpegs, sounds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (!entry.is_regular_file()) continue;
        const std::vector<uint8_t> bytes = ReadBytes(entry.path());
        if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') bmps.emplace(bytes.size(), entry.path());
        if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) jpegs.emplace(bytes.size(), entry.path());
        if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF"))
            sounds.emplace(bytes.size(), entry.path());
    }
    for (const auto& [files, target] :
         {std::pair{&bmps, "bmp_picture"}, {&jpegs, "jpeg_picture"}, {&sounds, "sound"}}) {
        int taken = 0;
        for (auto it = files->begin(); it != files->end() && taken < 5; ++it, ++taken) {
            const std::vector<uint8_t> bytes = ReadBytes(it->second);
            WriteSeed(corpus / target, it->second.filename().string(), bytes);
            if (files == &sounds || taken >= 2) continue;
            for (const uint8_t reach : {uint8_t(0), uint8_t(154), uint8_t(163)}) {
                std::vector<uint8_t> file{reach};
                file.insert(file.end(), bytes.begin(), bytes.end());
                WriteSeed(corpus / "picture_file", std::to_string(reach) + "-" + it->second.filename().string(), file);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> [data folder]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    BuildWorld();
    StartFirstMission();
    WriteSeed(corpus / "saved_game", "first_mission.sav", EncodeSavedGame());

    TScoreTable table;
    table[1] = {"Vera", "SpyCom", 125000, ScoreEntryMark, 41, 7, 0, 0};
    table[2] = {"Jo", "Black Intelligence", 900, ScoreEntryMark, 3, 23, 0, 0};
    WriteSeed(corpus / "score_table", "two_entries.obj", EncodeScoreTable(table));
    WriteSeed(corpus / "score_table", "blank.obj", EncodeScoreTable(TScoreTable{}));

    WriteSeed(corpus / "names_file", "defaults.obj", EncodeNameFile(DefaultNames()));
    if (argc == 3) WriteDataFolderSeeds(argv[2], corpus);
    return 0;
}
