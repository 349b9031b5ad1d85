/*
 * Turns the channel's volume and mute into arguments for each effect it hands to the current
 * backend, keeping no record of the effects themselves.
 */
#include "engine/audio/EffectChannel.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"

void EffectChannel::PlayOneShot(const std::string& clip, float volumeScale) {
    if (clip.empty()) {
        Debug::LogWarning("EffectChannel::PlayOneShot without a clip");
        return;
    }
    // A negative scale counts as 0: the effect still reaches the backend, at volume 0.
    AudioService::Backend().PlayEffect(clip, level * std::max(volumeScale, 0.0f), muted);
}

void EffectChannel::SetVolume(float volume) {
    level = std::clamp(volume, 0.0f, 1.0f);
}
