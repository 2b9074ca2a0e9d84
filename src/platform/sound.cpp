/*
 * Plays sound files through SDL_mixer, or passes them to an installed back end. PlaySound drops
 * paths that name no file, resolves the rest and hands them to CurrentSound. MixerSound opens the
 * device on its first Play and keeps the decoded chunks in a map by resolved path.
 */
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "platform_base/paths.h"

namespace platform {

struct MixerSound::State {
    std::map<std::string, Mix_Chunk*> chunks;  // nullptr remembers a file that could not be loaded
};

// state_ exists only once the device is open, so null leaves nothing to undo. Playback stops
// before the chunks it reads are freed.
MixerSound::~MixerSound() {
    if (!state_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : state_->chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    delete state_;
}

void MixerSound::Play(const std::string&, const std::string& resolved) {
    if (!tried_) {
        // Set before the attempt, so a failed one is not repeated.
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(1);
        state_ = new State;
    }
    if (!state_ || !FileExists(resolved)) return;
    auto it = state_->chunks.find(resolved);
    if (it == state_->chunks.end()) it = state_->chunks.emplace(resolved, Mix_LoadWAV(resolved.c_str())).first;
    if (!it->second) return;
    Mix_HaltChannel(0);
    Mix_PlayChannel(0, it->second, 0);
}

namespace {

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

// The pointer is not owned; the back end must outlive its use here.
void SetSoundBackend(SoundBackend* backend) { InstalledSound() = backend; }

void PlaySound(const std::string& path) {
    if (path.empty() || path.back() == '\\' || path.back() == '/') return;
    CurrentSound().Play(path, ResolvePath(path));
}

}  // namespace platform
