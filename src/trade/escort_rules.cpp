/*
 * Lists the units that travel with the agency, and repairs or sells one of them by its slot in
 * AgencyUnits. Full strengths and price come from the catalogue and present strengths from the
 * slot; the gap between them decides whether a repair is needed and what it costs. Repair and sale
 * change money and unit only after the player's YES.
 */
#include "trade/escort_rules.h"

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/mission_goal.h"
#include "model/unit_classes.h"
#include "model/units.h"

namespace {

constexpr int StrengthKinds = 5;

// The gate for CatalogueOf, which indexes both tables unchecked: test a slot with this before
// using its catalogue record.
bool HoldsUnit(uint16_t slot) {
    return slot >= 1 && slot <= AgencyUnitSlotCount && AgencyUnits[slot].UnitId != 0 &&
           AgencyUnits[slot].UnitId < UnitCatalogue.size();
}

const TUnitRecord& CatalogueOf(uint16_t slot) { return UnitCatalogue[AgencyUnits[slot].UnitId]; }

int CatalogueTotal(uint16_t slot) {
    int total = 0;
    for (int k = 1; k <= StrengthKinds; ++k) total += CatalogueOf(slot).Strengths[k];
    return total;
}

int CurrentTotal(uint16_t slot) {
    int total = 0;
    for (int k = 1; k <= StrengthKinds; ++k) total += AgencyUnits[slot].Strengths[k];
    return total;
}

}  // namespace

std::vector<uint16_t> CollectEscortUnits() {
    std::vector<uint16_t> slots;
    for (uint16_t slot = 1; slot <= AgencyUnitSlotCount; ++slot)
        if (AgencyUnits[slot].UnitId != 0 && AgencyUnits[slot].StationCountry == 0) slots.push_back(slot);
    // Collecting the slots also updates this shared count, so the call is more than a query.
    CombatSetup.DeployableCount = uint16_t(slots.size());
    return slots;
}

bool NeedsRepair(uint16_t slot) { return HoldsUnit(slot) && CurrentTotal(slot) < CatalogueTotal(slot); }

int32_t RepairCost(uint16_t slot) {
    if (!HoldsUnit(slot)) return 0;
    const int total = CatalogueTotal(slot);
    if (total <= 0) return 0;
    int missing = 0;
    for (int k = 1; k <= StrengthKinds; ++k) missing += CatalogueOf(slot).Strengths[k] - AgencyUnits[slot].Strengths[k];
    // Missing 3 of 12 strength points on a unit priced 50000 costs 3 * 50000 / 12 = 12500. The
    // product is taken in 64 bits so that it cannot overflow.
    return int32_t(RoundedQuotient(int64_t(missing) * CatalogueOf(slot).Price, total));
}

ActionResult RepairAgencyUnit(uint16_t slot, EscortQuestions& questions) {
    if (!NeedsRepair(slot)) return ActionResult::Unchanged();
    // Priced before the strengths are restored; afterwards nothing would be missing and the cost
    // would be 0.
    const int32_t cost = RepairCost(slot);
    if (questions.AskCoded(MessageRepairUnit, AgencyUnits[slot].UnitId, cost) != CodedAnswer::Yes)
        return ActionResult::Unchanged();
    if (cost > GameState.Cash) return ActionResult::Refused("NOT ENOUGH MONEY FOR REPAIR");
    for (int k = 1; k <= StrengthKinds; ++k) AgencyUnits[slot].Strengths[k] = CatalogueOf(slot).Strengths[k];
    GameState.Cash -= cost;
    return ActionResult::Done();
}

int32_t EscortSalePrice(uint16_t slot) { return HoldsUnit(slot) ? PriceAtPercent(CatalogueOf(slot).Price, 70) : 0; }

ActionResult SellEscortUnit(uint16_t slot, EscortQuestions& questions) {
    if (!HoldsUnit(slot)) return ActionResult::Unchanged();
    const TUnitRecord& record = CatalogueOf(slot);
    const uint16_t unitId = AgencyUnits[slot].UnitId;
    if (IsCargoPlane(record.Class, record.SubType)) {
        int32_t code = 0;
        // A plane with CargoCapacity 60 needs 60000 of FreeCargo, or the load would no longer fit
        // without it. These messages only inform: their answer is dropped and the unit stays.
        if (CargoPlaneCount() <= 1)
            code = MessageCannotSellOnlyPlane;
        else if (int64_t(record.CargoCapacity) * 1000 > GameState.FreeCargo)
            code = MessageCannotSellNoRoom;
        if (code != 0) {
            questions.AskCoded(code, unitId, 0);
            return ActionResult::Unchanged();
        }
    }
    const int32_t price = EscortSalePrice(slot);
    if (questions.AskCoded(MessageSellUnit, unitId, price) != CodedAnswer::Yes) return ActionResult::Unchanged();
    GameState.Cash += price;
    RemoveAgencyUnit(slot);
    // Comes last, so that the goal is checked with the sale money in and the unit gone.
    CheckMissionGoal(0, GoalEventNone);
    return ActionResult::Done();
}
