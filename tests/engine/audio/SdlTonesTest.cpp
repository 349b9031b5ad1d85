/*
 * Mixes synthesized tones into memory at 8000 samples a second and judges them by their peak. A
 * Mix call advances the playing effects and music by the length of its buffer, so the calls in a
 * test follow one another in time and their order matters. Lengths and limits are mostly taken
 * from the SdlTones constants, so the tests follow when those change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/SdlTones.h"

namespace {
constexpr int Rate = 8000;

std::vector<float> Mix(SdlTones& tones, double seconds) {
    // The buffer starts at zero, and the count is cut to whole samples: 0.1 s gives 800.
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    tones.Mix(samples.data(), static_cast<int>(samples.size()));
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}
}  // namespace

TEST(SdlTones, AnEffectSoundsForItsLengthAtItsVolume) {
    SdlTones tones(Rate);
    EXPECT_EQ(Peak(Mix(tones, 0.1)), 0.0f) << "nothing plays";

    tones.PlayEffect("button_click", 1.0f, false);
    const float full = Peak(Mix(tones, SdlTones::EffectSeconds));
    EXPECT_GT(full, 0.5f * SdlTones::EffectLevel);
    EXPECT_LE(full, SdlTones::EffectLevel);
    EXPECT_EQ(tones.effectsPlaying(), 0u) << "over after its length";
    EXPECT_EQ(Peak(Mix(tones, 0.05)), 0.0f);

    tones.PlayEffect("button_click", 0.5f, false);
    // The same clip has the same pitch, so half the volume halves the peak.
    EXPECT_NEAR(Peak(Mix(tones, SdlTones::EffectSeconds)), full * 0.5f, 1e-3f);
    tones.PlayEffect("button_click", 1.0f, true);
    EXPECT_EQ(Peak(Mix(tones, SdlTones::EffectSeconds)), 0.0f) << "muted";

    // Thirty starts leave MaxEffects playing, and their sum must stay within -1 to 1.
    for (int i = 0; i < 30; ++i) tones.PlayEffect("monster_hit", 1.0f, false);
    EXPECT_EQ(tones.effectsPlaying(), SdlTones::MaxEffects);
    for (float sample : Mix(tones, 0.05)) ASSERT_LE(std::abs(sample), 1.0f);
}

TEST(SdlTones, MusicLoopsUntilStoppedAndFollowsItsVolume) {
    SdlTones tones(Rate);
    const double loop = SdlTones::NoteSeconds * SdlTones::NotesPerLoop;
    tones.PlayMusic("bgm_adventure", true, 1.0f, false);
    Mix(tones, 2 * loop);
    EXPECT_TRUE(tones.musicPlaying());
    EXPECT_GT(Peak(Mix(tones, SdlTones::NoteSeconds)), 0.0f) << "still playing after two loops";
    tones.SetMusicVolume(1.0f, true);
    EXPECT_EQ(Peak(Mix(tones, SdlTones::NoteSeconds)), 0.0f);
    // Unmuted first, so that the silence below comes from the stop.
    tones.SetMusicVolume(1.0f, false);
    tones.StopMusic();
    EXPECT_EQ(Peak(Mix(tones, SdlTones::NoteSeconds)), 0.0f);

    tones.PlayMusic("bgm_intro", false, 1.0f, false);
    // The extra 0.01 s, 80 samples, gets past the end despite the rounding down in Mix.
    Mix(tones, loop + 0.01);
    EXPECT_FALSE(tones.musicPlaying()) << "a clip that does not loop plays once";
}

TEST(SdlTones, EachClipKeepsItsOwnPitch) {
    EXPECT_EQ(SdlTones::Pitch("coin_1"), SdlTones::Pitch("coin_1"));
    std::set<double> pitches;
    for (const char* clip : {"button_click", "coin_1", "coin_2", "coin_3", "reward_get", "monster_hit", "unit_00",
                             "unit_01", "stage_clear"}) {
        const double pitch = SdlTones::Pitch(clip);
        EXPECT_GE(pitch, 440.0);
        EXPECT_LT(pitch, 440.0 * 4);
        pitches.insert(pitch);
    }
    // Clips may share a pitch; the nine names need just four different ones.
    EXPECT_GE(pitches.size(), 4u) << "clips spread over the scale";
}
