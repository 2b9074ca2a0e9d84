// What the coded message dialog shows for a message code and its two arguments: five lines, the
// buttons, and for the About box the list of credits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class MessageButtons : uint8_t { YesNo, Ok };

struct CodedMessage {
    std::array<std::string, 5> Lines;  // the dialog's LB1 .. LB5; an empty line shows nothing
    MessageButtons Buttons = MessageButtons::YesNo;
    bool ShowCredits = false;  // the About box's list of credits
};

// The lines and buttons of a code (a CodedMessageCode): arg1 names a catalogue unit (10, 15, 16, 20) or a country
// (202), arg2 is money (10, 20) or a station type (202). A code outside the set gives empty lines with YES and NO; an
// argument that names nothing gives an empty name.
CodedMessage ComposeMessageText(uint8_t code, int32_t arg1, int32_t arg2);

// The About box's version line, from the settings: "Version: 1.06.0.1".
std::string VersionLine();
// The credits listed in the About box, one a line.
const std::vector<std::string>& AboutCredits();
