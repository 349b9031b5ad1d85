#include "growth/Library_panel.h"

#include <cstddef>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"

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
