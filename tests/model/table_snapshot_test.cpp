#include "model/table_snapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/unit_classes.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

template <class T>
std::vector<uint8_t> BytesOf(const T& table) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&table);
    return {bytes, bytes + sizeof table};
}

// Every byte 1: a state no reset step leaves a whole table in.
template <class T>
void Scribble(T& table) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&table), 1, sizeof table);
}

// Scribbles over one table of a freshly built world, runs the reset after a game and tells whether
// the reset wrote to that table.
template <class T>
bool ResetWritesTo(T& table) {
    Scribble(table);
    const std::vector<uint8_t> scribbled = BytesOf(table);
    ResetGameData();
    return BytesOf(table) != scribbled;
}

class GameTableList : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock_);
        BuildWorld();
        built_ = std::make_unique<TGameTables>();
    }
    void TearDown() override { platform::SetClock(nullptr); }

    platform::VirtualClock clock_{250000, 15 * 3600 * 1000};
    std::unique_ptr<TGameTables> built_;
};

// A table marked for the reset that the reset leaves alone, or one marked as kept that the reset
// writes to, fails here: the list and ResetGameData say the same.
TEST_F(GameTableList, TheResetAfterAGameWritesExactlyTheTablesMarkedForIt) {
    ForEachTable(GameTables{}, [&](auto table, std::size_t index) {
        using Table = typename decltype(table)::type;
        built_->Restore();
        EXPECT_EQ(ResetWritesTo(Table::Live()), Table::IsReset) << "game table " << index << " of the list";
    });
}

// The catalogues are no game tables: the reset after a game reads them and never writes them.
TEST_F(GameTableList, TheResetAfterAGameLeavesTheCataloguesAlone) {
    const auto catalogue = [&](auto& table, const char* name) {
        const auto kept = table;
        built_->Restore();
        EXPECT_FALSE(ResetWritesTo(table)) << name;
        table = kept;
    };
    catalogue(UnitClasses, "unit classes");
    catalogue(StationTypes, "station types");
    catalogue(LevelRanges, "level ranges");
    catalogue(CountryGroups, "country groups");
    catalogue(Missions, "missions");
}

}  // namespace
