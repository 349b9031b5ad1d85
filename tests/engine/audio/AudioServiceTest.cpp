/*
 * Checks what the effect and music channels of AudioService hand to their backend. The fixture
 * installs the silent backend, which records sounds in place of playing them, and the tests
 * compare its records with the calls made. The service is shared static state, so it is reset
 * before and after a test; the fixture's pointer does not own the backend and is good for as long
 * as that backend stays installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"

namespace {
class AudioServiceTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        AudioService::Reset();
        played = &AudioService::UseSilentBackend();
    }
    void TearDown() override {
        AudioService::Reset();
        Debug::ResetForTests();
    }

    SilentAudioBackend* played = nullptr;
};

// Counts the calls that reach it.
struct CountingBackend : AudioBackend {
    // Belongs to the test, which reads it while the service owns the backend.
    int* calls;
    explicit CountingBackend(int* calls) : calls(calls) {}
    void PlayMusic(const std::string&, bool, float, bool) override { ++*calls; }
    void StopMusic() override { ++*calls; }
    void SetMusicVolume(float, bool) override { ++*calls; }
    void PlayEffect(const std::string&, float, bool) override { ++*calls; }
};
}  // namespace

TEST_F(AudioServiceTest, EffectsRecordTheirVolumeAtPlayTime) {
    EffectChannel& effects = AudioService::Effects();
    effects.SetVolume(0.8f);
    effects.PlayOneShot("button_click");
    effects.PlayOneShot("skill_fire", 0.5f);
    effects.SetMute(true);
    effects.PlayOneShot("coin_2");
    effects.SetVolume(3.0f);
    effects.SetMute(false);
    effects.PlayOneShot("coin_2");

    // Volume and mute are taken when the sound starts: 0.8 times 0.5 gives 0.4, a muted effect is
    // still recorded with its volume, and SetVolume(3) is held to 1.
    const std::vector<PlayedSound> expected = {
        {"button_click", AudioChannel::Effect, 0.8f, false, false},
        {"skill_fire", AudioChannel::Effect, 0.4f, false, false},
        {"coin_2", AudioChannel::Effect, 0.8f, true, false},
        {"coin_2", AudioChannel::Effect, 1.0f, false, false},
    };
    EXPECT_EQ(played->Played(), expected);
    EXPECT_TRUE(played->Played(AudioChannel::Music).empty());
}

TEST_F(AudioServiceTest, MusicRestartsOnEveryPlayAndFollowsVolumeWhilePlaying) {
    MusicChannel& music = AudioService::Music();
    music.Play("bgm_adventure");
    music.Play("bgm_adventure");
    EXPECT_EQ(played->Played(AudioChannel::Music).size(), 2u) << "the same clip starts again";
    EXPECT_TRUE(played->Played().back().loop);
    EXPECT_TRUE(music.isPlaying());

    music.SetVolume(0.25f);
    music.SetMute(true);
    EXPECT_FLOAT_EQ(played->musicVolume(), 0.25f);
    EXPECT_TRUE(played->musicMuted());

    music.Stop();
    music.Stop();
    EXPECT_FALSE(played->musicPlaying());
    // The second Stop finds nothing playing and is not passed on to the backend; the clip name
    // outlives the stop.
    EXPECT_EQ(played->musicStops(), 1);
    EXPECT_EQ(music.clip(), "bgm_adventure");

    music.loop = false;
    music.Play("bgm_intro");
    const PlayedSound& intro = played->Played().back();
    EXPECT_EQ(intro, (PlayedSound{"bgm_intro", AudioChannel::Music, 0.25f, true, false}));
}

TEST_F(AudioServiceTest, MissingClipsPlayNothingAndAnotherBackendTakesOver) {
    int warnings = 0;
    const int handler = Debug::AddHandler([&warnings](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Warning) ++warnings;
    });
    AudioService::Effects().PlayOneShot("");
    AudioService::Music().Play("");
    EXPECT_TRUE(played->Played().empty());
    EXPECT_EQ(warnings, 2);
    // The handler captures a local by reference, so it is removed before the function returns.
    Debug::RemoveHandler(handler);

    int calls = 0;
    AudioService::Music().Play("bgm");
    AudioService::SetBackend(std::make_unique<CountingBackend>(&calls));
    EXPECT_FALSE(AudioService::Music().isPlaying()) << "music does not carry over to a new backend";
    AudioService::Effects().PlayOneShot("click");
    AudioService::Music().Play("bgm");
    AudioService::Music().SetVolume(0.5f);
    // One call each for the effect, the music and the volume; installing the backend makes none.
    EXPECT_EQ(calls, 3);
}

TEST_F(AudioServiceTest, ALongRunKeepsTheLastStartsInOrderWithinABound) {
    // Five times the bound forces old entries out. Were Kept 4, Plays would be 27, and a list of 7
    // would run from hit20 to hit26.
    constexpr std::size_t Plays = SilentAudioBackend::Kept * 5 + 7;
    for (std::size_t i = 0; i < Plays; ++i) played->PlayEffect("hit" + std::to_string(i), 1.0f, false);
    const std::vector<PlayedSound>& kept = played->Played();
    ASSERT_GE(kept.size(), SilentAudioBackend::Kept);
    EXPECT_LT(kept.size(), 2 * SilentAudioBackend::Kept);
    EXPECT_LT(kept.capacity(), 4 * SilentAudioBackend::Kept) << "the memory stays flat";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(kept[i].clip, "hit" + std::to_string(Plays - kept.size() + i)) << i;
    }
}
