// The simulated battle: the game's field grid in miniature, the same lane attacks, headquarters
// strikes, captures, fall-backs and repositioning, the automated player's own deployment and
// rearrangement, ten turns at most.
#include "battle_sim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <tuple>
#include <utility>

#include "battle_player.h"
#include "combat/combat_common.h"
#include "combat/combat_rules.h"
#include "combat/computer_side.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/unit_classes.h"

namespace autoplay {
namespace {

// Lanes count from 1 to 3 and depths from 0, the front row, to 2, the back row. A depth equal to
// Depths is one step past the back row and means the headquarters, so it must never be used as a
// grid index.
constexpr int Lanes = 3;
constexpr int Depths = 3;
constexpr int TurnLimit = 10;
constexpr int MovesPerTurn = 6;
constexpr int MaxExperience = 121;

// Small, since a battle copies fields at every move: experience tops at 255, and owner and holder
// are a side.
struct Field {
    // An agency unit keeps Experience at 0: it earns none, and a captured enemy unit has its own
    // cleared. Holder belongs to the ground more than to the unit and stays behind when the unit
    // leaves.
    int Strength = 0;
    int16_t Experience = 0;  // the enemy's; the agency's units fight at 10 a point
    int8_t Owner = 0;        // 0 empty, 1 the agency, 2 the enemy
    int8_t Holder = 0;
    bool Captures = false;
    bool Aircraft = false;
    bool Moved = false;
};

struct Pos {
    int Block = 0, Depth = 0, Lane = 0;  // Depth 3 stands for the headquarters
    bool operator==(const Pos&) const = default;
};

// What every battle of a weighing shares: the force strongest first, and the fields the enemy's
// placement pattern fills in each of its variants, in the order the units take them.
struct Setup {
    // A copy, because the constructor reorders Ours. Theirs keeps the caller's order, which
    // decides which unit takes which place of the pattern.
    SimBattle Battle;
    int Variants = 0;  // the pattern's usable variants; 0 places no enemy
    std::array<std::array<std::pair<int, int>, Lanes * Depths>, 9> Places{};  // depth, lane
    std::array<int, 9> PlaceCount{};

    explicit Setup(const SimBattle& battle) : Battle(battle) {
        std::stable_sort(Battle.Ours.begin(), Battle.Ours.end(),
                         [](const SimUnit& a, const SimUnit& b) { return a.Strength > b.Strength; });
        // At most nine enemy units take the field; later entries of Theirs take no part.
        const int n = std::min<int>(int(Battle.Theirs.size()), Lanes * Depths);
        if (n == 0) return;
        const TPlacementPattern pattern = PlacementPatternFor(n);
        // A variant whose front row is 0 counts as unused. The loop below reads the first Variants
        // entries, so the used ones must come before the unused.
        for (const auto& v : pattern.Variants) Variants += v[0] != 0 ? 1 : 0;
        // Places are read front row first and lanes 1 to 3 within a row. Stopping at n keeps each
        // place number a valid index into Theirs when the enemy is placed.
        for (size_t v = 0; v < size_t(Variants); ++v)
            for (int depth = 0; depth < Depths; ++depth)
                for (int lane = 1; lane <= Lanes; ++lane)
                    if (SplitDigits(pattern.Variants[v][size_t(depth)], uint8_t(lane)) == 1 && PlaceCount[v] < n)
                        Places[v][size_t(PlaceCount[v]++)] = {depth, lane};
    }
};

// One battle, played once from a fresh grid. The enemy is placed before the agency deploys,
// because the deployment looks for the enemy's weakest lane. Each turn then rearranges the
// agency's units and runs both attack phases, with the enemy repositioning just before its own.
// Side 1 is the agency and side 2 the enemy, so 3 - side is the opponent.
class Battle {
public:
    Battle(const Setup& setup, std::mt19937& random) : setup_(setup), b_(setup.Battle), random_(random) {
        // Each side starts out holding its whole block, empty fields included.
        for (int8_t block = 1; block <= 2; ++block)
            for (auto& depth : grid_[size_t(block)])
                for (Field& f : depth) f.Holder = block;
        hq_[1] = b_.OurHeadquarters;
        hq_[2] = b_.TheirHeadquarters;
    }

