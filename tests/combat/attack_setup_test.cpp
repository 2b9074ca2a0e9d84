/*
 * Checks the path from a die roll to a battle ready to start. Encounter rolls are swept with
 * explicit values, then RollArrivalEncounter and RollStationAttack are seen to write their hit
 * into the global CombatSetup. The money tests feed scripted draws through random.script, and the
 * attack tests call SetupAttack and read kind, countries, forces and side names back from
 * CombatSetup. Cases share global state (Countries, CargoLoad, GameState, MissionGroups), so each
 * loop writes the fields its rows depend on before it calls the code under test.
 */
#include "combat/attack_setup.h"

#include <gtest/gtest.h>

#include "combat/battle_runner.h"
#include "combat/encounter_rolls.h"
#include "combat_fixture.h"

namespace {

struct Segment {
    int from, to;  // rolls from..to inclusive give the code
    uint8_t code;
};

// The code a roll of 1..100 gives by the segments; 0 outside them.
uint8_t Expected(const std::vector<Segment>& segments, int r) {
    // The first match wins, so the bands of a row must not overlap. With {1, 9, 52} and {10, 39,
    // 54}, roll 9 gives 52, roll 10 gives 54 and roll 40 falls through to 0.
    for (const auto& s : segments)
        if (r >= s.from && r <= s.to) return s.code;
    return 0;
}

// World state for one sweep and the bands it must produce. An empty segment list expects 0 for all
// hundred rolls.
struct RollFixture {
    const char* name;
    uint8_t when;
    uint8_t country;
    int8_t attitude;
    uint8_t state;
    bool massDestruction;
    uint8_t difficulty;
    std::vector<Segment> segments;
};

using EncounterRolls = CombatTest;

TEST_F(EncounterRolls, ArrivalAndFlightSweptOverEveryRoll) {
    using fx::Alpha, fx::Beta, fx::Gamma, fx::Delta;
    // Bands lie end to end from roll 1, so a later band starts where the earlier one stops. In the
    // civil war row 1 to 9 give 46, 10 to 17 give 21, 18 to 27 give 43, and 28 to 100 give no
    // encounter.
    const RollFixture fixtures[] = {
        {"hostile, sanctions", CheckInFlight, Alpha, -60, 2, false, 0, {{1, 9, 52}, {10, 39, 54}}},
        {"neutral, cold war", CheckInFlight, Alpha, 0, 3, false, 0, {{1, 14, 54}}},
        {"friendly, war", CheckInFlight, Alpha, 60, 5, false, 0, {{1, 34, 53}}},
        {"friendly, cold war", CheckInFlight, Alpha, 60, 3, false, 0, {}},
        {"neutral, sanctions, difficulty 1", CheckInFlight, Alpha, 0, 2, false, 1, {{1, 29, 52}}},
        {"attitude outside the bands", CheckInFlight, Alpha, 125, 2, false, 0, {}},
        {"hostile, level 3", CheckOnArrival, Alpha, -60, 0, false, 0, {{1, 49, 31}}},
        {"hostile, level 5, mass destruction", CheckOnArrival, Beta, -60, 0, true, 0, {{1, 32, 45}, {33, 49, 31}}},
        {"neutral, level 1, civil war",
         CheckOnArrival,
         Gamma,
         0,
         4,
         false,
         0,
         {{1, 9, 46}, {10, 17, 21}, {18, 27, 43}}},
        {"friendly, level 4, mass destruction", CheckOnArrival, Delta, 60, 0, true, 0, {{1, 51, 45}}},
        {"friendly, level 5", CheckOnArrival, Beta, 60, 0, false, 0, {{1, 4, 46}, {5, 31, 21}}},
        {"other check", 7, Alpha, -60, 2, false, 0, {}},
    };
    for (const auto& f : fixtures) {
        // Without this the bomb of a mass destruction row would still be aboard in the next row,
        // which expects none.
        ResetCargoAndStations();
        if (f.massDestruction) {
            // Entry 0 holds the number of loads in its Id, so the bomb itself goes into entry 1.
            CargoLoad[0].Id = 1;
            CargoLoad[1] = UnitCatalogue[fx::Bomb];
            CargoLoad[1].Quantity = 1;
        }
        Countries[f.country].Attitude = f.attitude;
        Countries[f.country].PoliticalState = f.state;
        GameState.Difficulty = f.difficulty;
        // The roll is passed in, so the sweep needs no scripted draws and a failure names the
        // exact roll.
        for (int r = 1; r <= 100; ++r)
            EXPECT_EQ(ArrivalEncounterFor(f.when, f.country, r), Expected(f.segments, r)) << f.name << ", r " << r;
    }
}

struct StationFixture {
    const char* name;
    uint8_t country;
    int8_t attitude;
    uint8_t state;
    uint8_t stationType;
    std::vector<Segment> segments;
};

TEST_F(EncounterRolls, StationAttacksSweptOverEveryRoll) {
    using fx::Alpha, fx::Beta, fx::Gamma, fx::Delta;
    // One band per roll, because the code alternates inside the range: rolls 1 and 2 give 203, 3
    // gives 205, and so on to 35, which gives 203. From 36 up nothing matches and 0 is expected.
    std::vector<Segment> fromTheAir;
    for (int r = 1; r <= 35; ++r) fromTheAir.push_back({r, r, uint8_t(r % 3 == 0 ? 205 : 203)});
    const StationFixture fixtures[] = {
        {"neutral Cell", Alpha, 0, 0, 1, {{1, 9, 202}}},
        {"hostile Complex at war, air force level 5", Beta, -60, 5, 4, fromTheAir},
        {"friendly House in civil war, level 1", Gamma, 60, 4, 2, {{1, 14, 202}, {15, 37, 206}}},
        {"hostile Building in disorder, level 4", Delta, -60, 1, 3, {{1, 11, 206}, {12, 19, 204}}},
        {"hostile Base, level 4", Delta, -60, 0, 5, {{1, 3, 206}, {4, 19, 203}}},
    };
    for (const auto& f : fixtures) {
        Countries[f.country].Attitude = f.attitude;
        Countries[f.country].PoliticalState = f.state;
        // The type is written straight into the country, without OccupyStation. Difficulty is not
        // set here, so the bands hold for the value the fixture leaves.
        Countries[f.country].StationType = f.stationType;
        for (int r = 1; r <= 100; ++r)
            EXPECT_EQ(StationAttackFor(f.country, r), Expected(f.segments, r)) << f.name << ", r " << r;
    }
}

TEST_F(EncounterRolls, AHitSetsTheEncounterUp) {
    Countries[fx::Delta].Attitude = -60;
    // The partner differs from the arrival country, so the checks on code 52 can tell the two
    // apart: the battle is in Beta while the arrival stays Delta.
    Countries[fx::Delta].Partner = fx::Beta;
    Countries[fx::Delta].PoliticalState = 2;
    GameState.Difficulty = 10;  // every roll hits the first test
    EXPECT_EQ(RollArrivalEncounter(CheckInFlight, fx::Alpha, fx::Delta), 52);
    EXPECT_EQ(CombatSetup.AttackCode, 52);
    EXPECT_EQ(CombatSetup.BattleCountry, fx::Beta);
    EXPECT_EQ(CombatSetup.ArrivalCountry, fx::Delta);

    // The station gives Gamma a slot, which the roll must copy into CombatSetup. The difficulty of
    // 10 still applies.
    OccupyStation(fx::Gamma, 1, 1);
    EXPECT_EQ(RollStationAttack(fx::Gamma), 202);
    EXPECT_EQ(CombatSetup.AttackCode, 202);
    EXPECT_EQ(CombatSetup.StationSlot, Countries[fx::Gamma].StationSlot);
    EXPECT_TRUE(view.messages.empty());
}

using Money = CombatTest;

TEST_F(Money, CustomsFromCargoCashOrDay) {
    struct Case {
        std::vector<std::pair<int32_t, uint8_t>> cargo;  // price paid, quantity
        int32_t cash;
        uint16_t day;
        int draw;
        int32_t money;
    };
    // First row: 3 x 10000 paid, a tenth is 3000, and no minimum applies. Last row: day 1 gives
    // 500, which is below 1000, so the draw decides: 2000 x (1 + 4) = 10000.
    const Case cases[] = {
        {{{10000, 3}}, 0, 1, 0, 3000}, {{{1000, 5}, {255, 2}}, 0, 1, 3, 8000},  // 551 is below 1000: 2000 x (1 + 3)
        {{}, 12345, 1, 0, 1234},                                                // a tenth of the cash, half to even
        {{}, 0, 3, 0, 1500},                                                    // no cash either: 500 a day
        {{}, 0, 1, 0, 2000},           {{}, 0, 1, 4, 10000},
    };
    for (const auto& c : cases) {
        ResetCargoAndStations();
        CargoLoad[0].Id = uint16_t(c.cargo.size());
        for (size_t i = 0; i < c.cargo.size(); ++i) {
            CargoLoad[i + 1].Id = fx::Bomb;
            CargoLoad[i + 1].Price = c.cargo[i].first;
            CargoLoad[i + 1].Quantity = c.cargo[i].second;
        }
        GameState.Cash = c.cash;
        GameState.Day = c.day;
        // The script is replaced for each case, so a draw left over from one cannot reach the
        // next.
        random.script = {c.draw};
        EXPECT_EQ(MoneyAtStake(21, fx::Alpha), c.money) << c.cash << " day " << c.day;
    }
}

TEST_F(Money, CriminalsBribeBounds) {
    struct Case {
        uint8_t country, difficulty;
        int32_t cash;
        int draw;
        int32_t money;
    };
    // The minimum rule comes after the cap at the cash and may exceed it: 1500 in cash with draw 4
    // gives 2000 x (1 + 4) = 10000. For 600 with draw 1 it is 2000 x 2 = 4000.
    const Case cases[] = {
        {fx::Alpha, 0, 10000, 0, 5000},     // (12 - 3 - 3) / 12 of the cash
        {fx::Gamma, 2, 100000, 0, 100000},  // never more than the cash
        {fx::Gamma, 5, 100000, 0, 100000},  //
        {fx::Alpha, 0, 1500, 4, 10000},     // 750, below 1000: the minimum rule
        {fx::Alpha, 0, 600, 1, 4000},       // 300 raised to 500, then below 1000
    };
    for (const auto& c : cases) {
        GameState.Difficulty = c.difficulty;
        GameState.Cash = c.cash;
        random.script = {c.draw};
        EXPECT_EQ(MoneyAtStake(43, c.country), c.money) << c.cash;
    }
}

TEST_F(Money, StationTaxesAndBankLoot) {
    Countries[fx::Alpha].StationType = 1;
    GameState.Hour = 4;
    EXPECT_EQ(MoneyAtStake(202, fx::Alpha), 90000);  // profit 30,000 a day, x 3
    EXPECT_EQ(MoneyAtStake(206, fx::Alpha), 92800);
    // The hour sets the multiplier: the same 30,000 a day counts twice at hour 0 and three times
    // at hour 4.
    GameState.Hour = 0;
    EXPECT_EQ(MoneyAtStake(202, fx::Alpha), 60000);
    // Code 31 ends at the minimum rule here: 2000 x (1 + 2) = 6000.
    random.script = {2};
    EXPECT_EQ(MoneyAtStake(31, fx::Alpha), 6000);

    struct Case {
        uint8_t country, state;
        int draw;
        int32_t money;
    };
    // The amounts fit a base x (70 + draw) / 100, cut to whole hundreds. A base of 6000 gives 4200
    // at draw 0, and 7740, so 7700, at draw 59.
    const Case banks[] = {
        {fx::Beta, 0, 0, 1837500}, {fx::Beta, 0, 59, 3386200}, {fx::Gamma, 5, 0, 4200}, {fx::Gamma, 5, 59, 7700}};
    for (const auto& b : banks) {
        // BankMoney takes no country argument, so the current country has to be set first.
        GameState.CurrentCountry = b.country;
        Countries[b.country].PoliticalState = b.state;
        random.script = {b.draw};
        EXPECT_EQ(BankMoney(), b.money) << int(b.country) << " draw " << b.draw;
    }
}

using AttackSetup = CombatTest;

TEST_F(AttackSetup, CodesFillTheirRow) {
    struct Case {
        uint16_t code;
        uint8_t kind, subcode, battleCountry, arrival, party, first, station;
        bool money;
    };
    using fx::Alpha, fx::Beta, fx::Delta;
    Countries[Delta].Partner = Beta;
    OccupyStation(Delta, 2, 1);
    // The kind is the tens digit of the subcode, as in 43 giving 4. Codes 201 to 206 are the
    // station versions: they carry a subcode of their own, such as 202 with 21, and set party 2.
    // Codes 52 and 53 are fought in the partner's country, 54 in the arrival country itself, and
    // these three alone fill in the arrival.
    const Case cases[] = {
        {21, 2, 21, Alpha, 0, 1, 0, 0, true},      {27, 2, 27, Alpha, 0, 1, 0, 0, false},
        {31, 3, 31, Alpha, 0, 1, 1, 0, false},     {37, 3, 37, Delta, 0, 1, 0, 0, false},
        {42, 4, 42, Alpha, 0, 1, 0, 0, true},      {43, 4, 43, Alpha, 0, 1, 1, 0, true},
        {45, 4, 45, Delta, 0, 1, 1, 0, false},     {46, 4, 46, Delta, 0, 1, 1, 0, false},
        {47, 4, 47, Delta, 0, 1, 0, 0, false},     {48, 4, 48, Delta, 0, 1, 0, 0, true},
        {52, 5, 52, Beta, Delta, 1, 1, 0, false},  {53, 5, 53, Beta, Delta, 1, 1, 0, false},
        {54, 5, 54, Delta, Delta, 1, 1, 0, false}, {201, 1, 11, Delta, 0, 2, 1, 1, false},
        {202, 2, 21, Delta, 0, 2, 1, 1, true},     {203, 3, 31, Delta, 0, 2, 1, 1, false},
        {204, 4, 41, Delta, 0, 2, 1, 1, false},    {205, 5, 51, Delta, 0, 2, 1, 1, false},
        {206, 4, 43, Delta, 0, 2, 1, 1, true},
    };
    GameState.Cash = 50000;
    // CombatSetup is not reset between rows, so SetupAttack must clear what a code does not use:
    // 201 follows 54 and still expects arrival country 0.
    for (const auto& c : cases) {
        EXPECT_EQ(SetupAttack(c.code, Alpha, Delta), uint8_t(c.code)) << c.code;
        const TCombatSetup& cs = CombatSetup;
        EXPECT_EQ(cs.AttackCode, c.code);
        EXPECT_EQ(cs.CombatKind, c.kind) << c.code;
        EXPECT_EQ(cs.AttackSubcode, c.subcode) << c.code;
        EXPECT_EQ(cs.BattleCountry, c.battleCountry) << c.code;
        EXPECT_EQ(cs.ArrivalCountry, c.arrival) << c.code;
        EXPECT_EQ(cs.FightingParty, c.party) << c.code;
        EXPECT_EQ(cs.EnemyStrikesFirst, c.first) << c.code;
        EXPECT_EQ(cs.StationBattle, c.station) << c.code;
        EXPECT_EQ(cs.StationSlot, c.station ? Countries[Delta].StationSlot : 0) << c.code;
        // Only the presence of money is checked. The minimum rule lifts small sums above 1000, so
        // that limit separates codes with money from those without.
        EXPECT_EQ(cs.MoneyAtStakeAmount >= 1000, c.money) << c.code;
        EXPECT_EQ(cs.Turn, 1);
    }
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(AttackSetup, UnknownCodeKeepsOnlyTheCode) {
    // The return value is one byte, so 377 comes back as 377 - 256 = 121, while AttackCode keeps
    // the full number.
    EXPECT_EQ(SetupAttack(300 + 77, fx::Alpha, fx::Alpha), 377 & 0xFF);
    EXPECT_EQ(CombatSetup.AttackCode, 377);
    EXPECT_EQ(CombatSetup.CombatKind, 0);
    EXPECT_EQ(CombatSetup.EnemyForce[1].Count, 0);
    EXPECT_EQ(CombatSetup.Sides[2].Name, "PC");
    EXPECT_EQ(CombatSetup.Sides[2].HQStrength, 10);
}

TEST_F(AttackSetup, ZeroCountriesAreReportedAndTheSetUpGoesOn) {
    SetupAttack(31, 0, 0);
    // Both zeros are reported at the start. The departure country is then reported again, since
    // code 31 is fought there.
    EXPECT_EQ(view.messages, (std::vector<std::string>{"0 for Dep. Country in C3 Gen.Att. start",
                                                       "0 for Arr. Country in C3 Gen.Att. start",
                                                       "0 for Dep. Country in C3 Gen.Att."}));
    EXPECT_EQ(CombatSetup.CombatKind, 3);
}

// Puts a group into slot 2. For codes 44 and 101 the last argument of SetupAttack is a group
// number, not a country.
class GroupSetup : public CombatTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the group is written on top of the state it prepares.
        CombatTest::SetUp();
        TMissionGroup& g = MissionGroups[2];
        g.Kind = 31;
        g.Leader = fx::Leader;
        g.Location = fx::Alpha;
        g.Aggressive = 1;
        g.Forces[1] = {2, 5, 5, 1, fx::Soldier};
        // The empty middle entry shows that forces are copied slot by slot: the tank must stay in
        // EnemyForce[3] and not move up.
        g.Forces[2] = {0, 0, 0, 0, 0};
        g.Forces[3] = {1, 2, 6, 1, fx::Tank};
    }
};

