/*
 * Checks the bytes of a WAVE file by its chunk headers alone, without decoding a sample. The walk
 * remembers the format chunk it passes and settles the answer at the first data chunk, so a format
 * that comes later is not seen. The bytes are taken as given; reading them within the size bound
 * is a separate step.
 */
#include "platform/sound_file.h"

#include <algorithm>
#include <string_view>

#include "platform/little_endian.h"
#include "platform_base/files.h"

namespace platform {

namespace {

// The size test comes first, so the comparison never reads past the end; tag must be four
// characters long.
bool IsTag(std::span<const uint8_t> b, size_t at, std::string_view tag) {
    return b.size() >= at + 4 && std::equal(tag.begin(), tag.end(), b.begin() + std::ptrdiff_t(at));
}

// The WAVE format tags whose samples are stored whole (PCM, floating point, the extensible header);
// every other coding (ADPCM, A-law, mu-law) is taken at its densest, four bits a sample.
bool StoresWholeSamples(uint32_t formatTag) { return formatTag == 1 || formatTag == 3 || formatTag == 0xFFFE; }

}  // namespace

std::vector<uint8_t> ReadSoundFile(const std::string& path) {
    return ReadBoundedFile(path, FileBound{MaxSoundFileBytes, "a sound"});
}

std::string SoundFileProblem(std::span<const uint8_t> bytes, int deviceRate) {
    if (!IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) return "it is not a WAVE sound";
    uint32_t formatTag = 0, channels = 0, rate = 0, bits = 0;
    bool hasFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string name(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at) + 4);
        const uint64_t length = Le32(bytes, at + 4);
        const uint64_t left = bytes.size() - at - 8;
        // Holding each length to the bytes left keeps the format reads below, up to 24 bytes from
        // the chunk's start, inside the buffer.
        if (length > left)
            return "its \"" + name + "\" chunk claims " + std::to_string(length) + " bytes, more than the " +
                   std::to_string(left) + " bytes left in the file";
        if (name == "fmt " && length >= 16) {
            formatTag = Le16(bytes, at + 8);
            channels = Le16(bytes, at + 10);
            rate = Le32(bytes, at + 12);
            bits = Le16(bytes, at + 22);
            hasFormat = true;
        }
        if (name == "data") {
            // The mixer decodes the samples and converts them to the device's rate in 16-bit stereo.
            if (!hasFormat || channels == 0 || rate == 0) return "";
            const uint64_t sampleBits = StoresWholeSamples(formatTag) ? std::max<uint32_t>(bits, 8) : 4;
            const uint64_t frames = length * 8 / (sampleBits * channels);
            // A tiny rate in the header is what makes a small file huge: 1000 frames at rate 1 on
            // a 44100 device give 1000 * 4 * 44100 = 176,400,000 bytes, which is refused.
            const uint64_t decoded = frames * 4 * (uint64_t(std::max(deviceRate, 1)) + rate - 1) / rate;
            if (decoded > MaxDecodedSoundBytes)
                return "its " + std::to_string(frames) + " samples at " + std::to_string(rate) +
                       " a second would take " + std::to_string(decoded) + " bytes played, more than the " +
                       std::to_string(MaxDecodedSoundBytes) + " a sound may take";
            return "";
        }
        // Chunks start on even offsets, so an odd length has a pad byte: length 5 moves on by 14.
        at += 8 + length + (length & 1);
    }
    return "";
}

}  // namespace platform
