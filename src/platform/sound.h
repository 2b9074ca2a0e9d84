// Sound effects: started and not waited for, one at a time (a new sound stops the one playing).
// Whatever cannot be played (no name, no file, no audio device, a file refused) is silence, never an
// error.
//
// PlaySound goes to a settable back end: SDL2_mixer on one channel with cached chunks, or a recorder in tests.
// The mixer reads a file within MaxSoundFileBytes and checks it (sound_file.h), decodes it from memory, and skips a
// refused or undecodable file with one line on stderr.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/sound_file.h"

namespace platform {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // requested as the game built it, resolved as found by the path resolver.
    virtual void Play(const std::string& requested, const std::string& resolved) = 0;
};

// Plays through SDL2_mixer on one channel, each file read through ReadSoundFile, checked by
// SoundFileProblem, decoded from memory once and kept. The audio device is opened at the first
// sound; when it cannot be opened every sound is silence. A file that is refused or does not decode
// is skipped with one line on stderr and stays silent; a missing one is silence and is looked for
// again at its next request.
class MixerSound final : public SoundBackend {
public:
    MixerSound() = default;
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    void Play(const std::string& requested, const std::string& resolved) override;

    // Opens the audio device, once; false when there is none, which is told once on stderr in one line
    // (the audio library's own reports of its search are not shown).
    bool Open();
    // Decodes a sound file's bytes as Play decodes them, from memory in the device's format (Open
    // first); why they were refused when they are no sound, else an empty text.
    std::string Decode(std::span<const uint8_t> bytes);
    // Whether the channel is playing a sound.
    bool Playing() const;

private:
    struct State;
    State* state_ = nullptr;
    bool tried_ = false;
};

// Records every request in order, for tests.
class SoundRecorder final : public SoundBackend {
public:
    struct Request {
        std::string Requested, Resolved;
    };
    void Play(const std::string& requested, const std::string& resolved) override {
        Requests.push_back({requested, resolved});
    }
    std::vector<Request> Requests;
};

// The back end in use: MixerSound unless one is set; nullptr restores it.
SoundBackend& CurrentSound();
void SetSoundBackend(SoundBackend* backend);

// Starts the sound file and returns at once. A path that names no file (empty, or ending in a
// separator, as the game builds it for codes without a sound) is not passed on.
void PlaySound(const std::string& path);

}  // namespace platform