TEST_F(GroupSetup, GroupMeetsTheAgency) {
    EXPECT_EQ(SetupAttack(44, fx::Alpha, 2), 44);
    const TCombatSetup& cs = CombatSetup;
    // The stored code differs from the returned 44: 300 plus the tens digit of the group's Kind,
    // 31, gives 303. At a station the base is 100, so Kind 41 gives 104.
    EXPECT_EQ(cs.AttackCode, 303);
    EXPECT_EQ(cs.CombatKind, 3);
    EXPECT_EQ(cs.AttackSubcode, 31);
    EXPECT_EQ(cs.BattleCountry, fx::Alpha);
    EXPECT_EQ(cs.GroupIndex, 2);
    EXPECT_EQ(cs.EnemyStrikesFirst, 1);
    EXPECT_EQ(cs.StationBattle, 0);
    EXPECT_EQ(cs.EnemyForce[1].UnitId, fx::Soldier);
    EXPECT_EQ(cs.EnemyForce[1].Count, 2);
    EXPECT_EQ(cs.EnemyForce[2].Count, 0);
    EXPECT_EQ(cs.EnemyForce[3].UnitId, fx::Tank);
    EXPECT_EQ(cs.Sides[2].Name, "Leader");
    EXPECT_EQ(cs.Sides[2].HQStrength, 6);
    EXPECT_EQ(cs.Sides[1].Name, "Player");
    EXPECT_EQ(cs.Sides[1].HQStrength, 5);
}

