/*
 * Looks up the path that belongs to a sound code and plays it.
 */
#include "ui/unit_sound.h"

#include "platform/sound.h"

void PlayUnitSound(uint16_t soundCode) { platform::PlaySound(UnitSoundPath(soundCode)); }
