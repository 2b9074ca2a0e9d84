/*
 * Saves the screen to a file, as a PNG or a BMP by the ending of the name. EncodePng gathers the
 * pixels in one raw buffer, wraps it in a zlib stream of stored blocks and frames it with Chunk,
 * which adds the length and the CRC. A FileError from the write is reported as false and goes no
 * further.
 */
#include "platform/screenshot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/application.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"

namespace platform {

namespace {
// Passing an earlier result as crc continues it over further bytes, as the two complements cancel
// out.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, while the CRC covers the four type letters and the data. IEND
// thus has length 0 but a CRC over its letters.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBig32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}
}  // namespace

std::vector<uint8_t> EncodePng(const Surface& s) {
    std::vector<uint8_t> raw;
    raw.reserve(size_t(s.Height()) * (size_t(s.Width()) * 3 + 1));
    for (int y = 0; y < s.Height(); ++y) {
        raw.push_back(0);  // no filter
        const uint32_t* row = s.Row(y);
        for (int x = 0; x < s.Width(); ++x) {
            raw.push_back(uint8_t(row[x] >> 16));
            raw.push_back(uint8_t(row[x] >> 8));
            raw.push_back(uint8_t(row[x]));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    // A stored block's length has 16 bits, so 100000 bytes become blocks of 65535 and 34465, the
    // second flagged as last. Empty raw data still passes once and writes an empty final block.
    for (size_t at = 0; at < raw.size() || raw.empty();) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n)), z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n)), z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
        if (last) break;
    }
    // The checksum is taken over the uncompressed bytes and stored big-endian, unlike the block
    // lengths.
    PutBig32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, uint32_t(s.Width()));
    PutBig32(header, uint32_t(s.Height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

bool Application::SaveScreenshot(const std::string& path) {
    const Surface screen = backend_->ReadBack();
    const bool png = path.size() >= 4 && (path.ends_with(".png") || path.ends_with(".PNG"));
    try {
        WriteFileAtomic(path, png ? EncodePng(screen) : EncodeBmp(screen));
    } catch (const FileError&) {
        return false;
    }
    return true;
}

}  // namespace platform
