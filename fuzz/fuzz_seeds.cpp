// Writes the seed corpus of the fuzz targets: a saved game of a freshly started mission, a score
// table with a few entries and a names file, one folder per target under the folder given.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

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
    GameState.MapView = 10;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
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
    return 0;
}
