/*
 * Runs ComposeMessageText over message codes and compares the five lines, the buttons and the
 * credits flag it returns. Most codes go through one table and one loop, while the about message,
 * code 100, has a test of its own because its flag is expected true. Both tests call BuildWorld
 * first, since the composed lines take unit names from the built tables.
 */
#include "ui/coded_message_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drawing_world.h"
#include "model/world.h"

namespace {

using Lines = std::array<std::string, 5>;

// The meaning of arg1 and arg2 depends on the code: for 10 and 20 they are a unit id and an amount
// of money, while 201 is given two zeros.
struct MessageCase {
    uint8_t code;
    int32_t arg1, arg2;
    Lines lines;
    MessageButtons buttons;
};

TEST(ComposeMessageText, EveryCodeWithItsLinesAndButtons) {
    BuildWorld();
    const int32_t launcher = FirstUnitOfType(21), plane = FirstUnitOfType(32);
    using enum MessageButtons;
    // The two amounts of 2,000,000,000 just fit their limits: "for", two blanks, 13 characters of
    // number and "$" make 19 for code 10, and the single blank of code 20 makes 18.
    const MessageCase cases[] = {
        {10, launcher, 70000, {"", "Do you want to sell", "40-L-70", "for  70,000$", ""}, YesNo},
        {15,
         plane,
         0,
         {"At this moment you can not sell", "Cessna 172 because", "there isn`t enough free cargo space",
          "in other planes.", "Try to increase free cargo space."},
         Ok},
        {16,
         plane,
         0,
         {"At this moment you CAN`T sell", "Cessna 172 because", "this is your ONLY cargo aircraft.",
          "Try to buy additional plane", "and then sell this one."},
         Ok},
        {20, launcher, 1250, {"Do you want to repair", "Surface To Air 40-L-70", "", "for 1,250$", ""}, YesNo},
        // The money lines are cut at 19 and 18 characters.
        {10, launcher, 2000000000, {"", "Do you want to sell", "40-L-70", "for  2,000,000,000$", ""}, YesNo},
        {20,
         launcher,
         2000000000,
         {"Do you want to repair", "Surface To Air 40-L-70", "", "for 2,000,000,000$", ""},
         YesNo},
        {105, 0, 0, {"", "", "Enemy retreated.", "", ""}, Ok},
        {110, 0, 0, {"", "", "Enemy has left the country.", "", ""}, Ok},
        {115, 0, 0, {"", "End of last turn.", "Fight has finished.", "", ""}, Ok},
        {201, 0, 0, {"You are dead.", "End of Mission.", "", "", ""}, Ok},
        {202, 9, 3, {"Your Great Britain Building is destroyed", "", "", "", ""}, Ok},
        // A code outside the set asks an empty question; an argument that names nothing names nobody.
        {77, 5, 5, {"", "", "", "", ""}, YesNo},
        {10, -4, 100, {"", "Do you want to sell", "", "for  100$", ""}, YesNo},
        {202, 900, 40, {"Your   is destroyed", "", "", "", ""}, Ok},
    };
    for (const MessageCase& c : cases) {
        const CodedMessage m = ComposeMessageText(c.code, c.arg1, c.arg2);
        // The code is cast to int for the message because a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(m.Lines, c.lines) << "code " << int(c.code);
        EXPECT_EQ(m.Buttons, c.buttons) << "code " << int(c.code);
        EXPECT_FALSE(m.ShowCredits) << "code " << int(c.code);
    }
}

TEST(ComposeMessageText, AboutShowsTitleVersionAndCredits) {
    BuildWorld();
    const CodedMessage m = ComposeMessageText(100, 0, 0);
    EXPECT_EQ(m.Lines[0], "Kavrano");
    EXPECT_EQ(m.Lines[1], "Tessaly Edition");
    EXPECT_EQ(m.Lines[2], "Version: 1.06.0.1");
    // Only the presence of this line is checked, so its wording can change without touching the
    // test.
    EXPECT_FALSE(m.Lines[3].empty());
    EXPECT_EQ(m.Buttons, MessageButtons::Ok);
    EXPECT_TRUE(m.ShowCredits);
    EXPECT_FALSE(AboutCredits().empty());
}

}  // namespace
