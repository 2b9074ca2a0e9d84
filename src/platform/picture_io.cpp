/*
 * Turns BMP and JPEG bytes into a Surface of 0xRRGGBB pixels and turns surfaces back into either
 * format. Loading runs from a path through a size bound worked out from the file's head, then a
 * check of the first two bytes, then the matching decoder. BMP is parsed here, with one header
 * reader shared by decoding, size queries and the bound. JPEG goes through libjpeg, whose fatal
 * errors are turned into FileError by a long jump. Saving encodes the whole picture in memory
 * before any file is written.
 */
#include "platform/picture_io.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <algorithm>
#include <bit>

#include "platform/little_endian.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"

namespace platform {

namespace {

// Keeps just the low 16 bits, low byte first.
void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
// The low half goes first, so 54 becomes the bytes 36 00 00 00 in hex.
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

// Scales a bit field of a 16- or 32-bit pixel to 0..255.
uint8_t FieldValue(uint32_t pixel, uint32_t mask) {
    // A mask of zero means the channel is absent. It has to be caught here, as max would be 0 and
    // the division below would fail.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const uint32_t v = (pixel & mask) >> shift;
    // Shifting a 32-bit value by 32 is undefined, so a mask of all bits gets its maximum directly.
    const uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    // Adding half of max rounds to nearest: a 5-bit value of 16 gives (16 * 255 + 15) / 31 = 132,
    // and 31 gives 255. The 64-bit product leaves room for wide masks.
    return uint8_t((uint64_t(v) * 255 + max / 2) / max);
}

struct BmpHeader {
    int width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = 0;
    uint32_t dataOffset = 0;
    uint32_t headerSize = 0;
    uint32_t colours = 0;
};

// Checks the signature, the header's extent and the dimensions, and returns height as a positive
// number with the row order in topDown. Depth, compression, palette and pixel offset are passed on
// unchecked, so users of those fields test them themselves.
BmpHeader ReadBmpHeader(std::span<const uint8_t> b, const std::string& name) {
    // 26 bytes are the 14-byte file header plus the 12-byte core header, enough for the reads
    // common to both kinds.
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') throw FileError(name, "not a BMP picture");
    BmpHeader h;
    h.dataOffset = Le32(b, 10);
    h.headerSize = Le32(b, 14);
    if (h.headerSize == 12) {  // the old OS/2 core header
        h.width = int(Le16(b, 18));
        h.height = int(int16_t(Le16(b, 20)));
        h.bits = int(Le16(b, 24));
    } else {
        // This also covers the fixed reads below, which end at byte 50, since 14 + 40 is 54.
        if (h.headerSize < 40 || b.size() < 14 + size_t(h.headerSize)) throw FileError(name, "damaged BMP header");
        h.width = int(int32_t(Le32(b, 18)));
        h.height = int(int32_t(Le32(b, 22)));
        h.bits = int(Le16(b, 28));
        h.compression = Le32(b, 30);
        h.colours = Le32(b, 46);
    }
    // A negative height marks rows stored from the top down. INT32_MIN has no positive
    // counterpart, so it stays negative and is refused by the range check.
    if (h.height < 0 && h.height != INT32_MIN) {
        h.topDown = true;
        h.height = -h.height;
    }
    // The side limit alone would let through 32768 x 32768; the area limit stops that but still
    // admits 32768 x 512.
    if (h.width <= 0 || h.height <= 0 || h.width > 32768 || h.height > 32768 ||
        int64_t(h.width) * h.height > MaxPicturePixels)
        throw FileError(name, "BMP size out of range");
    return h;
}

// libjpeg reports fatal errors through error_exit; ours jumps back to the caller with the message kept.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return. The cast from its manager back to JpegError works
// because manager is the first member, so it must stay first.
void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, err->message);
    std::longjmp(err->back, 1);
}

void JpegSilence(j_common_ptr, int) {}

}  // namespace

