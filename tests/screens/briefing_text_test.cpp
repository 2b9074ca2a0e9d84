/*
 * Checks the composed briefing text and the short mission time text by calling the two functions
 * directly, with no game running. Expected texts are sparse maps from line number to text, and
 * Filled brings the composed lines into the same form, so one comparison covers both the filled
 * lines and the emptiness of the others. WithNote adds the footnote that several expected texts
 * share.
 */
#include "screens/start/briefing_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/missions.h"
#include "ui/mission_goal_drawing.h"

namespace {

const std::map<int, std::string> ProfitNote = {
    {9, "(*) Profit shows how much money you`ve actually made during the mission."},
    {10, "    Profit is a sum of all current agency assets (cash, cargo value,"},
    {11, "    stations value, units value) MINUS"},
    {12, "    Initial Agency Capital (cash, stations, units on the mission start)"},
};

std::map<int, std::string> WithNote(std::map<int, std::string> lines) {
    lines.insert(ProfitNote.begin(), ProfitNote.end());
    return lines;
}

// The lines that are not empty, by number.
std::map<int, std::string> Filled(const BriefingLines& lines) {
    std::map<int, std::string> filled;
    // Line numbers start at 1, so element 0 is not read and BriefingLines needs room for the index
    // BriefingLineCount itself.
    for (int i = 1; i <= BriefingLineCount; ++i) {
        if (!lines[size_t(i)].empty()) filled[i] = lines[size_t(i)];
    }
    return filled;
}

TEST(BriefingText, EachKeyFillsItsLines) {
    struct Case {
        uint8_t type, variant;
        std::map<int, std::string> want;
    };
    // The amount has to match the one passed in the facts below, which arrives there already
    // formatted as text.
    const std::string profit = "Your mission is to make profit* of $3,300,000";
    const Case cases[] = {
        {1, 0, WithNote({{1, profit}, {2, "Mission time: as soon as possible."}})},
        {1, 1,
         WithNote({{1, profit},
                   {2, "Stay away from the trouble and focus on trade."},
                   {4, "Mission time: as soon as possible."}})},
        {1, 2,
         WithNote({{1, profit},
                   {2, "Try to increase small initial capital by bank attacks."},
                   {4, "Mission time: as soon as possible."}})},
        {2,
         0,
         {{1, "This is a `Find and Destroy` mission."},
          {2, "You`ll have is to find and eliminate Ramon Quintera."},
          {4, "Ramon Quintera is hiding somewhere in the Whole World."},
          {5, "First, try to make money, then buy more agency units"},
          {6, "and establish stations. Then, go for Ramon Quintera."},
          {8, "Mission time: 12 days."}}},
        {2,
         1,
         {{1, "Your mission is to find and eliminate Ramon Quintera."},
          {2, "Ramon Quintera is hiding somewhere in the Whole World."},
          {4, "Travel extensively in order to intercept the target."},
          {6, "Mission time is very short: 12 days;"},
          {7, "use your time wisely."}}},
        {2,
         2,
         {{1, "Your mission is to find and eliminate Ramon Quintera."},
          {3, "Ramon Quintera can be in every country in the world;"},
          {4, "finding him will be extremely difficult."},
          {6, "Earn money, buy units and establish Agency Bases* around the world."},
          {7, "Also, travel extensively in order to intercept the target."},
          {11, "(*) Agency Base can track enemy movement in all neighbor countries."},
          {12, "   Thus it is so important to strategically establish Bases around the world."}}},
        {6, 0,
         WithNote({{1, "Your mission is to make maximum profit(*) -"},
                   {2, "- earn as much money as you can."},
                   {4, "Mission time: 12 days."}})},
        {6, 1,
         WithNote({{1, "Your mission is to make maximum profit(*): "},
                   {2, "earn as much money as you can."},
                   {3, "Mission time: 12 days."},
                   {5, "Time is short in this mission."},
                   {6, "In order to save time, use fast cargo planes"},
                   {7, "and try to trade between neighbor countries."}})},
        {6, 2,
         WithNote({{1, "Your mission is to make maximum profit(*): "},
                   {2, "earn as much money as you can."},
                   {4, "Mission time: 12 days."},
                   {6, "Try to increase small initial capital by bank attacks."}})},
        {7,
         0,
         {{1, "Your task is to overthrow government in USA."},
          {2, "Hire appropriate Agency units, travel to USA and"}}},
        // Keys without a text leave every line empty.
        {3, 0, {}},
        {4, 0, {}},
        {5, 0, {}},
        {1, 3, {}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        // Only type and variant change between cases; the name, place, amount and 12 days are
        // fixed here and must agree with the expected texts. Type 1 leaves the 12 days out and
        // says "as soon as possible".
        const BriefingFacts facts{c.type, c.variant, "Ramon Quintera", "Whole World", "$3,300,000", 12};
        // The label joins both keys in one number: type 6, variant 2 prints 602.
        EXPECT_EQ(Filled(ComposeBriefingLines(facts)), c.want) << int(c.type) * 100 + c.variant;
    }
}

// Each type gets the same 30 days, so the expected texts show which types use the number, which
// replace it with fixed words and which have no time text, as for the unknown type 0.
TEST(BriefingText, TheTimeLineByMissionType) {
    const std::pair<uint8_t, const char*> cases[] = {
        {MissionQuickProfit, "As soon as possible."},
        {MissionFindAndDestroy, "30 days."},
        {MissionEstablishBase, ""},
        {MissionRobBank, "30 days."},
        {MissionFindAndRescue, "30 days."},
        {MissionMakeProfit, "30 days."},
        {MissionOverthrowGovernment, ""},
        {0, ""},
    };
    // The type is a uint8_t, which a stream would print as a character; int makes it a number.
    for (const auto& [type, want] : cases) EXPECT_EQ(BriefingTimeText(type, 30), want) << int(type);
}

}  // namespace
