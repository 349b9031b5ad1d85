#include "growth/Library_panel.h"

#include <cstddef>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"

namespace {
template <typename Row, typename Owned>
float EquippedBonus(const std::vector<Row>& table, const std::vector<Owned>& owned, int index) {
    const auto position = static_cast<std::size_t>(index);
    const int level = owned.at(position).level;
    if (level < 1) return 0.0f;
    const Row& row = table.at(position);
    const auto mount = static_cast<float>(row.mountValue);
    return mount + mount * row.mountPerLevel * static_cast<float>(level) * 0.01f;
}
}  // namespace

float Library_panel::CalculateEquipStatus(EQUIPMENT_TYPE typeIndex, int index) {
    if (index == -1) return 0.0f;
    const DBManager* db = DBManager::Instance();
    if (!db) return 0.0f;
    const PublicData& save = Data::pbData;
    switch (typeIndex) {
        case EQUIPMENT_TYPE::WEAPON:
            return EquippedBonus(db->weaponList, save.userWeaponList, index);
        case EQUIPMENT_TYPE::ARMOR:
            return EquippedBonus(db->armorList, save.userArmorList, index);
        case EQUIPMENT_TYPE::ACCESSORY:
            return EquippedBonus(db->accessoryList, save.userAccessoryList, index);
        default:
            return 0.0f;
    }
}

void Library_panel::AutoStatUpgradePuppy(int index) {
    const DBManager* db = DBManager::Instance();
    std::vector<NewUserPuppyInfo>& owned = Data::pbData.userPuppyInfoList;
    const auto position = static_cast<std::size_t>(index);
    if (!db || index < 0 || position >= owned.size() || position >= db->puppyInfoList.size()) {
        Debug::LogError("AutoStatUpgradePuppy: no puppy at position " + std::to_string(index));
        return;
    }
    NewUserPuppyInfo& puppy = owned[position];
    if (puppy.statPoint != 1) return;
    // Stats in statValueList order: attack, critical damage, life.
    static constexpr int StatOfPersonality[] = {0, 2, 1};
    const int personality = db->puppyInfoList[position].personality;
    if (personality < 0 || personality > 2) {
        Debug::LogError("AutoStatUpgradePuppy: puppy " + std::to_string(puppy.index) + " has personality " +
                        std::to_string(personality));
        return;
    }
    const auto stat = static_cast<std::size_t>(StatOfPersonality[personality]);
    if (puppy.statValueList.size() <= stat) puppy.statValueList.resize(3, 0);
    ++puppy.statValueList[stat];
    --puppy.statPoint;
}
