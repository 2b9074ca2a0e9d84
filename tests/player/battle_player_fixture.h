// The agency the battle player's and the hunt's tests start from: the first boss character in
// slot 0, standing in France with room in the cargo, in the first days of a Make Profit mission
// (so only a lost battle away from a station ends it).
#pragma once

#include <cstdint>
#include <vector>

#include "game_fixture.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "platform/application.h"
#include "player.h"
#include "screens/navigator.h"

namespace autoplay {

inline constexpr uint8_t France = 5;

class AgencyInFrance : public GameTest {
protected:
    // Plays the move the player queued from the world map.
    void PlayMove(Player& player) {
        script().Do([] {
            platform::App().FindForm("F_MENI")->Hide();
            ShowWorldMap(false);
        });
        script().Do([this, &player] {
            platform::Script& move = player.Move();
            std::vector<platform::ScriptStep> steps;
            while (!move.Empty()) steps.push_back(move.TakeFront());
            for (auto it = steps.rbegin(); it != steps.rend(); ++it) script().PushFront(*it);
        });
        RunGame();
    }

    void SetUp() override {
        GameTest::SetUp();
        AddAgencyUnit(1, BossSlotMode, 0);
        GameState.CurrentCountry = France;
        GameState.FreeCargo = 1'000'000;
        GameState.ActionsAllowed = 1;
        GameState.MissionType = MissionMakeProfit;
        GameState.TimeLimit = 30;
    }
};

}  // namespace autoplay
