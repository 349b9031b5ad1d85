#pragma once
#include <string>

// Sound effects: each one plays once, over whatever else plays.
class EffectChannel {
public:
    // At the channel's volume times volumeScale (at least 0). An empty name only logs a warning.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

    float volume() const { return level; }
    // Clamped to 0..1; for effects started from now on.
    void SetVolume(float volume);
    bool mute() const { return muted; }
    void SetMute(bool mute) { muted = mute; }

private:
    friend class AudioService;
    float level = 1.0f;
    bool muted = false;
};
