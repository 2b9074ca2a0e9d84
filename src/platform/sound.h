// Sound effects: started and not waited for, one at a time (a new sound stops the one playing).
// Whatever cannot be played (no name, no file, no audio device) is silence, never an error.
#pragma once

#include <string>
#include <vector>

namespace platform {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // requested as the game built it, resolved as found by the path resolver.
    virtual void Play(const std::string& requested, const std::string& resolved) = 0;
};

// Plays through SDL2_mixer on one channel, each file decoded once and kept. The audio device is opened
// at the first sound; when it cannot be opened every sound is silence.
class MixerSound final : public SoundBackend {
public:
    MixerSound() = default;
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    void Play(const std::string& requested, const std::string& resolved) override;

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
