// A small made-up world for the political rules, independent of the built-in country table.
#pragma once

#include <array>
#include <vector>

#include "model/countries.h"
#include "model/game_state.h"

// A small made-up world: 117 active countries; region 4 holds only countries 1..10, the others
// are spread over the remaining regions; each country borders the previous and the next country
// of its region.
inline void BuildTestWorld() {
    for (auto& c : Countries) c = TCountry{};
    const uint8_t others[] = {1, 2, 3, 5, 6};
    std::array<std::vector<uint8_t>, 7> members;
    for (int i = 1; i <= 117; ++i) {
        TCountry& c = Countries[i];
        c.Active = 1;
        c.Region = i <= 10 ? 4 : others[(i - 11) % 5];
        members[c.Region].push_back(uint8_t(i));
    }
    for (const auto& list : members) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            int slot = 1;
            if (k > 0) Countries[list[k]].Neighbours[slot++] = list[k - 1];
            if (k + 1 < list.size()) Countries[list[k]].Neighbours[slot++] = list[k + 1];
        }
    }
    CountryGroups = {};
    CountryGroups[2].LocationCode = 152;
    for (int n : {3, 30, 31}) CountryGroups[2].Members.set(std::size_t(n));
    GameState.CountryCount = 117;
}

// Whether b is among a's neighbours.
inline bool AreNeighbours(uint8_t a, uint8_t b) {
    for (int k = 1; k <= NeighbourSlots; ++k)
        if (Countries[a].Neighbours[k] == b) return true;
    return false;
}
