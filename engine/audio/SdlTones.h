#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The sound of the SDL backend, made up from clip names since the game has no sound files: each effect a short
// plucked tone whose pitch comes from its name, each music clip a soft loop of four notes picked the same way.
// Mixes to mono float samples. Not thread-safe: the backend holds the audio device's lock around every call.
class SdlTones {
public:
    static constexpr double EffectSeconds = 0.12;
    static constexpr double NoteSeconds = 0.4;
    static constexpr int NotesPerLoop = 4;
    // Effects heard at once; a new one beyond them replaces the oldest.
    static constexpr std::size_t MaxEffects = 12;
    // Loudness of a full-volume effect and of the music, so a few at once stay below clipping.
    static constexpr float EffectLevel = 0.25f;
    static constexpr float MusicLevel = 0.08f;

    explicit SdlTones(int sampleRate);

    void PlayMusic(const std::string& clip, bool loop, float volume, bool muted);
    void StopMusic();
    void SetMusicVolume(float volume, bool muted);
    void PlayEffect(const std::string& clip, float volume, bool muted);

    // Writes the next frames of sound into out (replacing what it held), samples from -1 to 1.
    void Mix(float* out, int frames);

    std::size_t effectsPlaying() const { return effects.size(); }
    bool musicPlaying() const { return music.playing; }

    // The pitch of a clip's tone in Hz: a note of a pentatonic scale over two octaves, the same for the same name.
    static double Pitch(std::string_view clip, int salt = 0);

private:
    struct Effect {
        double pitch = 0.0;
        float gain = 0.0f;
        int64_t position = 0;
    };
    struct Music {
        bool playing = false;
        bool loop = true;
        float gain = 0.0f;
        double notes[NotesPerLoop] = {};
        int64_t position = 0;
    };

    int rate;
    std::vector<Effect> effects;
    Music music;
};
