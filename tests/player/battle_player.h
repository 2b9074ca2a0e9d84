// What the automated player weighs before and during a battle: the force the agency brings to a
// combat kind against the force it meets, both in rating points of the battle's arithmetic. The
// battle handler decides the encounter dialog with it, the Find and Destroy strategy whether the
// agency is ready to meet its target.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "combat/battle_view.h"
#include "model/agency.h"

namespace autoplay {

// The two sides of an encounter as a war of attrition: each side's strength (its units, at most
// nine, and its headquarters) times the damage its three lane heads (its strongest units) do on
// average in a turn to the other's, the agency's units rated at 10 a point, the computer's at 10
// plus a tenth of the experience their country gives them.
struct BattleOdds {
    int Ours = 0;
    int Theirs = 0;
    int OurUnits = 0;    // units that would deploy and fight (at most nine)
    int TheirUnits = 0;  // units the enemy fields (at most nine)
    // The agency brings at least `percent` hundredths of what it meets.
    bool AtLeast(int percent) const { return int64_t(Ours) * 100 >= int64_t(Theirs) * percent; }
};

// The odds of the encounter set up in CombatSetup, with the units that may deploy in it.
BattleOdds OddsOfCurrentEncounter();

// A mission group's force as the odds weigh it in Country: the strengths of the (at most nine) units
// it fields, strongest first, its headquarters, and the rating of each of their points there (the
// agency's units are rated at 10).
struct GroupForce {
    std::vector<int> Strengths;
    int Headquarters = 0;
    int RatingPerPoint = 0;
};
GroupForce GroupForceIn(uint8_t group, uint8_t country);

// The odds of the travelling party against mission group `group` (a MissionGroups index) met in
// `country`, in the group's combat kind.
BattleOdds OddsAgainstGroup(uint8_t group, uint8_t country);

// The odds of a travelling force with these strengths, led by the boss, against the group in Country.
BattleOdds OddsOfForceAgainstGroup(const std::vector<int>& strengths, uint8_t group, uint8_t country);

// The strength a travelling unit fights with in a combat kind, as the odds count it: 0 for a unit
// that does not deploy there and for a secretary, who captures and never damages.
uint8_t PartyStrength(const TAgencyUnit& unit, uint8_t kind);

// The combat kind of a mission group's battles (army or urban), 0 for an empty group.
uint8_t GroupCombatKind(uint8_t group);

// How much more than the enemy the agency must bring to fight the encounter set up in
// CombatSetup, in hundredths: the target odds (below) for the target of a Find and Destroy
// mission, none for the target at a station, even odds for a station (a lost station battle costs
// the station only), twice the enemy where a lost battle would end the mission and a decline costs
// no more than a tax or leaving the country.
int FightThreshold();
// Whether the agency fights the encounter set up in CombatSetup.
bool WorthFighting();
// The odds at which the agency fights the target of a Find and Destroy mission, in hundredths (even
// odds unless set): the hunt takes more risk once the agency cannot grow stronger or the time runs
// out, as a mission lost by time is lost all the same.
void SetTargetOdds(int percent);

// The next unit to deploy: its index in the tray (the tray's agency slots, 0 where a unit has left
// it or is not to be placed) and its field; none once the blue block is full or nothing is left.
struct DeployStep {
    int TrayIndex = 0;
    FieldPos Field;
};
std::optional<DeployStep> NextDeployment(const std::vector<uint16_t>& tray);

// A move of a player's unit between turns: onto an empty blue field of a lane left without a unit,
// or a change of places that puts a stronger unit at the head of a lane; none when all is in place.
struct UnitMove {
    FieldPos From, To;
};
std::optional<UnitMove> NextRearrangement();

// A line of the player's own account of its battles and its hunt, printed when KVRN_PLAYER_TRACE=1.
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace autoplay
