// The mission groups of the running game and the built-in group templates the catalogue copies.
#include "model/missions.h"

std::array<TMissionGroup, MissionGroupCount + 1> MissionGroups{};

namespace {

// One template row: kind, leader, start location, aggressive, three forces (count, class, sub-type,
// grade), area, supplier.
struct TemplateRow {
    uint8_t kind;
    uint16_t leader;
    uint8_t location;
    uint8_t aggressive;
    // In {3, 5, 2, 2}, three units of class 5, sub-type 2 and grade 2 are asked for; a row of
    // zeros is an empty slot.
    uint8_t forces[3][4];
    uint8_t area;
    uint8_t supplier;
};

// Leaders are UnitCatalogue ids. Rows that start at 250 have area 0, which lets PickDestination
// draw from the whole world; the others repeat their start region as area and so stay out of that
// draw.
constexpr TemplateRow TemplateRows[DefinedGroupTemplates] = {
    {41, 321, 201, 0, {{2, 5, 3, 2}, {2, 5, 4, 2}, {0, 0, 0, 0}}, 201, 5},   // "Motor"
    {41, 413, 202, 0, {{3, 5, 3, 2}, {4, 5, 4, 2}, {0, 0, 0, 0}}, 202, 26},  // "Barbara"
    {31, 414, 203, 0, {{2, 2, 4, 2}, {4, 2, 5, 2}, {0, 0, 0, 0}}, 203, 9},   // "Jennifer"
    {41, 21, 204, 0, {{2, 2, 5, 2}, {1, 4, 1, 2}, {3, 5, 8, 1}}, 204, 26},   // "K. Rashani"
    {41, 23, 250, 0, {{4, 5, 8, 2}, {3, 5, 2, 2}, {0, 0, 0, 0}}, 0, 29},     // "T.Al Mazrak"
    {41, 25, 201, 0, {{3, 5, 2, 2}, {2, 5, 8, 1}, {0, 0, 0, 0}}, 201, 26},   // "Farid Rashani"
    {31, 28, 250, 1, {{3, 3, 4, 2}, {3, 2, 5, 2}, {3, 3, 4, 2}}, 0, 26},     // "General"
    {41, 27, 203, 0, {{3, 3, 4, 2}, {4, 5, 8, 2}, {1, 4, 1, 3}}, 203, 9},    // "Ramon Quintera"
    {31, 29, 202, 0, {{2, 2, 5, 2}, {2, 3, 5, 1}, {4, 5, 5, 1}}, 202, 9},    // "Mendaza"
    {41, 30, 250, 0, {{4, 5, 8, 2}, {4, 5, 1, 3}, {1, 2, 5, 2}}, 0, 26},     // "P.M. Kajumba"
    {31, 31, 206, 0, {{4, 2, 4, 2}, {3, 3, 4, 2}, {1, 4, 1, 1}}, 206, 26},   // "Dictator"
    {31, 32, 204, 0, {{3, 2, 4, 2}, {1, 3, 4, 2}, {4, 2, 5, 2}}, 204, 26},   // "Tahmazid"
    {41, 27, 203, 0, {{3, 5, 8, 3}, {3, 2, 4, 2}, {1, 4, 1, 3}}, 203, 29},   // "Ramon Quintera"
};

std::array<TMissionGroup, GroupTemplateCapacity + 1> BuildTemplates() {
    std::array<TMissionGroup, GroupTemplateCapacity + 1> templates{};
    for (uint8_t t = 1; t <= DefinedGroupTemplates; ++t) {
        // Templates are numbered from 1 and the table from 0, so template 2 comes from row 1; the
        // force slots shift the same way. Numbers above DefinedGroupTemplates stay default
        // entries.
        const TemplateRow& row = TemplateRows[t - 1];
        TMissionGroup& g = templates[t];
        g.Kind = row.kind;
        g.Leader = row.leader;
        g.Location = row.location;
        g.Aggressive = row.aggressive;
        for (uint8_t f = 1; f <= GroupForceSlots; ++f) {
            g.Forces[f].Count = row.forces[f - 1][0];
            g.Forces[f].UnitClass = row.forces[f - 1][1];
            g.Forces[f].SubType = row.forces[f - 1][2];
            g.Forces[f].Grade = row.forces[f - 1][3];
        }
        g.Area = row.area;
        g.Supplier = row.supplier;
    }
    return templates;
}

// Filled while static objects are initialised, so static initialisers in other source files cannot
// rely on it being ready.
const std::array<TMissionGroup, GroupTemplateCapacity + 1> GroupTemplates = BuildTemplates();

}  // namespace

const TMissionGroup& GroupTemplate(uint8_t templateNumber) {
    // Too high a number gives entry 0, an empty group, instead of reading past the array.
    return GroupTemplates[templateNumber <= GroupTemplateCapacity ? templateNumber : 0];
}

void CopyGroupTemplate(uint8_t mission, uint8_t groupSlot, uint8_t templateNumber) {
    if (mission < 1 || mission > MissionCapacity || groupSlot < 1 || groupSlot > MissionGroupCount) return;
    // Replaces the whole group, so anything set in it before the copy is lost.
    Missions[mission].Groups[groupSlot] = GroupTemplate(templateNumber);
}

void ResetMissionGroups() {
    for (uint8_t g = 1; g <= MissionGroupCount; ++g) {
        // The area is saved first because the default group assigned next would wipe it.
        const uint8_t area = MissionGroups[g].Area;
        MissionGroups[g] = TMissionGroup{};
        MissionGroups[g].Area = area;
    }
}
