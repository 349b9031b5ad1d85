/*
 * Sets up and runs the opponent's party in a PvP match from a stored snapshot instead of live
 * player data. SetRival stores the snapshot, and the initializers turn it into units, equipment
 * and bonus tables on the shared player frame. PlayerInit then combines the party totals into
 * damage and power. InitializeSkeletonData has to run before the equipment bonuses are computed,
 * since it fills the arrays they read. Snapshot lists may be absent or short, so reads go through
 * a bounds check with a fallback.
 */
#include "modes/PvpRivalPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace {
// Covers an absent list, a negative index and a list that is too short, each giving the fallback.
int Entry(const std::optional<std::vector<int32_t>>& list, int k, int fallback) {
    return list && k >= 0 && static_cast<std::size_t>(k) < list->size() ? (*list)[static_cast<std::size_t>(k)]
                                                                        : fallback;
}

// Snapshot ids pass through the database's conversion before use as unit indices; without a
// database the id is used as it is.
int ConvertUnit(int id) {
    const DBManager* db = DBManager::Instance();
    return db ? db->GetConvertUnitIndex(id) : id;
}

// Bounds-checked row lookup. The pointer refers into the list itself, so it holds only while that
// list is not resized.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// The 64-bit integer nearest to value, halves to even; held at the ends of the range.
int64_t NearestEven(double value) {
    const double rounded = std::nearbyint(value);
    // The negated comparison also catches NaN, which fails both sign tests and becomes 0.
    // Converting a double outside the integer's range is undefined, so such values have to be
    // caught before the cast.
    if (!(rounded > -9.2e18)) return rounded > 0 ? INT64_MAX : (rounded < 0 ? INT64_MIN : 0);
    if (rounded >= 9.2e18) return INT64_MAX;
    return static_cast<int64_t>(rounded);
}
}  // namespace

void PvpRivalPlayer::OnAttach() {
    // Only one rival exists at a time: attaching a new one destroys the game object of the older
    // one and takes over instance.
    if (PvpRivalPlayer* older = instance.Get(); older && older != this) Object::Destroy(older->gameObject());
    instance = this;
}

void PvpRivalPlayer::Awake() {
    PlayerFrame::Awake();
    passiveManager.isPvpPlayer = true;
    instance = this;
}

void PvpRivalPlayer::SetRival(const PublicUserInfoData& rival) {
    publicUserInfoData = rival;
    // A snapshot without stats is replaced by a default-constructed one, so the other methods can
    // read pvpPlayerStatInfo without checking for it.
    pvpPlayerStatInfo = rival.playerStatInfo.value_or(PvpPlayerStatInfo{});
}

void PvpRivalPlayer::Update() {
    SyncSubCharacters();
    const Main_Character* main = mainCharacter.Get();
    // The party walks along x only while its main character exists and is not attacking; the frame
    // time keeps the speed independent of the frame rate.
    if (main && !main->AttackMode()) {
        Vector3 here = gameObject().position();
        here.x += playerMoveSpeed * Time::deltaTime();
        gameObject().SetPosition(here);
    }
    const Sub_Character* second = subCharacterArray[1].Get();
    // The passive tick receives the unit of the second sub character, or -1 when there is none.
    PassiveTick(second ? second->UnitIndex() : -1);
}

std::vector<int32_t> PvpRivalPlayer::SlotStatValues(int slotIndex) const {
    std::vector<int32_t> values;
    // The status list is flat with three values per slot, so slot 2 reads entries 6, 7 and 8.
    // Missing entries count as 0.
    for (int k = 0; k < 3; ++k) values.push_back(Entry(pvpPlayerStatInfo.puppyStatusList, 3 * slotIndex + k, 0));
    return values;
}

int PvpRivalPlayer::RelationLevel(int slotIndex) const {
    return Entry(pvpPlayerStatInfo.mateRelationLevelList, slotIndex, 0);
}

