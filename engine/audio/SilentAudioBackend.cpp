/*
 * Records sound calls instead of playing them. Each start goes into a bounded history, while the
 * music's present state is kept apart, so later volume changes leave the recorded starts as they
 * were.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <utility>

void SilentAudioBackend::PlayMusic(const std::string& clip, bool loop, float volume, bool muted) {
    music = PlayedSound{clip, AudioChannel::Music, volume, muted, loop};
    playing = true;
    Remember(music);
}

void SilentAudioBackend::StopMusic() {
    // Counts only stops that ended music, not calls made while nothing played.
    if (playing) ++stops;
    playing = false;
}

void SilentAudioBackend::SetMusicVolume(float volume, bool muted) {
    music.volume = volume;
    music.muted = muted;
}

void SilentAudioBackend::PlayEffect(const std::string& clip, float volume, bool muted) {
    Remember(PlayedSound{clip, AudioChannel::Effect, volume, muted, false});
}

void SilentAudioBackend::Remember(PlayedSound sound) {
    // At 20,000 entries the oldest 10,000 go in one erase and the new one makes 10,001. Trimming
    // in batches spares shifting the whole vector on each new sound.
    if (played.size() >= 2 * Kept) played.erase(played.begin(), played.end() - static_cast<std::ptrdiff_t>(Kept));
    played.push_back(std::move(sound));
}

std::vector<PlayedSound> SilentAudioBackend::Played(AudioChannel channel) const {
    std::vector<PlayedSound> found;
    for (const PlayedSound& sound : played) {
        if (sound.channel == channel) found.push_back(sound);
    }
    return found;
}