    // 1 won, -1 lost, 0 neither after ten turns.
    int Play() {
        PlaceEnemy();
        Deploy();
        const int first = b_.TheyStrikeFirst ? 2 : 1;
        for (int turn = 1; turn <= TurnLimit; ++turn) {
            Rearrange();
            // The side that strikes second is not attacked for if the first has already brought a
            // headquarters down.
            for (const int side : {first, 3 - first}) {
                if (side == 2) Reposition();
                if (const int result = AttackPhase(side)) return result;
            }
        }
        return 0;
    }

private:
    Field& At(Pos p) { return grid_[p.Block][p.Depth][p.Lane]; }

    // Draws from 0 to below - 1, so `below` must be at least 1. Every draw advances the generator
    // shared by all battles of a weighing; adding, dropping or reordering a draw changes the
    // results for a given seed.
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    // An agency unit of strength 5 rates 50 whatever its experience; the enemy's experience counts
    // through UnitRating.
    static int Rating(const Field& f, int side) {
        return side == 1 ? 10 * f.Strength : UnitRating(uint32_t(f.Strength), uint32_t(f.Experience));
    }

    int Damage(int ra, int rd) {
        return AttackDamage(ra, rd, [this](int below) { return Roll(below); });
    }

    void PlaceEnemy() {
        if (setup_.Variants == 0) return;
        const size_t variant = size_t(Roll(setup_.Variants));
        for (int next = 0; next < setup_.PlaceCount[variant]; ++next) {
            const auto [depth, lane] = setup_.Places[variant][size_t(next)];
            const SimUnit& u = b_.Theirs[size_t(next)];
            Field& f = grid_[2][size_t(depth)][size_t(lane)];
            f.Owner = 2;
            f.Strength = u.Strength;
            f.Captures = u.Captures;
            f.Aircraft = u.Aircraft;
            // The draw spreads experience from 24 below the base to 25 above it. A base of 51
            // gives 27 to 76; a base of 10 gives -14 to 35, where the negative values become 1.
            const int e = b_.ExperienceBase + 1 + Roll(50) - 25;
            f.Experience = int16_t(e < 0 ? 1 : std::min(e, MaxExperience));
        }
    }

    // Counts the enemy's own block only; a unit that has pushed into the agency's block adds
    // nothing to its lane.
    int EnemyInLane(int lane) {
        int sum = 0;
        for (int d = 0; d < Depths; ++d)
            if (grid_[2][d][lane].Owner == 2) sum += grid_[2][d][lane].Strength;
        return sum;
    }

    // The lanes, the one the enemy holds weakest first, the middle one first among equals.
    std::array<int, Lanes> LanesByEnemy() {
        // The starting order is the tie-break, kept by the stable sort. With 4, 4 and 0 held in
        // lanes 1, 2 and 3 the result is 3, 2, 1.
        std::array<int, Lanes> lanes{2, 1, 3};
        std::array<int, Lanes + 1> held{};
        for (int l = 1; l <= Lanes; ++l) held[size_t(l)] = EnemyInLane(l);
        InsertionSort(lanes, [&held](int a, int b) { return held[size_t(a)] < held[size_t(b)]; });
        return lanes;
    }

    // A stable sort of a few entries that allocates nothing.
    template <typename List, typename Before>
    static void InsertionSort(List& list, Before before, size_t count = std::tuple_size_v<List>) {
        // `before` must be strict: if it were true for equals, they would change places and the
        // sort would not be stable. `count` limits the sort to the filled part of a larger array.
        for (size_t i = 1; i < count; ++i)
            for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    }

