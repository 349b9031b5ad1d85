#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/EffectChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// Plays the game's music and sound effects through three sources: music, general effects and skill effects. Made
// in the loading scene and kept across scene loads. Clips are names, listed by position in the resource
// "sound/SoundClips.tsv" (content/sound/SoundClips.tsv), read when the manager is created. The settings set the
// volumes: music on bgm_sound, effects on sfx_sound and skillSFXSound.
class SoundManager final : public Behaviour {
public:
    enum class BgmMode { Intro = 0, PartTime = 1, Dungeon = 2, Mystery = 3, Boss = 4, Ramble = 5, Adventure = 6 };

    static inline ObjectRef<SoundManager> instance;

    EffectChannel& sfx_sound = AudioService::Effects();
    MusicChannel& bgm_sound = AudioService::Music();
    EffectChannel skillSFXSound;

    std::vector<std::string> adventureBgmList;
    std::vector<std::string> specialBgmList;
    std::vector<std::string> list_unit_sfx;
    std::vector<std::string> list_monster_sfx;
    // Position 0 is the click used everywhere.
    std::vector<std::string> list_button_sfx;
    std::vector<std::string> list_reward_sfx;
    std::vector<std::string> list_coin_sfx;
    std::vector<std::string> list_powerup_sfx;
    // By converted skill index.
    std::vector<std::string> SkillSfxList;
    std::string stageClearSfx;
    std::string stageBossEnteredSfx;
    std::string itemAwardSfx;
    // The coin clip chosen last.
    int random_sound_index = 0;

    // Each effect plays its clip once on its source, over whatever plays. A position outside its list plays
    // nothing and logs a warning.
    void On_button_sfx_sound(int index);
    void On_unit_sfx_sound(int index);
    void On_monster_sfx_sound(int index);
    void On_reward_sfx_sound(int index);
    void On_powerup_sfx_sound();
    // A coin clip drawn at random, remembered in random_sound_index.
    void On_coin_sfx_sound();
    // The coin clip drawn last again; index does not choose the clip.
    void On_coin_sfx_sound(int index);
    void On_item_sfx_sound();
    void PlayStageClearSound();
    void PlayStageBossEnteredSound();
    void PlaySkillSound(int skillConvertedIndex, float soundVol);

    // Both start the first clip of their list from the beginning; the argument does not choose the clip.
    void ChangeBgm(BgmMode mode);
    void ChangeBgm(int bgmIndex);

    // The click of every button, when there is a sound manager.
    static void PlayButtonClick();

    // Fills the clip lists from the rows of the clip table; false when a list is missing.
    bool LoadClips();

    void Awake() override;
};
