/*
 * Chooses the words, captions, text colour and picture of the encounter dialog from the combat
 * set-up and the country and station tables, changing none of them. AttackCode drives the
 * question, the notice after accepting, the text after declining and the colour, each through its
 * own chain of tests, so a change to one code may touch several of them. ComposeEncounterText
 * starts from the combat title and lets FillByCode write over it; the two answer texts start from
 * blank lines. Lines are indexed 0 to 4, in the order of the dialog's labels.
 */
#include "screens/battle/encounter_text.h"

#include "combat/battle_flow.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_words.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"

namespace {

constexpr int LineFontSize = 10;
constexpr int ClickLineFontSize = 7;
// These index StationTypes, so the reward lines print the table's names for the two types.
constexpr uint8_t HouseType = 2;
constexpr uint8_t BaseType = 5;

const std::string Agency(AgencyWord);

std::string BattleCountryName() { return CountryName(CombatSetup.BattleCountry); }

std::string Money() { return FormatMoney(CombatSetup.MoneyAtStakeAmount).str(); }

std::string StationTypeName(uint8_t type) {
    // Type 0 or a type beyond the table gives an empty name, which only leaves a gap in the
    // sentence built around it.
    return type >= 1 && type <= StationTypeCount ? StationTypes[type].Name.str() : "";
}

const TStation& AttackedStation() {
    const uint8_t slot = CombatSetup.StationSlot;
    // A slot out of range falls back to record 0, so the reference returned is valid for every
    // set-up.
    return Stations[slot <= StationSlotCount ? slot : 0];
}

std::string AttackedTypeName() { return StationTypeName(AttackedStation().Type); }
std::string AttackedCountryName() { return CountryName(AttackedStation().Country); }

// Both ends count: Between(code, 101, 104) holds for 101 and for 104.
bool Between(uint16_t code, uint16_t low, uint16_t high) { return code >= low && code <= high; }

bool GroupAggressive() { return CombatSetup.EnemyStrikesFirst != 0; }

// Sets both flags together, as OnlyOk does, so after either call exactly one of the choice and the
// OK button is on.
void Choice(EncounterText& t, const char* first, const char* second) {
    t.ChoiceShown = true;
    t.OkShown = false;
    t.Bt1Caption = first;
    t.Bt2Caption = second;
}

void OnlyOk(EncounterText& t) {
    t.ChoiceShown = false;
    t.OkShown = true;
}

std::string GovernmentWarning(const std::string& country) {
    return "(Government of " + country + " won`t forget this action!)";
}

void CutLines(EncounterText& t) {
    // Cuts the end off a long line, counting bytes of the string. Names of countries and stations
    // vary in length, so the limit can't be kept by the wording alone.
    for (std::string& line : t.Lines)
        if (line.size() > EncounterLineLimit) line.resize(EncounterLineLimit);
}

// Lines 2 to 4 of the army, police and air-force checks over a country that does not want the agency.
void NotWelcomeLines(EncounterText& t, const std::string& country) {
    // A country number beyond the capacity reads record 0 instead of running past the table.
    const int8_t attitude =
        Countries[CombatSetup.BattleCountry <= CountryCapacity ? CombatSetup.BattleCountry : 0].Attitude;
    t.Lines[1] = "You are not welcome in " + country;
    t.Lines[2] =
        "(" + Agency + " status in " + country + " : " + std::string(CountryStatusName(uint8_t(attitude), 1)) + ")";
    t.Lines[3] = "Do you insist to enter this country?";
    // The line set above is the fallback for attitudes outside both ranges, below -120 or above
    // 120. An attitude of -50 gives the arrest line, and 10 gives "At this moment".
    if (attitude >= -120 && attitude <= -34) t.Lines[1] = country + " wants to arrest you.";
    if (attitude >= -33 && attitude <= 120) t.Lines[1] = "At this moment, you are not welcome in " + country;
}

void FillByCode(EncounterText& t) {
    const TCombatSetup& cs = CombatSetup;
    const uint16_t code = cs.AttackCode;
    const std::string country = BattleCountryName();
    std::array<std::string, EncounterLineCount>& l = t.Lines;
    if (code == 21) {
        l[2] = "You must pay customs tax: " + Money() + " in cash.";
        l[3] = "Will you fight or pay?";
        Choice(t, "Fight", "Pay Tax");
    } else if (code == 31 || code == 46 || code == 54) {
        NotWelcomeLines(t, country);
        Choice(t, "YES", "Runaway");
    } else if (code == 42) {
        // This branch, like those of 27, 37, 47 and 48, calls neither Choice nor OnlyOk:
        // ComposeEncounterText has already opened the choice, and the captions stay as a fresh
        // EncounterText has them.
        l[1] = "Are you ready to rob";
        l[2] = "the " + BankName(cs.BattleCountry).str() + "?";
        l[3] = GovernmentWarning(country);
    } else if (code == 43) {
        l[2] = "Criminals want " + Money() + " in cash.";
        l[3] = "Will you fight or pay?";
        Choice(t, "Fight", "Pay");
    } else if (code == 45) {
        l[0] = "Authorities of " + country;
        l[1] = "found WMD in your cargo.";
        l[2] = "Trade of WMD is strictly forbidden.";
        l[3] = "Will you fight?";
        Choice(t, "Fight", "Runaway");
    } else if (code == 52) {
        // Two countries are involved here and in code 53: the one the flight is bound for, and the
        // battle country whose forces bar the way.
        l[0] = CountryName(cs.ArrivalCountry) + " is under sanctions";
        l[1] = "performed by " + country;
        l[2] = "You are entering forbidden flight zone.";
        l[3] = "Do you want to continue?";
        Choice(t, "YES", "Runaway");
    } else if (code == 53) {
        l[0] = country + " is in war with " + CountryName(cs.ArrivalCountry);
        l[1] = "Air Force of " + country + " has blocked this airspace";
        l[2] = "You are entering forbidden war zone";
        l[3] = "Do you want to continue?";
        Choice(t, "YES", "Runaway");
    } else if (code == 27) {
        l[1] = "You are ready for negotiations";
        l[2] = "with " + country + " Officials?";
        l[3] = "REWARD 1: New Agency status will be `Ally`.";
        l[4] = "REWARD 2: Free Agency " + StationTypeName(HouseType) + " in country.";
    } else if (code == 47) {
        l[1] = "Are you ready to steel documents";
        l[2] = "from " + country + " ministry?";
        l[3] = GovernmentWarning(country);
    } else if (code == 48) {
        l[1] = "Are you ready to eliminate";
        l[2] = country + " Politician?";
        l[3] = GovernmentWarning(country);
    } else if (code == 37) {
        l[1] = "Are you ready to overthrow";
        l[2] = "Government of " + country + "?";
        l[3] = "REWARD 1: Free Agency " + StationTypeName(BaseType) + " in country.";
        l[4] = "REWARD 2,3: 5 heavy units, `Ally` Agency status.";
    } else if (Between(code, 101, 104)) {
        const std::string type = AttackedTypeName();
        // The place is taken from the attacked station's own record, not from BattleCountry.
        const std::string where = AttackedCountryName();
        l[0] = Agency + " " + type + " " + where + " informs:";
        l[1] = "Enemy group has arrived in " + where;
        // An aggressive group leaves no choice at a station, so only OK is offered; a defensive
        // one may be attacked or let go.
        if (GroupAggressive()) {
            l[2] = "(Enemy is aggressive)";
            l[3] = "You must defend your " + type;
            OnlyOk(t);
        } else {
            l[2] = "(Enemy is defensive)";
            l[3] = "Do you want your " + Agency + " " + type + " to attack group?";
            Choice(t, "Attack", "Let them go");
        }
    } else if (Between(code, 301, 304)) {
        l[0] = "Enemy group is in " + country;
        if (GroupAggressive()) {
            l[2] = "(Enemy is aggressive)";
            l[3] = "Will you fight?";
            Choice(t, "Fight", "Runaway");
        } else {
            l[2] = "(Enemy is defensive)";
            l[3] = "Do you want to attack?";
            Choice(t, "Fight", "Let them go");
        }
    } else if (code == 202) {
        l[2] = "Your " + Agency + " " + AttackedTypeName() + " " + " in " + country;
        l[3] = "must pay tax ammount: " + Money() + ".";
        l[4] = "Will you fight or pay?";
        Choice(t, "Fight", "Pay");
    } else if (code == 203 || code == 204 || code == 205) {
        const char* force = code == 203 ? "Army of " : code == 204 ? "Police of " : "Air Force of ";
        l[2] = force + country + " want to ";
        l[3] = "destroy your " + Agency + " " + AttackedTypeName() + " in " + country + ".";
        // The three forces differ only in their name and can't be paid off or avoided, hence OK
        // alone.
        OnlyOk(t);
    } else if (code == 206) {
        l[2] = "Criminals want " + Money() + " in cash";
        l[3] = "from your " + Agency + " " + AttackedTypeName() + " in " + country + ".";
        l[4] = "Will you fight or pay?";
        Choice(t, "Fight", "Pay");
    }
}

// A dialog whose choice is made: no buttons, the lines replaced by the answer's.
EncounterText Answered() {
    // Both buttons go, and that is the state in which a click on the dialog closes it.
    EncounterText t;
    t.ChoiceShown = false;
    t.OkShown = false;
    return t;
}

// Tells whether the player defends or attacks for the ten turns. A code outside these lists gives
// an empty string, and the line stays blank.
const char* TurnNotice() {
    const uint16_t code = CombatSetup.AttackCode;
    if (code == 21 || code == 31 || code == 46) return "You must defend  for 10 turns";
    if (code == 27 || code == 37 || code == 42 || code == 47) return "You have 10 turns for attack";
    if (code == 43 || code == 45) return "You must defend for 10 turns";
    if (Between(code, 52, 54)) return "You must defend for 10 tyrns";
    // At a station the group's temper decides the role: an aggressive group makes the player the
    // defender, a defensive one the attacker.
    if (Between(code, 101, 104))
        return GroupAggressive() ? "You must defend for 10 tyrns" : "You have 10 turns for attack";
    if (Between(code, 201, 206)) return "You must defend station for 10 tyrns";
    return "";
}

}  // namespace

