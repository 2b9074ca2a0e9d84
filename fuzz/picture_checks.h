// What every picture fuzz target checks: a decoded picture has the size its header gave (scaled for a
// JPEG), and a refused one is refused with an error that names the file.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/picture_io.h"
#include "platform_base/files.h"

inline const std::string FuzzPictureName = "fuzzed picture";

inline void RequireNamed(const platform::FileError& e) {
    if (std::string(e.what()).find(FuzzPictureName) == std::string::npos) std::abort();
}

// Decodes at each scale (1 for a BMP) and compares with the header's size, unless the header is refused.
template <typename Decode>
void CheckPictureDecodes(std::span<const uint8_t> bytes, std::initializer_list<int> scales, Decode decode) {
    platform::PictureSize size;
    try {
        size = platform::ReadPictureSize(bytes, FuzzPictureName);
    } catch (const platform::FileError& e) {
        RequireNamed(e);
        return;
    }
    if (size.Width <= 0 || size.Height <= 0 || int64_t(size.Width) * size.Height > platform::MaxPicturePixels)
        std::abort();
    for (int scale : scales) {
        try {
            const platform::Surface picture = decode(bytes, scale);
            const platform::PictureSize want = platform::ScaledJpegSize(size, scale);
            if (picture.Width() != want.Width || picture.Height() != want.Height) std::abort();
        } catch (const platform::FileError& e) {
            RequireNamed(e);
        }
    }
}
