// Feeds arbitrary bytes to the mixer's decoding of a sound file from memory, the call the game plays
// every sound through, on SDL's silent audio driver: whatever the bytes, it decodes or gives a reason.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/sound.h"

namespace {

platform::MixerSound& Mixer() {
    static platform::MixerSound* mixer = new platform::MixerSound;
    return *mixer;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Mixer().Open()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Mixer().Decode(std::span<const uint8_t>(data, size));
    return 0;
}
