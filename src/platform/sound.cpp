/*
 * Plays sound effects through SDL2_mixer, or through whichever back end has been installed.
 * PlaySound resolves the path and passes it to the current back end; the mixer opens its device on
 * first use, decodes the file and keeps the chunk under its resolved path. Device state exists
 * only after a successful open, so a null state_ means silence throughout.
 */
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "platform/application.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "platform_base/text_encoding.h"

namespace platform {

struct MixerSound::State {
    std::map<std::string, Mix_Chunk*> chunks;  // nullptr remembers a file that could not be loaded
};

MixerSound::~MixerSound() {
    // Without state the device was never opened, so there is nothing to shut down.
    if (!state_) return;
    // Playback stops before the chunks are freed, as the mixer may still be reading one. The
    // device and the subsystem then close in the reverse order of opening.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : state_->chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    delete state_;
}

namespace {

// The chunk of a sound file's bytes in the device's format, or nullptr with the reason in `why`.
Mix_Chunk* DecodeChunk(std::span<const uint8_t> bytes, std::string& why) {
    int rate = 0, channels = 0;
    uint16_t format = 0;
    // The device must be open for this to give its rate, which the file check needs.
    Mix_QuerySpec(&rate, &format, &channels);
    why = SoundFileProblem(bytes, rate);
    if (!why.empty()) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes the mixer close source, on failure too. The chunk holds its own converted
    // samples, so the file's bytes may go afterwards.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) why = Mix_GetError();
    return chunk;
}

const char* Speaker() { return Application::Current() ? App().Title.c_str() : "sound"; }

void ReportSkippedSound(const std::string& why) {
    std::fprintf(stderr, "%s: the sound is skipped: %s\n", Speaker(), Win1252ToUtf8(why).c_str());
}

// Runs `attempt` with the process's error output sent nowhere: an audio library that finds no device
// writes every step of its search there, and the game says it once in its own words instead.
bool WithoutErrorOutput(const std::function<bool()>& attempt) {
    // Flushing before the switch sends earlier text to the real output; the flush after the
    // attempt sends its leftovers nowhere.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // If either descriptor could not be had, the attempt still runs, with its output visible.
    if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    const bool done = attempt();
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (nowhere >= 0) close(nowhere);
    return done;
}

}  // namespace

bool MixerSound::Open() {
    if (!tried_) {
        // Set before trying, so a failure is remembered: later calls skip the search and the
        // message and return false.
        tried_ = true;
        std::string why;
        const bool opened = WithoutErrorOutput([&why] {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                why = SDL_GetError();
                return false;
            }
            // Stereo at 44100 Hz; a buffer of 1024 frames is about 23 ms of sound.
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                // The reason is copied before the subsystem is shut down.
                why = Mix_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                return false;
            }
            return true;
        });
        if (!opened) {
            std::fprintf(stderr, "%s: there is no sound device (%s); the game plays on without sound\n", Speaker(),
                         why.c_str());
            return false;
        }
        // Channel 0 is the only one, and Play and Playing both rely on that index.
        Mix_AllocateChannels(1);
        state_ = new State;
    }
    return state_ != nullptr;
}

std::string MixerSound::Decode(std::span<const uint8_t> bytes) {
    if (!Open()) return "there is no audio device";
    std::string why;
    if (Mix_Chunk* chunk = DecodeChunk(bytes, why)) Mix_FreeChunk(chunk);
    return why;
}

bool MixerSound::Playing() const { return state_ && Mix_Playing(0) != 0; }

void MixerSound::Play(const std::string&, const std::string& resolved) {
    if (!Open()) return;
    auto it = state_->chunks.find(resolved);
    if (it == state_->chunks.end()) {
        Mix_Chunk* chunk = nullptr;
        try {
            const std::vector<uint8_t> bytes = ReadSoundFile(resolved);
            std::string why;
            chunk = DecodeChunk(bytes, why);
            if (!chunk) ReportSkippedSound("file \"" + resolved + "\": " + why);
        } catch (const FileError& error) {
            // Returns before the emplace below, so a missing file is not remembered and can appear
            // later.
            if (error.What() == FileError::Kind::Missing) return;
            ReportSkippedSound(error.what());
        }
        // A refused file is stored as nullptr, so it is reported once and not read again.
        it = state_->chunks.emplace(resolved, chunk).first;
    }
    if (!it->second) return;
    Mix_HaltChannel(0);
    // The final 0 means no repeats.
    Mix_PlayChannel(0, it->second, 0);
}

namespace {

// Returns a reference to the pointer, so setting and reading share one slot. The back end is not
// owned and must outlive its use.
SoundBackend*& InstalledSound() {
    static SoundBackend* installed = nullptr;
    return installed;
}

}  // namespace

SoundBackend& CurrentSound() {
    // Never destroyed: the audio device must not be closed after the back end has shut SDL down.
    static MixerSound* mixer = new MixerSound;
    SoundBackend* installed = InstalledSound();
    return installed ? *installed : *mixer;
}

void SetSoundBackend(SoundBackend* backend) { InstalledSound() = backend; }

void PlaySound(const std::string& path) {
    if (path.empty() || path.back() == '\\' || path.back() == '/') return;
    CurrentSound().Play(path, ResolvePath(path));
}

}  // namespace platform
