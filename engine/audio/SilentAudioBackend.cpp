#include "engine/audio/SilentAudioBackend.h"

void SilentAudioBackend::PlayMusic(const std::string& clip, bool loop, float volume, bool muted) {
    music = PlayedSound{clip, AudioChannel::Music, volume, muted, loop};
    playing = true;
    played.push_back(music);
}

void SilentAudioBackend::StopMusic() {
    if (playing) ++stops;
    playing = false;
}

void SilentAudioBackend::SetMusicVolume(float volume, bool muted) {
    music.volume = volume;
    music.muted = muted;
}

void SilentAudioBackend::PlayEffect(const std::string& clip, float volume, bool muted) {
    played.push_back(PlayedSound{clip, AudioChannel::Effect, volume, muted, false});
}

std::vector<PlayedSound> SilentAudioBackend::Played(AudioChannel channel) const {
    std::vector<PlayedSound> found;
    for (const PlayedSound& sound : played) {
        if (sound.channel == channel) found.push_back(sound);
    }
    return found;
}
