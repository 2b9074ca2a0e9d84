// The units that travel with the agency, as the escort screen lists them, and their repair and sale.
//
// The questions go through EscortQuestions, which the escort screen answers with the coded message dialog and tests
// fake: only the answer YES repairs or sells.
#pragma once

#include <cstdint>
#include <vector>

#include "model/action_result.h"
#include "model/coded_answer.h"

// How the sale and the repair ask the player. The default asks nobody and answers nothing, which keeps
// the unit as it is.
class EscortQuestions {
public:
    virtual ~EscortQuestions() = default;
    // Shows the coded message and returns its answer.
    virtual CodedAnswer AskCoded(int32_t code, int32_t arg1, int32_t arg2) {
        (void)code, (void)arg1, (void)arg2;
        return CodedAnswer::None;
    }
};

// The AgencyUnits slots 1..239 of the units that travel with the agency, in slot order.
std::vector<uint16_t> CollectEscortUnits();

// Whether the slot's five current strengths add up to less than the catalogue's.
bool NeedsRepair(uint16_t slot);
// The share of the catalogue price that the missing strength stands for, to the nearest dollar.
int32_t RepairCost(uint16_t slot);
// Asks the repair question and, on YES with the money, restores the catalogue strengths for the cost.
ActionResult RepairAgencyUnit(uint16_t slot, EscortQuestions& questions);

// 70 % of the unit's catalogue price.
int32_t EscortSalePrice(uint16_t slot);
// Refuses the sale of the last cargo plane or of one whose cargo room is in use (with their coded
// messages); else asks the sale question and sells only on YES, then checks the mission goal.
ActionResult SellEscortUnit(uint16_t slot, EscortQuestions& questions);
