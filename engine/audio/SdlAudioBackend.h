#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlTones.h"

// Plays the game's sound on SDL's audio device, as tones made up from the clip names (SdlTones).
class SdlAudioBackend final : public AudioBackend {
public:
    // This backend on the default audio device; the silent backend when there is no device to play on (SDL's
    // audio does not start, its driver is the dummy or disk one, or no device opens), with the reason in the log.
    static std::unique_ptr<AudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void PlayMusic(const std::string& clip, bool loop, float volume, bool muted) override;
    void StopMusic() override;
    void SetMusicVolume(float volume, bool muted) override;
    void PlayEffect(const std::string& clip, float volume, bool muted) override;

private:
    SdlAudioBackend() = default;
    // SDL's audio thread asks for the next samples here.
    static void Fill(void* self, uint8_t* stream, int length);

    uint32_t device = 0;
    SdlTones tones{1};
};
