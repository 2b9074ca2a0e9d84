// Playing the sound of a unit or of a button click.
#pragma once

#include <cstdint>

#include "model/unit_sounds.h"

// Starts the sound and returns at once; a code without a sound plays nothing.
void PlayUnitSound(uint16_t soundCode);
