/*
 * Keeps both channels and the backend in one static state, built on first use. The channels hold
 * the settings and fetch the backend at each call, so a swap needs no change in them.
 */
#include "engine/audio/AudioService.h"

#include <utility>

namespace {
struct AudioState {
    MusicChannel music;
    EffectChannel effects;
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
};

AudioState& State() {
    static AudioState state;
    return state;
}
}  // namespace

MusicChannel& AudioService::Music() {
    return State().music;
}

EffectChannel& AudioService::Effects() {
    return State().effects;
}

AudioBackend& AudioService::Backend() {
    return *State().backend;
}

void AudioService::SetBackend(std::unique_ptr<AudioBackend> backend) {
    State().backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // The new backend has started no music, so volume changes wait for the next Play; volume and
    // mute stay as set.
    State().music.playing = false;
}

SilentAudioBackend& AudioService::UseSilentBackend() {
    auto silent = std::make_unique<SilentAudioBackend>();
    // Taken before the move empties silent; the reference holds until the backend is next
    // replaced.
    SilentAudioBackend& installed = *silent;
    SetBackend(std::move(silent));
    return installed;
}

void AudioService::Reset() {
    State().music = MusicChannel{};
    State().effects = EffectChannel{};
    UseSilentBackend();
}