TEST_F(GroupSetup, GroupReachesAStation) {
    OccupyStation(fx::Alpha, 4, 1);
    MissionGroups[2].Kind = 41;
    MissionGroups[2].Aggressive = 0;
    EXPECT_EQ(SetupAttack(101, fx::Alpha, 2), 101);
    const TCombatSetup& cs = CombatSetup;
    EXPECT_EQ(cs.AttackCode, 104);
    EXPECT_EQ(cs.CombatKind, 4);
    EXPECT_EQ(cs.FightingParty, 2);
    EXPECT_EQ(cs.StationBattle, 1);
    EXPECT_EQ(cs.StationSlot, Countries[fx::Alpha].StationSlot);
    EXPECT_EQ(cs.Sides[1].Name, "Complex");
    EXPECT_EQ(cs.Sides[1].HQStrength, 5);
    // A station leads its own side as commander kind 2, with the station type, 4, as the id.
    EXPECT_EQ(cs.Sides[1].CommanderKind, 2);
    EXPECT_EQ(cs.Sides[1].CommanderId, 4);
}

TEST_F(GroupSetup, BeatenOrOddGroups) {
    // A group of this Kind brings no battle: the plain code 44 is stored and CombatKind stays 0.
    MissionGroups[2].Kind = 51;
    EXPECT_EQ(SetupAttack(44, fx::Alpha, 2), 44);
    EXPECT_EQ(CombatSetup.AttackCode, 44);
    EXPECT_EQ(CombatSetup.CombatKind, 0);

    for (uint16_t code : {44, 101}) {
        MissionGroups[2].Leader = 0;
        // A value other than 0 is planted so that the check below proves the code was cleared and
        // not just left alone.
        CombatSetup.AttackCode = 9;
        EXPECT_EQ(SetupAttack(code, fx::Alpha, 2), 0) << code;
        EXPECT_EQ(CombatSetup.AttackCode, 0);
        EXPECT_EQ(CombatSetup.Turn, 1);
        EXPECT_EQ(SetupAttack(code, fx::Alpha, 21), 0) << "past the group table";
    }
}

