// Screenshots of the composed screen, for looking at what a test or a player saw.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

// An RGB PNG of the surface; the image data is stored without compression.
std::vector<uint8_t> EncodePng(const Surface& surface);

}  // namespace platform
