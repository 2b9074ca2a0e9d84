// Where the world map's clicks and cursor land: the country picked near a point, the cross cursor
// around the countries and links, and the link arrows of the region maps.
#pragma once

#include <bitset>
#include <cstdint>

// MapView of the world map; 1..6 are the region maps.
inline constexpr uint8_t WorldView = 10;

// The big countries whose cross cursor shows as far out as a click counts: Russia, the United States,
// Canada, Brazil, China and Australia.
extern const std::bitset<256> WideCursorCountries;

// Whether the country is drawn on the map of the view (10 the world, 1..6 a region).
bool ShownInView(uint8_t country, uint8_t mapView);
// The country a click at (x, y) picks on the map of the view, 0 for none: the nearest anchor within
// 20 pixels on both axes (on a region map a label point within 20 also hits, scored by the anchor's
// distance); a tie goes to the later country.
uint8_t CountryAtClick(uint8_t mapView, int x, int y);
// The first link of the region within 15 pixels of (x, y) on both axes, 1..5, or 0.
int RegionLinkAt(uint8_t region, int x, int y);
// Whether the map shows the cross cursor at (x, y).
bool CrossCursorAt(uint8_t mapView, int x, int y);
