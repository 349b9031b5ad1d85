#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/EffectChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/audio/SilentAudioBackend.h"

// The game's sound: one music channel and one effect channel, played through a backend. Clips are names. The
// service lives for the whole run, across scene loads; it starts with the silent backend. Main thread only.
class AudioService {
public:
    static MusicChannel& Music();
    static EffectChannel& Effects();

    static AudioBackend& Backend();
    // nullptr puts a fresh silent backend in. Music already playing is not carried over.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Puts a fresh silent backend in and returns it, for tests that read what played.
    static SilentAudioBackend& UseSilentBackend();
    // Channels back to their start (full volume, not muted, nothing playing) over a fresh silent backend.
    static void Reset();
};
