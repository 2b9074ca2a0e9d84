/*
 * Builds the wording and buttons of a message box from a code and two numbers, without drawing
 * anything. ComposeMessageText looks up names through the helpers above it, which give an empty
 * text for a number out of range, and cuts the lines that contain names or amounts to a fixed
 * length. What the two numbers mean depends on the code.
 */
#include "ui/coded_message_text.h"

#include "model/countries.h"
#include "model/game_state.h"
#include "model/settings.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "ui/unit_card.h"

namespace {

// The name and type of catalogue unit id, both empty for an id outside the catalogue.
UnitNameAndType UnitNames(int32_t id) {
    // Tested on the full 32-bit value, before the cast: 65537 would otherwise wrap round to unit
    // 1.
    if (id < 0 || id > UnitCatalogueCapacity) return {};
    return GetUnitNameAndType(uint16_t(id));
}

// The limit counts bytes, and a text of exactly that length is left whole.
std::string Cut(std::string text, size_t limit) {
    if (text.size() > limit) text.resize(limit);
    return text;
}

std::string StationTypeName(int32_t type) {
    return type >= 0 && type <= StationTypeCount ? StationTypes[size_t(type)].Name.str() : std::string();
}

}  // namespace

// The three parts are joined without separators: text "1.0", suffix "b" and build 7 would read
// "Version: 1.0b7".
std::string VersionLine() {
    return "Version: " + Settings.VersionText.str() + Settings.VersionSuffix.str() +
           std::to_string(Settings.BuildNumber);
}

const std::vector<std::string>& AboutCredits() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> credits = {
        "Pictures: drawn by the", "game's own generator", "Maps: public-domain",
        "country outlines",       "Sounds: made by the",  "game's own generator",
    };
    return credits;
}

// For the sell and repair questions arg1 is a unit id and arg2 an amount of money; for a destroyed
// station they are the country and the station type. Codes with fixed wording ignore both.
CodedMessage ComposeMessageText(uint8_t code, int32_t arg1, int32_t arg2) {
    CodedMessage m;
    auto& l = m.Lines;
    m.Buttons = MessageButtons::Ok;
    switch (code) {
        case MessageSellUnit:
            l[1] = "Do you want to sell";
            l[2] = UnitNames(arg1).Name.str();
            // Of the 19 characters "for" and its two spaces take 5, which leaves 14 for the
            // amount.
            l[3] = Cut("for  " + FormatMoney(arg2).str(), 19);
            m.Buttons = MessageButtons::YesNo;
            break;
        case MessageCannotSellNoRoom:
            l[0] = "At this moment you can not sell";
            l[1] = Cut(UnitNames(arg1).Name.str() + " because", 33);
            // The word "because" and its space take 8 of the 33 characters, so a name longer than
            // 25 pushes the end of the line off.
            l[2] = "there isn`t enough free cargo space";
            l[3] = "in other planes.";
            l[4] = "Try to increase free cargo space.";
            break;
        case MessageCannotSellOnlyPlane:
            l[0] = "At this moment you CAN`T sell";
            l[1] = Cut(UnitNames(arg1).Name.str() + " because", 33);
            l[2] = "this is your ONLY cargo aircraft.";
            l[3] = "Try to buy additional plane";
            l[4] = "and then sell this one.";
            break;
        case MessageRepairUnit: {
            const UnitNameAndType names = UnitNames(arg1);
            l[0] = "Do you want to repair";
            // Cutting the type to 21 first leaves at least 24 of the 46 characters for the unit's
            // name, however long the type is.
            l[1] = Cut(Cut(names.TypeName.str(), 21) + " " + names.Name.str(), 46);
            l[3] = Cut("for " + FormatMoney(arg2).str(), 18);
            m.Buttons = MessageButtons::YesNo;
            break;
        }
        case MessageAbout:
            l[0] = "Kavrano";
            l[1] = "Tessaly Edition";
            l[2] = VersionLine();
            l[3] = "A game of world trade and operations";
            l[4] = "Made for this edition";
            m.ShowCredits = true;
            break;
        case MessageEnemyRetreated:
            l[2] = "Enemy retreated.";
            break;
        case MessageEnemyLeftCountry:
            l[2] = "Enemy has left the country.";
            break;
        case MessageLastTurnOver:
            l[1] = "End of last turn.";
            l[2] = "Fight has finished.";
            break;
        case MessageBossDead:
            l[0] = "You are dead.";
            l[1] = "End of Mission.";
            break;
        case MessageStationDestroyed:
            // The fixed words take 19 of the 42 characters, so country and station type share 23
            // before the end of the sentence is lost.
            l[0] = Cut("Your " + CountryName(arg1) + " " + StationTypeName(arg2) + " is destroyed", 42);
            break;
        default:
            // A code without a case of its own gets Yes and No buttons and no text from here.
            m.Buttons = MessageButtons::YesNo;
            break;
    }
    return m;
}