    // The strongest first, the front row first, the lane the enemy holds weakest first.
    void Deploy() {
        const std::vector<SimUnit>& ours = b_.Ours;  // strongest first
        size_t next = 0;
        // One look at the lanes is enough, since placing agency units does not change what the
        // enemy holds. With lanes 3, 2, 1 and strengths 6, 5, 4, 3, the first three fill the front
        // row in that order and the 3 stands behind the 6.
        const std::array<int, Lanes> lanes = LanesByEnemy();
        for (int depth = 0; depth < Depths; ++depth)
            for (const int lane : lanes) {
                if (next >= ours.size()) return;
                Field& f = grid_[1][depth][lane];
                f.Owner = 1;
                f.Strength = ours[next].Strength;
                f.Captures = ours[next].Captures;
                f.Aircraft = ours[next].Aircraft;
                ++next;
            }
    }

    // The side's foremost unit in the lane: deepest in the enemy's block, else nearest the front of its own.
    std::optional<Pos> Front(int side, int lane) {
        // The enemy's block is searched from its back row forwards and the own block from its
        // front row backwards, so the field ahead of the unit found never holds a unit of its own
        // side.
        const int enemy = 3 - side;
        for (int d = Depths - 1; d >= 0; --d)
            if (grid_[enemy][d][lane].Owner == side) return Pos{enemy, d, lane};
        for (int d = 0; d < Depths; ++d)
            if (grid_[side][d][lane].Owner == side) return Pos{side, d, lane};
        return std::nullopt;
    }

    // For side 1 the path runs through depths 2, 1, 0 of block 1, then 0, 1, 2 of block 2, and
    // ends at depth 3, the headquarters. Callers must test for that depth before passing the
    // result to At.
    static Pos Ahead(Pos p, int side) {
        if (p.Block == side) return p.Depth > 0 ? Pos{side, p.Depth - 1, p.Lane} : Pos{3 - side, 0, p.Lane};
        return Pos{p.Block, p.Depth + 1, p.Lane};
    }

    // The unit carries the holder of the field it leaves onto the field it enters, which is how
    // ground changes hands; the field left behind keeps its holder. The two positions must differ,
    // or the unit would be wiped out.
    void Advance(Pos from, Pos to) {
        Field& f = At(from);
        const int8_t holder = f.Holder;
        At(to) = f;
        f = {};
        f.Holder = holder;
    }

    // A move within held ground: unlike in an advance, the target keeps its own holder and Moved
    // flag. Both are read first because Advance overwrites them.
    void MoveUnit(Pos from, Pos to) {
        const int8_t holder = At(to).Holder;
        const bool moved = At(to).Moved;
        Advance(from, to);
        At(to).Holder = holder;
        At(to).Moved = moved;
    }

    // AttackPhase asks only after a strike on a headquarters, so nothing else in a turn can end
    // the battle early.
    int Decided() const {
        if (hq_[1] == 0) return -1;
        if (hq_[2] == 0) return 1;
        return 0;
    }

