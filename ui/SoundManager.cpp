/*
 * Reads clip names from a table into lists and plays them by position on the effect, skill or
 * music source. Awake settles which manager is the live one and fills its lists through LoadClips.
 * The list-based methods go through At, which turns a position outside the list into a warning and
 * no sound, while the three single clips go straight to the effect source.
 */
#include "ui/SoundManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "ui/TsvRows.h"

namespace {
constexpr const char* ClipTable = "sound/SoundClips.tsv";

// The result points into the list, so it holds only until the list is changed. An empty list fails
// for each index, 0 included.
const std::string* At(const std::vector<std::string>& list, int index, const char* listName) {
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[index];
    Debug::LogWarning(std::string("No sound at ") + listName + "[" + std::to_string(index) + "]");
    return nullptr;
}

void PlayOn(EffectChannel& source, const std::vector<std::string>& list, int index, const char* listName,
            float volumeScale = 1.0f) {
    if (const std::string* clip = At(list, index, listName)) source.PlayOneShot(*clip, volumeScale);
}
}  // namespace

void SoundManager::Awake() {
    // A second manager destroys its own object and loads nothing; the first stays the live one
    // with its lists.
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());
    } else {
        instance = this;
        LoadClips();
    }
    Debug::Log("Sound start");
    // Only an object without a parent is marked to survive scene loads; a child lives and dies
    // with its parent.
    if (!gameObject().parent()) Object::DontDestroyOnLoad(gameObject());
}

bool SoundManager::LoadClips() {
    const auto rows = TsvRows::Load(ClipTable);
    if (!rows) return false;
    std::map<std::string, std::vector<std::string>> lists;
    for (const TsvRows::Row& row : *rows) {
        // The first cell names the list and the others are its clips in order, so the second cell
        // becomes position 0. When a name occurs twice, the later row replaces the earlier one.
        lists[row.cells[0]].assign(row.cells.begin() + 1, row.cells.end());
    }
    bool complete = true;
    auto take = [&](const char* name, std::vector<std::string>& list) {
        const auto found = lists.find(name);
        if (found == lists.end()) {
            // Loading goes on after a missing row, so one run logs each list that is absent. The
            // member keeps what it held before.
            Debug::LogError(std::string(ClipTable) + " has no row " + name);
            complete = false;
            return;
        }
        list = found->second;
    };
    auto takeOne = [&](const char* name, std::string& clip) {
        std::vector<std::string> list;
        take(name, list);
        // Unlike a list, a single clip without a row or with an empty one becomes an empty string.
        clip = list.empty() ? std::string() : list.front();
    };
    take("adventureBgmList", adventureBgmList);
    take("specialBgmList", specialBgmList);
    take("list_unit_sfx", list_unit_sfx);
    take("list_monster_sfx", list_monster_sfx);
    take("list_button_sfx", list_button_sfx);
    take("list_reward_sfx", list_reward_sfx);
    take("list_coin_sfx", list_coin_sfx);
    take("list_powerup_sfx", list_powerup_sfx);
    take("SkillSfxList", SkillSfxList);
    takeOne("stageClearSfx", stageClearSfx);
    takeOne("stageBossEnteredSfx", stageBossEnteredSfx);
    takeOne("itemAwardSfx", itemAwardSfx);
    return complete;
}

void SoundManager::On_button_sfx_sound(int index) {
    PlayOn(sfx_sound, list_button_sfx, index, "list_button_sfx");
}

void SoundManager::On_unit_sfx_sound(int index) {
    PlayOn(sfx_sound, list_unit_sfx, index, "list_unit_sfx");
}

void SoundManager::On_monster_sfx_sound(int index) {
    PlayOn(sfx_sound, list_monster_sfx, index, "list_monster_sfx");
}

void SoundManager::On_reward_sfx_sound(int index) {
    PlayOn(sfx_sound, list_reward_sfx, index, "list_reward_sfx");
}

void SoundManager::On_powerup_sfx_sound() {
    PlayOn(sfx_sound, list_powerup_sfx, 0, "list_powerup_sfx");
}

void SoundManager::On_coin_sfx_sound() {
    // Stored before playing, so the overload with an index can repeat the same coin clip.
    random_sound_index = Random::Range(0, static_cast<int>(list_coin_sfx.size()));
    PlayOn(sfx_sound, list_coin_sfx, random_sound_index, "list_coin_sfx");
}

void SoundManager::On_coin_sfx_sound(int /*index*/) {
    // Before the first draw the position is 0, which plays the first coin clip.
    PlayOn(sfx_sound, list_coin_sfx, random_sound_index, "list_coin_sfx");
}

void SoundManager::On_item_sfx_sound() {
    sfx_sound.PlayOneShot(itemAwardSfx);
}

void SoundManager::PlayStageClearSound() {
    sfx_sound.PlayOneShot(stageClearSfx);
}

void SoundManager::PlayStageBossEnteredSound() {
    sfx_sound.PlayOneShot(stageBossEnteredSfx);
}

void SoundManager::PlaySkillSound(int skillConvertedIndex, float soundVol) {
    PlayOn(skillSFXSound, SkillSfxList, skillConvertedIndex, "SkillSfxList", soundVol);
}

void SoundManager::ChangeBgm(BgmMode /*mode*/) {
    // With an empty list the channel is not touched, so the current music goes on.
    if (const std::string* clip = At(specialBgmList, 0, "specialBgmList")) bgm_sound.Play(*clip);
}

void SoundManager::ChangeBgm(int /*bgmIndex*/) {
    if (const std::string* clip = At(adventureBgmList, 0, "adventureBgmList")) bgm_sound.Play(*clip);
}

void SoundManager::PlayButtonClick() {
    if (SoundManager* manager = instance.Get()) manager->On_button_sfx_sound(0);
}