void PvpRivalPlayer::InitializeSkeletonData() {
    const PvpPlayerStatInfo& r = pvpPlayerStatInfo;
    // All three puppies are changed before any mate; a slot absent from the snapshot passes -1
    // through the conversion.
    for (int slot = 0; slot < 3; ++slot) ChangePuppy(ConvertUnit(Entry(r.puppyIndexList, slot, -1)), slot, false);
    for (int slot = 0; slot < 3; ++slot) {
        if (Mate* mate = mateArray[static_cast<std::size_t>(slot)].Get()) {
            mate->ChangeMate(ConvertUnit(Entry(r.mateIndexList, slot, -1)), false);
        }
    }
    const DBManager* db = DBManager::Instance();
    for (int slot = 0; slot < 3; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        const EQUIPMENT_TYPE type =
            r.equipmentTypeList && s < r.equipmentTypeList->size() ? (*r.equipmentTypeList)[s] : EQUIPMENT_TYPE::NONE;
        equipmentTypeArray[s] = type;
        // Only real equipment types write an index; for other types equipmentArray keeps its old
        // entry, and InitializePlayerEquipmentStatus skips the slot by its type.
        if (type == EQUIPMENT_TYPE::WEAPON || type == EQUIPMENT_TYPE::ARMOR || type == EQUIPMENT_TYPE::ACCESSORY) {
            const int id = Entry(r.equipmentIndexList, slot, -1);
            equipmentArray[s] = db ? db->GetConvertEquipmentIndex(type, id) : id;
        }
    }
}

void PvpRivalPlayer::InitializePlayerUpgradeStatus() {
    SetUpgradeStatus(pvpPlayerStatInfo);
}

void PvpRivalPlayer::InitializePlayerMateStatus() {
    // The tables are cleared before the database check, so a repeated call does not add to old
    // bonuses and a missing database leaves them at zero.
    mateTotalMountList = MountTable(3, std::vector<float>(3, 0.0f));
    std::fill(mateMountList.begin(), mateMountList.end(), 0.0f);
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    for (int s = 0; s < 3; ++s) {
        const Mate* mate = mateArray[static_cast<std::size_t>(s)].Get();
        if (!mate || mate->unitIndex == -1) continue;
        const MateData* row = At(db->mateDataList, mate->unitIndex);
        // The personality has to lie within 0 to 2; a mate with another value, or without a row,
        // adds nothing.
        if (!row || row->personality < 0 || row->personality > 2) continue;
        // Every rival mate counts as level 1.
        SetMateMount(s, *row, 1.0f);
    }
}

void PvpRivalPlayer::InitializePlayerEquipmentStatus() {
    equipmentTotalMountList = MountTable(3, std::vector<float>(3, 0.0f));
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    for (std::size_t k = 0; k < 3; ++k) {
        const int at = equipmentArray[k];
        if (at == -1) continue;
        const float level = static_cast<float>(Entry(pvpPlayerStatInfo.equipmentLevelList, static_cast<int>(k), 0));
        auto apply = [&](const auto& rows) {
            const auto* row = At(rows, at);
            if (!row || row->type < 0 || row->type > 2) return;
            // The table is indexed by bonus type first and slot second. The level adds a
            // percentage of the base value: value 50, 2 per level and level 10 give 2 * (10 * 50)
            // * 0.01 + 50 = 60.
            const float value = static_cast<float>(row->mountValue);
            equipmentTotalMountList[static_cast<std::size_t>(row->type)][k] =
                row->mountPerLevel * (level * value) * 0.01f + value;
        };
        switch (equipmentTypeArray[k]) {
            case EQUIPMENT_TYPE::WEAPON:
                apply(db->weaponList);
                break;
            case EQUIPMENT_TYPE::ARMOR:
                apply(db->armorList);
                break;
            case EQUIPMENT_TYPE::ACCESSORY:
                apply(db->accessoryList);
                break;
            default:
                break;
        }
    }
}

