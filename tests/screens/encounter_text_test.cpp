// The encounter dialog's lines and buttons for every code and variant, on the world the game builds:
// what the player reads before each battle, with its blanks and spellings.
#include "screens/battle/encounter_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

// Indices into Countries; the expected lines spell out the names that the built world gives these
// entries.
constexpr uint8_t Norway = 1, France = 5, States = 29;
constexpr uint16_t General = 28;  // a group leader of the catalogue

// One row's input to Arrange. The defaults let a row stop early: {42, 4, 42, France} means
// attitude 0, not aggressive, no money and arrival country 0.
struct Encounter {
    uint16_t code;
    uint8_t kind, subcode, country;
    int8_t attitude = 0;
    bool aggressive = false;  // the group's flag and EnemyStrikesFirst
    int32_t money = 0;
    uint8_t arrival = 0;
};

// What ComposeEncounterText must give for one encounter. Lines are compared character by
// character, so the double blank in "Your Agency House  in France" and spellings such as "ammount"
// are part of the expectation.
struct Golden {
    Encounter e;
    std::array<const char*, 5> lines;
    // Decides both ChoiceShown and OkShown; bt2 is read only when this one is set.
    const char* bt1;  // nullptr: only OK
    const char* bt2;
    bool yellow = false;
};

// Builds a new world for each test, but the rows inside one test share it. What Arrange writes to
// Countries and MissionGroups therefore stays until a later row overwrites it.
class EncounterTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before BuildWorld, so that a time read through the platform clock during the build
        // comes from the virtual clock.
        platform::SetClock(&clock);
        BuildWorld();
        // Arrange needs this slot for station battles. The station stands in France, which is why
        // the station rows use France as their battle country.
        houseSlot = OccupyStation(France, 2, 1);
    }
    // The clock is a member of the fixture and dies with it, so the platform must let go of the
    // pointer first.
    void TearDown() override { platform::SetClock(nullptr); }

    // The set-up of the row: a House of the agency in France, mission group 1 led by the General
    // for the group codes.
    void Arrange(const Encounter& e) {
        // Replaces the whole set-up, so that a station or group chosen for the previous row does
        // not leak into this one.
        CombatSetup = NewCombatSetup;
        TCombatSetup& cs = CombatSetup;
        cs.AttackCode = e.code;
        cs.CombatKind = e.kind;
        cs.AttackSubcode = e.subcode;
        cs.BattleCountry = e.country;
        cs.ArrivalCountry = e.arrival;
        cs.MoneyAtStakeAmount = e.money;
        cs.EnemyStrikesFirst = e.aggressive ? 1 : 0;
        // Written for every row, including those that leave it at 0; otherwise the -34 of the code
        // 31 row would still hold for the later rows about France.
        Countries[e.country].Attitude = e.attitude;
        if (e.code >= 101 && e.code <= 104) cs.StationBattle = 1;
        // Codes from 201 up set the flag either way: 203 gives 1 and 301 gives 0. Codes below 101,
        // such as 42, keep the value from NewCombatSetup.
        if (e.code >= 201) cs.StationBattle = e.code <= 206 ? 1 : 0;
        if (cs.StationBattle) cs.StationSlot = houseSlot;
        // Codes 101 to 104 and 301 to 304 are about a mission group, so group 1 is filled in as
        // well. Its Kind takes the row's subcode, its leader supplies the name in
        // "Attacker:General", and its Aggressive flag is kept equal to EnemyStrikesFirst. Codes
        // 201 to 206 get a station but no group.
        if ((e.code >= 101 && e.code <= 104) || (e.code >= 301 && e.code <= 304)) {
            cs.GroupIndex = 1;
            MissionGroups[1].Kind = e.subcode;
            MissionGroups[1].Leader = General;
            MissionGroups[1].Aggressive = e.aggressive ? 1 : 0;
        }
    }

    platform::VirtualClock clock{5000, 0};
    uint8_t houseSlot = 0;
};

