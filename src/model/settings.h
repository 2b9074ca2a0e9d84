// The program's settings: the font scale, the display-mode bookkeeping, the colours of the map's
// political states and attitude bands, and the version. They live for the whole run; no saved game
// holds them.
#pragma once

#include <array>
#include <cstdint>

#include "model/short_string.h"
#include "platform_base/color.h"

struct TSettings {
    uint8_t MapActivated = 0;
    double FontScale = 1.0;
    uint8_t DisplayModeChanged = 0;
    uint8_t DisplayChecked = 0;
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    int32_t ScreenColours = 0;
    int32_t ScreenBits = 0;
    std::array<platform::TColor, 6> StateColours{};      // by PoliticalState 0..5
    std::array<platform::TColor, 6> StateTextColours{};  // by PoliticalState 0..5
    std::array<platform::TColor, 4> BandColours{};       // by attitude band 1..3; entry 0 unused
    std::array<platform::TColor, 4> BandTextColours{};   // by attitude band 1..3; entry 0 unused
    ShortString<15> VersionText;
    ShortString<3> VersionSuffix;
    uint8_t BuildNumber = 0;
    uint8_t ReleaseFlag = 0;
};

extern TSettings Settings;

// Fills the colour fields of Settings with the game's map colours.
void SetDefaultColours();
// The rest of Settings as the program starts: version 1.06 build 1, release flag on, font scale
// 1.0, the display not yet checked or switched, the map not yet activated.
void SetStartSettings();
