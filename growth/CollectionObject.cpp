/*
 * Fills one collection set's entry from the table data and the player's save, and raises the set's
 * level on a click. InitializeObject finds each member's list position, grade and owned level,
 * hands them to a cell, and works out from the same members whether the button can be used. The
 * panel's current tab decides which owned list is searched and which level list is raised, so
 * panel must be set before InitializeObject runs. A click changes the level in the save first, and
 * the redraw, party refresh, alarm check, sorting and saving that follow all build on it.
 */
#include "growth/CollectionObject.h"

#include <cstddef>

#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "growth/CollectionPanel.h"
#include "growth/CollectionUnitObject.h"
#include "ui/AlarmRed.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Indexed by abilityType. SetTotalAbilityValueText tests the range 0 to 4 with a literal, so a
// change in the number of names needs a change there too.
const char* const AbilityNames[] = {"Attack", "HP", "Attack Speed", "Critical Rate", "Critical Damage"};

// The owned record with the table id, by search; nullopt when the list has none.
template <typename Owned>
std::optional<int> LevelOfId(const std::vector<Owned>& owned, int id) {
    for (const Owned& record : owned) {
        if (record.index == id) return record.level;
    }
    return std::nullopt;
}

// Looks a record up by position instead of by id. The -1 that GetConvertedIndex gives for a failed
// lookup ends up as level 0 here.
template <typename Owned>
int LevelAt(const std::vector<Owned>& owned, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= owned.size()) return 0;
    return owned[static_cast<std::size_t>(position)].level;
}
}  // namespace

// -1 without a panel. That value falls into the default branch of the tab switches below and makes
// TabLevels return nullptr.
int CollectionObject::Tab() const {
    const CollectionPanel* owner = panel.Get();
    return owner ? owner->currentCollectionIndex : -1;
}

// itemTypeList runs parallel to itemIndexList and is read in the equipment tab alone, where the
// same id has to be looked up by kind.
int CollectionObject::MemberKind(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return Tab() == 2 && k < collectionData.itemTypeList.size() ? collectionData.itemTypeList[k] : -1;
}

int CollectionObject::GetConvertedIndex(int i) const {
    const DBManager* db = DBManager::Instance();
    // A negative i becomes a huge value in this cast, so the one size comparison below rejects it
    // as well.
    const auto k = static_cast<std::size_t>(i);
    if (!db || k >= collectionData.itemIndexList.size()) return -1;
    const int id = collectionData.itemIndexList[k];
    switch (Tab()) {
        case 0:
        // Puppies and mates go through the same id conversion.
        case 1:
            return db->GetConvertUnitIndex(id);
        case 2:
            return db->GetConvertEquipmentIndex(static_cast<EQUIPMENT_TYPE>(MemberKind(i)), id);
        case 3:
            return db->GetConvertSkillIndex(id);
        default:
            return -1;
    }
}

int CollectionObject::GetGradeIndex(int i) const {
    const auto k = static_cast<std::size_t>(i);
    if (k >= collectionData.itemIndexList.size()) return 0;
    const int id = collectionData.itemIndexList[k];
    // Integer division drops the last two digits: id 305 gives grade 3, id 42 gives 0.
    return id == 0 ? 0 : id / 100;
}