EncounterText ComposeEncounterText() {
    EncounterText t;
    t.ChoiceShown = true;
    t.OkShown = false;
    t.FontSize = t.Line4FontSize = LineFontSize;
    // The title has to be set before FillByCode, which writes over it where a code has its own
    // opening.
    const CombatTitle title = GetCombatTitle();
    t.Lines[0] = title.Title;
    t.Lines[1] = title.Line;
    FillByCode(t);
    // Cutting comes last, so it also covers the title and the lines filled in by code.
    CutLines(t);
    return t;
}

EncounterText AcceptedEncounterText() {
    EncounterText t = Answered();
    t.Lines[1] = TurnNotice();
    t.Lines[3] = "(Click to continue)";
    return t;
}

EncounterText DeclinedEncounterText() {
    EncounterText t = Answered();
    const uint16_t code = CombatSetup.AttackCode;
    std::array<std::string, EncounterLineCount>& l = t.Lines;
    // Paired codes share an outcome: 21 and 202 are the taxes, 43 and 206 the criminals' demands,
    // each once for the player and once for a station.
    if (code == 21 || code == 202) {
        l[0] = "Tax is paid";
        l[1] = "Enemy retreated";
    } else if (code == 43 || code == 206) {
        l[0] = "Money is paid";
        l[1] = "Enemy retreated";
    } else if (code == 31 || code == 45 || code == 46) {
        l[0] = "You must immediately leave the country";
    } else if (code == 42) {
        l[0] = "BANK ATTACK CANCELED";
    } else if (code == 27) {
        l[0] = "Negotiations canceled";
    } else if (code == 37) {
        l[0] = "Military Coup canceled";
    } else if (code == 47) {
        l[0] = "Espionage canceled";
    } else if (code == 48) {
        l[0] = "Politician elimination canceled";
    } else if (Between(code, 52, 54)) {
        l[0] = "You must now return to the origin";
    } else if (Between(code, 301, 304)) {
        // The wording follows the button pressed in the question: "Runaway" for an aggressive
        // group, "Let them go" for a defensive one.
        l[0] = GroupAggressive() ? "You must immediately leave the country." : "Group has left the country.";
    }
    // Only the click hint shrinks, to 7; the outcome above it keeps the normal size.
    t.Line4FontSize = ClickLineFontSize;
    l[3] = "Click to continue";
    return t;
}

