/*
 * Plays effects and music through a SoundManager and reads the outcome from a silent backend that
 * records what was played. The tests make their calls and then compare the recorded clip names,
 * channels, volumes and mute flags. The record grows throughout a test, so the loops clear it
 * before they look at a single call. Volume and mute belong to three separate sources, for music,
 * effects and skills.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/SoundManager.h"

namespace {
class SoundManagerTest : public GameUiFixture {
protected:
    void SetUp() override {
        // Cleared ahead of the base SetUp, since a later change would come too late for it. These
        // tests need no UI.
        buildUi = false;
        GameUiFixture::SetUp();
        // The silent backend goes in before the SoundManager is created, so no sound can reach
        // another backend.
        audio = &AudioService::UseSilentBackend();
        sound = &GameObject::Create("SoundManager").AddComponent<SoundManager>();
    }

    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const PlayedSound& played : audio->Played()) clips.push_back(played.clip);
        return clips;
    }

    SilentAudioBackend* audio = nullptr;
    SoundManager* sound = nullptr;
};
}  // namespace

TEST_F(SoundManagerTest, EachEffectPlaysItsClipOnce) {
    struct Case {
        const char* label;
        // A std::function lets one table hold calls to methods with different names and arguments.
        std::function<void(SoundManager&)> play;
        const char* clip;
    };
    const Case cases[] = {
        {"button 0", [](SoundManager& s) { s.On_button_sfx_sound(0); }, "button_click"},
        {"unit 19", [](SoundManager& s) { s.On_unit_sfx_sound(19); }, "unit_19"},
        {"unit 26", [](SoundManager& s) { s.On_unit_sfx_sound(26); }, "unit_26"},
        {"monster 1", [](SoundManager& s) { s.On_monster_sfx_sound(1); }, "monster_die"},
        {"reward 0", [](SoundManager& s) { s.On_reward_sfx_sound(0); }, "reward_get"},
        {"power-up", [](SoundManager& s) { s.On_powerup_sfx_sound(); }, "power_up"},
        {"item", [](SoundManager& s) { s.On_item_sfx_sound(); }, "item_award"},
        {"stage clear", [](SoundManager& s) { s.PlayStageClearSound(); }, "stage_clear"},
        {"stage boss", [](SoundManager& s) { s.PlayStageBossEnteredSound(); }, "stage_boss_enter"},
        {"skill 7", [](SoundManager& s) { s.PlaySkillSound(7, 1.0f); }, "skill_07"},
    };
    for (const Case& c : cases) {
        audio->Clear();
        c.play(*sound);
        EXPECT_EQ(Clips(), std::vector<std::string>{c.clip}) << c.label;
    }
}

TEST_F(SoundManagerTest, APositionOutsideItsListPlaysNothing) {
    // 99 lies past the end of its list and -1 before the start, so both bounds are covered.
    sound->On_unit_sfx_sound(99);
    sound->On_button_sfx_sound(-1);
    EXPECT_TRUE(audio->Played().empty());
}

TEST_F(SoundManagerTest, CoinSoundRepeatsTheClipDrawnLast) {
    // A call with a number repeats the last drawn clip whatever the number is, while the call
    // without one draws anew. Here 5 gives "coin_1" because nothing has been drawn yet.
    sound->On_coin_sfx_sound(5);
    EXPECT_EQ(Clips(), std::vector<std::string>{"coin_1"}) << "before any draw, the first clip";

    // The fixed seed makes the six draws the same on every run.
    Random::InitState(3);
    for (int i = 0; i < 6; ++i) {
        audio->Clear();
        sound->On_coin_sfx_sound();
        const std::string drawn = Clips().at(0);
        // random_sound_index keeps the position of the latest draw, which is what lets the next
        // call repeat the clip.
        EXPECT_EQ(drawn, sound->list_coin_sfx.at(sound->random_sound_index));
        sound->On_coin_sfx_sound(0);
        EXPECT_EQ(Clips(), (std::vector<std::string>{drawn, drawn}));
    }
}

TEST_F(SoundManagerTest, ChangeBgmRestartsTheFirstClipOfItsList) {
    sound->ChangeBgm(3);
    // Modes 3 and 0 both lead to "bgm_adventure". The change must still start the clip again, so
    // three starts are expected in the record and not two.
    sound->ChangeBgm(0);
    sound->ChangeBgm(SoundManager::BgmMode::Boss);
    const std::vector<PlayedSound> music = audio->Played(AudioChannel::Music);
    ASSERT_EQ(music.size(), 3u);
    EXPECT_EQ(music[0].clip, "bgm_adventure");
    EXPECT_EQ(music[1].clip, "bgm_adventure") << "started again from the beginning";
    EXPECT_EQ(music[2].clip, "bgm_intro");
    EXPECT_TRUE(audio->musicPlaying());
}

TEST_F(SoundManagerTest, EachSourceHasItsOwnVolumeAndMute) {
    sound->bgm_sound.SetVolume(0.4f);
    sound->sfx_sound.SetVolume(0.5f);
    sound->skillSFXSound.SetVolume(0.8f);
    sound->skillSFXSound.SetMute(true);
    sound->ChangeBgm(0);
    sound->On_button_sfx_sound(0);
    // The volume passed in is multiplied by that of the skill source: 0.5 * 0.8 gives the 0.4
    // expected below. The source is muted, yet the sound is still recorded, with its mute flag
    // set.
    sound->PlaySkillSound(2, 0.5f);
    // Muting between the two effects shows that the flag is taken when a sound starts:
    // "button_click" stays recorded as unmuted and "reward_get" as muted.
    sound->sfx_sound.SetMute(true);
    sound->On_reward_sfx_sound(0);
    // The music is already running, so its recorded start stays unmuted while the backend's
    // current state reports the mute.
    sound->bgm_sound.SetMute(true);

    const std::vector<PlayedSound> expected = {
        {"bgm_adventure", AudioChannel::Music, 0.4f, false, true},
        {"button_click", AudioChannel::Effect, 0.5f, false, false},
        {"skill_02", AudioChannel::Effect, 0.4f, true, false},
        {"reward_get", AudioChannel::Effect, 0.5f, true, false},
    };
    EXPECT_EQ(audio->Played(), expected);
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.4f);
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameBothPlay) {
    sound->On_button_sfx_sound(0);
    sound->On_button_sfx_sound(0);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"button_click", "button_click"}));
}

TEST_F(SoundManagerTest, ALaterSoundManagerGoesAndTheFirstSurvivesSceneLoads) {
    GameObject& later = GameObject::Create("SoundManager2");
    // The second SoundManager destroys its GameObject during AddComponent, before a frame has run.
    // After this, later is asked only whether it is destroyed.
    later.AddComponent<SoundManager>();
    EXPECT_TRUE(later.IsDestroyed());
    EXPECT_EQ(SoundManager::instance.Get(), sound);
    EXPECT_EQ(&sound->gameObject().scene(), &World::Get().PersistentScene());
}
