/*
 * Builds and refreshes one grid cell for a weapon, armor or accessory, joining the design tables
 * with the player's save by position in the lists. Create lays out the widgets, then
 * ChangeEquipment stores which item the cell stands for and InitObject redraws it from the current
 * data. The red dot needs a fixed order: InitObject turns it off, CalculateStatus caches the
 * item's value, and SetActiveAlarm compares that cached value with the best one. Taps are handed
 * to the library panel with the cell's index and kind.
 */
#include "growth/EquipmentSlotObject.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "growth/CellTemplate.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "guide/UnlockPop.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
// Snapshot of one save record plus its grade; the defaults, id -1 and level 0, stand for an item
// that could not be read.
struct Owned {
    int32_t id = -1;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t gradeIndex = 0;
};

// The save list decides whether the item exists: an index outside it gives the defaults, while an
// index missing only from the design rows keeps the record and falls back to grade 0.
template <typename Row, typename Record>
Owned Read(const std::vector<Row>& rows, const std::vector<Record>& owned, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= owned.size()) return {};
    const Record& record = owned[static_cast<std::size_t>(index)];
    const int grade =
        static_cast<std::size_t>(index) < rows.size() ? rows[static_cast<std::size_t>(index)].gradeIndex : 0;
    // Filled by position, so this order must follow the fields of Owned.
    return {record.index, record.level, record.exp, grade};
}

Owned OwnedItem(EQUIPMENT_TYPE type, int index) {
    const DBManager* db = DBManager::Instance();
    if (!db) return {};
    const PublicData& save = Data::pbData;
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
            return Read(db->weaponList, save.userWeaponList, index);
        case EQUIPMENT_TYPE::ARMOR:
            return Read(db->armorList, save.userArmorList, index);
        case EQUIPMENT_TYPE::ACCESSORY:
            return Read(db->accessoryList, save.userAccessoryList, index);
        default:
            return {};
    }
}

const std::vector<int32_t>* BuildList(EQUIPMENT_TYPE type) {
    const ENVData& env = ENV::now();
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
            return &env.weaponList;
        case EQUIPMENT_TYPE::ARMOR:
            return &env.armorList;
        case EQUIPMENT_TYPE::ACCESSORY:
            return &env.accessoryList;
        default:
            return nullptr;
    }
}
}  // namespace

EquipmentSlotObject& EquipmentSlotObject::Create(GameObject& parent, int index) {
    using namespace GrowthUi;
    EquipmentSlotObject& cell = CellTemplate::AddCell(parent, "EquipmentSlotObject", index, "weapon_0",
                                                      "equipmentImage", &EquipmentSlotObject::equipmentImage,
                                                      "equipmentGradeImage", &EquipmentSlotObject::equipmentGradeImage);
    GameObject& root = cell.gameObject();
    cell.equipmentTypeImage = &Picture("equipmentTypeImage", root, "equipment_type_0", "Growth.cellKind", false);
    cell.equipmentImageCover =
        &Picture("equipmentImageCover", root, cell.coverImageArray[1], "Growth.cellPicture", false);
    CellTemplate::AddLevelRows(root, CellTemplate::FieldNames, cell.levelBarSpriteArray[1], cell.activePanel,
                               cell.levelText, cell.levelBar, cell.levelGuage, cell.levelGuageText, cell.levelUpImage);
    cell.alarmImage = &Picture("alarmImage", root, "red_dot", "Growth.cellAlarm", false).gameObject();
    // Dereferences activePanel, so the level rows, which receive that reference to fill, come
    // first.
    CellTemplate::AddEquipRows(cell, CellTemplate::FieldNames, *cell.activePanel.Get(), cell.equipButton,
                               cell.usingText, cell.usingLabel);
    return cell;
}

bool EquipmentSlotObject::IsListed() const {
    const std::vector<int32_t>* listed = BuildList(typeIndex);
    const int32_t id = OwnedItem(typeIndex, unitIndex).id;
    // A kind outside the three has no list, so its cell stays hidden.
    return listed && std::find(listed->begin(), listed->end(), id) != listed->end();
}

void EquipmentSlotObject::ChangeEquipment(int index, EQUIPMENT_TYPE type) {
    unitIndex = index;
    typeIndex = type;
    InitObject();
}

void EquipmentSlotObject::InitObject() {
    gameObject().SetActive(IsListed());
    const Owned item = OwnedItem(typeIndex, unitIndex);
    level = item.level;
    unitExp = item.exp;
    // Copies needed grow with the level: level 3 needs 5, so 4 copies fill 0.8 of the gauge and
    // read 4/5. The added 2 also keeps the division below from hitting zero at level 0.
    levelUpValue = level + 2;
    if (Image* picture = equipmentImage.Get())
        picture->sprite = ItemSprites::Equipment(static_cast<int>(typeIndex), unitIndex);
    if (Image* grade = equipmentGradeImage.Get()) grade->sprite = ItemSprites::Grade(item.gradeIndex);
    const float fill = static_cast<float>(unitExp) / static_cast<float>(levelUpValue);
    if (CellTemplate::ShowLevel(*this, usingLabel.Get(), equipmentImageCover.Get(), coverImageArray,
                                levelBarSpriteArray, "Finding...", fill)) {
        if (TextMeshPro_OutlineObject* gaugeText = levelGuageText.Get()) {
            gaugeText->SetText(level < UnitLevel::MaxLevel
                                   ? std::to_string(unitExp) + "/" + std::to_string(levelUpValue)
                                   : std::string("Max"));
        }
    }
    if (GameObject* dot = alarmImage.Get()) dot->SetActive(false);
    if (Image* kind = equipmentTypeImage.Get())
        kind->sprite = "equipment_type_" + std::to_string(static_cast<int>(typeIndex));
}

float EquipmentSlotObject::CalculateStatus() {
    statusValue = Library_panel::CalculateEquipStatus(typeIndex, unitIndex);
    return statusValue;
}

void EquipmentSlotObject::SetActiveAlarm(float bestValue) {
    GameObject* dot = alarmImage.Get();
    if (!dot) return;
    // The kind's number is the offset from Equip1, so both enums must list the kinds in the same
    // order.
    const auto content =
        static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Equip1) + static_cast<int>(typeIndex));
    // Exact float comparison: bestValue must be the very number a CalculateStatus call produced,
    // and cells that tie for it each show the dot.
    dot->SetActive(UnlockPop::IsUnlock(content) && statusValue == bestValue);
}

void EquipmentSlotObject::OnClickImage() {
    if (Library_panel* library = Library_panel::Instance()) library->OnClickEquipmentSlot(unitIndex, typeIndex);
}

void EquipmentSlotObject::OnClickEquipButton() {
    // level is the value cached by the last InitObject, so after a level change the cell must be
    // redrawn before this test sees it.
    if (level < 1) return;
    if (Library_panel* library = Library_panel::Instance())
        library->OnClickEquipmentEquipButton(unitIndex, typeIndex, -1);
}