// Walks the table through Arrange and ComposeEncounterText. Some rows sit on edges: attitude 120
// still reads "Ally" while 121 leaves the status blank, giving "(Agency status in France : )".
// Others show the effect of the group's mood: 301, aggressive, names the leader as attacker and
// offers "Runaway", while 304, defensive, names him as defender and offers "Let them go".
TEST_F(EncounterTextTest, EveryCodeAndVariantReadsAsWritten) {
    const Golden rows[] = {
        {{21, 2, 21, France, 0, false, 12000},
         {"Legal Combat", "Attacker: Lawyers of France", "You must pay customs tax: 12,000$ in cash.",
          "Will you fight or pay?", ""},
         "Fight",
         "Pay Tax"},
        {{31, 3, 31, France, -34},
         {"Army Combat", "France wants to arrest you.", "(Agency status in France : State Enemy)",
          "Do you insist to enter this country?", ""},
         "YES",
         "Runaway",
         true},
        {{46, 4, 46, France, 120},
         {"Urban Combat", "At this moment, you are not welcome in France", "(Agency status in France : Ally)",
          "Do you insist to enter this country?", ""},
         "YES",
         "Runaway"},
        {{54, 5, 54, France, 121},
         {"Air Combat", "You are not welcome in France", "(Agency status in France : )",
          "Do you insist to enter this country?", ""},
         "YES",
         "Runaway"},
        {{42, 4, 42, France},
         {"Urban Combat", "Are you ready to rob", "the Banque de France?",
          "(Government of France won`t forget this action!)", ""},
         "YES",
         "NO"},
        {{43, 4, 43, Norway, 0, false, 4000},
         {"Urban Combat", "Attacker: Criminals of Norway", "Criminals want 4,000$ in cash.", "Will you fight or pay?",
          ""},
         "Fight",
         "Pay"},
        {{45, 4, 45, Norway},
         {"Authorities of Norway", "found WMD in your cargo.", "Trade of WMD is strictly forbidden.", "Will you fight?",
          ""},
         "Fight",
         "Runaway"},
        {{52, 5, 52, States, 0, false, 0, Norway},
         {"Norway is under sanctions", "performed by United States", "You are entering forbidden flight zone.",
          "Do you want to continue?", ""},
         "YES",
         "Runaway"},
        {{53, 5, 53, States, 0, false, 0, Norway},
         {"United States is in war with Norway", "Air Force of United States has blocked this airspace",
          "You are entering forbidden war zone", "Do you want to continue?", ""},
         "YES",
         "Runaway"},
        {{27, 2, 27, France},
         {"Legal Combat - Negotiations", "You are ready for negotiations", "with France Officials?",
          "REWARD 1: New Agency status will be `Ally`.", "REWARD 2: Free Agency House in country."},
         "YES",
         "NO"},
        {{47, 4, 47, France},
         {"Urban Combat - Espionage", "Are you ready to steel documents", "from France ministry?",
          "(Government of France won`t forget this action!)", ""},
         "YES",
         "NO"},
        {{48, 4, 48, France},
         {"Urban Combat - Political Elimination", "Are you ready to eliminate", "France Politician?",
          "(Government of France won`t forget this action!)", ""},
         "YES",
         "NO"},
        {{37, 3, 37, France},
         {"Army Combat - Military Coup", "Are you ready to overthrow", "Government of France?",
          "REWARD 1: Free Agency Base in country.", "REWARD 2,3: 5 heavy units, `Ally` Agency status."},
         "YES",
         "NO"},
        {{103, 3, 31, France, 0, true},
         {"Agency House France informs:", "Enemy group has arrived in France", "(Enemy is aggressive)",
          "You must defend your House", ""},
         nullptr,
         nullptr,
         true},
        {{101, 1, 11, France, 0, false},
         {"Agency House France informs:", "Enemy group has arrived in France", "(Enemy is defensive)",
          "Do you want your Agency House to attack group?", ""},
         "Attack",
         "Let them go"},
        {{301, 1, 11, France, 0, true},
         {"Enemy group is in France", "Attacker:General", "(Enemy is aggressive)", "Will you fight?", ""},
         "Fight",
         "Runaway"},
        {{304, 4, 41, France, 0, false},
         {"Enemy group is in France", "Defender:General", "(Enemy is defensive)", "Do you want to attack?", ""},
         "Fight",
         "Let them go"},
        {{202, 2, 21, France, 0, true, 9000},
         {"Legal Combat", "Attacker: Lawyers of France", "Your Agency House  in France",
          "must pay tax ammount: 9,000$.", "Will you fight or pay?"},
         "Fight",
         "Pay"},
        {{203, 3, 31, France, 0, true},
         {"Army Combat", "Attacker: Army of France", "Army of France want to ", "destroy your Agency House in France.",
          ""},
         nullptr,
         nullptr,
         true},
        {{204, 4, 41, France, 0, true},
         {"Urban Combat", "Attacker: Police of France", "Police of France want to ",
          "destroy your Agency House in France.", ""},
         nullptr,
         nullptr},
        {{205, 5, 51, France, 0, true},
         {"Air Combat", "Attacker: Air Force of France", "Air Force of France want to ",
          "destroy your Agency House in France.", ""},
         nullptr,
         nullptr},
        {{206, 4, 43, France, 0, true, 2000},
         {"Urban Combat", "Attacker: Criminals of France", "Criminals want 2,000$ in cash",
          "from your Agency House in France.", "Will you fight or pay?"},
         "Fight",
         "Pay"},
        {{201, 1, 11, France, 0, true}, {"Sex Combat", "Attacker: Girls of France", "", "", ""}, "YES", "NO"},
    };
    for (const Golden& g : rows) {
        SCOPED_TRACE(g.e.code);
        Arrange(g.e);
        const EncounterText t = ComposeEncounterText();
        // Golden holds five lines, so EncounterLineCount must not exceed 5 or this loop reads past
        // the end of the row's array.
        for (int i = 0; i < EncounterLineCount; ++i)
            EXPECT_EQ(t.Lines[size_t(i)], g.lines[size_t(i)]) << "line " << i + 1;
        // The two choice buttons and OK exclude each other: code 101 shows "Attack" and "Let them
        // go", code 103 only OK.
        EXPECT_EQ(t.ChoiceShown, g.bt1 != nullptr);
        EXPECT_EQ(t.OkShown, g.bt1 == nullptr);
        // Rows with only OK hold null captions, which cannot be compared as strings.
        if (g.bt1) {
            EXPECT_EQ(t.Bt1Caption, g.bt1);
            EXPECT_EQ(t.Bt2Caption, g.bt2);
        }
        EXPECT_EQ(t.FontSize, 10);
        // Yellow is expected in the three rows with subcode 31, that is codes 31, 103 and 203. The
        // coup row is also of kind 3, but has subcode 37 and expects no yellow.
        EXPECT_EQ(EncounterTextYellow(), g.yellow);
    }
}