    // Each lane's foremost unit acts once: it strikes the headquarters, steps onto an empty field,
    // tries a capture or attacks. Lanes are resolved in order. Returns the result of Play, or 0
    // while the battle goes on.
    int AttackPhase(int side) {
        for (int lane = 1; lane <= Lanes; ++lane) {
            const std::optional<Pos> front = Front(side, lane);
            if (!front) continue;
            // A reference to the field, not to the unit: once the unit advances, it names the
            // emptied field.
            Field& a = At(*front);
            const Pos target = Ahead(*front, side);
            if (target.Depth == Depths) {
                int& h = hq_[3 - side];
                // A headquarters defends with a rating of 11 a point, so one of strength 4 defends
                // with 44. Its strength stops at 0, which Decided tests for exactly.
                h = std::max(0, h - Damage(Rating(a, side), 11 * h));
                if (const int result = Decided()) return result;
                // A first striker retreats from an agency unit at its headquarters: the group stands.
                if (b_.TheyStrikeFirst && side == 1) return 0;
                continue;
            }
            Field& t = At(target);
            // Stepping onto an empty field uses up the lane's action; the unit does not strike in
            // the same phase.
            if (t.Owner == 0) {
                Advance(*front, target);
                continue;
            }
            if (a.Captures) {
                const int d = Rating(a, side) - Rating(t, 3 - side);
                // The draw is 1 to 99 and must stay below the chance, so a chance of 40 succeeds
                // on 39 of the 99 values. Aircraft are ruled out before any draw is made.
                if (!t.Aircraft && 1 + Roll(99) < CaptureChance(d)) {
                    // The captured unit changes sides where it stands and keeps its strength, and
                    // the captor does not move. The holder changes too, since Rearrange only moves
                    // units on ground the agency holds.
                    t.Owner = t.Holder = int8_t(side);
                    if (side == 1) t.Experience = 0;
                }
                continue;
            }
            const Pos back = Ahead(target, side);
            // Room to fall back needs an empty field behind the target. The depth test comes first
            // because the headquarters has no field in the grid.
            const bool room = back.Depth != Depths && At(back).Owner == 0;
            const int damage = Damage(Rating(a, side), Rating(t, 3 - side));
            // The outcome is 2 when the target holds its field, 1 when it falls back and 0 when it
            // is destroyed.
            int result = 2;
            if (t.Strength - damage > 0) {
                t.Strength -= damage;
            } else {
                const int depth = target.Depth;
                // The strength tested is the one before the hit. A beaten unit at depth 0 falls
                // back, one at depth 1 does so only if it had at least 2 points, and one at depth
                // 2 is destroyed.
                result = depth == 0 || (depth == 1 && t.Strength >= 2) ? 1 : 0;
            }
            if (result == 1 && !room) result = 0;
            // Worked out after the check for room, because a unit that cannot fall back counts as
            // destroyed and is worth 3 points.
            const int points = result == 0 ? 3 : damage <= 0 ? 0 : damage == 1 ? 1 : 2;
            // Only the enemy learns: its attacker here, and below its defender if that survives
            // the agency's attack.
            if (side == 2) a.Experience = int16_t(std::min(a.Experience + points, 255));
            if (side == 1 && result != 0) t.Experience = int16_t(std::min(t.Experience + points, 255));
            if (result == 2) continue;
            if (result == 1) {
                // Set before the move, which copies the unit to the field behind; it fights on
                // with one point.
                t.Strength = 1;
                Advance(target, back);
            } else {
                const int8_t holder = t.Holder;
                t = {};
                t.Holder = holder;
            }
            // The attacker takes the field its target has left, and its side now holds it.
            Advance(*front, target);
        }
        return 0;
    }

    // Strength 4 with experience 65 is worth 7 to the enemy, as 65 / 20 rounds down to 3.
    static int Value(const Field& f, int side) { return f.Strength + (side == 2 ? f.Experience / 20 : 0); }

