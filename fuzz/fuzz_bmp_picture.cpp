// Feeds arbitrary bytes to the BMP reader: its header's size first, then the pixels; a damaged file is
// refused by name, and a picture that decodes has the header's size.
#include <cstdint>
#include <span>

#include "picture_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (platform::DetectPictureFormat(bytes) != platform::PictureFormat::Bmp) return 0;
    CheckPictureDecodes(bytes, {1},
                        [](std::span<const uint8_t> b, int) { return platform::DecodeBmp(b, FuzzPictureName); });
    return 0;
}
