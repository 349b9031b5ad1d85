// The red-dot conditions of growth and collection: levels by duplicates, stat points, better equipment, empty
// party slots, collection sets, summon rewards and tickets, the gold-upgrade tutorial quests, the tutorial menu
// and finished alchemy. Owned lists are read at the positions of their table rows; a list shorter than its table
// throws, which ends the pass.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/ServerManager.h"
#include "battle/DeadRewardPop.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "growth/Library_panel.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockPop.h"
#include "ui/AlarmRed.h"
#include "ui/AlarmRedAccess.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/UIManager.h"

namespace {
using namespace AlarmRedAccess;

constexpr int MaxMergeLevel = 100;
constexpr int SummonKinds = 4;
constexpr int RewardsPerKind = 10;
constexpr int TicketsForAlarm = 10;
constexpr int32_t ProfileTutorialStep = 4;
constexpr int32_t ProfileTutorialIndex = 7;
constexpr int TutoStatProgress = 102;

template <typename T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The summon kinds' members: 0 puppy, 1 mate (none), 2 equipment, 3 skill.
AlarmType SummonMember(int kind, AlarmType puppy, AlarmType equipment, AlarmType skill) {
    // Kind 1 and a kind outside 0 to 3 both give None, which the callers test before they call
    // Add.
    switch (kind) {
        case 0:
            return puppy;
        case 2:
            return equipment;
        case 3:
            return skill;
        default:
            return AlarmType::None;
    }
}

// A record can be levelled with its duplicates: below level 100 and at least level + 2 of them.
template <typename Owned, typename Duplicates>
bool FirstMergeable(std::size_t rows, const std::vector<Owned>& owned, Duplicates duplicates) {
    for (std::size_t p = 0; p < rows; ++p) {
        const Owned& record = owned.at(p);
        // A record at level 3 needs 5 duplicates and one at level 99 needs 101; at level 100 no
        // number of duplicates is enough. The first hit ends the search, so later rows are not
        // read.
        if (record.level < MaxMergeLevel && duplicates(record) >= record.level + 2) return true;
    }
    return false;
}

// Puppies, mates and the three equipment lists keep their duplicate count in exp; skills keep
// theirs in stock and call FirstMergeable directly.
template <typename Owned>
bool MergeableByExp(std::size_t rows, const std::vector<Owned>& owned) {
    return FirstMergeable(rows, owned, [](const Owned& record) { return record.exp; });
}

// The sub puppy in slot i of the player's party holds a puppy; no party or no slot object holds none.
bool SubSlotHoldsPuppy(std::size_t i) {
    const Player* party = Player::Instance();
    // An index past the end of the array counts as an empty slot instead of throwing.
    if (!party || i >= party->subCharacterArray.size()) return false;
    const Sub_Character* sub = party->subCharacterArray[i].Get();
    return sub && sub->UnitIndex() != -1;
}

// This count bounds the equipment comparison. Without the UI root, the library object or its
// component it is 0, and the comparison then looks at no slot.
std::size_t EquipmentPreviewCount() {
    UIManager* root = UIManager::Instance();
    GameObject* library = root ? root->libraryPanel() : nullptr;
    const Library_panel* panel = library ? library->GetComponent<Library_panel>() : nullptr;
    return panel ? panel->equipmentPreviewArray.size() : 0;
}

std::size_t OwnedEquipmentCount(std::size_t type) {
    switch (type) {
        case 0:
            return Save().userWeaponList.size();
        case 1:
            return Save().userArmorList.size();
        case 2:
            return Save().userAccessoryList.size();
        default:
            return 0;
    }
}

// The unlock named "Skill" followed by the slot number; the members end with Skill5.
UnlockContentType SkillSlotUnlock(std::size_t slot) {
    // The range check guards the enum arithmetic below: slot 1 gives Skill1 and slot 5 gives
    // Skill1 + 4, while 0 or 6 would land on a value outside the skill unlocks.
    if (slot < 1 || slot > 5) throw std::out_of_range("no unlock Skill" + std::to_string(slot));
    return static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Skill1) + static_cast<int>(slot) - 1);
}

// The level of the owned record with this table index; a member without a record throws.
template <typename Owned>
int32_t OwnedLevel(const std::vector<Owned>& owned, int32_t index) {
    // The record is found by its index field and not by its position, unlike in the merge checks,
    // so the order of the owned list does not matter here.
    for (const Owned& record : owned) {
        if (record.index == index) return record.level;
    }
    throw std::out_of_range("no owned record of index " + std::to_string(index));
}