// The colour hangs on the exact code, not on its range: 303 is yellow while 302 is black.
bool EncounterTextYellow() {
    const uint16_t code = CombatSetup.AttackCode;
    return code == 31 || code == 103 || code == 203 || code == 303;
}

std::string EncounterPicturePath() {
    const uint8_t sub = CombatSetup.AttackSubcode;
    const char* name = "porCITY";
    switch (CombatSetup.CombatKind) {
        case 3:
            name = "porLAND";
            break;
        case 4:
            // Only combat kind 4 looks at the subcode: kind 4 with subcode 43 gives
            // \QLR\SCR\POR\porCITY2.JPG, with any subcode outside the four porCITY.JPG.
            name = sub == 42 || sub == 43 || sub == 47 || sub == 48 ? "porCITY2" : "porCITY";
            break;
        case 5:
            name = "porSKY";
            break;
        // Other kinds keep the name set at the start, so the path always names a picture.
        default:
            break;
    }
    return std::string("\\QLR\\SCR\\POR\\") + name + ".JPG";
}

std::string NoUnitsQuestion() {
    const std::string lb(LineBreak);
    // In a station battle the units come from the station, so the question names it; elsewhere the
    // station record has no bearing and is left out.
    if (CombatSetup.StationBattle)
        return "You don`t have any units in" + lb + Agency + " " + AttackedTypeName() + " in " + AttackedCountryName() +
               lb + "to deploy for this type of combat." + lb + "Are you sure you want to fight?";
    return "You don`t have any units to deploy for this type of combat." + lb + "Are you sure you want to fight?";
}
