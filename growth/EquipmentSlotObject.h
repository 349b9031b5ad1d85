#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/EQUIPMENT_TYPE.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// One cell of the library's equipment grid (a weapon, armor or accessory row): picture, grade, kind, level, the
// copies toward the next level, "Equip" while worn, and a red dot on the best item of its kind.
class EquipmentSlotObject final : public UiBehaviour {
public:
    ObjectRef<Image> equipmentImage;
    ObjectRef<Image> equipmentGradeImage;
    ObjectRef<Image> equipmentTypeImage;
    ObjectRef<Image> equipmentImageCover;
    ObjectRef<GameObject> usingText;
    ObjectRef<GameObject> activePanel;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> levelGuageText;
    ObjectRef<Image> levelBar;
    ObjectRef<Image> levelGuage;
    ObjectRef<GameObject> levelUpImage;
    ObjectRef<GameObject> alarmImage;
    ObjectRef<Button> equipButton;
    // [0] equipped cover / owned bar, [1] not-owned cover / bar.
    std::vector<std::string> coverImageArray = {"cell_cover_equip", "cell_cover_missing"};
    std::vector<std::string> levelBarSpriteArray = {"cell_bar_owned", "cell_bar_missing"};
    int32_t level = 0;
    int32_t unitExp = 0;
    int32_t levelUpValue = 2;
    bool isEquiped = false;
    float statusValue = 0.0f;

    static EquipmentSlotObject& Create(GameObject& parent, int index);

    int32_t UnitIndex() const { return unitIndex; }
    EQUIPMENT_TYPE TypeIndex() const { return typeIndex; }
    // The item's row id is in this build's list of its kind.
    bool IsListed() const;

    void ChangeEquipment(int index, EQUIPMENT_TYPE type);
    void InitObject();
    float CalculateStatus();
    void SetActiveAlarm(float bestValue);
    void OnClickImage();
    // A cell's equip control answers only for an owned item.
    void OnClickEquipButton();

private:
    ObjectRef<TextMeshPro_OutlineObject> usingLabel;
    int32_t unitIndex = -1;
    EQUIPMENT_TYPE typeIndex = EQUIPMENT_TYPE::NONE;
};
