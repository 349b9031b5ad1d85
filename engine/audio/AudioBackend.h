#pragma once
#include <string>

// What actually makes the sound. Volumes are 0..1 and already include the channel's volume; a muted sound still
// plays (so unmuting music brings it back where it stands), silently.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Replaces whatever music plays and starts clip from its beginning.
    virtual void PlayMusic(const std::string& clip, bool loop, float volume, bool muted) = 0;
    virtual void StopMusic() = 0;
    // For the music now playing.
    virtual void SetMusicVolume(float volume, bool muted) = 0;
    // Plays clip once, over whatever else plays.
    virtual void PlayEffect(const std::string& clip, float volume, bool muted) = 0;
};
