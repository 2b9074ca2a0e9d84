// Reading and writing pictures: BMP (1 to 32 bits per pixel) and JPEG through libjpeg, told apart by
// their first bytes ("BM", FF D8) whatever the file is called (".BMP", ".JPG", ".jpg", ".bin").
//
// Every picture file is read within the bound its header sets (ReadPictureFile: its pixel rows at its size and depth,
// eight bytes a JPEG pixel, and a MiB for headers and metadata), so a huge file is refused naming it before it is
// read. The BMP reader is our own (1 to 32 bits, bit fields), the writer writes 24 bits; JPEG is decoded through
// libjpeg at 1, 1/2 and 1/4 with the header size read first, and a deterministic encoder serves the data-folder
// generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform_base/files.h"

namespace platform {

enum class PictureFormat { Unknown, Bmp, Jpeg };

struct PictureSize {
    int Width = 0, Height = 0;
    friend bool operator==(PictureSize, PictureSize) = default;
};

PictureFormat DetectPictureFormat(std::span<const uint8_t> bytes);

// The most pixels a picture file may hold (width x height at full size), so that a damaged header
// cannot ask for an unbounded allocation; the game's largest pictures fill the 800 x 600 screen.
inline constexpr int64_t MaxPicturePixels = int64_t(4096) * 4096;

// Room in a picture file beyond its pixels, for headers, palette, markers and metadata; a picture's
// header lies within its first this many bytes.
inline constexpr std::size_t PictureHeadBytes = std::size_t(1) << 20;
// The most bytes a picture file may hold, as the header at its start (`head`) tells it: the pixel
// rows of a BMP at its size and depth, or eight bytes a pixel of a JPEG (several times what an
// encoder writes at its finest quality), each with PictureHeadBytes of room. Throws FileError naming the file when the
// header cannot be read.
FileBound PictureFileBound(std::span<const uint8_t> head, const std::string& name);
// Reads a picture file (resolved like every data path) whole, refused naming the file when its size
// passes the bound its header sets; that is checked before more than its head is read.
std::vector<uint8_t> ReadPictureFile(const std::string& path);

// The size stored in the file's header, read without decoding the pixels.
PictureSize ReadPictureSize(const std::string& path);
// The same from bytes in memory; name is what an error message calls them.
PictureSize ReadPictureSize(std::span<const uint8_t> bytes, const std::string& name);
// The size a JPEG of that size decodes to at 1/scale (scale 1, 2 or 4): ceil(w/scale) x ceil(h/scale).
PictureSize ScaledJpegSize(PictureSize full, int scale);

// Loads a picture file (resolved like every data path). jpegScale 1, 2 or 4 decodes a JPEG at that
// fraction; a BMP always loads at its own size. Throws FileError naming the file when it is missing,
// unreadable or not a picture it knows.
Surface LoadPicture(const std::string& path, int jpegScale = 1);

// The same from bytes in memory; name is what an error message calls them.
Surface DecodePicture(std::span<const uint8_t> bytes, const std::string& name, int jpegScale = 1);
Surface DecodeBmp(std::span<const uint8_t> bytes, const std::string& name);
Surface DecodeJpeg(std::span<const uint8_t> bytes, const std::string& name, int scale = 1);

// A 24-bit bottom-up BMP of the surface.
std::vector<uint8_t> EncodeBmp(const Surface& surface);
// A baseline JPEG of the surface with the library's default settings at the given quality; the same
// pixels always give the same bytes.
std::vector<uint8_t> EncodeJpeg(const Surface& surface, int quality = 90);

// Both write through a temporary file beside the target.
void SaveBmp(const std::string& path, const Surface& surface);
void SaveJpeg(const std::string& path, const Surface& surface, int quality = 90);

}  // namespace platform
