/*
 * Turns a point on a map picture into the country or link under it, and decides whether the cross
 * cursor shows there. Clicks and cursor share the same filter of countries by view but use
 * separate reach tests. Nothing is kept between calls: each answer is read afresh from the country
 * and link tables, with 0 meaning nothing was hit.
 */
#include "screens/map/map_pick.h"

#include <algorithm>
#include <cstdlib>

#include "model/countries.h"
#include "model/game_state.h"
#include "ui/map_layout.h"

namespace {

constexpr int ClickReach = 20;
constexpr int LinkReach = 15;
constexpr int WideCursorReach = 20;
constexpr int NarrowCursorReach = 5;

std::bitset<256> WideCountries() {
    std::bitset<256> set;
    for (int c : {26, 29, 39, 51, 83, 91}) set.set(size_t(c));
    return set;
}

// The countries in play, never past the table.
int ShownCountryCount() { return std::min<int>(GameState.CountryCount, CountryCapacity); }

TMapPoint Anchor(const TCountry& c, uint8_t mapView) { return mapView == WorldView ? c.WorldPoint : c.RegionPoint; }

bool Near(const TMapPoint& p, int x, int y, int reach) {
    return std::abs(p.X - x) <= reach && std::abs(p.Y - y) <= reach;
}

// Strictly inside the square of half side h around the point.
bool InsideSquare(const TMapPoint& p, int x, int y, int h) {
    // Both ends are excluded, unlike in Near: h = 5 takes offsets of -4 to 4.
    return p.X - h < x && x < p.X + h && p.Y - h < y && y < p.Y + h;
}

}  // namespace

const std::bitset<256> WideCursorCountries = WideCountries();

bool ShownInView(uint8_t country, uint8_t mapView) {
    return mapView == WorldView || Countries[country].Region == mapView;
}

uint8_t CountryAtClick(uint8_t mapView, int x, int y) {
    // A hit on the anchor scores at most 20 * 20 + 20 * 20 = 800, so this start limits only label
    // hits, whose anchor may lie far off.
    int best = 60000;
    uint8_t chosen = 0;
    for (int k = 1; k <= ShownCountryCount(); ++k) {
        if (!ShownInView(uint8_t(k), mapView)) continue;
        const TCountry& c = Countries[k];
        const TMapPoint a = Anchor(c, mapView);
        bool hit = Near(a, x, y, ClickReach);
        if (mapView != WorldView && c.LabelPoint.X > 0) hit = hit || Near(c.LabelPoint, x, y, ClickReach);
        if (!hit) continue;
        const int dx = a.X - x, dy = a.Y - y;
        // The distance is to the anchor even when only the label was hit: a label hit with its
        // anchor 30 and 40 away scores 2500 and loses to an anchor hit scoring 800.
        const int score = dx * dx + dy * dy;
        // On equal scores the higher country number wins.
        if (score <= best) {
            best = score;
            chosen = uint8_t(k);
        }
    }
    return chosen;
}

int RegionLinkAt(uint8_t region, int x, int y) {
    // Keeps the index within the table's regions, and gives no link for other views.
    if (region < 1 || region > 6) return 0;
    for (int n = 1; n <= RegionLinkSlots; ++n) {
        const TRegionLink& link = RegionLinks[region][n];
        // An X of 0 marks an empty slot, which would otherwise catch points near the left edge.
        if (link.X == 0) continue;
        if (std::abs(int(link.X) - x) <= LinkReach && std::abs(int(link.Y) - y) <= LinkReach) return n;
    }
    return 0;
}

bool CrossCursorAt(uint8_t mapView, int x, int y) {
    for (int k = 1; k <= ShownCountryCount(); ++k) {
        if (!ShownInView(uint8_t(k), mapView)) continue;
        const TCountry& c = Countries[k];
        if (mapView == WorldView) {
            const int h = WideCursorCountries.test(size_t(k)) ? WideCursorReach : NarrowCursorReach;
            if (InsideSquare(c.WorldPoint, x, y, h)) return true;
            continue;
        }
        if (InsideSquare(c.RegionPoint, x, y, WideCursorReach)) return true;
        if (c.LabelPoint.X > 0 && InsideSquare(c.LabelPoint, x, y, WideCursorReach)) return true;
    }
    return mapView != WorldView && RegionLinkAt(mapView, x, y) != 0;
}
