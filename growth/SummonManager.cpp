/*
 * Turns a summon request into rolled items, saved grants and a result display. Roll picks a
 * probability table, draws a grade and an id for each pull and changes no owned record;
 * Create_item then writes the copies into the shared save data and collects the log.
 * Set_SummonData runs the whole chain, and its order matters: new items are recognised before the
 * grant, and the save comes after it. Table ids are turned into row positions, and the same
 * position addresses the player's owned list, so tables and owned lists must keep the same order.
 */
#include "growth/SummonManager.h"

#include <algorithm>
#include <string>

#include "backend/ChatSendProtocol.h"
#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemLogData.h"
#include "data/RandomPicker.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "events/DailyQuestPanel.h"
#include "growth/Library_panel.h"
#include "growth/Summon_result_panel.h"
#include "shop/New_shop_panel.h"
#include "ui/AlarmRed.h"
#include "ui/Top_panel.h"

namespace {
constexpr int SummonQuestIndex = 4;

// The owned record at the position of a table id, or none when the position lies outside the owned list.
template <typename Record>
Record* OwnedAt(std::vector<Record>& owned, int position) {
    // Takes the -1 of PositionIn as well, so callers need a single null test for both an unknown
    // id and a short owned list. The pointer is good only until the list is resized.
    if (position < 0 || position >= static_cast<int>(owned.size())) return nullptr;
    return &owned[static_cast<std::size_t>(position)];
}

// The position of a table id in its table, or -1 when no row has it (the store's converters give the id back, which
// could name another row).
template <typename Row>
int PositionIn(const std::vector<Row>& rows, int id) {
    // The row found must carry the id itself. If the converter hands back 12 for an unknown id 12,
    // row 12 may exist but hold another index, and the result is -1.
    const int position = DBManager::GetConvertEquipmentIndex(rows, id);
    return position >= 0 && position < static_cast<int>(rows.size()) &&
                   rows[static_cast<std::size_t>(position)].index == id
               ? position
               : -1;
}

// The result is null for a type outside 0-2. Callers here dereference it at once, so they must
// pass a type drawn from that range.
const std::vector<SummonProbabilityTable>* EquipmentTables(const DBManager& db, int equipmentType) {
    switch (equipmentType) {
        case 0:
            return &db.weaponSummonDataList;
        case 1:
            return &db.armorSummonDataList;
        case 2:
            return &db.accessorySummonDataList;
        default:
            return nullptr;
    }
}

// Levels count from 1: level 1 reads tables[0], and with ten tables level 10 is the last that
// works. Level 0 or 11 gives null, which Roll reports as a missing table.
const SummonProbabilityTable* AtLevel(const std::vector<SummonProbabilityTable>& tables, int level) {
    if (level < 1 || level > static_cast<int>(tables.size())) return nullptr;
    return &tables[static_cast<std::size_t>(level - 1)];
}

// A save whose level list is too short for this kind counts as level 1. The kind must not be
// negative; Roll checks that before it gets here.
int LevelOf(int kind) {
    const std::vector<int32_t>& levels = Data::pbData.newUserInfo.summonLevelList;
    return kind < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(kind)] : 1;
}

// A position of -1 in the log means the table has no such id; any other value means the row exists
// but the owned list does not reach it.
void LogMissing(const char* label, int position, int id) {
    Debug::LogError(std::string(label) + std::to_string(position) + " / " + std::to_string(id));
}

// One copy of an equipment item or a mate: the first sets level 1; every copy counts.
template <typename Record>
bool AddCopy(Record* record, bool& isNewItemExist) {
    // The flag is raised here but never lowered, so one first copy anywhere in a batch is enough
    // to keep it set. A first copy ends at level 1 with its exp raised by 1 as well.
    if (!record) return false;
    if (record->level == 0) {
        isNewItemExist = true;
        record->level = 1;
    }
    record->exp += 1;
    return true;
}
}  // namespace

SummonManager* SummonManager::Instance() {
    GameManager* manager = GameManager::Instance();
    SummonManager* summons = manager ? manager->summonManager.Get() : nullptr;
    return summons ? summons : Object::FindObjectOfType<SummonManager>(false);
}