// Looks at the signature alone; a match says nothing about whether the rest can be decoded.
PictureFormat DetectPictureFormat(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return PictureFormat::Bmp;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

// Rounds up as libjpeg does, so a width of 801 at scale 2 gives (801 + 1) / 2 = 401. A scale other
// than 2 or 4 counts as 1, the same rule ReadJpeg applies.
PictureSize ScaledJpegSize(PictureSize full, int scale) {
    const int d = scale == 2 || scale == 4 ? scale : 1;
    return {(full.Width + d - 1) / d, (full.Height + d - 1) / d};
}

// Unpacks each stored row straight into its place in the surface. All checks on offsets and
// lengths come before the pixel loop, which then indexes without testing.
Surface DecodeBmp(std::span<const uint8_t> b, const std::string& name) {
    const BmpHeader h = ReadBmpHeader(b, name);
    const bool bitFields = h.compression == 3 && (h.bits == 16 || h.bits == 32);
    if (h.compression != 0 && !bitFields) throw FileError(name, "compressed BMP pictures are not supported");
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        throw FileError(name, "BMP with " + std::to_string(h.bits) + " bits per pixel");

    // The palette follows the header: 4 bytes an entry (3 in the core header).
    std::vector<uint32_t> palette;
    if (h.bits <= 8) {
        const size_t entrySize = h.headerSize == 12 ? 3 : 4;
        // A colour count of zero, or one larger than the depth can index, stands for the full
        // table: 256 entries at 8 bits.
        const size_t count = h.colours != 0 && h.colours <= (1u << h.bits) ? h.colours : (1u << h.bits);
        const size_t at = 14 + size_t(h.headerSize);
        // Stops early when the file ends inside the table. Three bytes suffice for an entry, as
        // the fourth is never read.
        for (size_t i = 0; i < count && at + i * entrySize + 3 <= b.size(); ++i) {
            const size_t e = at + i * entrySize;
            palette.push_back(uint32_t(b[e + 2]) << 16 | uint32_t(b[e + 1]) << 8 | b[e]);
        }
        // Padding with black to the full 2, 16 or 256 entries keeps every index a pixel can hold
        // within the table.
        palette.resize(size_t(1) << h.bits, 0);
    }
    // Without masks in the file, 16-bit pixels are read as five bits a channel, and 32-bit ones as
    // eight.
    uint32_t rMask = 0x7C00, gMask = 0x03E0, bMask = 0x001F;
    if (h.bits == 32) rMask = 0xFF0000, gMask = 0xFF00, bMask = 0xFF;
    if (bitFields) {
        // The masks sit at byte 54 either way for the usual sizes: inside a header of 52 bytes or
        // more, or right behind one of 40.
        const size_t at = h.headerSize >= 52 ? 14 + 40 : 14 + size_t(h.headerSize);
        if (at + 12 > b.size()) throw FileError(name, "damaged BMP header");
        rMask = Le32(b, at), gMask = Le32(b, at + 4), bMask = Le32(b, at + 8);
    }

    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    const size_t stride = (size_t(h.width) * size_t(h.bits) + 31) / 32 * 4;
    // The offset is compared first so that the subtraction cannot wrap. Dividing by the stride,
    // which is at least 4 here, counts the complete rows present.
    if (h.dataOffset > b.size() || (b.size() - h.dataOffset) / stride < size_t(h.height))
        throw FileError(name, "BMP pixel data cut short");
    Surface out(h.width, h.height, clBlack);
    for (int row = 0; row < h.height; ++row) {
        const uint8_t* src = b.data() + h.dataOffset + size_t(row) * stride;
        // In a bottom-up file of 600 rows, stored row 0 lands on surface row 599.
        uint32_t* dst = out.Row(h.topDown ? row : h.height - 1 - row);
        for (int x = 0; x < h.width; ++x) {
            switch (h.bits) {
                case 1:
                    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by
                    // 5.
                    dst[x] = palette[(src[x / 8] >> (7 - x % 8)) & 1];
                    break;
                case 4:
                    // Even columns use the high half of the byte, odd ones the low half.
                    dst[x] = palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 15];
                    break;
                case 8:
                    dst[x] = palette[src[x]];
                    break;
                case 24:
                    dst[x] = uint32_t(src[3 * x + 2]) << 16 | uint32_t(src[3 * x + 1]) << 8 | src[3 * x];
                    break;
                // Only 16 and 32 bits get here, the other depths having been handled above or
                // refused earlier.
                default: {
                    const uint32_t p = h.bits == 16
                                           ? uint32_t(src[2 * x]) | uint32_t(src[2 * x + 1]) << 8
                                           : uint32_t(src[4 * x]) | uint32_t(src[4 * x + 1]) << 8 |
                                                 uint32_t(src[4 * x + 2]) << 16 | uint32_t(src[4 * x + 3]) << 24;
                    dst[x] = TColor(FieldValue(p, rMask), FieldValue(p, gMask), FieldValue(p, bMask)).ToPixel();
                }
            }
        }
    }
    return out;
}

