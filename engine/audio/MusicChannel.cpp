/*
 * Holds the music settings and passes them to the current backend. While nothing plays, changes
 * are only stored, and the next Play sends them along.
 */
#include "engine/audio/MusicChannel.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"

void MusicChannel::Play(const std::string& clip) {
    if (clip.empty()) {
        Debug::LogWarning("MusicChannel::Play without a clip");
        return;
    }
    current = clip;
    playing = true;
    // The public loop flag is read only here, so changing it affects the next Play, not the music
    // already started.
    AudioService::Backend().PlayMusic(clip, loop, level, muted);
}

void MusicChannel::Stop() {
    // Without music started the backend hears nothing, so repeated stops reach it once.
    if (!playing) return;
    playing = false;
    AudioService::Backend().StopMusic();
}

void MusicChannel::SetVolume(float volume) {
    level = std::clamp(volume, 0.0f, 1.0f);
    if (playing) AudioService::Backend().SetMusicVolume(level, muted);
}

void MusicChannel::SetMute(bool mute) {
    muted = mute;
    if (playing) AudioService::Backend().SetMusicVolume(level, muted);
}
