#pragma once
#include <string>

#include "engine/audio/AudioChannel.h"

// One sound as it was started: the volume is the one it started with (channel volume times any volume scale).
struct PlayedSound {
    std::string clip;
    AudioChannel channel = AudioChannel::Effect;
    float volume = 1.0f;
    bool muted = false;
    // Music only.
    bool loop = false;

    bool operator==(const PlayedSound&) const = default;
};
