/*
 * Holds the fixed pixel positions of the maps. RegionLinks has only empty slots until
 * InitRegionLinks has run; the other tables are constant and ready at once.
 */
#include "ui/map_layout.h"

std::array<std::array<TRegionLink, RegionLinkSlots + 1>, 7> RegionLinks;

namespace {
struct LinkRow {
    uint8_t region, slot;
    TRegionLink link;
};

// The first row puts a left arrow at (12, 353) on region 1's map, leading to region 2. Regions
// differ in their number of links: region 4 has three, region 6 five.
constexpr LinkRow BuiltInLinks[] = {
    {1, 1, {12, 353, 1, 2}},  {1, 2, {586, 419, 3, 4}}, {1, 3, {229, 527, 4, 6}}, {1, 4, {586, 33, 3, 5}},
    {2, 1, {586, 200, 3, 1}}, {2, 2, {183, 529, 4, 3}}, {2, 3, {12, 372, 1, 5}},  {2, 4, {586, 500, 3, 6}},
    {3, 1, {12, 273, 1, 5}},  {3, 2, {427, 12, 2, 2}},  {3, 3, {586, 88, 3, 1}},  {3, 4, {586, 392, 3, 6}},
    {4, 1, {12, 45, 1, 1}},   {4, 2, {586, 511, 3, 5}}, {4, 3, {12, 517, 1, 6}},  {5, 1, {12, 407, 1, 6}},
    {5, 2, {12, 52, 1, 4}},   {5, 3, {586, 385, 3, 3}}, {5, 4, {586, 220, 3, 2}}, {6, 1, {586, 20, 3, 4}},
    {6, 2, {326, 12, 2, 1}},  {6, 3, {12, 350, 1, 3}},  {6, 4, {12, 64, 1, 2}},   {6, 5, {586, 515, 3, 5}},
};

// A country can have several rows for one view, as 13 has in view 1, so a search must not stop at
// the first match.
constexpr TExtraFillPoint BuiltInExtraPoints[] = {
    {10, 89, 548, 337}, {5, 89, 387, 395}, {5, 90, 360, 430}, {1, 13, 353, 523},
    {1, 13, 278, 483},  {1, 5, 280, 446},  {1, 9, 65, 202},
};
}  // namespace

void InitRegionLinks() {
    // Emptying every slot first gives unlisted ones X = 0, the mark for no link, also when the
    // table is filled again.
    for (auto& region : RegionLinks) region.fill(TRegionLink{});
    for (const LinkRow& row : BuiltInLinks) RegionLinks[row.region][row.slot] = row.link;
}

std::span<const TExtraFillPoint> ExtraFillPoints() { return BuiltInExtraPoints; }

const std::array<TLabelBounds, 7> WorldRegionLabels = {{
    {0, 0, 0, 0},
    {233, 130, 47, 17},  // Europe
    {128, 233, 46, 23},  // N.America
    {79, 396, 49, 20},   // S.America
    {411, 303, 38, 20},  // Middle East
    {500, 365, 33, 15},  // Asia
    {257, 340, 36, 15},  // Africa
}};

TLegendPlace LegendPlace(uint8_t mapView) {
    switch (mapView) {
        case 1:
            return {10, 20};
        case 3:
            return {480, 455};
        case 4:
            return {450, 450};
        case 10:
            return {510, 450};
        // Unknown views end here too, so a caller has to check the view itself.
        default:
            return {20, 455};  // N.America, Asia, Africa
    }
}