// Every member's level stands above the set level; the first member at or below it decides.
template <typename LevelOf>
bool SetReady(const CollectionData& set, int32_t setLevel, LevelOf levelOf) {
    for (std::size_t m = 0; m < set.itemIndexList.size(); ++m) {
        // With a set level of 2, member levels 3, 4 and 3 make the set ready, while 3, 2 and 4
        // stop at the second member. A member without a level also makes the set not ready.
        const std::optional<int32_t> level = levelOf(set, m);
        if (!level || *level <= setLevel) return false;
    }
    return true;
}

template <typename LevelOf>
void CheckCollectionTable(const std::vector<CollectionData>& table, const std::vector<int32_t>& levels,
                          AlarmType member, LevelOf levelOf) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Set i is paired with entry i of the levels, so both lists must keep the same order. One
        // ready set is enough: the member is added once and the rest of the table is skipped.
        if (SetReady(table[i], levels.at(i), levelOf)) {
            Add(member);
            return;
        }
    }
}

template <typename Owned>
auto LevelIn(const std::vector<Owned>& owned) {
    // The list is captured by reference and not copied, so the returned function must not outlive
    // it; the callers here use it only within the same statement.
    return [&owned](const CollectionData& set, std::size_t m) -> std::optional<int32_t> {
        return OwnedLevel(owned, set.itemIndexList[m]);
    };
}

std::optional<int32_t> EquipmentMemberLevel(const CollectionData& set, std::size_t m) {
    const int32_t index = set.itemIndexList[m];
    // itemTypeList runs parallel to itemIndexList: entry m of the first selects the owned list in
    // which entry m of the second is looked up. An unknown type yields no level, which keeps its
    // set from being ready.
    switch (set.itemTypeList.at(m)) {
        case 0:
            return OwnedLevel(Save().userWeaponList, index);
        case 1:
            return OwnedLevel(Save().userArmorList, index);
        case 2:
            return OwnedLevel(Save().userAccessoryList, index);
        default:
            return std::nullopt;
    }
}
}  // namespace

void AlarmRed::CheckPuppyBottomAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (db && MergeableByExp(db->puppyInfoList.size(), Save().userPuppyInfoList)) Add(AlarmType::PuppyMerge);
}

void AlarmRed::CheckMateBottomAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (db && MergeableByExp(db->mateDataList.size(), Save().userMateList)) Add(AlarmType::MateMerge);
}

void AlarmRed::CheckSkillBottomAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (db && FirstMergeable(db->skillDataList.size(), Save().userSkillDataList,
                             [](const UserSkillData& record) { return record.stock; }))
        Add(AlarmType::SkillMerge);
}

void AlarmRed::CheckEquipmentBottomAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (!db || !Unlocked(UnlockContentType::Equip)) return;
    // The checks run in order and stop at the first hit, so armor and accessories are read only
    // while nothing before them can be merged. One alarm covers all three lists.
    if (MergeableByExp(db->weaponList.size(), Save().userWeaponList) ||
        MergeableByExp(db->armorList.size(), Save().userArmorList) ||
        MergeableByExp(db->accessoryList.size(), Save().userAccessoryList))
        Add(AlarmType::EquipMerge);
}

void AlarmRed::CheckPuppyStatAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    for (std::size_t p = 0; p < db->puppyInfoList.size(); ++p) {
        // One puppy with an unspent point is enough, and the search ends there.
        if (Save().userPuppyInfoList.at(p).statPoint > 0) {
            Add(AlarmType::PuppyStatus);
            return;
        }
    }
}

void AlarmRed::CheckEquipCompareAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (!db || !Unlocked(UnlockContentType::Equip)) return;
    const std::size_t slots = EquipmentPreviewCount();
    for (std::size_t t = 0; t < slots; ++t) {
        // Armor and accessory slots belong to the sub puppies; an empty one ends the comparison.
        if (t > 0 && !SubSlotHoldsPuppy(t - 1)) return;
        // Only types 0 to 2 have an owned list and a compare alarm, so further preview slots are
        // passed over.
        if (t > 2) continue;
        const auto type = static_cast<EQUIPMENT_TYPE>(t);
        // With nothing equipped the value to beat is 0, so an owned item with any status above 0
        // counts as better.
        float equipped = 0.0f;
        const int32_t selected = User().selectEquipmentList.at(t);
        // The selected value is converted before its status is calculated, because the calculation
        // takes list positions, as the loop below passes them with q. The value -1 means that
        // nothing is selected and must not be converted.
        if (selected != -1)
            equipped = Library_panel::CalculateEquipStatus(type, db->GetConvertEquipmentIndex(type, selected));
        // Both casts count on consecutive enum members in the order weapon, armor, accessory: t =
        // 1 gives the second equipment unlock and the second compare alarm. Reordering either enum
        // would raise the wrong dot.
        const auto unlock = static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Equip1) + t);
        const auto member = static_cast<AlarmType>(static_cast<int>(AlarmType::WeaponCompare) + t);
        for (std::size_t q = 0; q < OwnedEquipmentCount(t); ++q) {
            // The comparison is strict, so an item equal to the equipped one, or the equipped one
            // itself, raises nothing. The loop goes on after a hit, so Add can be called several
            // times with the same member.
            if (equipped < Library_panel::CalculateEquipStatus(type, static_cast<int>(q)) && Unlocked(unlock))
                Add(member);
        }
    }
}

