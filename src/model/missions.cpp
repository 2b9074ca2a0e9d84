// The mission catalogue's storage and look-ups.
#include "model/missions.h"

#include "model/state_quotas.h"

std::array<TMission, MissionCapacity + 1> Missions{};
uint8_t MissionCount = 0;

// The type is the index; type 0 and types from 8 up give an empty text.
std::string_view MissionTypeName(uint8_t type) {
    static constexpr std::string_view names[] = {
        "",           "Quick Profit",  "Find and Destroy", "Establish base",
        "Rob a Bank", "Find & Rescue", "Make Profit",      "Overthrow Government"};
    return type < std::size(names) ? names[type] : std::string_view{};
}

// Numbers 32..40 also get a pointer, to a record whose Number stays 0, so a non-null result alone
// does not mean a built mission.
const TMission* FindMission(uint16_t number) {
    if (number < 1 || number > MissionCapacity) return nullptr;
    return &Missions[number];
}

namespace {

struct WorldSituationRow {
    uint16_t Code;
    uint8_t Counts[5];  // states 1..5: Disorder, Sanctions, Cold war (pairs), Civil war, War (pairs)
    uint8_t WarRegion;  // the region confining state 5; 0 anywhere
};

constexpr WorldSituationRow WorldSituations[] = {
    {5, {3, 2, 2, 2, 2}, 0},   {10, {5, 3, 3, 2, 3}, 0},  {20, {6, 3, 4, 3, 4}, 0},  {23, {2, 1, 12, 1, 2}, 0},
    {25, {2, 1, 2, 1, 12}, 0}, {425, {2, 1, 2, 1, 5}, 4}, {525, {2, 1, 1, 1, 3}, 5}, {625, {2, 1, 2, 1, 5}, 6},
};

}  // namespace

// Clearing first removes the quotas of an earlier scenario. Counts is indexed from 0 and states
// from 1, hence the shift: code 425 gives state 5 a Count of 5 and a Param of 4, confining those
// wars to region 4.
void FillStateQuotas(uint16_t worldSituation) {
    for (TStateQuota& q : StateQuotas) q = TStateQuota{};
    for (const WorldSituationRow& row : WorldSituations) {
        if (row.Code != worldSituation) continue;
        for (int state = 1; state <= 5; ++state) StateQuotas[state].Count = row.Counts[state - 1];
        StateQuotas[5].Param = row.WarRegion;
    }
}

// Codes up to 20 are matched exactly, later ones by range: 425 reads Turbulent, while 15 gives an
// empty text.
std::string_view WorldSituationText(uint16_t worldSituation) {
    if (worldSituation == 5) return "Peaceful";
    if (worldSituation == 10) return "Normal";
    if (worldSituation == 20) return "Violent";
    if (worldSituation >= 21 && worldSituation <= 900) return "Turbulent";
    return {};
}
