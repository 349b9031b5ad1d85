/*
 * Connects the game's sound calls to SDL's audio thread through one shared SdlTones. The main
 * thread changes the tones under the device lock, while SDL calls Fill for each buffer of samples.
 * Open gives out a backend only once its device runs; otherwise it undoes the SDL start and falls
 * back to silence.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Debug.h"

namespace {
constexpr int WantedRate = 44100;
constexpr int BufferFrames = 1024;

// Holds the device's lock, so the audio thread never mixes halfway through a change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device;
};

std::unique_ptr<AudioBackend> Silence(const std::string& why) {
    Debug::Log("Sound: " + why + "; playing silently");
    return std::make_unique<SilentAudioBackend>();
}
}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silence(std::string("no audio: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL gives a null driver name when none is initialized, and a string_view must not be built
    // from null.
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "disk") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silence("no audio device (driver \"" + std::string(name) + "\")");
    }
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = WantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioBackend::Fill;
    // SDL keeps this raw pointer for the callback, so the object must stay at its address until
    // the device is closed.
    wanted.userdata = backend.get();
    SDL_AudioSpec got{};
    // Only the rate may differ from the request; SDL converts the rest, so Fill can count on mono
    // float samples.
    backend->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (backend->device == 0) {
        // The error text is copied before shutting the subsystem down, which may change SDL's
        // message.
        const std::string why = std::string("no audio device opens: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silence(why);
    }
    // A device opens paused, so nothing mixes before the tones know the rate.
    backend->tones = SdlTones(got.freq);
    SDL_PauseAudioDevice(backend->device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Without a device, Open has already quit the subsystem, and quitting again would unbalance
    // SDL's count.
    if (device == 0) return;
    // Closing ends the callbacks before the tones they read are destroyed.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* self, uint8_t* stream, int length) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    // The length is in bytes: a buffer of 1024 mono floats arrives as 4096, giving 1024 frames.
    backend.tones.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)));
}

void SdlAudioBackend::PlayMusic(const std::string& clip, bool loop, float volume, bool muted) {
    DeviceLock lock(device);
    tones.PlayMusic(clip, loop, volume, muted);
}

void SdlAudioBackend::StopMusic() {
    DeviceLock lock(device);
    tones.StopMusic();
}

void SdlAudioBackend::SetMusicVolume(float volume, bool muted) {
    DeviceLock lock(device);
    tones.SetMusicVolume(volume, muted);
}

void SdlAudioBackend::PlayEffect(const std::string& clip, float volume, bool muted) {
    DeviceLock lock(device);
    tones.PlayEffect(clip, volume, muted);
}
