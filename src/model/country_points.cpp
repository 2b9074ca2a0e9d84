#include "model/country_points.h"

// The zoom of each region map over the world map; the data-folder generator draws the neighbouring
// regions' land through it.
const std::array<TRegionZoom, RegionCount + 1> RegionZooms = {{
    {0.0, 0, 0},
    {4.4, 232, 112},  // Europe
    {3.3, 6, 158},    // North America
    {4.2, 81, 314},   // South America
    {4.6, 345, 186},  // Middle East
    {2.3, 401, 187},  // Asia
    {2.9, 214, 232},  // Africa
}};

namespace {
struct TRegionPoints {
    TMapPoint Region;
    TMapPoint Label;
};

// Each country's region-map point and label point (0, 0: the name stands at the anchor). They start
// from the zoom of the world-map points and were pushed apart until every name, flag, level bar and
// station icon can be read clear of its neighbours, the legend and the links (assetgen --layout-points).
constexpr std::array<TRegionPoints, 118> BuiltInRegionPoints = {{
    {{0, 0}, {0, 0}},
    {{277, 109}, {0, 0}},  // 1 Norway
    {{352, 167}, {0, 0}},  // 2 Sweden
    {{475, 35}, {0, 0}},  // 3 Finland
    {{286, 233}, {0, 0}},  // 4 Denmark
    {{211, 410}, {0, 0}},  // 5 France
    {{295, 317}, {0, 0}},  // 6 Germany
    {{236, 352}, {0, 0}},  // 7 Belgium
    {{246, 304}, {180, 335}},  // 8 Netherlands
    {{154, 277}, {0, 0}},  // 9 Great Britain
    {{84, 286}, {0, 0}},  // 10 Ireland
    {{150, 502}, {0, 0}},  // 11 Spain
    {{97, 497}, {0, 0}},  // 12 Portugal
    {{326, 458}, {0, 0}},  // 13 Italy
    {{431, 512}, {0, 0}},  // 14 Greece
    {{392, 454}, {0, 0}},  // 15 Yugoslavia
    {{462, 454}, {0, 0}},  // 16 Bulgaria
    {{458, 395}, {0, 0}},  // 17 Romania
    {{392, 396}, {0, 0}},  // 18 Hungary
    {{340, 395}, {0, 0}},  // 19 Austria
    {{281, 398}, {0, 0}},  // 20 Switzerland
    {{515, 344}, {0, 0}},  // 21 Ukraina
    {{494, 282}, {0, 0}},  // 22 Belarus
    {{462, 156}, {0, 0}},  // 23 Estonia
    {{462, 214}, {0, 0}},  // 24 Latvia
    {{441, 272}, {0, 0}},  // 25 Lithuania
    {{570, 106}, {0, 0}},  // 26 Russia
    {{374, 337}, {0, 0}},  // 27 Chech Rep
    {{389, 279}, {0, 0}},  // 28 Poland
    {{201, 267}, {0, 0}},  // 29 United States
    {{168, 366}, {0, 0}},  // 30 Mexico
    {{254, 462}, {170, 424}},  // 31 Guatemala
    {{277, 482}, {212, 476}},  // 32 El Salvador
    {{274, 449}, {254, 403}},  // 33 Belize
    {{300, 449}, {0, 0}},  // 34 Honduras
    {{310, 492}, {357, 466}},  // 35 Nicaragua
    {{314, 512}, {0, 0}},  // 36 Costa Rica
    {{363, 521}, {404, 512}},  // 37 Panama
    {{349, 346}, {0, 0}},  // 38 Cuba
    {{145, 33}, {0, 0}},  // 39 Canada
    {{368, 404}, {0, 0}},  // 40 Jamaica
    {{422, 439}, {410, 454}},  // 41 Haiti
    {{452, 442}, {492, 412}},  // 42 Dominicana
    {{396, 396}, {426, 366}},  // 43 Bahamas
    {{291, 30}, {0, 0}},  // 44 Venezuela
    {{210, 63}, {0, 0}},  // 45 Colombia
    {{374, 63}, {347, 38}},  // 46 Guyana
    {{424, 71}, {0, 0}},  // 47 Suriname
    {{40, 512}, {0, 0}},  // 48 New Zealend
    {{151, 134}, {91, 134}},  // 49 Ecuador
    {{195, 227}, {0, 0}},  // 50 Peru
    {{449, 239}, {0, 0}},  // 51 Brazil
    {{302, 290}, {0, 0}},  // 52 Bolivia
    {{378, 374}, {0, 0}},  // 53 Paraguay
    {{227, 512}, {0, 0}},  // 54 Chile
    {{302, 512}, {0, 0}},  // 55 Argentina
    {{391, 483}, {0, 0}},  // 56 Uruguay
    {{69, 193}, {0, 0}},  // 57 Turkey
    {{106, 258}, {0, 0}},  // 58 Syria
    {{64, 277}, {0, 0}},  // 59 Israel
    {{78, 335}, {0, 0}},  // 60 Jordan
    {{170, 285}, {0, 0}},  // 61 Iraq
    {{179, 419}, {0, 0}},  // 62 Saudi Arabia
    {{216, 340}, {0, 0}},  // 63 Kuwait
    {{221, 512}, {0, 0}},  // 64 Yemen
    {{332, 455}, {0, 0}},  // 65 Oman
    {{299, 304}, {0, 0}},  // 66 Iran
    {{289, 419}, {0, 0}},  // 67 Emirates
    {{405, 152}, {0, 0}},  // 68 Uzbekistan
    {{538, 216}, {0, 0}},  // 69 Tajikistan
    {{354, 198}, {0, 0}},  // 70 Turkmenistan
    {{207, 175}, {0, 0}},  // 71 Azerbejdzan
    {{437, 37}, {0, 0}},  // 72 Kazakhstan
    {{432, 282}, {0, 0}},  // 73 Afghanistan
    {{478, 331}, {0, 0}},  // 74 Pakistan
    {{159, 212}, {0, 0}},  // 75 India
    {{186, 301}, {180, 341}},  // 76 Sri Lanka
    {{212, 158}, {0, 0}},  // 77 Bangladesh
    {{238, 217}, {0, 0}},  // 78 Burma
    {{287, 261}, {0, 0}},  // 79 Thailand
    {{303, 319}, {0, 0}},  // 80 Cambodia
    {{306, 248}, {340, 256}},  // 81 Vietnam
    {{382, 267}, {422, 267}},  // 82 Philipines
    {{308, 179}, {0, 0}},  // 83 China
    {{278, 35}, {0, 0}},  // 84 Mongolia
    {{379, 197}, {0, 0}},  // 85 Taiwan
    {{407, 133}, {0, 0}},  // 86 South Korea
    {{400, 74}, {0, 0}},  // 87 North Korea
    {{442, 129}, {482, 129}},  // 88 Japan
    {{283, 319}, {229, 325}},  // 89 Malaysia
    {{281, 376}, {281, 406}},  // 90 Indonesia
    {{405, 512}, {0, 0}},  // 91 Australia
    {{125, 52}, {0, 0}},  // 92 Morocco
    {{189, 87}, {0, 0}},  // 93 Algeria
    {{241, 35}, {0, 0}},  // 94 Tunisia
    {{287, 87}, {0, 0}},  // 95 Libya
    {{386, 99}, {0, 0}},  // 96 Egypt
    {{93, 133}, {0, 0}},  // 97 Mauritania
    {{157, 154}, {0, 0}},  // 98 Mali
    {{232, 169}, {0, 0}},  // 99 Niger
    {{307, 203}, {0, 0}},  // 100 Chad
    {{386, 200}, {0, 0}},  // 101 Sudan
    {{452, 224}, {0, 0}},  // 102 Ethiopia
    {{513, 252}, {0, 0}},  // 103 Somalia
    {{87, 218}, {0, 0}},  // 104 Guinea
    {{154, 212}, {0, 0}},  // 105 Ghana
    {{225, 228}, {0, 0}},  // 106 Nigeria 
    {{268, 278}, {0, 0}},  // 107 Cameron
    {{336, 313}, {0, 0}},  // 108 Congo
    {{435, 282}, {0, 0}},  // 109 Kenya
    {{423, 344}, {0, 0}},  // 110 Tanzania
    {{430, 418}, {0, 0}},  // 111 Mozambique
    {{299, 379}, {0, 0}},  // 112 Angola
    {{370, 395}, {0, 0}},  // 113 Zambia
    {{291, 437}, {0, 0}},  // 114 Namibia
    {{344, 454}, {0, 0}},  // 115 Botswana
    {{348, 512}, {0, 0}},  // 116 South Africa
    {{508, 441}, {0, 0}},  // 117 Madagascar
}};
}  // namespace

TMapPoint RegionMapPoint(uint8_t country) {
    return country >= 1 && country <= BuiltInCountryCount ? BuiltInRegionPoints[country].Region : TMapPoint{};
}

TMapPoint LabelPoint(uint8_t country) {
    return country >= 1 && country <= BuiltInCountryCount ? BuiltInRegionPoints[country].Label : TMapPoint{};
}
