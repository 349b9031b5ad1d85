#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlayedSound.h"

// Plays nothing and remembers: the starts of music and effects, in order, and the music's state now. The game runs
// on it headless for days, so only the last Kept starts at least are kept (older ones go in batches).
// Clips have no length here, so music (looping or not) plays until it is stopped or replaced.
class SilentAudioBackend final : public AudioBackend {
public:
    void PlayMusic(const std::string& clip, bool loop, float volume, bool muted) override;
    void StopMusic() override;
    void SetMusicVolume(float volume, bool muted) override;
    void PlayEffect(const std::string& clip, float volume, bool muted) override;

    static constexpr std::size_t Kept = 10'000;

    const std::vector<PlayedSound>& Played() const { return played; }
    // Only the ones on one channel.
    std::vector<PlayedSound> Played(AudioChannel channel) const;
    void Clear() { played.clear(); }

    bool musicPlaying() const { return playing; }
    // The clip of the music now playing, or the last one played.
    const std::string& musicClip() const { return music.clip; }
    float musicVolume() const { return music.volume; }
    bool musicMuted() const { return music.muted; }
    int musicStops() const { return stops; }

private:
    void Remember(PlayedSound sound);

    std::vector<PlayedSound> played;
    PlayedSound music{"", AudioChannel::Music, 1.0f, false, false};
    bool playing = false;
    int stops = 0;
};