    // The enemy's regrouping before its attacks: its most valuable units are matched with the
    // lanes where the agency presses hardest, and each is brought to the foremost field the enemy
    // holds there.
    void Reposition() {
        struct Entry {
            // Block 9 means no field was found.
            Pos Player{9, 9, 9};
            int Value = 0;
            Pos Computer{9, 9, 9};
        };
        std::array<Entry, Lanes> lanes{};
        int playerUnits = 0;
        for (int l = 1; l <= Lanes; ++l) {
            Entry& e = lanes[size_t(l - 1)];
            const Pos path[6] = {{1, 2, l}, {1, 1, l}, {1, 0, l}, {2, 0, l}, {2, 1, l}, {2, 2, l}};
            // The path runs from the agency's back row to the enemy's, so the last match left in
            // the entry is the agency's foremost unit in the lane.
            for (const Pos& p : path)
                if (At(p).Owner == 1) {
                    ++playerUnits;
                    e.Player = p;
                    e.Value = Value(At(p), 1);
                }
            // Walking the same path backwards leaves the enemy-held field closest to the agency,
            // whether or not a unit stands on it.
            for (int i = 5; i >= 0; --i)
                if (At(path[i]).Holder == 2) e.Computer = path[i];
        }
        const auto breakthrough = [](const Entry& e) { return e.Player.Block == 2 && e.Player.Depth == 1; };
        // Lanes with an agency unit at depth 1 of the enemy's block come first, the rest by the
        // value of the agency's foremost unit. Values 3, 6, 4 without a breakthrough end as 6, 4,
        // 3.
        for (int i = 0; i < 2; ++i)
            for (int j = i; j < 3; ++j)
                if (breakthrough(lanes[size_t(j)]) ||
                    (!breakthrough(lanes[size_t(i)]) && lanes[size_t(j)].Value > lanes[size_t(i)].Value))
                    std::swap(lanes[size_t(i)], lanes[size_t(j)]);
        std::array<std::pair<Pos, int>, 2 * Lanes * Depths> units{};
        size_t count = 0;
        for (int block = 1; block <= 2; ++block)
            for (int d = 0; d < Depths; ++d)
                for (int l = 1; l <= Lanes; ++l) {
                    const Pos p{block, d, l};
                    // The flags last for one repositioning, so all are cleared before any unit
                    // moves.
                    At(p).Moved = false;
                    if (At(p).Owner == 2) units[count++] = {p, Value(At(p), 2)};
                }
        if (count == 0) return;
        for (size_t i = 0; i + 1 < count; ++i)
            for (size_t j = i; j < count; ++j)
                if (units[j].second > units[i].second) std::swap(units[i], units[j]);
        // The number of moves is bounded by the lanes, the enemy's units and the agency's units:
        // against a single agency unit only one lane is served.
        for (int l = 1; l <= 3 && l <= int(count) && l <= playerUnits; ++l) {
            const Pos target = lanes[size_t(l - 1)].Computer;
            if (target.Block == 9) break;
            // Positions were recorded before the first move, so an earlier exchange may have put
            // another unit here. The Moved test below keeps an exchanged unit from being exchanged
            // again.
            const Pos from = units[size_t(l - 1)].first;
            Field& source = At(from);
            Field& goal = At(target);
            if (source.Owner == 0) continue;
            if (goal.Owner == 0) {
                MoveUnit(from, target);
                At(target).Moved = true;
            } else if (!(from == target) && std::abs(Value(source, 2) - Value(goal, goal.Owner)) >= 2 &&
                       !source.Moved) {
                // Units change places only when their values are at least 2 apart, in either
                // direction: 7 and 5 do, 7 and 6 do not. Both flags are set before the swap, which
                // carries them along.
                source.Moved = goal.Moved = true;
                std::swap(source, goal);
            }
        }
    }

    // The automated player's moves between turns: an empty lane manned, then the strongest reserve
    // at the head of the weakest lane it outmatches.
    void Rearrange() {
        // Follows the rules of NextRearrangement on this grid, so a change to one needs the same
        // change in the other. Heads and reserves are worked out anew for each move, because a
        // move alters both.
        for (int move = 0; move < MovesPerTurn; ++move) {
            std::array<std::optional<Pos>, Lanes + 1> fronts{};
            for (int l = 1; l <= Lanes; ++l) fronts[size_t(l)] = Front(1, l);
            std::array<Pos, 2 * Lanes * Depths> reserves{};
            size_t count = 0;
            for (int block = 1; block <= 2; ++block)
                for (int d = 0; d < Depths; ++d)
                    for (int l = 1; l <= Lanes; ++l) {
                        const Pos p{block, d, l};
                        // A reserve is an agency unit on ground the agency holds that does not
                        // lead its lane. Taking a head instead could empty the lane it came from.
                        if (At(p).Owner == 1 && At(p).Holder == 1 && !(fronts[size_t(l)] == std::optional<Pos>(p)))
                            reserves[count++] = p;
                    }
            if (count == 0) return;
            InsertionSort(
                reserves, [this](Pos a, Pos b) { return At(a).Strength > At(b).Strength; }, count);
            bool moved = false;
            for (const int lane : LanesByEnemy()) {
                if (fronts[size_t(lane)]) continue;
                for (int d = 0; d < Depths && !moved; ++d) {
                    const Pos p{1, d, lane};
                    // The field nearest the front that is free and still held by the agency. If
                    // the enemy has taken all the free ones, the next empty lane is tried.
                    if (At(p).Owner == 0 && At(p).Holder == 1) {
                        MoveUnit(reserves.front(), p);
                        moved = true;
                    }
                }
                if (moved) break;
            }
            // Empty lanes come first: no heads are exchanged until none is left that a reserve can
            // fill.
            if (moved) continue;
            std::optional<Pos> weakest;
            for (int lane = 1; lane <= Lanes; ++lane) {
                const std::optional<Pos> head = fronts[size_t(lane)];
                if (!head || At(*head).Holder != 1) continue;
                if (!weakest || At(*head).Strength < At(*weakest).Strength) weakest = head;
            }
            // The reserve must be strictly stronger, or equal units would trade places until the
            // moves ran out. With heads 2, 4, 5 and a reserve of 6, the 6 replaces the 2, and the
            // 2 then outmatches nobody.
            if (!weakest || At(reserves.front()).Strength <= At(*weakest).Strength) return;
            // Whole fields are exchanged, holders included; the agency holds both, so no ground
            // changes hands.
            std::swap(At(reserves.front()), At(*weakest));
        }
    }

