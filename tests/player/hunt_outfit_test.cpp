// The hunt's strengthening moves from the world map through the escort and trade screens: the
// damaged units of a kind repaired (one of them behind the escort grid's scroll), and a unit of
// the market hired for the agency, each paid for as the rules price it.
#include "hunt_outfit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "battle_player_fixture.h"
#include "combat/combat_common.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "player.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "trade/escort_rules.h"
#include "trade/market.h"

namespace autoplay {
namespace {

class HuntOutfit : public AgencyInFrance {
protected:
    void SetUp() override {
        AgencyInFrance::SetUp();
        GameState.Cash = 5'000'000;
        BuildCountryMarket();
    }
};

TEST_F(HuntOutfit, DamagedUnitsOfTheKindAreRepairedOnTheEscortScreen) {
    std::vector<uint16_t> slots;
    for (int i = 0; i < 12; ++i) slots.push_back(AddAgencyUnit(PickUnitForCountry(2, i % 2 ? 5 : 4, France), 0, 0));
    // Entries 2 and 12 (the second behind two turns of the scroll) lost army strength; entry 5 lost
    // only a strength of another kind it has.
    const auto weaken = [](uint16_t slot, uint8_t kind) {
        uint8_t& s = AgencyUnits[slot].Strengths[kind];
        ASSERT_GT(s, 1);
        s = uint8_t(s - 1);
    };
    weaken(slots[1], CombatKindArmy);
    weaken(slots[11], CombatKindArmy);
    const uint8_t other = StrengthInKind(AgencyUnits[slots[4]].Strengths, CombatKindUrban) > 1 ? CombatKindUrban : 0;
    if (other) weaken(slots[4], other);
    const int32_t cost = RepairCost(slots[1]) + RepairCost(slots[11]);
    ASSERT_GT(cost, 0);
    ASSERT_TRUE(WorthRepairing(CombatKindArmy));

    Player player(game, 3);
    QueueRepairs(player, CombatKindArmy);
    PlayMove(player);

    EXPECT_FALSE(platform::App().FindForm("F_pratnja")->Visible());
    EXPECT_EQ(GameState.Cash, 5'000'000 - cost);
    for (const uint16_t s : {slots[1], slots[11]})
        EXPECT_EQ(AgencyUnits[s].Strengths, CatalogueUnit(AgencyUnits[s].UnitId).Strengths);
    if (other) {
        EXPECT_TRUE(NeedsRepair(slots[4])) << "a unit sound in the kind is left as it is";
    }
    EXPECT_FALSE(WorthRepairing(CombatKindArmy));
}

TEST_F(HuntOutfit, TheStrongestUnitOfTheKindIsHiredAtTheMarket) {
    const std::optional<uint16_t> unit = PickHire(CombatKindArmy);
    ASSERT_TRUE(unit.has_value()) << "the French market hires out army units";
    const int32_t cash = GameState.Cash;

    Player player(game, 3);
    bool notFound = false;
    QueueHire(player, *unit, [&] { notFound = true; });
    PlayMove(player);

    EXPECT_FALSE(notFound);
    EXPECT_FALSE(platform::App().FindForm("F_BUY")->Visible());
    uint16_t hired = 0;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s)
        if (AgencyUnits[s].UnitId == *unit) hired = s;
    ASSERT_NE(hired, 0) << "the unit joined the agency";
    EXPECT_EQ(AgencyUnits[hired].StationCountry, 0) << "it travels with the agency";
    EXPECT_EQ(GameState.Cash, cash - AgencyUnits[hired].Value);
    EXPECT_GT(StrengthInKind(AgencyUnits[hired].Strengths, CombatKindArmy), 0);
}

// The strongest unit of the kind some market other than France's would hire out within the cash;
// `carried` says whether units that travel in the cargo count, or only aircraft that fly themselves.
int StrongestOfferedElsewhere(uint8_t kind, int64_t cash, bool carried) {
    int best = 0;
    for (uint16_t id = 1; id <= UnitCatalogueCapacity; ++id) {
        const TUnitRecord& r = UnitCatalogue[id];
        if (r.Id == 0 || (r.Class != ArmyClass && r.Class != AirForceClass && r.Class != HardHumanClass) ||
            IsCargoPlane(r.Class, r.SubType))
            continue;
        if (r.Price > cash || (!carried && !FitsInCargo(id, 1'000'000'000))) continue;
        for (uint8_t c = 1; c <= GameState.CountryCount; ++c)
            if (c != France && IsOfferedIn(id, c)) best = std::max<int>(best, StrengthInKind(r.Strengths, kind));
    }
    return best;
}

double Sum(const std::vector<int>& strengths) { return std::accumulate(strengths.begin(), strengths.end(), 0.0); }

// The hunt's choice of a market: the one whose hires, strongest first within the cash and the cargo
// room, make the nine strongest strongest; none when the cash hires nothing.
TEST_F(HuntOutfit, TheBestMarketHiresTheStrongestForceTheCashAndRoomAllow) {
    struct Case {
        const char* name;
        int32_t cash;
        int32_t room;
    };
    const Case cases[] = {
        {"rich, with room for anything", 500'000'000, 1'000'000},
        {"rich, with no room: only aircraft that fly themselves", 500'000'000, 0},
        {"without cash", 0, 1'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState.Cash = c.cash;
        GameState.FreeCargo = c.room;
        const StrongestForce force = StrongestForceFor(CombatKindArmy, HuntBudget(), c.room, Sum);
        const int elsewhere = StrongestOfferedElsewhere(CombatKindArmy, HuntBudget(), c.room > 0);
        const uint8_t market = BestMarketFor(CombatKindArmy, 1 << 30, Sum);
        if (elsewhere == 0) {
            EXPECT_TRUE(force.Strengths.empty()) << "the agency has no army unit and hires none";
            EXPECT_EQ(market, 0) << "nothing to hire: no market makes the agency stronger";
            continue;
        }
        ASSERT_FALSE(force.Strengths.empty());
        EXPECT_EQ(force.Strengths.size(), 9u) << "the cash hires a whole block";
        EXPECT_TRUE(std::is_sorted(force.Strengths.rbegin(), force.Strengths.rend()));
        EXPECT_GE(force.Strengths.front(), elsewhere) << "the strongest unit some market hires out is in it";
        EXPECT_NE(market, 0);
    }
}

// The trade's capital: the dearest travelling unit of the kind is sold when its price is worth
// trading with (not a cargo plane, not a cheap soldier, not a sum the cash makes small), and the
// sale through the escort screen pays 70 % of its catalogue price.
TEST_F(HuntOutfit, TheDearestUnitIsSoldForTradeCapital) {
    const uint16_t fighter = AddAgencyUnit(PickUnitForCountry(3, 6, France), 0, 0);
    const uint16_t soldier = AddAgencyUnit(PickUnitForCountry(5, 5, France), 0, 0);
    const uint16_t plane = AddAgencyUnit(PickUnitForCountry(3, 2, France), 0, 0);
    for (const uint16_t s : {fighter, soldier, plane}) ASSERT_NE(s, 0);
    ASSERT_GT(EscortSalePrice(fighter), 500'000);
    ASSERT_LT(EscortSalePrice(soldier), 500'000);
    struct Case {
        const char* name;
        int32_t cash;
        std::optional<uint16_t> sold;
    };
    const Case cases[] = {
        {"little cash", 100'000, fighter},
        {"cash that makes the sale small", EscortSalePrice(fighter) * 6, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState.Cash = c.cash;
        EXPECT_EQ(CapitalToRaise(CombatKindArmy), c.sold);
    }

    GameState.Cash = 100'000;
    const int32_t price = EscortSalePrice(fighter);
    Player player(game, 3);
    QueueSale(player, fighter);
    PlayMove(player);
    EXPECT_FALSE(platform::App().FindForm("F_pratnja")->Visible());
    EXPECT_EQ(GameState.Cash, 100'000 + price);
    EXPECT_EQ(AgencyUnits[fighter].UnitId, 0) << "the fighter left the agency";
    EXPECT_NE(AgencyUnits[soldier].UnitId, 0);
    EXPECT_NE(AgencyUnits[plane].UnitId, 0);
}

}  // namespace
}  // namespace autoplay
