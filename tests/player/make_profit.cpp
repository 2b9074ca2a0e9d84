// Make Profit: the mission is won when its days are over, so the player only has to live through
// them. It flies from country to country, each time to one of the safest destinations: no mission
// group standing there, no sanctions or war that draw fighters, and a friendly standing when there
// is such a country. Far destinations are preferred: fewer journeys, fewer rolls for an encounter.
#include <algorithm>
#include <vector>

#include "mission_flow/journey.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/politics.h"
#include "player.h"

namespace autoplay {

namespace {

bool GroupStandsIn(uint8_t country) {
    for (int g = 1; g <= MissionGroupCount; ++g)
        if (MissionGroups[size_t(g)].Leader != 0 && MissionGroups[size_t(g)].Location == country) return true;
    return false;
}

// Lower is safer: war and sanctions draw interceptions in flight, a low standing checks on arrival.
int Danger(uint8_t country) {
    const TCountry& c = Countries[country];
    int danger = 0;
    if (c.PoliticalState == 2 || c.PoliticalState == 3 || c.PoliticalState == 5) danger += 2;
    const int band = AttitudeBand(c.Attitude);
    if (band != 0) danger += 3 - band;
    if (GroupStandsIn(country)) danger += 10;
    return danger;
}

class MakeProfit : public MapStrategy {
public:
    void OnMap(Player& player) override {
        const uint8_t here = GameState.CurrentCountry;
        std::vector<uint8_t> candidates;
        int least = 1 << 30;
        for (int c = 1; c <= GameState.CountryCount && c <= BuiltInCountryCount; ++c) {
            if (c == here) continue;
            const int danger = Danger(uint8_t(c));
            if (danger < least) least = danger, candidates.clear();
            if (danger == least) candidates.push_back(uint8_t(c));
        }
        std::sort(candidates.begin(), candidates.end(),
                  [here](uint8_t a, uint8_t b) { return CountryDistance(here, a) > CountryDistance(here, b); });
        constexpr size_t Farthest = 8;
        const size_t pick =
            std::uniform_int_distribution<size_t>(0, std::min(Farthest, candidates.size()) - 1)(player.Random());
        player.QueueTravelTo(candidates[pick]);
    }
};

}  // namespace

std::unique_ptr<MapStrategy> MakeProfitStrategy() { return std::make_unique<MakeProfit>(); }

}  // namespace autoplay