    // References only: the Setup and the generator must outlive the battle.
    const Setup& setup_;
    const SimBattle& b_;
    std::mt19937& random_;
    // Indexed by block, depth and lane. Blocks and lanes count from 1, so their entries at 0 are
    // unused.
    std::array<std::array<std::array<Field, Lanes + 1>, Depths>, 3> grid_{};
    std::array<int, 3> hq_{};
};

// Whether `won` of `played` battles put the share clearly on one side of every chance the hunt
// decides on: three standard errors off each. The error is taken at the share with one battle
// more won and one more lost, so that a few battles all won or all lost are never clear.
bool ClearOfDecidingChances(int won, int played) {
    constexpr double Errors = 3;
    const double share = double(won) / played;
    // Ten wins in ten give a share of 1, whose own error would be 0. The shrunk share 11/12 gives
    // a margin of about 0.26, so only chances below about 0.74 are cleared.
    const double shrunk = double(won + 1) / (played + 2);
    const double margin = Errors * std::sqrt(shrunk * (1 - shrunk) / played);
    return std::all_of(DecidingChances.begin(), DecidingChances.end(),
                       [&](double chance) { return std::abs(share - chance) > margin; });
}

Weighing Weigh(const SimBattle& battle, int trials, uint32_t seed, bool untilClear) {
    // A force that wins none or all of the first battles is weighed on those alone; a weighing
    // until clear looks at its share after every tenth battle.
    constexpr int FirstLook = 40;
    constexpr int Look = 10;
    if (trials <= 0) return {};
    // Built once and shared, so the sorting and the reading of the pattern are not repeated for
    // each battle.
    const Setup setup(battle);
    std::mt19937 random(seed);
    int won = 0;
    for (int played = 1; played <= trials; ++played) {
        // A battle undecided after the last turn counts like a lost one.
        won += Battle(setup, random).Play() == 1 ? 1 : 0;
        // This early stop applies to both kinds of weighing, and never comes into play with fewer
        // than 40 trials. The count returned is the number of battles really fought.
        if (played == FirstLook && (won == 0 || won == FirstLook)) return {double(won) / played, played};
        if (untilClear && played % Look == 0 && played < trials && ClearOfDecidingChances(won, played))
            return {double(won) / played, played};
    }
    return {double(won) / trials, trials};
}

}  // namespace

double WinChance(const SimBattle& battle, int trials, uint32_t seed) {
    return Weigh(battle, trials, seed, false).Chance;
}

Weighing WinChanceUntilClear(const SimBattle& battle, int trials, uint32_t seed) {
    return Weigh(battle, trials, seed, true);
}

std::vector<SimUnit> PartyInKind(uint8_t kind) {
    std::vector<SimUnit> party;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& u = AgencyUnits[s];
        // Only units that travel with the agency count; those kept at a station stay out.
        if (u.UnitId == 0 || u.StationCountry != 0) continue;
        // Units that cannot fight in this kind have strength 0 and are left out. Secretaries are
        // among them, which is why no unit of the party is marked as capturing.
        if (const int strength = PartyStrength(u, kind))
            party.push_back({strength, false, CatalogueUnit(u.UnitId).Class == AirForceClass});
    }
    std::stable_sort(party.begin(), party.end(),
                     [](const SimUnit& a, const SimUnit& b) { return a.Strength > b.Strength; });
    if (party.size() > size_t(Lanes * Depths)) party.resize(size_t(Lanes * Depths));
    return party;
}

