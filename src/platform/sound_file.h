// The game's sound files: RIFF WAVE files under EFF, as the platform's sound service plays them,
// read within a bound and checked before the mixer decodes them, so that neither a huge file nor a
// small one whose header asks for gigabytes can exhaust memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The most bytes a sound file may hold: many times the longest effect of the game (about a minute of
// 16-bit stereo at 44.1 kHz), and little enough to decode whole in memory.
inline constexpr uint64_t MaxSoundFileBytes = uint64_t(8) << 20;
// The most bytes a sound may take once decoded for the device (16-bit stereo at its rate): six
// minutes at 44.1 kHz.
inline constexpr uint64_t MaxDecodedSoundBytes = uint64_t(64) << 20;

// Reads a sound file (resolved like every data path) whole within MaxSoundFileBytes; a longer one is
// refused by its size, naming it, before it is read.
std::vector<uint8_t> ReadSoundFile(const std::string& path);

// Why a sound file's bytes are no sound to decode, or an empty text when they may be: a RIFF WAVE
// file each of whose chunks up to its samples lies within the file, and whose samples, played at
// the device's rate (deviceRate per second) in 16-bit stereo, take at most MaxDecodedSoundBytes.
// What else is wrong in them the mixer tells when it decodes them.
std::string SoundFileProblem(std::span<const uint8_t> bytes, int deviceRate);

}  // namespace platform