// The two follow-up texts of one encounter, one for each button.
struct Answer {
    uint16_t code;
    bool aggressive;
    const char* turnNotice;     // line 2 after the first button
    const char* declinedLine1;  // after the second button
    const char* declinedLine2;
};

// Both answers are composed from one Arrange call, the accepted one first, so the declined text is
// built on whatever set-up the accepted one leaves behind.
TEST_F(EncounterTextTest, TheAnswersReadAsWritten) {
    const Answer rows[] = {
        {21, false, "You must defend  for 10 turns", "Tax is paid", "Enemy retreated"},
        {202, true, "You must defend station for 10 tyrns", "Tax is paid", "Enemy retreated"},
        {43, false, "You must defend for 10 turns", "Money is paid", "Enemy retreated"},
        {206, true, "You must defend station for 10 tyrns", "Money is paid", "Enemy retreated"},
        {31, false, "You must defend  for 10 turns", "You must immediately leave the country", ""},
        {45, false, "You must defend for 10 turns", "You must immediately leave the country", ""},
        {46, false, "You must defend  for 10 turns", "You must immediately leave the country", ""},
        {42, false, "You have 10 turns for attack", "BANK ATTACK CANCELED", ""},
        {27, false, "You have 10 turns for attack", "Negotiations canceled", ""},
        {37, false, "You have 10 turns for attack", "Military Coup canceled", ""},
        {47, false, "You have 10 turns for attack", "Espionage canceled", ""},
        {48, false, "", "Politician elimination canceled", ""},
        {52, false, "You must defend for 10 tyrns", "You must now return to the origin", ""},
        {54, false, "You must defend for 10 tyrns", "You must now return to the origin", ""},
        {101, true, "You must defend for 10 tyrns", "", ""},
        {102, false, "You have 10 turns for attack", "", ""},
        {301, true, "", "You must immediately leave the country.", ""},
        {303, false, "", "Group has left the country.", ""},
    };
    for (const Answer& a : rows) {
        SCOPED_TRACE(a.code);
        // Kind 3, subcode 31 and France are the same for every row, so differences between rows
        // come from the code, the aggressive flag and what Arrange derives from them. Code 21 must
        // still give "Tax is paid" with a subcode that is not its own.
        Arrange({a.code, 3, 31, France, 0, a.aggressive});
        const EncounterText yes = AcceptedEncounterText();
        // Only the second line varies. It is empty for codes 48, 301 and 303, where the prompt to
        // continue stands alone.
        EXPECT_EQ(yes.Lines, (std::array<std::string, 5>{"", a.turnNotice, "", "(Click to continue)", ""}));
        EXPECT_FALSE(yes.ChoiceShown);
        EXPECT_EQ(yes.Line4FontSize, 10);
        const EncounterText no = DeclinedEncounterText();
        EXPECT_EQ(no.Lines,
                  (std::array<std::string, 5>{a.declinedLine1, a.declinedLine2, "", "Click to continue", ""}));
        EXPECT_FALSE(no.ChoiceShown);
        // The declined prompt has no brackets and uses size 7, against size 10 for the accepted
        // one.
        EXPECT_EQ(no.Line4FontSize, 7);
    }
}

