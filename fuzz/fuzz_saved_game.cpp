// Feeds arbitrary bytes to the saved-game loader on a freshly built world. A refused file must
// leave the tables as they were; an accepted one must save and load again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "game_files/save_game.h"
#include "model/world.h"

namespace {

std::unique_ptr<SavedTables> Fresh;
std::vector<uint8_t> FreshBytes;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BuildWorld();
    Fresh = std::make_unique<SavedTables>();
    Fresh->Capture();
    FreshBytes = EncodeSavedGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (ApplySavedGame(std::span<const uint8_t>(data, size)).IsRefused()) {
        if (EncodeSavedGame() != FreshBytes) std::abort();
        return 0;
    }
    const std::vector<uint8_t> once = EncodeSavedGame();
    if (!ApplySavedGame(once).IsDone()) std::abort();
    if (EncodeSavedGame() != once) std::abort();
    Fresh->Restore();
    return 0;
}
