/*
 * Tests what can be done with the units that travel with the agency: collecting them as an escort,
 * repairing them and selling them. The rules put questions and notices through EscortQuestions;
 * FakeQuestions gives one fixed reply and records code and arguments, so a test sees both the
 * outcome and what the player was asked. Apart from cargo planes, units are made by filling the
 * scratch catalogue entry and then adding it to an agency slot, in that order.
 */
#include "trade/escort_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "trade_fixture.h"

namespace {

// Answers every question as told and records what was asked.
class FakeQuestions : public EscortQuestions {
public:
    explicit FakeQuestions(CodedAnswer answer) : answer_(answer) {}
    CodedAnswer AskCoded(int32_t code, int32_t arg1, int32_t arg2) override {
        Asked.push_back({code, arg1, arg2});
        return answer_;
    }
    struct Question {
        int32_t Code, Arg1, Arg2;
    };
    std::vector<Question> Asked;

private:
    CodedAnswer answer_;
};

class EscortRulesTest : public TradeWorld {
protected:
    void SetUp() override {
        TradeWorld::SetUp();
        ResetAgencyUnits();
        ArriveIn(1, 1'000'000, 500'000);
    }
    uint16_t CargoPlane() {
        for (uint16_t id = 1; id <= UnitCatalogue[0].Id; ++id)
            if (IsCargoPlane(UnitCatalogue[id].Class, UnitCatalogue[id].SubType)) return id;
        ADD_FAILURE() << "no cargo plane";
        return 0;
    }
};

TEST_F(EscortRulesTest, TheEscortIsEveryTravellingUnitInSlotOrder) {
    TUnitRecord& unit = ScratchUnit(4, 1, 1, 1000);
    unit.Unique = 0;
    AddAgencyUnit(ScratchUnitId, 0, 0);
    // Stationed in country 5, this unit takes slot 2 but stays out of the escort, which leaves
    // slots 1 and 3.
    AddAgencyUnit(ScratchUnitId, 0, 5);
    AddAgencyUnit(CargoPlane(), 0, 0);
    EXPECT_EQ(CollectEscortUnits(), (std::vector<uint16_t>{1, 3}));
    // Collecting also stores the number of units found in CombatSetup.
    EXPECT_EQ(CombatSetup.DeployableCount, 2);
}

// A unit that lost 3 of its total strength 12 at a catalogue price of 100,000 costs 25,000 to repair.
TEST_F(EscortRulesTest, RepairCostsTheMissingShareOfThePrice) {
    TUnitRecord& unit = ScratchUnit(4, 1, 1, 100'000);
    unit.Strengths = {0, 3, 3, 3, 3, 0};
    const uint8_t slot = AddAgencyUnit(ScratchUnitId, 0, 0);
    EXPECT_FALSE(NeedsRepair(slot));
    FakeQuestions yes(CodedAnswer::Yes);
    // A unit at full strength ends the matter before any question is put.
    EXPECT_TRUE(RepairAgencyUnit(slot, yes).IsUnchanged());
    EXPECT_TRUE(yes.Asked.empty());

    AgencyUnits[slot].Strengths[1] = 1;
    AgencyUnits[slot].Strengths[3] = 2;
    EXPECT_EQ(RepairCost(slot), 25'000);

    FakeQuestions no(CodedAnswer::No);
    EXPECT_TRUE(RepairAgencyUnit(slot, no).IsUnchanged());
    EXPECT_EQ(AgencyUnits[slot].Strengths[1], 1);

    GameState.Cash = 24'999;
    EXPECT_EQ(RepairAgencyUnit(slot, yes).Text, "NOT ENOUGH MONEY FOR REPAIR");
    EXPECT_EQ(AgencyUnits[slot].Strengths[1], 1);

    GameState.Cash = 25'000;
    ASSERT_TRUE(RepairAgencyUnit(slot, yes).IsDone());
    // The first of the two questions came from the try that failed for money: the cost is put to
    // the player first, and the cash is checked after YES.
    ASSERT_EQ(yes.Asked.size(), 2u);
    EXPECT_EQ(yes.Asked[1].Code, MessageRepairUnit);
    EXPECT_EQ(yes.Asked[1].Arg1, ScratchUnitId);
    EXPECT_EQ(yes.Asked[1].Arg2, 25'000);
    EXPECT_EQ(GameState.Cash, 0);
    // The reference still points at the catalogue entry, so this compares the unit with its full
    // strengths.
    EXPECT_EQ(AgencyUnits[slot].Strengths, unit.Strengths);
    EXPECT_FALSE(NeedsRepair(slot));
}

// Only YES sells; NO, Escape and a closed dialog (both answer NO) and no answer keep the unit.
TEST_F(EscortRulesTest, AUnitIsSoldOnlyOnYes) {
    const struct {
        int32_t answer;
        bool sold;
    } cases[] = {{1, true}, {2, false}, {0, false}, {3, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Starts the fixture over, so that each case has empty slots and 1,000,000 in cash.
        SetUp();
        ScratchUnit(4, 1, 1, 100'001).Unique = 0;
        const uint8_t slot = AddAgencyUnit(ScratchUnitId, 0, 0);
        // The cast lets in numbers such as 3 and -1, which shows that the sale looks for YES and
        // not merely for something other than NO.
        FakeQuestions questions(CodedAnswer(c.answer));
        const ActionResult result = SellEscortUnit(slot, questions);
        ASSERT_EQ(questions.Asked.size(), 1u);
        EXPECT_EQ(questions.Asked[0].Code, MessageSellUnit);
        // 100,001 x 0.7 = 70,000.7, so cutting off the fraction would give 70,000 and fail here.
        EXPECT_EQ(questions.Asked[0].Arg2, 70'001);  // 70 % of the catalogue price, to the nearest dollar
        EXPECT_EQ(result.IsDone(), c.sold);
        EXPECT_EQ(AgencyUnits[slot].UnitId, c.sold ? 0 : ScratchUnitId);
        EXPECT_EQ(GameState.Cash, c.sold ? 1'070'001 : 1'000'000);
    }
}

TEST_F(EscortRulesTest, TheLastCargoPlaneAndAFullCargoKeepThePlane) {
    const uint16_t plane = CargoPlane();
    const int32_t room = UnitCatalogue[plane].CargoCapacity * 1000;
    const uint8_t first = AddAgencyUnit(plane, 0, 0);
    FakeQuestions yes(CodedAnswer::Yes);
    // The reply is YES, but for the only plane the rule shows a notice and keeps the unit whatever
    // the answer.
    EXPECT_TRUE(SellEscortUnit(first, yes).IsUnchanged());
    ASSERT_EQ(yes.Asked.size(), 1u);
    EXPECT_EQ(yes.Asked[0].Code, MessageCannotSellOnlyPlane);

    AddAgencyUnit(plane, 0, 0);
    const int32_t freeCargo = GameState.FreeCargo;
    // A plane can go only if its room is unused: with one less than that free, the sale would
    // leave FreeCargo at -1.
    GameState.FreeCargo = room - 1;
    EXPECT_TRUE(SellEscortUnit(first, yes).IsUnchanged());
    EXPECT_EQ(yes.Asked.back().Code, MessageCannotSellNoRoom);
    EXPECT_EQ(AgencyUnits[first].UnitId, plane);

    GameState.FreeCargo = freeCargo;
    ASSERT_TRUE(SellEscortUnit(first, yes).IsDone());
    // The same object has collected the two notices before this, so the last entry is the one that
    // counts.
    EXPECT_EQ(yes.Asked.back().Code, MessageSellUnit);
    EXPECT_EQ(AgencyUnits[first].UnitId, 0);
    EXPECT_EQ(GameState.FreeCargo, freeCargo - room);
}

TEST_F(EscortRulesTest, ASaleThatReachesTheProfitGoalWinsTheMission) {
    GameState.MissionType = MissionQuickProfit;
    ScratchUnit(4, 1, 1, 10'000'000).Unique = 0;
    const uint8_t slot = AddAgencyUnit(ScratchUnitId, 0, 0);
    AgencyUnits[slot].Value = 0;  // a unit captured for nothing: its sale is all profit
    GameState.InitialCapital = 0;
    // With the capital at 0, AgencyProfit returns the whole worth, and storing that as the capital
    // makes the profit start at 0. The unit's Value has to be cleared before this, since it is
    // part of the worth.
    GameState.InitialCapital = AgencyProfit();
    GameState.GoalAmount = 1;
    FakeQuestions yes(CodedAnswer::Yes);
    // The sale brings 70 % of 10,000,000, which is 7,000,000 and far past a goal of 1, counted in
    // thousands.
    ASSERT_TRUE(SellEscortUnit(slot, yes).IsDone());
    EXPECT_EQ(GameState.MissionResult, MissionResultWon);
}

}  // namespace
