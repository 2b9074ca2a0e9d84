// What the encounter dialog says and offers, as plain functions of the combat set-up and the world:
// the five centred lines over the picture, which buttons show with which captions, the line font
// sizes, the text colour and the picture. The dialog draws what these return.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int EncounterLineCount = 5;
inline constexpr size_t EncounterLineLimit = 60;

struct EncounterText {
    std::array<std::string, EncounterLineCount> Lines;  // LB1, LB2, LB3, LB4, lb5; each at most 60 characters
    bool ChoiceShown = false;                           // bt1 and bt2
    std::string Bt1Caption = "YES";
    std::string Bt2Caption = "NO";
    bool OkShown = false;  // BT3, "OK"
    int FontSize = 10;     // of every line before the scale; the decline sets line 4 smaller
    int Line4FontSize = 10;

    friend bool operator==(const EncounterText&, const EncounterText&) = default;
};

// The dialog as it opens: the title lines, the code's lines and its choice (or only OK).
EncounterText ComposeEncounterText();
// After the first button: the turn notice and "(Click to continue)", no buttons.
EncounterText AcceptedEncounterText();
// After the second button: what the decline brought and "Click to continue", no buttons.
EncounterText DeclinedEncounterText();
// Army encounters are written in yellow, every other one in black.
bool EncounterTextYellow();
// The picture under the lines, under the application folder.
std::string EncounterPicturePath();

// Shown by OK when no unit of the agency can fight this kind of combat.
inline constexpr const char* NoUnitsNotice = "You don`t have any units for this type of combat.";
// The question of the first button when no unit can be deployed; its parts are separate lines.
std::string NoUnitsQuestion();