// The comparison is strict: a set at level 3 needs the member at level 4 or more, and a member at
// exactly 3 still holds it back.
bool CollectionObject::IsCollectedAll(int collectionLevel, int i) const {
    const auto k = static_cast<std::size_t>(i);
    if (k >= collectionData.itemIndexList.size()) return false;
    const int id = collectionData.itemIndexList[k];
    const PublicData& save = Data::pbData;
    // Optional, so that a member with no record stays distinct from one owned at level 0.
    std::optional<int> level;
    switch (Tab()) {
        case 0:
            level = LevelOfId(save.userPuppyInfoList, id);
            break;
        case 1:
            level = LevelOfId(save.userMateList, id);
            break;
        case 2:
            switch (MemberKind(i)) {
                case 0:
                    level = LevelOfId(save.userWeaponList, id);
                    break;
                case 1:
                    level = LevelOfId(save.userArmorList, id);
                    break;
                case 2:
                    level = LevelOfId(save.userAccessoryList, id);
                    break;
                default:
                    Debug::LogError("Set item IsCollectedAll error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
                    return false;
            }
            break;
        case 3:
            level = LevelOfId(save.userSkillDataList, id);
            break;
        default:
            return false;
    }
    // A member without an owned record is never collected.
    return level && collectionLevel < *level;
}

// Takes the position from GetConvertedIndex, not the table id, so the save's lists have to keep
// the order of the table lists.
int CollectionObject::GetUnitLevel(int convertedIndex, int i) const {
    const PublicData& save = Data::pbData;
    switch (Tab()) {
        case 0:
            return LevelAt(save.userPuppyInfoList, convertedIndex);
        case 1:
            return LevelAt(save.userMateList, convertedIndex);
        case 2:
            switch (MemberKind(i)) {
                case 0:
                    return LevelAt(save.userWeaponList, convertedIndex);
                case 1:
                    return LevelAt(save.userArmorList, convertedIndex);
                case 2:
                    return LevelAt(save.userAccessoryList, convertedIndex);
                default:
                    Debug::LogError("Set item getunitindex error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
                    return 0;
            }
        case 3:
            return LevelAt(save.userSkillDataList, convertedIndex);
        default:
            return 0;
    }
}

// The slot in the level list comes from collectionData.index, the set's own number in the data,
// and not from the entry's index field, which SortList uses.
int CollectionObject::CurrentLevel() const {
    const std::vector<int32_t>* levels = CollectionPanel::TabLevels(Tab());
    const auto at = static_cast<std::size_t>(collectionData.index);
    return levels && collectionData.index >= 0 && at < levels->size() ? (*levels)[at] : 0;
}

void CollectionObject::SetTotalAbilityValueText(int level) {
    RichText* text = abilityText.Get();
    // Must come before the name lookup, because abilityType indexes the array directly. On bad
    // data the text keeps what it showed before.
    if (collectionData.abilityType < 0 || collectionData.abilityType > 4) {
        Debug::LogError("Set collection ability name data error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return;
    }
    const std::string name = LanguageManager::TranslateSingleWord(AbilityNames[collectionData.abilityType]);
    if (!text) return;
    // At level 0 the formula below would still show the base value, so an unraised set gets its
    // own 0% text.
    if (level == 0) {
        text->text = Formatter::Format("{0} 0%", {name});
        return;
    }
    const float base = collectionData.abilityValue;
    // abilityValuePer is a percentage of the base gained per level. With base 10, per 5 and level
    // 2 the bonus is 10 * 5 * 2 * 0.01 = 1, shown as "+ 11.0 (10.0 + 1.0)%".
    const float bonus = base * collectionData.abilityValuePer * static_cast<float>(level) * 0.01f;
    const float total = base + bonus;
    text->text = Formatter::Format("{0} <color=#34BE8A>+ {1:N1}</color> ({2:N1} <color=#34BE8A>+ {3:N1}</color>)%",
                                   {name, total, base, bonus});
}

void CollectionObject::InitializeObject(const CollectionData* collection) {
    // The entry keeps its own copy of the set, which is what lets OnClickUpgrade redraw it with
    // nullptr.
    if (collection) collectionData = *collection;
    const int tab = Tab();
    if (AlarmRed* dot = alarmRed.Get()) {
        // Entries are reused for other tabs, so the previous tab's type has to go first.
        dot->thisTypes.clear();
        // The alarm types of the tabs are consecutive from 10 in tab order: tab 2 gives 12.
        dot->thisTypes.push_back(tab >= 0 && tab < CollectionPanel::TabCount ? static_cast<AlarmType>(10 + tab)
                                                                             : AlarmType::None);
        dot->Setup();
    }
    if (!CollectionPanel::TabLevels(tab)) {
        Debug::LogError("Set user collection data error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return;
    }
    const int level = CurrentLevel();
    if (RichText* title = titleText.Get()) {
        title->text = Formatter::Format("{0} <color=#FEBC71>Lv.{1}</color>",
                                        {LanguageManager::TranslateSingleWord(collectionData.collectionName), level});
    }
    const std::size_t members = collectionData.itemIndexList.size();
    // A set with more members than cells starts as not collected, since the loop walks the cells
    // and would never check the surplus members.
    bool collected = members <= collectionUnitObjectList.size();
    for (std::size_t k = 0; k < collectionUnitObjectList.size(); ++k) {
        CollectionUnitObject* cell = collectionUnitObjectList[k].Get();
        if (!cell) continue;
        // Cells stay with the entry when it takes on a smaller set, so the ones past its members
        // are hidden; the line after this block shows them again for a larger set.
        if (k >= members) {
            cell->gameObject().SetActive(false);
            continue;
        }
        cell->gameObject().SetActive(true);
        const int i = static_cast<int>(k);
        const int position = GetConvertedIndex(i);
        cell->InitializeUnitObject(tab, MemberKind(i), GetGradeIndex(i), position, GetUnitLevel(position, i), level);
        if (!IsCollectedAll(level, i)) collected = false;
    }
    SetTotalAbilityValueText(level);

    // SortList orders the entries by this flag, so it has to be up to date before the list is
    // sorted.
    isButtonAvail = collected;
    const CollectionPanel* owner = panel.Get();
    if (Image* image = buttonImage.Get(); image && owner) image->sprite = owner->buttonSpriteList[collected ? 0 : 1];
    if (Button* button = upgradeButton.Get()) button->interactable = collected;
    if (AlarmRed* dot = alarmRed.Get()) dot->ChangeForceActive(!collected);
}

void CollectionObject::OnClickUpgrade() {
    if (UIManager* root = UIManager::Instance(); root && root->animation_contorller && upgradeButton)
        root->animation_contorller->Play_Button_animation(&upgradeButton->rectTransform());
    // Points into the save itself, so the increment below changes the stored level directly.
    std::vector<int32_t>* levels = CollectionPanel::TabLevels(Tab());
    const auto at = static_cast<std::size_t>(collectionData.index);
    if (!levels || collectionData.index < 0 || at >= levels->size()) {
        Debug::LogError("Set user collection data error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return;
    }
    ++(*levels)[at];
    // Reads the raised level back and checks the members against it, which can turn the button off
    // again.
    InitializeObject(nullptr);
    if (Player* party = Player::Instance()) party->PlayerInit(true);
    AlarmRed::Check();
    // Sorted after the redraw, because the entry may have just lost its place among the sets that
    // can be raised.
    if (CollectionPanel* owner = panel.Get()) owner->SortList();
    Data::SaveLocal();
}