void AlarmRed::CheckPuppySlotAlarmNow() {
    const Player* party = Player::Instance();
    if (!party) return;
    for (std::size_t i = 0; i < party->subCharacterArray.size(); ++i) {
        // The first locked slot ends the check, so slots behind it are not looked at. With slots 0
        // and 1 unlocked and only slot 0 filled, slot 1 raises the alarm; were slot 1 locked,
        // nothing would.
        if (!User().subSlotUnlockList.at(i)) return;
        if (!SubSlotHoldsPuppy(i)) {
            Add(AlarmType::PuppySlot);
            return;
        }
    }
}

void AlarmRed::CheckMateSlotAlarmNow() {
    if (!Unlocked(UnlockContentType::Mate)) return;
    // The preset index must lie within the list: a negative one turns into a huge unsigned value
    // in the cast, and at() throws on it.
    const PartySlotInfo& preset = User().presetInfoList.at(static_cast<std::size_t>(User().currentPresetIndex));
    for (std::size_t s = 0; s < preset.mateIndexList.size(); ++s) {
        const auto unlock = static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Mate1) + s);
        // A locked mate slot is only skipped and the loop goes on to the next one, whereas in the
        // skill check a locked slot ends the search.
        if (preset.mateIndexList[s] == -1 && Unlocked(unlock)) {
            Add(AlarmType::MateSlot);
            return;
        }
    }
}

void AlarmRed::CheckSkillSlotAlarmNow() {
    if (!Unlocked(UnlockContentType::Skill)) return;
    const PartySlotInfo& preset = User().presetInfoList.at(static_cast<std::size_t>(User().currentPresetIndex));
    for (std::size_t i = 0; i < preset.skillIndexList.size(); ++i) {
        // The slot number is i + 1 because the unlocks count from 1. A sixth slot is reached only
        // when the first five are unlocked and filled, and then SkillSlotUnlock throws.
        if (!Unlocked(SkillSlotUnlock(i + 1))) return;
        if (preset.skillIndexList[i] == -1) {
            Add(AlarmType::SkillSlot);
            return;
        }
    }
}

void AlarmRed::CheckCollectionNow() {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    const UserCollectionData& levels = Save().userCollectionData;
    // The four tables are independent and each can raise its own alarm in the same pass. They run
    // in sequence, so a missing owned record in an earlier table also keeps the later ones from
    // being checked.
    CheckCollectionTable(db->puppyCollectionDataList, levels.puppyLevelList, AlarmType::Collection_Puppy,
                         LevelIn(Save().userPuppyInfoList));
    CheckCollectionTable(db->mateCollectionDataList, levels.mateLevelList, AlarmType::Collection_Mate,
                         LevelIn(Save().userMateList));
    // Equipment sets mix weapons, armor and accessories, so their member levels need the type of
    // each member and cannot come from a single list as in the other three tables.
    CheckCollectionTable(db->equipmentCollectionDataList, levels.equipmentLevelList, AlarmType::Collection_Equip,
                         EquipmentMemberLevel);
    CheckCollectionTable(db->skillCollectionDataList, levels.skillLevelList, AlarmType::Collection_Skill,
                         LevelIn(Save().userSkillDataList));
}

void AlarmRed::CheckProfileNow() {
    // All three conditions must hold: the step is in the cleared list, a stat point is left, and
    // the tutorial index has passed 7, so 8 is the first that counts.
    if (Contains(User().tutorialClearList, ProfileTutorialStep) && User().userStatPoint > 0 &&
        UIManager::tutoIndex > ProfileTutorialIndex)
        Add(AlarmType::Profile);
}