TEST_F(AttackSetup, SideNamesOfTravellingAndStationBattles) {
    struct Case {
        uint16_t code;
        const char* name;
        const char* title;
        uint8_t commanderKind;
        uint16_t commander;
        uint8_t hq;
    };
    // Names and titles are compared exactly, so the trailing space in the title for code 21
    // counts, and code 27 has none. Kind 1 goes with a unit as commander; the bank has kind 2 and
    // an id of its own.
    const Case cases[] = {
        {21, "Chief", "Lawyer ", 1, fx::Lawyer, 3},     {31, "HQ Alpha", "", 1, fx::HeavyVehicle, 7},
        {46, "Police", "Chief", 1, fx::Police, 5},      {42, "Bank of", "Alpha", 2, 20, 4},
        {27, "Government", "Lawyer", 1, fx::Lawyer, 3}, {37, "HQ Base", "Commander", 1, fx::HeavyVehicle, 3},
        {47, "Ministry", "Security", 1, fx::Police, 3}, {48, "Politician", "", 1, fx::Politician, 5},
        {43, "Gang", "Boss", 1, fx::Criminal, 4},       {54, "Wing", "Command", 1, fx::Fighter, 7},
    };
    GameState.Cash = 10000;
    for (const auto& c : cases) {
        SetupAttack(c.code, fx::Alpha, fx::Alpha);
        const TCombatSide& enemy = CombatSetup.Sides[2];
        EXPECT_EQ(enemy.Name, c.name) << c.code;
        EXPECT_EQ(enemy.Title, c.title) << c.code;
        EXPECT_EQ(enemy.CommanderKind, c.commanderKind) << c.code;
        EXPECT_EQ(enemy.CommanderId, c.commander) << c.code;
        EXPECT_EQ(enemy.HQStrength, c.hq) << c.code;
        // Without a cargo plane the air combat's headquarters is the boss character itself.
        EXPECT_EQ(CombatSetup.Sides[1].Name, c.code == 54 ? "Boss" : "Player") << c.code;
    }

    // The small plane is hired first and two big ones follow, so the expected result shows that
    // the bigger type wins over hiring order, and the earlier of two equals is taken.
    const uint16_t small = Hire(fx::CargoPlane);
    const uint16_t big = Hire(fx::BigCargoPlane);
    Hire(fx::BigCargoPlane);
    EXPECT_EQ(FindMainCargoPlane(), big);
    // Strengths[5] is what becomes the headquarters strength, so lowering it to 2 must show in
    // Sides[1].
    AgencyUnits[big].Strengths[5] = 2;
    SetupAttack(54, fx::Alpha, fx::Alpha);
    EXPECT_EQ(CombatSetup.Sides[1].Name, "Hercules");
    EXPECT_EQ(CombatSetup.Sides[1].HQStrength, 2);
    EXPECT_EQ(CombatSetup.Sides[1].CargoPlaneSlot, big);
    (void)small;

    OccupyStation(fx::Alpha, 4, 1);
    // Planes are still on hire, yet the agency's side is now the station, because 203 is a station
    // battle.
    SetupAttack(203, fx::Alpha, fx::Alpha);
    EXPECT_EQ(CombatSetup.Sides[1].Name, "Complex");
    EXPECT_EQ(CombatSetup.Sides[1].HQStrength, 5);
    EXPECT_EQ(CombatSetup.Sides[2].Name, "HQ Alpha");
    EXPECT_EQ(CombatSetup.Sides[2].HQStrength, 7);
    // 206 shares subcode 43 with code 43 but names the enemy Criminal instead of Gang.
    SetupAttack(206, fx::Alpha, fx::Alpha);
    EXPECT_EQ(CombatSetup.Sides[2].Name, "Criminal");
    EXPECT_EQ(CombatSetup.Sides[2].Title, "Boss");
}

}  // namespace