// A pickup reads the puppy odds at forcelevel and ignores the saved summon level. For equipment
// the random type chooses only the table the grades are drawn from; Roll draws the type of each
// item again.
const SummonProbabilityTable* SummonManager::ChooseTable(int index, bool isPickup, int forcelevel) const {
    const DBManager* db = DBManager::Instance();
    if (!db) return nullptr;
    if (isPickup) return AtLevel(db->puppySummonDataList, forcelevel);
    const int level = LevelOf(index);
    switch (index) {
        case Puppy:
            return AtLevel(db->puppySummonDataList, level);
        case Mate:
            return AtLevel(db->mateSummonDataList, level);
        case Equipment:
            return AtLevel(*EquipmentTables(*db, Random::Range(0, 3)), level);
        case Skill:
            return AtLevel(db->skillSummonDataList, level);
        default:
            return nullptr;
    }
}

std::optional<SummonManager::Batch> SummonManager::Roll(int index, int summon_count, bool isPickup, int pickupIndex,
                                                        int forcelevel) {
    if (index < 0 || index >= Kinds) {
        Debug::LogError("Summon index data error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return std::nullopt;
    }
    const SummonProbabilityTable* table = ChooseTable(index, isPickup, forcelevel);
    // The three lists are read with one shared row number, so their sizes must agree before
    // anything is rolled.
    if (!table || table->gradeIndexList.size() != table->probabilityList.size() ||
        table->indexDoubleList.size() != table->gradeIndexList.size()) {
        Debug::LogError("Summon table missing : kind " + std::to_string(index) + " level " +
                        std::to_string(isPickup ? forcelevel : LevelOf(index)));
        return std::nullopt;
    }
    summon_Probability_Table = *table;
    const DBManager& db = *DBManager::Instance();
    std::vector<Pair<int, float>> pairs;
    for (std::size_t i = 0; i < table->gradeIndexList.size(); ++i)
        pairs.push_back({table->gradeIndexList[i], table->probabilityList[i]});
    const RandomPicker picker(pairs);

    Batch batch;
    for (int pull = 0; pull < summon_count; ++pull) {
        // The picker returns a grade, not a row, so the row is looked up again to reach its ids. A
        // pull that finds no row is dropped, and the batch then holds fewer items than
        // summon_count.
        const int grade = picker.GetRandomPickUp();
        const auto row = std::find(table->gradeIndexList.begin(), table->gradeIndexList.end(), grade);
        if (row == table->gradeIndexList.end()) continue;
        const std::size_t g = static_cast<std::size_t>(row - table->gradeIndexList.begin());
        Summon_item_info item(index, -1, grade, 0, false, 1, 0);
        if (index == Equipment) {
            // The batch's table gave the grade; the id comes from that grade of the pull's own kind, so every
            // id shown is one that kind has.
            item.equipmentType = Random::Range(0, 3);
            const SummonProbabilityTable* own =
                AtLevel(*EquipmentTables(db, item.equipmentType), table->levelList.empty() ? 1 : table->levelList[g]);
            // The row number comes from the batch's table, so it is checked against the table of
            // the pull's own type before use.
            if (!own || g >= own->indexDoubleList.size() || own->indexDoubleList[g].empty()) {
                Debug::LogError("Summon equipment without ids : type " + std::to_string(item.equipmentType) +
                                " / grade " + std::to_string(grade));
                continue;
            }
            item.itemIndex = Get_Index(own->indexDoubleList[g]);
        } else if (grade == GradeS && isPickup && Random::Range(0, 2) == 0) {
            // The coin is tossed only for an S pull of a pickup. The other half draws from the
            // normal S ids, and if pickupIndex is among them its real share is above one half:
            // with four ids it would be 1/2 + 1/2 * 1/4 = 62.5%.
            item.itemIndex = pickupIndex;
        } else {
            item.itemIndex = Get_Index(table->indexDoubleList[g]);
        }
        if (index == Puppy) {
            const int position = PositionIn(db.puppyInfoList, item.itemIndex);
            if (position >= 0 && position < static_cast<int>(db.puppyInfoList.size()))
                item.personalityIndex = db.puppyInfoList[static_cast<std::size_t>(position)].personality;
        }
        // Nothing is granted during the roll, so two pulls of the same unowned item in one batch
        // are both marked new.
        item.isNew = IsNewItem(index, item.itemIndex, item.equipmentType);
        batch.top = std::max(batch.top, grade);
        batch.items.push_back(item);
    }
    return batch;
}

// The flag is cleared first because Create_item only raises it and UpdateUserData reads it. The
// roll must precede the grant, or no item would be marked new. The grant is saved before any panel
// is touched, so a missing panel costs only its display or quest update, not the items.
bool SummonManager::Set_SummonData(int index, int /*type*/, int summon_count, bool isPickup, int pickupIndex,
                                   int forcelevel) {
    isNewItemExist = false;
    current_summon_index = index;
    std::optional<Batch> batch = Roll(index, summon_count, isPickup, pickupIndex, forcelevel);
    if (!batch) return false;
    for (const Summon_item_info& item : batch->items)
        if (item.gradeIndex >= GradeS) Boast(item);
    Create_item(index, batch->items, ItemRoute::Summon);
    UpdateUserData();
    // Reordered only after the grant, so the item log keeps the order of the pulls while the
    // result panel gets the best one first.
    Find_top_grade_item(batch->items);
    if (Summon_result_panel* panel = Summon_result_panel::Instance()) {
        panel->Set_Visible_panel(1, isPickup);
        panel->Initialize_Panel(index, batch->items, batch->top);
        panel->Call_Play_summon_start_animation(batch->top);
    }
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        // Quests advance by the number of pulls asked for, not by the number of items in the
        // batch.
        quests->DailyQuestUpdate(SummonQuestIndex, summon_count);
        quests->WeeklyQuestUpdate(SummonQuestIndex, summon_count);
    }
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->Initialize_Summon_panel();
    return true;
}

