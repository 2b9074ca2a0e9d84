#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_files/played_game.h"
#include "game_files/save_game.h"
#include "platform_base/clock.h"

namespace {

template <class T>
std::vector<uint8_t> BytesOf(const T& table) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&table);
    return {bytes, bytes + sizeof table};
}

// The list of game tables marks what a saved game holds: a load writes each table marked so and
// no other game table.
TEST(SavedTables, ALoadWritesExactlyTheTablesMarkedAsSaved) {
    platform::VirtualClock clock;
    platform::SetClock(&clock);
    BuildWorld();
    StartMission(1);
    PlaySomeDays();
    const std::vector<uint8_t> file = EncodeSavedGame();
    BuildWorld();
    StartMission(2);
    std::vector<std::vector<uint8_t>> before;
    ForEachTable(GameTables{},
                 [&](auto table, std::size_t) { before.push_back(BytesOf(decltype(table)::type::Live())); });

    ASSERT_TRUE(ApplySavedGame(file).IsDone());

    ForEachTable(GameTables{}, [&](auto table, std::size_t index) {
        using Table = typename decltype(table)::type;
        EXPECT_EQ(BytesOf(Table::Live()) != before[index], Table::IsSaved) << "game table " << index << " of the list";
    });
    platform::SetClock(nullptr);
}

}  // namespace
