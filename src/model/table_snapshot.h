// The tables that make a game, listed once. The list says of each table whether a saved game holds
// it and whether the reset after a game (ResetGameData) returns it to the start; copies of the
// whole list put a game back exactly as it was (the many set-ups of a seeded test, the same day
// timed again and again), copies of its saved part stage a load. The catalogues a game only reads
// (unit classes, station types, country groups, missions) are not game tables.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/day_moves.h"
#include "model/day_news.h"
#include "model/game_state.h"
#include "model/mission_events.h"
#include "model/missions.h"
#include "model/state_quotas.h"
#include "model/stations.h"
#include "model/tenders.h"
#include "model/units.h"

enum class InSavedGame : bool { No, Yes };
enum class ResetAfterGame : bool { No, Yes };

// One type for each table, to tell tables apart at compile time.
template <auto& Table>
struct TableTag {};

template <auto& Table, InSavedGame Saved, ResetAfterGame Reset>
struct GameTable {
    using Type = std::remove_reference_t<decltype(Table)>;
    static constexpr bool IsSaved = Saved == InSavedGame::Yes;
    static constexpr bool IsReset = Reset == ResetAfterGame::Yes;
    static Type& Live() { return Table; }
    using Tag = TableTag<Table>;
};

template <class... Tables>
struct TableList {};

// Every table a game changes. A table that is not reset is filled by the next mission's set-up
// or day before anything reads it.
using GameTables = TableList<                                         //
    GameTable<GameState, InSavedGame::Yes, ResetAfterGame::Yes>,      //
    GameTable<CombatSetup, InSavedGame::No, ResetAfterGame::Yes>,     //
    GameTable<UnitCatalogue, InSavedGame::Yes, ResetAfterGame::Yes>,  //
    GameTable<Countries, InSavedGame::Yes, ResetAfterGame::Yes>,      //
    GameTable<CountryMarket, InSavedGame::No, ResetAfterGame::Yes>,   //
    GameTable<MarketView, InSavedGame::No, ResetAfterGame::Yes>,      //
    GameTable<CargoLoad, InSavedGame::Yes, ResetAfterGame::Yes>,      //
    GameTable<AgencyUnits, InSavedGame::Yes, ResetAfterGame::Yes>,    //
    GameTable<Stations, InSavedGame::Yes, ResetAfterGame::Yes>,       //
    GameTable<MissionGroups, InSavedGame::Yes, ResetAfterGame::Yes>,  //
    GameTable<MissionEvents, InSavedGame::Yes, ResetAfterGame::Yes>,  //
    GameTable<StateQuotas, InSavedGame::No, ResetAfterGame::No>,      //
    GameTable<DayMoves, InSavedGame::No, ResetAfterGame::No>,         //
    GameTable<DayNews, InSavedGame::No, ResetAfterGame::No>,          //
    GameTable<Tenders, InSavedGame::No, ResetAfterGame::No>>;

// Calls visit(std::type_identity<Table>{}, index) for each table of the list, in its order.
template <class... Tables, class Visit>
void ForEachTable(TableList<Tables...>, Visit visit) {
    std::size_t index = 0;
    (visit(std::type_identity<Tables>{}, index++), ...);
}

template <class... A, class... B>
constexpr TableList<A..., B...> operator+(TableList<A...>, TableList<B...>) {
    return {};
}

template <class... Tables>
constexpr auto SavedPartOf(TableList<Tables...>) {
    return (TableList<>{} + ... + std::conditional_t<Tables::IsSaved, TableList<Tables>, TableList<>>{});
}

// The tables a saved game holds, in part or whole.
using SavedGameTables = decltype(SavedPartOf(GameTables{}));

// Copies of the tables of a list. Of<Table>() is the copy of one of them; naming a table that is
// not in the list does not compile.
template <class List>
class TableCopies;

template <class... Tables>
class TableCopies<TableList<Tables...>> {
    using Indexes = std::index_sequence_for<Tables...>;

public:
    void Capture() {
        [this]<std::size_t... I>(std::index_sequence<I...>) { ((std::get<I>(copies_) = Tables::Live()), ...); }
        (Indexes{});
    }
    void Restore() const {
        [this]<std::size_t... I>(std::index_sequence<I...>) { ((Tables::Live() = std::get<I>(copies_)), ...); }
        (Indexes{});
    }

    template <auto& Table>
    auto& Of() {
        constexpr std::size_t index = IndexOf<TableTag<Table>>();
        static_assert(index < sizeof...(Tables), "the table is not one of these copies");
        return std::get<index>(copies_);
    }

private:
    template <class Tag>
    static constexpr std::size_t IndexOf() {
        constexpr bool matches[] = {std::is_same_v<typename Tables::Tag, Tag>...};
        std::size_t index = 0;
        while (index < sizeof...(Tables) && !matches[index]) ++index;
        return index;
    }

    std::tuple<typename Tables::Type...> copies_;
};

// The live tables themselves, for code that walks either them or a copy of them.
struct LiveTables {
    template <auto& Table>
    static auto& Of() {
        return Table;
    }
};

// A copy of every game table, taken when it is made.
struct TGameTables : TableCopies<GameTables> {
    TGameTables() { Capture(); }
};