void PvpRivalPlayer::InitializeBuddyHpRecoveryTotalValue() {
    buddyHpRecoveryValueList = std::vector<float>(3, 0.0f);
    buddyHpRecoveryTotalValue = 0.0f;
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    for (int s = 0; s < 3; ++s) {
        // A mate contributes only when it is the slot's buddy and its relation level is 5 or more.
        // The total is summed alongside the per-slot values, so both are reset together above.
        if (!IsBuddy(s) || RelationLevel(s) <= 4) continue;
        const Mate* mate = mateArray[static_cast<std::size_t>(s)].Get();
        const MateData* row = mate ? At(db->mateDataList, mate->unitIndex) : nullptr;
        if (!row) continue;
        buddyHpRecoveryValueList[static_cast<std::size_t>(s)] = row->relationshipValue;
        buddyHpRecoveryTotalValue += row->relationshipValue;
    }
}

bool PvpRivalPlayer::IsApplyBuddyValue(int slotIndex) {
    // The buddy value needs relation level 10 or more, a higher bar than the HP recovery.
    return IsBuddy(slotIndex) && RelationLevel(slotIndex) > 9;
}

float PvpRivalPlayer::GetTotalAttackRetentionValue() {
    // The shares are copied into the frame's fields as well as summed, so calling this getter
    // changes state.
    mateRetentionTotalAttackPerValue = pvpPlayerStatInfo.mateRetentionTotalAttackPerValue;
    skillRetentionTotalAttackPerValue = pvpPlayerStatInfo.skillRetentionTotalAttackPerValue;
    equipmentRetentionTotalAttackPerValue = pvpPlayerStatInfo.equipmentRetentionTotalAttackPerValue;
    return mateRetentionTotalAttackPerValue + skillRetentionTotalAttackPerValue + equipmentRetentionTotalAttackPerValue;
}

void PvpRivalPlayer::InitializeCollectionBuff() {
    collectionAttackPerValue = pvpPlayerStatInfo.collectionAttackPerValue;
    collectionHpPerValue = pvpPlayerStatInfo.collectionHpPerValue;
    collectionAttackSpeedPerValue = pvpPlayerStatInfo.collectionAttackSpeedPerValue;
    collectionCriticalPercentPerValue = pvpPlayerStatInfo.collectionCriticalPercentPerValue;
    collectionCriticalDamagePerValue = pvpPlayerStatInfo.collectionCriticalDamagePerValue;
}

void PvpRivalPlayer::PlayerInit() {
    // No advertisement buff reaches the rival.
    if (!CalculatePartyTotals(StatPoints::Of(pvpPlayerStatInfo), AdBuffRates{})) return;
    const Character* main = SlotCharacter(0);
    const Character* first = SlotCharacter(1);
    const Character* second = SlotCharacter(2);
    // Each character's damage is rounded before adding: three times 10.4 gives 30, not 31.
    playerAttackDamage =
        static_cast<double>(NearestEven(main->TotalAttackDamage()) + NearestEven(first->TotalAttackDamage()) +
                            NearestEven(second->TotalAttackDamage()));
    playerCriticalDamage = main->TotalCriticalDamage() + first->TotalCriticalDamage() + second->TotalCriticalDamage();
    rageBuffValue = RageBuffValue();

    const double ad = playerAttackDamage;
    const double cd = playerCriticalDamage;
    const double hp = playerHp;
    // For example, damage 100 with rate 1 and speed 1, critical damage 2 with rate 1 and chance
    // 0.5, and hp 1000 with rate 0 give 100 + 1000 + 200 + 100 + 1000 + 0 = 2400, so power is 800.
    // The division by 3 is on integers and drops the remainder.
    const double n = ad * attackDamageRate + ad * playerAttackSpeed * 10.0 + cd * criticalDamageRate * 100.0 +
                     cd * playerCriticalPercent * 100.0 + hp + hp * hpRate * 10.0;
    power = NearestEven(n) / 3;
}