// Kind 4 is the one that needs the subcode: 42, 43, 47 and 48 give porCITY2, while 41 and 45 give
// porCITY. The row with kind 0 checks that an unset kind also gets porCITY.
TEST_F(EncounterTextTest, PictureByKindAndSubcodeAndTheNoUnitsQuestion) {
    const struct {
        uint8_t kind, subcode;
        const char* picture;
    } pictures[] = {{1, 11, "porCITY"},  {2, 21, "porCITY"},  {3, 31, "porLAND"},  {4, 42, "porCITY2"},
                    {4, 43, "porCITY2"}, {4, 47, "porCITY2"}, {4, 48, "porCITY2"}, {4, 45, "porCITY"},
                    {4, 41, "porCITY"},  {5, 52, "porSKY"},   {0, 0, "porCITY"}};
    // The code stays 31 throughout, so the picture can follow only the kind and subcode.
    for (const auto& p : pictures) {
        Arrange({31, p.kind, p.subcode, France});
        EXPECT_EQ(EncounterPicturePath(), std::string("\\QLR\\SCR\\POR\\") + p.picture + ".JPG");
    }
    Arrange({21, 2, 21, France});
    EXPECT_EQ(NoUnitsQuestion(),
              "You don`t have any units to deploy for this type of combat.\r\nAre you sure you want to fight?");
    // Code 203 makes Arrange set StationBattle and the House's slot, which adds the House to the
    // question; code 21 above sets neither.
    Arrange({203, 3, 31, France, 0, true});
    EXPECT_EQ(NoUnitsQuestion(),
              "You don`t have any units in\r\nAgency House in France\r\nto deploy for this type of combat.\r\nAre you "
              "sure you want to fight?");
}

}  // namespace