namespace {

// Codes, countries and groups outside what the game passes never read past a table.
TEST_F(AttackSetup, OddArgumentsStayInsideTheTables) {
    const uint8_t countries[] = {0, fx::Alpha, 117, 118, 150, 151, 200, 255};
    MissionGroups[1].Leader = fx::Leader;
    // Codes 44 and 101 take their country from the group, so an odd location has to be planted
    // here to reach that path.
    MissionGroups[1].Location = 255;
    MissionGroups[1].Kind = 41;
    AutomaticPlayer player;
    for (uint16_t code = 0; code <= 310; ++code)
        for (uint8_t c : countries) {
            SetupAttack(code, c, c);
            SetupAttack(code, c, 1);
            // Plays whatever the second call left, so odd set-ups also go through the battle code
            // and not only through SetupAttack.
            PlayBattle(player);
        }
    for (uint8_t c : countries) {
        // Rolls 1, 34, 67 and 100, which include both ends of the range.
        for (int r = 1; r <= 100; r += 33) {
            ArrivalEncounterFor(CheckOnArrival, c, r);
            ArrivalEncounterFor(CheckInFlight, c, r);
            StationAttackFor(c, r);
        }
        EXPECT_LE(MoneyAtStake(202, c), 2'000'000'000);
    }
    // The last code set up was 310; once the battles are played the code must be back at 0.
    EXPECT_EQ(CombatSetup.AttackCode, 0);
}

}  // namespace

namespace {

using MapAttackRules = CombatTest;

// The map refuses negotiations where the agency is an ally already and a coup where it keeps a Base;
// a country number past the table is refused nothing and read nowhere.
TEST_F(MapAttackRules, NegotiationsStopAtAnAllyAndACoupAtABase) {
    struct Case {
        int8_t attitude;
        uint8_t stationType;
        bool negotiationsRefused, coupRefused;
    };
    // The two refusals are independent. Negotiations stop between attitude 33 and 34, whatever the
    // station; a coup is refused for station type 5 alone, even at attitude -120.
    const Case cases[] = {
        {33, 4, false, false},  {34, 5, true, true},   {120, 0, true, false},
        {-120, 5, false, true}, {127, 3, true, false},
    };
    for (const Case& c : cases) {
        Countries[fx::Alpha].Attitude = c.attitude;
        Countries[fx::Alpha].StationType = c.stationType;
        EXPECT_EQ(NegotiationsRefused(fx::Alpha), c.negotiationsRefused) << int(c.attitude);
        EXPECT_EQ(CoupRefused(fx::Alpha), c.coupRefused) << int(c.stationType);
    }
    EXPECT_FALSE(NegotiationsRefused(255));
    EXPECT_FALSE(CoupRefused(255));
}

}  // namespace
