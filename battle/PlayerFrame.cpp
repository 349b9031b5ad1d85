/*
 * Turns saved upgrades, party slots and timed ad buffs into the party's fighting totals, and
 * drives passives, healing and effects. PlayerInit reads the stat points and buffs and passes them
 * to CalculatePartyTotals, which refreshes the mount, collection and healing tables, sets the
 * rates, lets the passives work on them and updates the three puppies. PlayerInit then sums the
 * puppies' totals into damage and power. The order matters, as later steps read fields that
 * earlier ones fill. Update copies the main character's state to the other two and ticks the
 * passives about once a second.
 */
#include "battle/PlayerFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/Heal_text.h"
#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "skills/SkillManager.h"
#include "skills/buff/Rage.h"
#include "social/ConfigPop.h"

namespace {
const UpgradeCostInfo& CostInfo() {
    // Stands in when there is no DBManager; it is static so that the returned reference stays
    // valid.
    static const UpgradeCostInfo none;
    DBManager* db = DBManager::Instance();
    return db ? db->upgradeCostInfo : none;
}

PlayerFrame::MountTable ZeroMounts() {
    return PlayerFrame::MountTable(3, std::vector<float>(3, 0.0f));
}

template <typename T>
const T* At(const std::vector<T>& list, int index) {
    // Covers the -1 of an empty slot and an index past the end with one nullptr, so callers can
    // look up a row and a record without checking ranges themselves. The pointer holds until the
    // list is resized.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// The kill and heal amounts are whole numbers; a value beyond the 64-bit range saturates rather than wraps.
long TruncateAmount(double value) {
    // Written as a negated test so that NaN, which fails any comparison, gives 0 instead of
    // reaching the cast.
    if (!(value > static_cast<double>(std::numeric_limits<long>::min()))) return 0;
    if (value >= static_cast<double>(std::numeric_limits<long>::max())) return std::numeric_limits<long>::max();
    return static_cast<long>(value);
}
}  // namespace

// The intervals are copied once, at construction, so a DBManager that appears later does not
// change them for this party.
PlayerFrame::PlayerFrame()
    : UPGRADE_ATTACK_INTERVAL(CostInfo().adInterval),
      UPGRADE_ATTACKSPEED_INTERVAL(CostInfo().asInterval),
      UPGRADE_CRITICALDAMAGE_INTERVAL(CostInfo().crdInterval),
      UPGRADE_CRITICALPERCENT_INTERVAL(CostInfo().crpInterval),
      UPGRADE_HP_INTERVAL(CostInfo().lifeInterval),
      UPGRADE_ATTACK_PLUS_INTERVAL(CostInfo().adPlusInterval),
      UPGRADE_HP_PLUS_INTERVAL(CostInfo().lifePlusInterval) {
    passiveManager.owner = this;
}

// Maps the party's slots 0 to 2 onto the main character and the two sub characters. The result is
// nullptr for a slot outside that range as well as for a missing character.
Character* PlayerFrame::SlotCharacter(int slotIndex) const {
    if (slotIndex == 0) return mainCharacter.Get();
    if (slotIndex == 1 || slotIndex == 2) return subCharacterArray[static_cast<std::size_t>(slotIndex - 1)].Get();
    return nullptr;
}

// Both dungeon modes shorten the reach by 0.5, and the sub characters reach 1.0 further than the
// main one in either case. Without a GameManager the stage values apply.
void PlayerFrame::ChangeAttackRange() {
    GameManager* manager = GameManager::Instance();
    const auto mode = manager ? manager->currentGameMode : GameManager::GAMEMODE::STAGEMODE;
    const bool dungeon = mode == GameManager::GAMEMODE::GOLDMODE || mode == GameManager::GAMEMODE::BOSSMODE;
    if (Main_Character* main = mainCharacter.Get()) main->attackRange = dungeon ? 2.0f : 2.5f;
    for (const auto& sub : subCharacterArray) {
        if (sub) sub->attackRange = dungeon ? 3.0f : 3.5f;
    }
}

// The main character decides for the whole party: the others take over its attack mode and alive
// flag on each update, so setting either flag on a sub character alone does not last.
void PlayerFrame::SyncSubCharacters() {
    Main_Character* main = mainCharacter.Get();
    for (const auto& sub : subCharacterArray) {
        if (sub && main) {
            sub->SetAttackMode(main->AttackMode());
            sub->SetIsAlive(main->IsAlive());
        }
    }
}

void PlayerFrame::Update() {
    SyncSubCharacters();
    // This base party does not walk, so the objects are updated with a speed of zero.
    if (GameManager* manager = GameManager::Instance()) manager->MoveObjects(0.0f);
    const Sub_Character* second = subCharacterArray[1].Get();
    PassiveTick(second ? second->UnitIndex() : -1);
}

void PlayerFrame::PassiveTick(int slot2Unit) {
    if (passiveTime > 0.0f) {
        passiveTime -= Time::deltaTime();
        return;
    }
    const Character* main = SlotCharacter(0);
    const Character* first = SlotCharacter(1);
    // A missing character is passed on as -1, so the slot number of the others does not shift.
    passiveManager.PassiveTypeByEverySecond(main ? main->UnitIndex() : -1, 0);
    passiveManager.PassiveTypeByEverySecond(first ? first->UnitIndex() : -1, 1);
    passiveManager.PassiveTypeByEverySecond(slot2Unit, 2);
    RecoveryPlayerLifePerSecondByMate();
    passiveTime = 1.0f;
}

void PlayerFrame::InitializeSkeletonData() {
    auto& user = Data::pbData.newUserInfo;
    if (user.presetInfoList.empty()) return;
    // An index outside the list is pulled to the nearest preset. The empty list was ruled out
    // above, since clamp needs an upper bound that is not below the lower one.
    const int presetIndex =
        std::clamp<int>(user.currentPresetIndex, 0, static_cast<int>(user.presetInfoList.size()) - 1);
    const PartySlotInfo& preset = user.presetInfoList[static_cast<std::size_t>(presetIndex)];
    DBManager* db = DBManager::Instance();
    auto convertUnit = [db](int id) { return db ? db->GetConvertUnitIndex(id) : id; };
    // The puppies themselves take the preset: the party's own slot change would save and refresh once per slot.
    for (std::size_t slot = 0; slot < 3 && slot < preset.puppyIndexList.size(); ++slot) {
        const int unit = convertUnit(preset.puppyIndexList[slot]);
        if (slot == 0) {
            if (Main_Character* main = mainCharacter.Get()) main->ChangePuppy(unit);
        } else if (Sub_Character* sub = subCharacterArray[slot - 1].Get()) {
            sub->ChangePuppy(unit);
        }
    }
    for (int slot = 0; slot < 3 && slot < static_cast<int>(preset.mateIndexList.size()); ++slot) {
        if (Mate* mate = mateArray[static_cast<std::size_t>(slot)].Get()) {
            mate->ChangeMate(convertUnit(preset.mateIndexList[static_cast<std::size_t>(slot)]), true);
        }
    }
    for (std::size_t slot = 0; slot < 3 && slot < user.selectEquipmentTypeList.size(); ++slot) {
        const auto type = static_cast<EQUIPMENT_TYPE>(user.selectEquipmentTypeList[slot]);
        // The saved type is a plain integer; a value that is none of the three kinds leaves the
        // slot's current equipment in place.
        if (type != EQUIPMENT_TYPE::WEAPON && type != EQUIPMENT_TYPE::ARMOR && type != EQUIPMENT_TYPE::ACCESSORY)
            continue;
        const int id = slot < user.selectEquipmentList.size() ? user.selectEquipmentList[slot] : -1;
        equipmentTypeArray[slot] = type;
        equipmentArray[slot] = db ? db->GetConvertEquipmentIndex(type, id) : id;
    }
}

void PlayerFrame::ChangePuppy(int puppyIndex, int slotIndex, bool isInit) {
    if (slotIndex == 0) {
        if (Main_Character* main = mainCharacter.Get()) main->ChangePuppy(puppyIndex);
    } else if (slotIndex == 1 || slotIndex == 2) {
        if (Sub_Character* sub = subCharacterArray[static_cast<std::size_t>(slotIndex - 1)].Get()) {
            sub->ChangePuppy(puppyIndex);
        }
        // A sub slot without a puppy cannot keep its mate or equipment. Both calls are virtual, so
        // a derived class's own handling runs too, and both pass false so that the totals are
        // rebuilt at most once, below.
        if (puppyIndex == -1) {
            ChangeMate(-1, slotIndex, false);
            ChangeEquipment(-1, EQUIPMENT_TYPE::NONE, slotIndex, false);
        }
    }
    if (isInit) PlayerInit();
}

void PlayerFrame::ChangeMate(int mateIndex, int slotIndex, bool isInit) {
    if (slotIndex >= 0 && slotIndex < 3) {
        if (Mate* mate = mateArray[static_cast<std::size_t>(slotIndex)].Get()) mate->ChangeMate(mateIndex, false);
    }
    if (isInit) PlayerInit();
}

void PlayerFrame::ChangeEquipment(int equipIndex, EQUIPMENT_TYPE typeIndex, int slotIndex, bool isInit) {
    if (slotIndex >= 0 && slotIndex < 3) {
        equipmentArray[static_cast<std::size_t>(slotIndex)] = equipIndex;
        equipmentTypeArray[static_cast<std::size_t>(slotIndex)] = typeIndex;
    }
    if (isInit) PlayerInit();
}

// Compares the puppy and the mate of one slot by unit index. It is more than a query: it also
// switches the mate's buddy effect to match the result, so calling it changes what is shown.
bool PlayerFrame::IsBuddy(int slotIndex) {
    if (slotIndex < 0 || slotIndex > 2) return false;
    Mate* mate = mateArray[static_cast<std::size_t>(slotIndex)].Get();
    const Character* puppy = SlotCharacter(slotIndex);
    bool isBuddy = false;
    if (mate && puppy) {
        if (slotIndex == 0) {
            isBuddy = puppy->UnitIndex() == mate->unitIndex;
        } else {
            isBuddy = puppy->UnitIndex() == mate->unitIndex && puppy->UnitIndex() != -1 && mate->unitIndex != -1;
        }
    }
    // Runs for a negative result as well, which turns the effect off after a pair has been split.
    if (mate) mate->SetBuddyEffectSpine(isBuddy);
    return isBuddy;
}

void PlayerFrame::SetMountDefault() {
    mateTotalMountList = ZeroMounts();
    equipmentTotalMountList = ZeroMounts();
}

void PlayerFrame::InitializePlayerUpgradeStatus() {
    SetUpgradeStatus(Data::pbData.newUserInfo);
}

// The table is cleared first, so a slot that is skipped below contributes 0 instead of its former
// mate's value.
void PlayerFrame::InitializePlayerMateStatus() {
    mateTotalMountList = ZeroMounts();
    std::fill(mateMountList.begin(), mateMountList.end(), 0.0f);
    DBManager* db = DBManager::Instance();
    if (!db) return;
    for (int s = 0; s < 3; ++s) {
        const Mate* mate = mateArray[static_cast<std::size_t>(s)].Get();
        if (!mate || mate->unitIndex == -1) continue;
        // The same index leads to the fixed row and the player's record, so both lists must have
        // the entry before the slot counts.
        const MateData* row = At(db->mateDataList, mate->unitIndex);
        const UserMateData* record = At(Data::pbData.userMateList, mate->unitIndex);
        if (!row || !record || row->personality < 0 || row->personality > 2) continue;
        SetMateMount(s, *row, static_cast<float>(record->level));
    }
}

// Fills one cell of the table, personality by slot. mateMountList is just a working value per
// personality: a second mate of the same kind overwrites it, while both keep their own cells in
// mateTotalMountList.
void PlayerFrame::SetMateMount(int slotIndex, const MateData& row, float level) {
    const auto kind = static_cast<std::size_t>(row.personality);
    const float v = IsApplyBuddyValue(slotIndex) ? row.buddyValue : static_cast<float>(row.mountValue);
    mateMountList[kind] = kind == 2 ? v * 0.01f : v;
    // A matching pair doubles the value before the level growth. For personality 0, a mountValue
    // of 10 becomes 20; with 2 per level at level 20 the cell gets 20 + 2 * 400 * 0.01 = 28.
    if (IsBuddy(slotIndex)) mateMountList[kind] *= 2.0f;
    const float m = mateMountList[kind];
    mateTotalMountList[kind][static_cast<std::size_t>(slotIndex)] = m + row.mountPerLevel * (m * level) * 0.01f;
}

// Needs both a matching pair and a relationship level of 10 or more; below that SetMateMount keeps
// the ordinary mountValue.
bool PlayerFrame::IsApplyBuddyValue(int slotIndex) {
    if (!IsBuddy(slotIndex)) return false;
    const Mate* mate = mateArray[static_cast<std::size_t>(slotIndex)].Get();
    const UserMateData* record = mate ? At(Data::pbData.userMateList, mate->unitIndex) : nullptr;
    return record && record->relationShipLevel > 9;
}

void PlayerFrame::InitializePlayerEquipmentStatus() {
    equipmentTotalMountList = ZeroMounts();
    DBManager* db = DBManager::Instance();
    if (!db) return;
    for (std::size_t s = 0; s < 3; ++s) {
        const int item = equipmentArray[s];
        if (item == -1) continue;
        int32_t type = -1;
        int64_t mountValue = 0;
        float mountPerLevel = 0.0f;
        int32_t level = 0;
        // Copies the needed fields out because the three equipment kinds have separate lists. It
        // reports false when either the row or the player's record is missing, and the slot then
        // stays at 0.
        auto take = [&](const auto& rows, const auto& records) {
            const auto* row = At(rows, item);
            const auto* record = At(records, item);
            if (!row || !record) return false;
            type = row->type;
            mountValue = row->mountValue;
            mountPerLevel = row->mountPerLevel;
            level = record->level;
            return true;
        };
        bool found = false;
        switch (equipmentTypeArray[s]) {
            case EQUIPMENT_TYPE::WEAPON:
                found = take(db->weaponList, Data::pbData.userWeaponList);
                break;
            case EQUIPMENT_TYPE::ARMOR:
                found = take(db->armorList, Data::pbData.userArmorList);
                break;
            case EQUIPMENT_TYPE::ACCESSORY:
                found = take(db->accessoryList, Data::pbData.userAccessoryList);
                break;
            default:
                break;
        }
        // The row's own type chooses which bonus the item raises and is used as an index, so it is
        // checked separately from the equipment kind in the slot.
        if (!found || type < 0 || type > 2) continue;
        // Value times level is multiplied in 64 bits before it becomes a float. A value of 50 with
        // 2 per level at level 10 gives 2 * 500 * 0.01 + 50 = 60.
        equipmentTotalMountList[static_cast<std::size_t>(type)][s] =
            mountPerLevel * static_cast<float>(mountValue * static_cast<int64_t>(level)) * 0.01f +
            static_cast<float>(mountValue);
    }
}

void PlayerFrame::InitializeBuddyHpRecoveryTotalValue() {
    // Kept per slot as well as summed, because a party with a borrowed puppy takes the first two
    // entries and leaves out the third.
    buddyHpRecoveryValueList = std::vector<float>(3, 0.0f);
    buddyHpRecoveryTotalValue = 0.0f;
    DBManager* db = DBManager::Instance();
    if (!db) return;
    for (int s = 0; s < 3; ++s) {
        if (!IsBuddy(s)) continue;
        // IsBuddy returns true only when the mate exists, so the pointer needs no test of its own.
        const Mate* mate = mateArray[static_cast<std::size_t>(s)].Get();
        const UserMateData* record = At(Data::pbData.userMateList, mate->unitIndex);
        const MateData* row = At(db->mateDataList, mate->unitIndex);
        if (!record || !row || record->relationShipLevel < 5) continue;
        buddyHpRecoveryValueList[static_cast<std::size_t>(s)] = row->relationshipValue;
        buddyHpRecoveryTotalValue += row->relationshipValue;
    }
}

// Adds up the attack percentage of everything the player owns, whether or not it is in the party.
// The three partial sums stay in fields as a side effect and are read again for the PvP record, so
// the call matters beyond its result.
float PlayerFrame::GetTotalAttackRetentionValue() {
    mateRetentionTotalAttackPerValue = 0.0f;
    skillRetentionTotalAttackPerValue = 0.0f;
    equipmentRetentionTotalAttackPerValue = 0.0f;
    DBManager* db = DBManager::Instance();
    if (!db) return 0.0f;
    const auto& save = Data::pbData;
    for (std::size_t i = 0; i < db->mateDataList.size() && i < save.userMateList.size(); ++i) {
        const int level = save.userMateList[i].level;
        // Level 0 means the entry adds nothing, not even its base value.
        if (level <= 0) continue;
        const MateData& row = db->mateDataList[i];
        // A mate grows by a percentage of its own value: 4 with 2 per level at level 5 gives 2 * 4
        // * 5 * 0.01 + 4 = 4.4.
        mateRetentionTotalAttackPerValue +=
            row.retentionPerLevel * static_cast<float>(row.retentionValue) * static_cast<float>(level) * 0.01f +
            static_cast<float>(row.retentionValue);
    }
    for (std::size_t i = 0; i < db->skillDataList.size() && i < save.userSkillDataList.size(); ++i) {
        const int level = save.userSkillDataList[i].level;
        if (level <= 0) continue;
        const SkillData& row = db->skillDataList[i];
        // Skills grow by a flat amount per level, as equipment does below: 4 with 2 per level at
        // level 5 gives 14.
        skillRetentionTotalAttackPerValue += row.retentionValue + row.retentionPerLevel * static_cast<float>(level);
    }
    auto addEquipment = [this](const auto& rows, const auto& records) {
        for (std::size_t i = 0; i < rows.size() && i < records.size(); ++i) {
            const int level = records[i].level;
            if (level <= 0) continue;
            equipmentRetentionTotalAttackPerValue +=
                rows[i].retentionPerLevel * static_cast<float>(level) + static_cast<float>(rows[i].retentionValue);
        }
    };
    addEquipment(db->weaponList, save.userWeaponList);
    addEquipment(db->armorList, save.userArmorList);
    addEquipment(db->accessoryList, save.userAccessoryList);
    return mateRetentionTotalAttackPerValue + skillRetentionTotalAttackPerValue + equipmentRetentionTotalAttackPerValue;
}

void PlayerFrame::InitializeCollectionBuff() {
    // The lambda below only adds, so without this reset each recalculation would stack on the last
    // one.
    collectionAttackPerValue = 0.0f;
    collectionHpPerValue = 0.0f;
    collectionAttackSpeedPerValue = 0.0f;
    collectionCriticalPercentPerValue = 0.0f;
    collectionCriticalDamagePerValue = 0.0f;
    DBManager* db = DBManager::Instance();
    if (!db) return;
    const UserCollectionData& levels = Data::pbData.userCollectionData;
    auto add = [this](const std::vector<CollectionData>& rows, const std::vector<int32_t>& saved) {
        for (std::size_t i = 0; i < rows.size() && i < saved.size(); ++i) {
            const int level = saved[i];
            if (level <= 0) continue;
            const CollectionData& row = rows[i];
            // The growth is a percentage of the ability's own value. A value of 2 with 50 per
            // level at level 3 gives 2 + 2 * 50 * 3 * 0.01 = 5.
            const float bonus =
                row.abilityValue + row.abilityValue * row.abilityValuePer * static_cast<float>(level) * 0.01f;
            switch (row.abilityType) {
                case 0:
                    collectionAttackPerValue += bonus;
                    break;
                case 1:
                    collectionHpPerValue += bonus;
                    break;
                case 2:
                    collectionAttackSpeedPerValue += bonus;
                    break;
                case 3:
                    collectionCriticalPercentPerValue += bonus;
                    break;
                case 4:
                    collectionCriticalDamagePerValue += bonus;
                    break;
                default:
                    break;
            }
        }
    };
    add(db->puppyCollectionDataList, levels.puppyLevelList);
    add(db->mateCollectionDataList, levels.mateLevelList);
    add(db->equipmentCollectionDataList, levels.equipmentLevelList);
    add(db->skillCollectionDataList, levels.skillLevelList);
}

void PlayerFrame::PlayerInit() {
    // A false result means that one of the three characters is missing. Leaving here keeps the
    // former damage and power, and makes the pointers below valid without further tests.
    if (!CalculatePartyTotals(StatPoints::Of(Data::pbData.newUserInfo), CurrentAdBuffRates())) return;
    const Character* main = SlotCharacter(0);
    const Character* first = SlotCharacter(1);
    const Character* second = SlotCharacter(2);
    // Each puppy is rounded before the sum, so three puppies with 10.4 make 30, where rounding the
    // sum would make 31.
    playerAttackDamage = std::nearbyint(main->TotalAttackDamage()) + std::nearbyint(first->TotalAttackDamage()) +
                         std::nearbyint(second->TotalAttackDamage());
    playerCriticalDamage = main->TotalCriticalDamage() + first->TotalCriticalDamage() + second->TotalCriticalDamage();
    rageBuffValue = RageBuffValue();

    // Comes last because CombatPower also reads the rates, attack speed and critical chance that
    // were set along the way.
    power = static_cast<int64_t>(CombatPower(playerAttackDamage, playerCriticalDamage, playerHp));
}

// Reads the timers at the moment of the call. The totals keep the rates they were built with, so
// when a buff starts or ends they change at the next recalculation, not by themselves.
PlayerFrame::AdBuffRates PlayerFrame::CurrentAdBuffRates() {
    // Each buff upgrade adds 0.25 to a running buff. With buffUpgrade at 2 the step is 0.5, so the
    // attack and the gold rate both become 2.0.
    const float buffStep = 0.25f * static_cast<float>(Data::pbData.newUserInfo.buffUpgrade);
    AdBuffRates rates;
    if (AdBuffCheck()) rates.attack = 1.5f + buffStep;
    if (GameManager::AdBuffTimeLeft(0) > 0.0f) rates.gold = 1.0f + 0.5f + buffStep;
    if (GameManager::AdBuffTimeLeft(2) > 0.0f) rates.exp += 0.5f + buffStep;
    return rates;
}

bool PlayerFrame::CalculatePartyTotals(const StatPoints& points, const AdBuffRates& buffs) {
    Main_Character* main = mainCharacter.Get();
    Sub_Character* first = subCharacterArray[0].Get();
    Sub_Character* second = subCharacterArray[1].Get();
    if (!main || !first || !second) return false;
    // The sums below index both tables directly, so their three rows must exist even if a refresh
    // returns early.
    if (mateTotalMountList.size() != 3 || equipmentTotalMountList.size() != 3) SetMountDefault();

    // These refreshes have to come before the rates, which read the upgrade, mount and collection
    // fields they fill.
    InitializePlayerUpgradeStatus();
    InitializePlayerMateStatus();
    InitializePlayerEquipmentStatus();
    InitializeCollectionBuff();
    InitializeBuddyHpRecoveryTotalValue();

    float attackSpeed = upgradeAttackSpeed + 2.0f;
    float criticalPercent = upgradeCriticalPercent;
    attackDamageRate = (GetTotalAttackRetentionValue() + collectionAttackPerValue) * 0.01f + 1.0f;
    criticalDamageRate = (upgradeCriticalDamage + collectionCriticalDamagePerValue) * 0.01f + 1.0f;
    hpRate = (mateTotalMountList[1][0] + mateTotalMountList[1][1] + mateTotalMountList[1][2] +
              equipmentTotalMountList[1][0] + equipmentTotalMountList[1][1] + equipmentTotalMountList[1][2] +
              collectionHpPerValue) *
                 0.01f +
             1.0f;
    // The four values from here start fresh on each run. ApplyPacePoints later changes two of them
    // in place, so without the reset the stat points would pile up.
    playerGoldIncrease = buffs.gold;
    playerExpIncrease = buffs.exp;
    playerMoveSpeed = 5.0f;
    playerCoolDown = 1.0f;

    Character* slots[3] = {main, first, second};
    for (int s = 0; s < 3; ++s) {
        // Runs after the starting values are set and before the puppies are updated, so that the
        // passives of all three slots have been handled when the totals are formed.
        passiveManager.StatusBonusType(slots[s]->UnitIndex(), s, attackDamageRate, attackSpeed, criticalDamageRate,
                                       criticalPercent, hpRate, playerMoveSpeed, playerCoolDown, playerGoldIncrease,
                                       playerExpIncrease);
    }

    const float baseAttack = BaseAttack(points);
    const float baseCriticalDamage = BaseCriticalDamage(points);
    // The attack buff raises the main puppy's whole factor but only the mate and equipment part of the others'.
    main->UpdateTotalStatus(
        buffs.attack * (attackDamageRate + (mateTotalMountList[0][0] + equipmentTotalMountList[0][0]) * 0.01f),
        criticalDamageRate + mateTotalMountList[2][0] * 0.01f, baseAttack, baseCriticalDamage);
    for (std::size_t s = 1; s < 3; ++s) {
        slots[s]->UpdateTotalStatus(
            attackDamageRate + buffs.attack * (mateTotalMountList[0][s] + equipmentTotalMountList[0][s]) * 0.01f,
            criticalDamageRate + mateTotalMountList[2][s] * 0.01f, baseAttack, baseCriticalDamage);
    }

    SetAttackPace(attackSpeed, criticalPercent);

    const double baseLife = BaseLife(points);
    // Units' life is a percentage of the base and is added to it. A sum of 60, a base of 100 and a
    // rate of 1.5 give 90 + 100 = 190. The current life is not changed here.
    playerHp = (main->UnitLife + first->UnitLife + second->UnitLife) * 0.01 * baseLife * static_cast<double>(hpRate) +
               baseLife;

    ApplyPacePoints(points);

    for (int s = 0; s < 3; ++s) passiveManager.IndividualStatusBonusType(slots[s]->UnitIndex(), s);
    return true;
}

float PlayerFrame::BaseAttack(const StatPoints& points) const {
    return upgradeAttackDamage + 1.0f + static_cast<float>(points.attackDamage);
}

float PlayerFrame::BaseCriticalDamage(const StatPoints& points) const {
    return upgradeCriticalDamage + 30.0f + static_cast<float>(points.criticalDamage);
}

// The fixed 50 gives a party without upgrades or points some life to scale. CalculatePartyTotals
// multiplies by this value, so a base of 0 would leave the units' percentages without effect.
double PlayerFrame::BaseLife(const StatPoints& points) const {
    return static_cast<double>(upgradeHp + 50.0f + static_cast<float>(points.life));
}

// Uses the collection values, so InitializeCollectionBuff has to run before. The delay is the
// inverse of the final speed: 2.0 with a collection bonus of 25 percent becomes 2.5, a delay of
// 0.4. The speed must not be 0.
void PlayerFrame::SetAttackPace(float attackSpeed, float criticalPercent) {
    playerAttackSpeed = attackSpeed + attackSpeed * collectionAttackSpeedPerValue * 0.01f;
    attackDelay = 1.0f / playerAttackSpeed;
    playerCriticalPercent = criticalPercent + collectionCriticalPercentPerValue;
}

// Works on the current cooldown and move speed in place, so it may run once per recalculation,
// after both were reset. The cooldown drops with the points but not below PLAYER_MIN_COOLDOWN.
void PlayerFrame::ApplyPacePoints(const StatPoints& points) {
    playerCoolDown =
        std::max(playerCoolDown - static_cast<float>(points.cooldown) * STAT_COOLDOWN_INTERVAL, PLAYER_MIN_COOLDOWN);
    playerMoveSpeed = (static_cast<float>(points.moveSpeed) * STAT_MOVESPEED_INTERVAL + 1.0f) * playerMoveSpeed;
}

SkillManager* PlayerFrame::SideSkillManager() const {
    const Main_Character* main = mainCharacter.Get();
    return main ? main->TargetSkillManager() : nullptr;
}

// Gives 0 when the main character, its skill manager or the rage skill is missing, so callers can
// store the result without a test.
int64_t PlayerFrame::RageBuffValue() const {
    const SkillManager* skills = SideSkillManager();
    const Rage* rage = skills ? skills->rage.Get() : nullptr;
    return rage ? rage->TotalRageBuffValue() : 0;
}

// Weighs damage, critical values and life into one number and divides it by 3. Attack 100 at rate
// 1 and speed 2 gives 2100; critical damage 2 at rate 1.5 and chance 10 gives 2300; life 300 at
// rate 1 gives 3300. The sum of 7700 becomes 2566, as the integer division drops the rest.
double PlayerFrame::CombatPower(double attack, double criticalDamage, double life) const {
    const float c = static_cast<float>(criticalDamage);
    const float bracket = c * criticalDamageRate * 100.0f + c * playerCriticalPercent * 100.0f;
    const double x = attack * static_cast<double>(attackDamageRate) +
                     attack * static_cast<double>(playerAttackSpeed) * 10.0 + static_cast<double>(bracket) + life +
                     life * static_cast<double>(hpRate) * 10.0;
    // A whole number of power past the 64-bit range is held at its top rather than wrapped.
    const double rounded = std::nearbyint(x);
    // The negated test sends NaN to 0 along with negative sums.
    if (!(rounded >= 0.0)) return 0.0;
    // The limit lies just under the 64-bit maximum, so the integer cast below stays in range.
    if (rounded >= 9.2e18) return std::trunc(9.2e18 / 3.0);
    return static_cast<double>(static_cast<int64_t>(rounded) / 3);
}

void PlayerFrame::RecoveryPlayerLifePerSecondByMate() {
    // The total is in percent, hence the 0.01: 2 percent of 500 life heals 10. Amounts under one
    // point are dropped.
    const long amount = TruncateAmount(playerHp * static_cast<double>(buddyHpRecoveryTotalValue) * 0.01);
    if (amount >= 1) RecoveryPlayerLife(amount);
}

void PlayerFrame::RecoveryPlayerLife(float percent) {
    // Here the argument is a fraction, so 0.5 restores half of the maximum. The truncated long
    // selects the overload that does the healing instead of this one again.
    RecoveryPlayerLife(TruncateAmount(playerHp * static_cast<double>(percent)));
}

void PlayerFrame::RecoveryPlayerLife(long value) {
    const double before = currentPlayerHp;
    currentPlayerHp = std::min(currentPlayerHp + static_cast<double>(value), playerHp);
    if (currentPlayerHp > before) ShowHealEffects(static_cast<double>(value));
}

void PlayerFrame::ShowHealEffects(double value) {
    for (SkeletonAnimator* effect : {healEffectFront.Get(), healEffectBack.Get()}) {
        if (!effect) continue;
        effect->gameObject().SetActive(true);
        // Front and back play different animations, and the name of the front one is what the
        // completion handler waits for.
        effect->SetAnimation(0, effect == healEffectFront.Get() ? "heal_1" : "heal_2", false);
    }
    Main_Character* main = mainCharacter.Get();
    // The low-spec setting suppresses just the number; the two animations above still play.
    if (!ConfigPop::config.lowspec && main) Heal_text::Show(main->gameObject(), value);
}

void PlayerFrame::HealAnimationState_Complete(TrackEntry& trackEntry) {
    // Both effects can report here. Reacting to "heal_1" alone hides them together and ignores the
    // end of the other one.
    if (trackEntry.AnimationName() != "heal_1") return;
    if (healEffectFront) healEffectFront->gameObject().SetActive(false);
    if (healEffectBack) healEffectBack->gameObject().SetActive(false);
}

void PlayerFrame::CharacterInit() {
    if (Main_Character* main = mainCharacter.Get()) main->Initialize();
    for (const auto& sub : subCharacterArray) {
        if (sub) sub->Initialize();
    }
    // Passive state is cleared after the characters are initialized, and effects still on screen
    // are hidden, so none carries over.
    passiveManager.InitAllList();
    for (const auto& effect : passiveEffectList) {
        if (effect) effect->gameObject().SetActive(false);
    }
}

void PlayerFrame::SetAttackable(bool attackable) {
    IsAttackable = attackable;
    for (int s = 0; s < 3; ++s) {
        if (Character* puppy = SlotCharacter(s)) puppy->SetAttackable(attackable);
    }
}

// Turning running off stops the characters at once. Turning it on only sets the flag, which the
// walking code reads on its next update.
void PlayerFrame::SetRunable(bool runable) {
    IsRunable = runable;
    if (runable) return;
    for (int s = 0; s < 3; ++s) {
        if (Character* puppy = SlotCharacter(s)) puppy->StopRunning();
    }
}

std::string PlayerFrame::SettingSpineString(SelfPassive wantType) {
    switch (wantType) {
        case SelfPassive::Reflex:
            return "Reflex";
        case SelfPassive::ResetSkill:
            return "Initialize skills";
        default:
            return "";
    }
}

// Plays the effect of one passive. The enum value doubles as the index into passiveEffectList, so
// that list must keep the order of SelfPassive; a value without an entry shows nothing.
void PlayerFrame::CallPassiveEffect(SelfPassive wantType) {
    if (wantType == SelfPassive::None) return;
    animationName = SettingSpineString(wantType);
    // Remembered in a field because the completion handler uses it to find the effect to hide.
    nowIndex = static_cast<int32_t>(wantType);
    if (nowIndex < 0 || static_cast<std::size_t>(nowIndex) >= passiveEffectList.size()) return;
    SkeletonAnimator* effect = passiveEffectList[static_cast<std::size_t>(nowIndex)].Get();
    if (!effect) return;
    effect->gameObject().SetActive(true);
    effect->Rebuild();
    effect->onComplete.Add([this](TrackEntry& entry) { PassiveAnimationStateComplete(entry); });
    effect->SetAnimation(0, animationName, false);
}

void PlayerFrame::PassiveAnimationStateComplete(TrackEntry& /*trackEntry*/) {
    // Checked again because the handler runs later, when the list or the index may differ from the
    // time of the call.
    if (nowIndex < 0 || static_cast<std::size_t>(nowIndex) >= passiveEffectList.size()) return;
    if (SkeletonAnimator* effect = passiveEffectList[static_cast<std::size_t>(nowIndex)].Get()) {
        effect->gameObject().SetActive(false);
    }
}