namespace {

// Reads a JPEG's header and, unless headerOnly, its pixels at 1/scale; size gets the full size.
Surface ReadJpeg(std::span<const uint8_t> bytes, const std::string& name, int scale, bool headerOnly,
                 PictureSize& size) {
    Surface out;
    std::vector<uint8_t> row;
    jpeg_decompress_struct info{};
    JpegError err{};
    // jpeg_std_error fills in every handler, so our two replacements must follow it.
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = JpegErrorExit;
    err.manager.emit_message = JpegSilence;
    // Only objects built before this point are alive when libjpeg jumps back.
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&info);
        throw FileError(name, std::string("JPEG: ") + err.message);
    }
    // The first libjpeg call that can fail comes after setjmp, so there is a place to jump back
    // to.
    jpeg_create_decompress(&info);
    // The bytes are not copied; they must stay valid until decoding ends.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    size = {int(info.image_width), int(info.image_height)};
    // Tested before the surface is allocated. This exit does not pass through the jump, so it
    // releases the decompressor itself.
    if (int64_t(size.Width) * size.Height > MaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        throw FileError(name, "JPEG size out of range");
    }
    if (headerOnly) {
        jpeg_destroy_decompress(&info);
        return out;
    }
    // These settings must come between jpeg_read_header, which sets defaults for them, and
    // jpeg_start_decompress, which fixes the output size.
    info.scale_num = 1;
    info.scale_denom = scale == 2 || scale == 4 ? unsigned(scale) : 1u;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.Resize(int(info.output_width), int(info.output_height), clBlack);
    row.resize(size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        uint32_t* dst = out.Row(y);
        for (int x = 0; x < out.Width(); ++x)
            dst[x] = uint32_t(row[3 * x]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

}  // namespace

Surface DecodeJpeg(std::span<const uint8_t> bytes, const std::string& name, int scale) {
    PictureSize ignored;
    return ReadJpeg(bytes, name, scale, false, ignored);
}

Surface DecodePicture(std::span<const uint8_t> bytes, const std::string& name, int jpegScale) {
    switch (DetectPictureFormat(bytes)) {
        case PictureFormat::Bmp:
            return DecodeBmp(bytes, name);
        case PictureFormat::Jpeg:
            return DecodeJpeg(bytes, name, jpegScale);
        default:
            throw FileError(name, "not a BMP or JPEG picture");
    }
}

// For an 800 x 600 JPEG the pixel part is 480000 * 8 = 3840000 bytes; for a 24-bit BMP of that
// size it is 2400 * 600 = 1440000.
FileBound PictureFileBound(std::span<const uint8_t> head, const std::string& name) {
    const PictureSize size = ReadPictureSize(head, name);
    uint64_t pixelBytes = uint64_t(size.Width) * uint64_t(size.Height) * 8;
    if (DetectPictureFormat(head) == PictureFormat::Bmp) {
        // The header reader does not check the depth, so clamping keeps a damaged value from
        // inflating the bound. DecodeBmp refuses odd depths later.
        const int bits = std::clamp(ReadBmpHeader(head, name).bits, 1, 32);
        pixelBytes = (uint64_t(size.Width) * uint64_t(bits) + 31) / 32 * 4 * uint64_t(size.Height);
    }
    return {PictureHeadBytes + pixelBytes,
            "a " + std::to_string(size.Width) + " x " + std::to_string(size.Height) + " picture"};
}

std::vector<uint8_t> ReadPictureFile(const std::string& path) {
    return ReadBoundedFile(path, PictureHeadBytes,
                           [&path](std::span<const uint8_t> head) { return PictureFileBound(head, path); });
}

Surface LoadPicture(const std::string& path, int jpegScale) {
    return DecodePicture(ReadPictureFile(path), path, jpegScale);
}

PictureSize ReadPictureSize(std::span<const uint8_t> bytes, const std::string& name) {
    const PictureFormat format = DetectPictureFormat(bytes);
    if (format == PictureFormat::Bmp) {
        const BmpHeader h = ReadBmpHeader(bytes, name);
        return {h.width, h.height};
    }
    if (format != PictureFormat::Jpeg) throw FileError(name, "not a BMP or JPEG picture");
    PictureSize size;
    // Only size is wanted; with headerOnly set the returned surface is empty.
    ReadJpeg(bytes, name, 1, true, size);
    return size;
}

// The whole file is read within its bound, though just the header is interpreted.
PictureSize ReadPictureSize(const std::string& path) { return ReadPictureSize(ReadPictureFile(path), path); }

std::vector<uint8_t> EncodeBmp(const Surface& s) {
    // Rounds the row up to a multiple of 4, as DecodeBmp expects: 5 pixels take 15 bytes and are
    // stored in 16.
    const uint32_t stride = (uint32_t(s.Width()) * 3 + 3) / 4 * 4;
    const uint32_t dataSize = stride * uint32_t(s.Height());
    std::vector<uint8_t> out;
    out.reserve(54 + dataSize);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, 54 + dataSize);
    PutLe32(out, 0);
    // Pixels start at 54, after the 14-byte file header and the 40-byte header that follows.
    PutLe32(out, 54);
    PutLe32(out, 40);
    PutLe32(out, uint32_t(s.Width()));
    // A positive height declares bottom-up rows, which is why the loop below starts at the last
    // one.
    PutLe32(out, uint32_t(s.Height()));
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0);
    PutLe32(out, dataSize);
    PutLe32(out, 2835);  // 72 dots per inch
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    for (int y = s.Height() - 1; y >= 0; --y) {
        const uint32_t* row = s.Row(y);
        for (int x = 0; x < s.Width(); ++x) {
            out.push_back(uint8_t(row[x]));
            out.push_back(uint8_t(row[x] >> 8));
            out.push_back(uint8_t(row[x] >> 16));
        }
        for (uint32_t pad = uint32_t(s.Width()) * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Surface& s, int quality) {
    if (s.Width() == 0 || s.Height() == 0) throw FileError("(picture)", "cannot encode an empty picture");
    std::vector<uint8_t> out;
    std::vector<uint8_t> row(size_t(s.Width()) * 3);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = JpegErrorExit;
    err.manager.emit_message = JpegSilence;
    if (setjmp(err.back)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw FileError("(picture)", std::string("JPEG: ") + err.message);
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output and may replace it as it grows, so buffer and size are final
    // only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(s.Width());
    info.image_height = JDIMENSION(s.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; quality then adjusts the tables
    // set up here.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const uint32_t* src = s.Row(int(info.next_scanline));
        for (int x = 0; x < s.Width(); ++x) {
            row[3 * size_t(x)] = uint8_t(src[x] >> 16);
            row[3 * size_t(x) + 1] = uint8_t(src[x] >> 8);
            row[3 * size_t(x) + 2] = uint8_t(src[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Copied after finishing, which flushes the last bytes. Destroying the compressor does not
    // release the buffer, so it is freed separately.
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

void SaveBmp(const std::string& path, const Surface& surface) { WriteFileAtomic(path, EncodeBmp(surface)); }

void SaveJpeg(const std::string& path, const Surface& surface, int quality) {
    // Encoding completes before the write starts, so a picture that fails to encode leaves the
    // target as it was.
    WriteFileAtomic(path, EncodeJpeg(surface, quality));
}

}  // namespace platform