void SummonManager::Boast(const Summon_item_info& item) {
    ChatSendProtocol brag;
    // The text is kind, id and equipment type, joined by commas: puppy 12 gives "0,12,-1" and
    // armor 7 gives "2,7,1".
    brag.chat = std::to_string(item.summonIndex) + "," + std::to_string(item.itemIndex) + "," +
                std::to_string(item.summonIndex == Equipment ? item.equipmentType : -1);
    brag.nick = QuorServer::userNickname;
    brag.fromUUID = QuorServer::userUUID;
    brag.profile = Data::pbData.newUserInfo.profileImageIndex;
    QuorServerSocket::SendBrag(brag.ToJson());
}

// Each entry is resolved to a table position, applied to the owned record there and logged. A
// break inside the switch skips just that entry. The new-item flag may be raised, but saving and
// the red-dot check are left to the caller.
void SummonManager::Create_item(int index, const std::vector<Summon_item_info>& item_list, ItemRoute route) {
    std::vector<ItemLogData> logs;
    const DBManager* db = DBManager::Instance();
    PublicData& save = Data::pbData;
    for (const Summon_item_info& item : item_list) {
        if (!db) break;
        // The log names an item by its table position, not by its id.
        const auto Log = [&](ItemInfoType type, int64_t count, int position) {
            logs.emplace_back(type, count, route, std::to_string(position));
        };
        switch (index) {
            case Puppy: {
                const int p = PositionIn(db->puppyInfoList, item.itemIndex);
                NewUserPuppyInfo* puppy = OwnedAt(save.userPuppyInfoList, p);
                if (!puppy) {
                    LogMissing("puppyIndex : ", p, item.itemIndex);
                    break;
                }
                // Level and stat point are set before the automatic upgrade is called, which takes
                // the position and not the id. Later copies add exp only.
                if (puppy->level == 0) {
                    isNewItemExist = true;
                    puppy->level = 1;
                    puppy->statPoint = 1;
                    Library_panel::AutoStatUpgradePuppy(p);
                }
                puppy->exp += 1;
                Log(ItemInfoType::Puppy, 1, p);
                break;
            }
            case Mate: {
                // Mates have no info table of their own: their ids are looked up among the
                // puppies, but the copies are kept in userMateList.
                const int p = PositionIn(db->puppyInfoList, item.itemIndex);
                if (!AddCopy(OwnedAt(save.userMateList, p), isNewItemExist)) {
                    LogMissing("mateIndex : ", p, item.itemIndex);
                    break;
                }
                Log(ItemInfoType::Mate, 1, p);
                break;
            }
            case Equipment: {
                int p = -1;
                bool granted = false;
                ItemInfoType type = ItemInfoType::None;
                const char* label = "";
                if (item.equipmentType == 0) {
                    p = PositionIn(db->weaponList, item.itemIndex);
                    granted = AddCopy(OwnedAt(save.userWeaponList, p), isNewItemExist);
                    type = ItemInfoType::Weapon;
                    label = "weaponIndex : ";
                } else if (item.equipmentType == 1) {
                    p = PositionIn(db->armorList, item.itemIndex);
                    granted = AddCopy(OwnedAt(save.userArmorList, p), isNewItemExist);
                    type = ItemInfoType::Armor;
                    label = "armorIndex : ";
                } else if (item.equipmentType == 2) {
                    p = PositionIn(db->accessoryList, item.itemIndex);
                    granted = AddCopy(OwnedAt(save.userAccessoryList, p), isNewItemExist);
                    type = ItemInfoType::Accessory;
                    label = "accessoryIndex : ";
                } else {
                    // An unknown equipment type leaves the switch here, with nothing granted or
                    // logged.
                    break;
                }
                if (!granted) {
                    LogMissing(label, p, item.itemIndex);
                    break;
                }
                Log(type, 1, p);
                break;
            }
            case Skill: {
                const int p = PositionIn(db->skillDataList, item.itemIndex);
                UserSkillData* skill = OwnedAt(save.userSkillDataList, p);
                if (!skill) {
                    LogMissing("skillIndex : ", p, item.itemIndex);
                    break;
                }
                if (skill->level == 0) {
                    isNewItemExist = true;
                    skill->level = 1;
                    skill->isActivated = 1;
                }
                // A skill grows by the entry's value, not by one: a value of 5 adds 5 to the stock
                // and logs 5. The first copy adds its value too.
                skill->stock += static_cast<int32_t>(item.value);
                Log(ItemInfoType::Skill, item.value, p);
                break;
            }
            default:
                break;
        }
    }
    QuorServer::GetItemLog(logs);
}

