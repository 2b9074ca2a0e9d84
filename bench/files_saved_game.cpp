// Writing the running game into the bytes of a saved game, and checking and loading them back:
// what the map's save button and the menu's load button cost beyond the disk.
#include <benchmark/benchmark.h>

#include "game_files/save_game.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/world.h"

namespace {

void PrepareGame() {
    BuildWorld();
    SetupMission(1);
    AddAgencyUnit(1, BossSlotMode, 0);
    GameState.MapView = MapViewWorld;
}

void EncodeTheRunningGame(benchmark::State& state) {
    PrepareGame();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeSavedGame());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(EncodeSavedGame().size()));
}
BENCHMARK(EncodeTheRunningGame);

void CheckAndLoadASavedGame(benchmark::State& state) {
    PrepareGame();
    const std::vector<uint8_t> file = EncodeSavedGame();
    for (auto _ : state) benchmark::DoNotOptimize(ApplySavedGame(file));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(CheckAndLoadASavedGame);

}  // namespace
