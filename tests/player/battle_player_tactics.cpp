// Where the automated player puts its units: at the deployment the strongest units take the front
// row, the strongest of all in the lane the enemy holds weakest, and the rest stand behind them;
// between turns every lane is kept manned and the strongest units are kept at the lanes' heads,
// since only a lane's foremost unit attacks.
#include <algorithm>
#include <array>

#include "battle_player.h"
#include "combat/battle_fields.h"
#include "combat/battle_flow.h"

namespace autoplay {
namespace {

// The enemy's strength in each lane of its block.
int EnemyInLane(uint8_t lane) {
    int sum = 0;
    for (uint8_t d = 0; d <= 2; ++d) {
        const TBattleField& f = BattleFields[2][d][lane];
        if (f.UnitId != 0 && f.Owner == ComputerSide) sum += f.Strength;
    }
    return sum;
}

// The lanes, the one the enemy holds weakest first; the middle lane first among equals.
std::array<uint8_t, LaneCount> LanesByEnemy() {
    std::array<uint8_t, LaneCount> lanes{2, 1, 3};
    std::stable_sort(lanes.begin(), lanes.end(), [](uint8_t a, uint8_t b) { return EnemyInLane(a) < EnemyInLane(b); });
    return lanes;
}

bool PlayersUnit(const TBattleField& f) { return f.UnitId != 0 && f.Owner == PlayerSide; }

// A player's unit on a field blue holds: one the player may pick up and move.
bool Movable(FieldPos p) { return PlayersUnit(FieldAt(p)) && FieldAt(p).Holder == PlayerSide; }

bool IsHead(FieldPos p) {
    const std::optional<FieldPos> head = FindFrontUnit(PlayerSide, p.lane);
    return head && *head == p;
}

// The player's units that do not lead their lanes and may be moved, strongest first.
std::vector<FieldPos> Reserves() {
    std::vector<FieldPos> reserves;
    ForEachField([&](FieldPos p, const TBattleField&) {
        if (Movable(p) && !IsHead(p)) reserves.push_back(p);
    });
    std::stable_sort(reserves.begin(), reserves.end(),
                     [](FieldPos a, FieldPos b) { return FieldAt(a).Strength > FieldAt(b).Strength; });
    return reserves;
}

}  // namespace

std::optional<DeployStep> NextDeployment(const std::vector<uint16_t>& tray) {
    int best = -1;
    for (int i = 0; i < int(tray.size()); ++i) {
        if (tray[size_t(i)] == 0) continue;
        if (best < 0 || DeployStrength(tray[size_t(i)]) > DeployStrength(tray[size_t(best)])) best = i;
    }
    if (best < 0) return std::nullopt;
    for (uint8_t depth = 0; depth <= 2; ++depth)
        for (const uint8_t lane : LanesByEnemy())
            if (FieldAt({1, depth, lane}).UnitId == 0) return DeployStep{best, {1, depth, lane}};
    return std::nullopt;
}

std::optional<UnitMove> NextRearrangement() {
    const std::vector<FieldPos> reserves = Reserves();
    if (reserves.empty()) return std::nullopt;
    // A lane without a unit of the player's opens the way to his headquarters.
    for (const uint8_t lane : LanesByEnemy()) {
        if (FindFrontUnit(PlayerSide, lane)) continue;
        for (uint8_t depth = 0; depth <= 2; ++depth) {
            const TBattleField& f = BattleFields[1][depth][lane];
            if (f.UnitId == 0 && f.Holder == PlayerSide) return UnitMove{reserves.front(), {1, depth, lane}};
        }
    }
    // The strongest reserve changes places with the weakest head it outmatches.
    std::optional<FieldPos> weakest;
    for (uint8_t lane = 1; lane <= LaneCount; ++lane) {
        const std::optional<FieldPos> head = FindFrontUnit(PlayerSide, lane);
        if (!head || !Movable(*head)) continue;
        if (!weakest || FieldAt(*head).Strength < FieldAt(*weakest).Strength) weakest = head;
    }
    if (weakest && FieldAt(reserves.front()).Strength > FieldAt(*weakest).Strength)
        return UnitMove{reserves.front(), *weakest};
    return std::nullopt;
}

}  // namespace autoplay
