/*
 * Makes sound samples from clip names by hashing each name to notes and shaping sine waves with an
 * envelope. The play methods set up notes and gains, and Mix advances their positions sample by
 * sample, so time passes only as samples are asked for. Effects and music are summed, and finished
 * ones are dropped during mixing.
 */
#include "engine/audio/SdlTones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Semitones above the lowest note of each step of the scale.
constexpr int Pentatonic[] = {0, 2, 4, 7, 9};
constexpr double LowestNote = 440.0;
constexpr double AttackSeconds = 0.005;

float Gain(float volume, bool muted) {
    return muted ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

double Sine(double pitch, double seconds) {
    return std::sin(2.0 * std::numbers::pi * pitch * seconds);
}

// Quick rise, then a fall to nothing at the end.
double Envelope(double seconds, double length) {
    // The rise from 0 avoids a click. For an effect of 0.12 s, the gain is 0.5 at 0.0025 s, 1 just
    // before 0.005 s, and 0.25 at 0.06 s.
    if (seconds < AttackSeconds) return seconds / AttackSeconds;
    const double left = 1.0 - seconds / length;
    return left > 0.0 ? left * left : 0.0;
}
}  // namespace

SdlTones::SdlTones(int sampleRate) : rate(std::max(sampleRate, 1)) {}

double SdlTones::Pitch(std::string_view clip, int salt) {
    // FNV-1a: stable across runs and builds.
    uint32_t hash = 2166136261u ^ static_cast<uint32_t>(salt);
    for (char c : clip) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const int steps = static_cast<int>(std::size(Pentatonic));
    const int step = static_cast<int>(hash % (2 * steps));
    // Ten steps cover two octaves: step 7 is entry 2 of the second octave, 4 + 12 = 16 semitones,
    // about 1109 Hz.
    const int semitones = Pentatonic[step % steps] + 12 * (step / steps);
    return LowestNote * std::pow(2.0, semitones / 12.0);
}

void SdlTones::PlayMusic(const std::string& clip, bool loop, float volume, bool muted) {
    // Starting from a fresh Music puts the position back to 0, so the same clip restarts too.
    music = Music{};
    music.playing = true;
    music.loop = loop;
    music.gain = Gain(volume, muted);
    // An octave and a half below the effects, so the music stays under them.
    for (int i = 0; i < NotesPerLoop; ++i) music.notes[i] = Pitch(clip, i + 1) / 4.0;
}

void SdlTones::StopMusic() {
    music.playing = false;
}

void SdlTones::SetMusicVolume(float volume, bool muted) {
    music.gain = Gain(volume, muted);
}

void SdlTones::PlayEffect(const std::string& clip, float volume, bool muted) {
    // New effects go to the back, so the front one is the oldest.
    if (effects.size() >= MaxEffects) effects.erase(effects.begin());
    effects.push_back({Pitch(clip), Gain(volume, muted), 0});
}

void SdlTones::Mix(float* out, int frames) {
    const int64_t effectLength = static_cast<int64_t>(EffectSeconds * rate);
    // At 44100 Hz a note is 17640 samples and the four-note pattern lasts 1.6 s.
    const int64_t noteLength = static_cast<int64_t>(NoteSeconds * rate);
    for (int i = 0; i < frames; ++i) {
        double sample = 0.0;
        for (Effect& effect : effects) {
            // An effect that ends inside this buffer stays in the list until the loop is done; its
            // envelope is 0 from there on, so it adds nothing.
            const double t = static_cast<double>(effect.position++) / rate;
            sample += EffectLevel * effect.gain * Envelope(t, EffectSeconds) * Sine(effect.pitch, t);
        }
        if (music.playing) {
            const int64_t note = music.position / noteLength;
            if (!music.loop && note >= NotesPerLoop) {
                music.playing = false;
            } else {
                // Time restarts with each note, so its wave and envelope begin at 0. At 44100 Hz,
                // position 20000 is note 1, sample 2360.
                const double t = static_cast<double>(music.position % noteLength) / rate;
                const double pitch = music.notes[note % NotesPerLoop];
                sample += MusicLevel * music.gain * Envelope(t, NoteSeconds) * Sine(pitch, t);
                ++music.position;
            }
        }
        // Many sounds at once can add up past full scale; the clamp keeps the output within the
        // range Mix promises.
        out[i] = static_cast<float>(std::clamp(sample, -1.0, 1.0));
    }
    std::erase_if(effects, [effectLength](const Effect& effect) { return effect.position >= effectLength; });
}
