// Feeds arbitrary bytes to the JPEG decoding path: its header's size first, then the picture at 1, 1/2
// and 1/4; a damaged file is refused by name, and a picture that decodes has the scaled header size.
#include <cstdint>
#include <span>

#include "picture_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (platform::DetectPictureFormat(bytes) != platform::PictureFormat::Jpeg) return 0;
    CheckPictureDecodes(bytes, {1, 2, 4}, [](std::span<const uint8_t> b, int scale) {
        return platform::DecodeJpeg(b, FuzzPictureName, scale);
    });
    return 0;
}
