// The sound effects of units and buttons: a unit's sound follows its type code, and one code plays
// the button click.
//
// A sound code is a unit id, or ClickSoundCode for the click; its file lies under \EFF\ by the unit's type code.
// ui/unit_sound.h plays it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A SoundCode below this is a unit id; this one is the button click; above it there is no sound.
constexpr uint16_t ClickSoundCode = 60000;

// The file under \EFF\ that the code plays, or "" when it has none.
std::string_view UnitSoundFile(uint16_t soundCode);

// The path the sound of the code is requested under: AppFolder + "\EFF\" + the file name (only the
// folder when the code has no sound).
std::string UnitSoundPath(uint16_t soundCode);