void AlarmRed::CheckTutoStatNow() {
    const DBManager* db = DBManager::Instance();
    // The stage must be past 102, so 103 is the first at which these alarms can appear.
    if (!db || DeadRewardPop::GetStage() <= TutoStatProgress) return;
    const CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
    const GameObject* panel = hud ? hud->tutorialQuestPanel.Get() : nullptr;
    // The alarms follow the visible quest panel: if it or one of its parents is inactive, no
    // upgrade dot is raised.
    if (!panel || !panel->activeInHierarchy()) return;
    const UserTutorialData& tutorial = Save().userTutorialData;
    const int32_t q = tutorial.Index;
    // Each entry points to a quest list instead of copying it, and pairs it with the dot of the
    // upgrade that the quest asks for.
    const std::pair<const std::vector<int32_t>*, AlarmType> kinds[] = {
        {&TutorialQuestManager::upgradeAttackDamageList, AlarmType::Tuto_Atkup},
        {&TutorialQuestManager::upgradeAttackSpeedList, AlarmType::Tuto_Atsup},
        {&TutorialQuestManager::upgradeCriticalDamageList, AlarmType::Tuto_cdup},
        {&TutorialQuestManager::upgradeCriticalPercentList, AlarmType::Tuto_crup},
        {&TutorialQuestManager::upgradeLifeList, AlarmType::Tuto_Hpup},
    };
    for (const auto& [quests, member] : kinds) {
        if (!Contains(*quests, q)) continue;
        const auto row = static_cast<std::size_t>(q);
        // The quest index serves as the row in both the saved values and the quest table. With a
        // target of 10, a value of 9 raises the alarm and a value of 10 no longer does.
        if (tutorial.valueList.at(row) < db->tutorialDataList.at(row).target) Add(member);
    }
}

void AlarmRed::CheckSummonGiftNow() {
    const NewUserInfo& user = User();
    for (int k = 0; k < SummonKinds; ++k) {
        const int32_t level = user.summonLevelList.at(static_cast<std::size_t>(k));
        const AlarmType member =
            SummonMember(k, AlarmType::SummonGift_Puppy, AlarmType::SummonGift_Equip, AlarmType::SummonGift_Skill);
        // The tenth reward repeats and never raises the alarm.
        for (int j = 0; j < RewardsPerKind; ++j) {
            // The flags of all kinds lie in one list, ten per kind: reward 3 of kind 2 is entry
            // 23. Kind 1 is read too although it has no alarm, so the list must hold 40 entries.
            const int32_t flag = user.summonRewardCheckList.at(static_cast<std::size_t>(RewardsPerKind * k + j));
            // Reward j opens at level j + 1, so level 4 covers rewards 0 to 3. A flag of 0 is what
            // lets an opened reward raise the alarm.
            if (flag == 0 && j <= level - 1 && j != RewardsPerKind - 1 && member != AlarmType::None) Add(member);
        }
    }
}

void AlarmRed::CheckGochaNow() {
    const NewUserInfo& user = User();
    const DBManager* db = DBManager::Instance();
    for (int k = 0; k < SummonKinds; ++k) {
        // A kind whose entry in gochaBools is false raises no diamond alarm; the ticket loop below
        // does not look at that list.
        if (!gochaBools.at(static_cast<std::size_t>(k)) || !db) continue;
        const SummonData& row = db->summonDataList.at(static_cast<std::size_t>(k));
        const AlarmType member = SummonMember(k, AlarmType::GochaPuppy, AlarmType::GochaEquip, AlarmType::GochaSkill);
        // The diamonds are measured against the second entry of the cost list, and having exactly
        // that amount is enough.
        if (user.Diamond() >= row.diamondCostList.at(1) && member != AlarmType::None) Add(member);
    }
    // Tickets need no table, so this part also runs without the database. Ten tickets raise the
    // alarm and nine do not; entries past the fourth map to None and are ignored.
    for (std::size_t k = 0; k < user.summonTicketList.size(); ++k) {
        const AlarmType member = SummonMember(static_cast<int>(k), AlarmType::SummonTicketPuppy,
                                              AlarmType::SummonTicketEquip, AlarmType::SummonTicketSkill);
        if (user.summonTicketList[k] >= TicketsForAlarm && member != AlarmType::None) Add(member);
    }
}

void AlarmRed::CheckTutorialAlarmNow() {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    for (const TutorialMenuInfo& row : db->tutorialMenuInfoList) {
        // A row with unlock type None has no condition and is considered from the start; other
        // rows count only once their content is unlocked.
        if (row.unlockType != UnlockContentType::None && !Unlocked(row.unlockType)) continue;
        if (!Contains(User().tutorialClearList, row.tutorialIndex)) {
            Add(AlarmType::TutorialMenu);
            return;
        }
    }
}

void AlarmRed::CheckAlchemyAlarmNow() {
    // The server time is read once, so all slots are compared with the same moment, and the device
    // clock plays no part.
    const DateTime now = ServerManager::ServerTime();
    for (const AlchemySlotInfo& slot : User().alchemySlotList) {
        // An index of -1 marks a slot without a puppy, whose start time and duration must not be
        // evaluated.
        if (slot.puppyIndex == -1) continue;
        // The duration is cut to whole seconds: 90.7 counts as 90, so the slot is finished from
        // the moment 90 seconds have passed, that second included.
        if (now >= slot.startTime.AddSeconds(std::trunc(slot.totalTime))) {
            Add(AlarmType::Alchemy);
            return;
        }
    }
}
