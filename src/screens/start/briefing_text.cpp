#include "screens/start/briefing_text.h"

#include "model/missions.h"

namespace {

void AddProfitNote(BriefingLines& l) {
    l[9] = "(*) Profit shows how much money you`ve actually made during the mission.";
    l[10] = "    Profit is a sum of all current agency assets (cash, cargo value,";
    l[11] = "    stations value, units value) MINUS";
    l[12] = "    Initial Agency Capital (cash, stations, units on the mission start)";
}

}  // namespace

BriefingLines ComposeBriefingLines(const BriefingFacts& f) {
    BriefingLines l;
    const std::string days = std::to_string(f.Days);
    // These shared sentences are built for each mission, even when its name or area is empty; they
    // reach the screen only through the cases that copy them.
    const std::string makeProfit = "Your mission is to make profit* of " + f.Money;
    const std::string eliminate = "Your mission is to find and eliminate " + f.TargetName + ".";
    const std::string hiding = f.TargetName + " is hiding somewhere in the " + f.Area + ".";
    // The key joins both numbers: type 2 with variant 1 gives 201. Variants must stay below 100,
    // because type 1 with variant 100 would also give 200 and take a text of the next type.
    switch (f.MissionType * 100 + f.BriefingVariant) {
        case 100:
            l[1] = makeProfit;
            l[2] = "Mission time: as soon as possible.";
            AddProfitNote(l);
            break;
        case 101:
            l[1] = makeProfit;
            l[2] = "Stay away from the trouble and focus on trade.";
            l[4] = "Mission time: as soon as possible.";
            AddProfitNote(l);
            break;
        case 102:
            l[1] = makeProfit;
            l[2] = "Try to increase small initial capital by bank attacks.";
            l[4] = "Mission time: as soon as possible.";
            AddProfitNote(l);
            break;
        case 200:
            l[1] = "This is a `Find and Destroy` mission.";
            l[2] = "You`ll have is to find and eliminate " + f.TargetName + ".";
            l[4] = hiding;
            l[5] = "First, try to make money, then buy more agency units";
            l[6] = "and establish stations. Then, go for " + f.TargetName + ".";
            l[8] = "Mission time: " + days + " days.";
            break;
        case 201:
            l[1] = eliminate;
            l[2] = hiding;
            l[4] = "Travel extensively in order to intercept the target.";
            l[6] = "Mission time is very short: " + days + " days;";
            l[7] = "use your time wisely.";
            break;
        case 202:
            l[1] = eliminate;
            l[3] = f.TargetName + " can be in every country in the world;";
            l[4] = "finding him will be extremely difficult.";
            l[6] = "Earn money, buy units and establish Agency Bases* around the world.";
            l[7] = "Also, travel extensively in order to intercept the target.";
            l[11] = "(*) Agency Base can track enemy movement in all neighbor countries.";
            l[12] = "   Thus it is so important to strategically establish Bases around the world.";
            break;
        case 600:
            l[1] = "Your mission is to make maximum profit(*) -";
            l[2] = "- earn as much money as you can.";
            l[4] = "Mission time: " + days + " days.";
            AddProfitNote(l);
            break;
        case 601:
            l[1] = "Your mission is to make maximum profit(*): ";
            l[2] = "earn as much money as you can.";
            l[3] = "Mission time: " + days + " days.";
            l[5] = "Time is short in this mission.";
            l[6] = "In order to save time, use fast cargo planes";
            l[7] = "and try to trade between neighbor countries.";
            AddProfitNote(l);
            break;
        case 602:
            l[1] = "Your mission is to make maximum profit(*): ";
            l[2] = "earn as much money as you can.";
            l[4] = "Mission time: " + days + " days.";
            l[6] = "Try to increase small initial capital by bank attacks.";
            AddProfitNote(l);
            break;
        case 700:
            l[1] = "Your task is to overthrow government in USA.";
            l[2] = "Hire appropriate Agency units, travel to USA and";
            break;
        default:
            break;
    }
    return l;
}
