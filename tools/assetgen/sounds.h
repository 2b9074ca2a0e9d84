// The game's sound effects, synthesised: 16-bit mono PCM WAV files at 22,050 Hz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct SoundFile {
    std::string name;  // the file name under \EFF\, spelled as the game asks for it
    std::vector<uint8_t> wav;
};

constexpr int SampleRate = 22050;

// Every sound the game plays, in a fixed order.
std::vector<SoundFile> MakeSounds();

// A RIFF/WAVE file of 16-bit mono samples (exposed for the tests).
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace assetgen