// Fills in everything but the agency's units, which the caller adds. A group without a combat kind
// gives a battle with no enemy.
SimBattle GroupBattleIn(uint8_t group, uint8_t country) {
    SimBattle b;
    const uint8_t kind = GroupCombatKind(group);
    if (kind == 0) return b;
    const TMissionGroup& g = MissionGroups[group];
    for (uint8_t k = 1; k <= GroupForceSlots; ++k) {
        const TUnitRecord& c = CatalogueUnit(g.Forces[k].UnitId);
        if (c.Id == 0) continue;
        const bool secretary = CatalogueTypeCode(c.Id) == SecretaryTypeCode;
        // A unit with a women's strength fights with it in every kind.
        const int strength =
            c.Strengths[CombatKindWomen] > 0 ? c.Strengths[CombatKindWomen] : StrengthInKind(c.Strengths, kind);
        // The order of the group's slots is kept, since it decides the places the units take.
        for (int n = 0; n < g.Forces[k].Count; ++n) b.Theirs.push_back({strength, secretary, c.Class == AirForceClass});
    }
    b.TheirHeadquarters = StrengthInKind(CatalogueUnit(g.Leader).Strengths, kind);
    b.OurHeadquarters = StrengthInKind(AgencyUnits[0].Strengths, kind);
    const int level = EnemyBaseLevel(uint16_t(AttackGroupMeetsAgency + kind - 1), country);
    // Level 3, difficulty 1 and day 10 give 36 + 10 + 5 = 51. The base is not limited here; each
    // unit's experience is when it is placed.
    b.ExperienceBase = level * 12 + GameState.Difficulty * 10 + GameState.Day / 2;
    b.TheyStrikeFirst = g.Aggressive != 0;
    return b;
}

double ForceWinChance(const std::vector<int>& strengths, uint8_t group, uint8_t country) {
    constexpr int Trials = 200;
    constexpr uint32_t Seed = 20270103u;
    SimBattle b = GroupBattleIn(group, country);
    std::vector<int> ours = strengths;
    // Sorting makes the same force in another order share one key in the cache below.
    std::sort(ours.begin(), ours.end(), std::greater<>());
    if (ours.size() > size_t(Lanes * Depths)) ours.resize(size_t(Lanes * Depths));
    for (const int s : ours)
        if (s > 0) b.Ours.push_back({s, false, false});
    // The key: the force, both headquarters, the enemy's experience and its units' strengths.
    std::vector<int> key = ours;
    // The -1 marks where the force ends, as its length varies. Group and country need no place in
    // the key: what they change in the battle is already in it.
    key.insert(key.end(), {-1, b.OurHeadquarters, b.TheirHeadquarters, b.ExperienceBase, b.TheyStrikeFirst ? 1 : 0});
    // The two lowest bits hold the flags, so strength 5 gives 20 for a plain unit and 22 for one
    // that captures.
    for (const SimUnit& u : b.Theirs) key.push_back(u.Strength * 4 + (u.Captures ? 2 : 0) + (u.Aircraft ? 1 : 0));
    // Kept for the life of the program and without a lock, so calls must come from one thread at a
    // time. The fixed seed makes a stored chance equal to a fresh weighing of the same battle.
    static std::map<std::vector<int>, double> weighed;
    if (const auto it = weighed.find(key); it != weighed.end()) return it->second;
    const double chance = WinChanceUntilClear(b, Trials, Seed).Chance;
    weighed.emplace(std::move(key), chance);
    return chance;
}

}  // namespace autoplay
