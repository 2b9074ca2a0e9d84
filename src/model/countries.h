// The 117 countries of the world in six regions, the thirteen country groups, and the lookups that turn
// location, region and area codes into countries and texts.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/short_string.h"

// The byte codes that name places: a region 1..6; a location (anywhere, a country, a group or a
// region, see PickCountry); the search area of a mission group; a great power, by its country number.
using RegionCode = uint8_t;
using LocationCode = uint8_t;
using AreaCode = uint8_t;
using GreatPower = uint8_t;

struct TMapPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

constexpr int NeighbourSlots = 8;
constexpr int ForceLevelCount = 3;

// A country's political state, as TCountry keeps it.
enum PoliticalState : uint8_t {
    StateNormal = 0,
    StateDisorder = 1,
    StateSanctions = 2,
    StateColdWar = 3,
    StateCivilWar = 4,
    StateWar = 5,
};

struct TCountry {
    ShortString<13> Name;
    RegionCode Region = 0;  // 1..6
    TMapPoint RegionPoint;  // anchor of fill, name and cursor on the region map
    TMapPoint LabelPoint;   // where a small country's name stands on the region map; 0, 0 for the others
    TMapPoint WorldPoint;   // on the 600 x 552 world map; also the base of travel distances
    std::array<uint8_t, NeighbourSlots + 1> Neighbours{};  // 1..8, filled from the front, 0 = none
    uint8_t PoliticalState = StateNormal;                  // a PoliticalState
    uint16_t StateDay = 0;
    uint8_t Active = 0;  // 0: never given a political state, never a free neighbour
    uint8_t Partner = 0;
    uint8_t StationSlot = 0;                                 // Stations slot of the agency's station here, 0 none
    uint8_t StationType = 0;                                 // that station's StationTypeCode, 0 none
    std::array<uint8_t, ForceLevelCount + 1> ForceLevels{};  // first, second, third: 1..5
    uint8_t Level = 0;                                       // country level 1..5
    GreatPower Alignment = 0;                                // the great power it leans to
    int8_t Attitude = 0;                                     // -100..100 towards the agency
    uint8_t Flag = 0;                                        // flag number 1..118
    int8_t Trend = 0;                                        // the day's trend -3..3
};

constexpr int CountryCapacity = 150;
constexpr uint8_t BuiltInCountryCount = 117;
// Records 0..150; countries 1..117 are used.
extern std::array<TCountry, CountryCapacity + 1> Countries;

// The four great powers, as country numbers.
constexpr GreatPower UnitedStates = 29;
constexpr GreatPower Russia = 26;
constexpr GreatPower GreatBritain = 9;
constexpr GreatPower France = 5;
constexpr std::array<GreatPower, 4> GreatPowers = {UnitedStates, Russia, France, GreatBritain};

// Regions 1..6: Europe, North America, South America, Middle East, Asia, Africa.
constexpr int RegionCount = 6;

// Location codes: 0 and 250 anywhere, 1..150 a country, 151..200 a group, 201..210 a region (code - 200).
constexpr LocationCode LocationAnywhere = 0;
constexpr LocationCode LocationAnywhereGroups = 250;
constexpr LocationCode FirstGroupCode = 151;
constexpr LocationCode LastGroupCode = 200;
constexpr LocationCode FirstRegionCode = 201;

struct TCountryGroup {
    uint8_t LocationCode = 0;
    std::bitset<256> Members;  // bit k = country k
};

constexpr int CountryGroupCapacity = 20;
constexpr int DefinedCountryGroupCount = 13;
// Records 1..20 (entry 0 unused); records 1..13 hold the codes 151..163, the group of code g is record g - 150.
extern std::array<TCountryGroup, CountryGroupCapacity + 1> CountryGroups;

// Fills Countries with the built-in content; CountryCount := 117.
void InitCountries();
// Fills CountryGroups.
void InitCountryGroups();
// CountryCount := 117; clears every country's political state, state day, partner, station link and trend.
void ResetCountryStates();

// A random country for a location code: a neighbour of a country, a member of a group, a country of a
// region, any country for 0 and 250; 0 when the code names no country.
uint8_t PickCountry(LocationCode code, uint16_t salt);

// The name of the country's central bank.
ShortString<50> BankName(uint8_t country);
// The name of a country; empty for a number outside the country table.
std::string CountryName(int32_t country);
// The text of a region 1..6; empty for any other value.
std::string_view RegionName(RegionCode region);
// The text of an AreaCode: 0 the whole world, 12..77 two regions, 201..206 one region; empty for others.
std::string AreaName(AreaCode area);
// Kind 0: the text of a PoliticalState; otherwise the attitude band of an attitude byte read without sign.
std::string_view CountryStatusName(uint8_t value, uint8_t kind);
