#pragma once
#include <string>

// The one music track: one clip at a time, looping unless told otherwise.
class MusicChannel {
public:
    bool loop = true;

    // Starts clip from its beginning, replacing what plays (the same clip too). An empty name only logs a warning.
    void Play(const std::string& clip);
    void Stop();
    bool isPlaying() const { return playing; }
    // The clip now playing, or the last one played.
    const std::string& clip() const { return current; }

    float volume() const { return level; }
    // Clamped to 0..1; reaches the music now playing at once.
    void SetVolume(float volume);
    bool mute() const { return muted; }
    void SetMute(bool mute);

private:
    friend class AudioService;
    std::string current;
    bool playing = false;
    float level = 1.0f;
    bool muted = false;
};