// An id without a row or an owned record is not new, since there is nothing to compare. The kinds
// are looked up as in Create_item, so a change to one lookup belongs in both.
bool SummonManager::IsNewItem(int index, int itemIndex, int itemType) {
    const DBManager* db = DBManager::Instance();
    if (!db) return false;
    PublicData& save = Data::pbData;
    switch (index) {
        case Puppy: {
            const NewUserPuppyInfo* puppy = OwnedAt(save.userPuppyInfoList, PositionIn(db->puppyInfoList, itemIndex));
            return puppy && puppy->level == 0;
        }
        case Mate: {
            const UserMateData* mate = OwnedAt(save.userMateList, PositionIn(db->puppyInfoList, itemIndex));
            return mate && mate->level == 0;
        }
        case Equipment: {
            if (itemType == 0) {
                const UserWeaponData* owned = OwnedAt(save.userWeaponList, PositionIn(db->weaponList, itemIndex));
                return owned && owned->level == 0;
            }
            if (itemType == 1) {
                const UserArmorData* owned = OwnedAt(save.userArmorList, PositionIn(db->armorList, itemIndex));
                return owned && owned->level == 0;
            }
            if (itemType == 2) {
                const UserAccessoryData* owned =
                    OwnedAt(save.userAccessoryList, PositionIn(db->accessoryList, itemIndex));
                return owned && owned->level == 0;
            }
            return false;
        }
        case Skill: {
            const UserSkillData* skill = OwnedAt(save.userSkillDataList, PositionIn(db->skillDataList, itemIndex));
            // Skills are judged by isActivated, while the other kinds are judged by level.
            return skill && skill->isActivated == 0;
        }
        default:
            return false;
    }
}

int SummonManager::Get_Index(const std::vector<int32_t>& index_list) {
    if (index_list.empty()) {
        Debug::LogError("Summon grade without ids");
        return -1;
    }
    // The upper bound is exclusive: three ids give positions 0, 1 or 2.
    return index_list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(index_list.size())))];
}

void SummonManager::Find_top_grade_item(std::vector<Summon_item_info>& item_list) {
    if (item_list.empty()) return;
    // The earliest pull of the highest grade.
    const auto best = std::max_element(
        item_list.begin(), item_list.end(),
        [](const Summon_item_info& a, const Summon_item_info& b) { return a.gradeIndex < b.gradeIndex; });
    // The two items trade places and the rest stay put: grades 1, 3, 2, 3 become 3, 1, 2, 3.
    std::iter_swap(item_list.begin(), best);
}

void SummonManager::UpdateUserData() {
    Data::SaveLocal();
    if (isNewItemExist) AlarmRed::Check();
}
