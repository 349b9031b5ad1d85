#pragma once
#include <cstdint>

#include "data/EQUIPMENT_TYPE.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// One equipment slot of the library's equipment tab: slot 0 the main puppy's weapon, 1 the second puppy's armor,
// 2 the third puppy's accessory. Locked until its opening stage, or while its party slot has no puppy.
class EquipmentPreview final : public UiBehaviour {
public:
    ObjectRef<Image> gradeImage;
    ObjectRef<Image> equipmentImage;
    ObjectRef<Image> equipmentTypeImage;
    ObjectRef<Button> selectButton;
    ObjectRef<GameObject> selectButtonImage;
    ObjectRef<GameObject> lockBox;
    ObjectRef<GameObject> lockImage;
    ObjectRef<GameObject> selectImage;
    ObjectRef<TextMeshPro_OutlineObject> unlockLevelText;
    ObjectRef<Button> unequipButton;
    int slotIndex = 0;
    int currentChapter = 0;
    int currentStage = 0;

    int32_t UnitIndex() const { return unitIndex; }
    EQUIPMENT_TYPE TypeIndex() const { return typeIndex; }

    void Awake() override;
    void ChangeEquipment(int index, EQUIPMENT_TYPE type);
    void Lock(int chapter, int stage);
    void Lock();
    void Unlock();
    bool IsLocked() const;
    void SelectMode(bool check);
    void OnClickEquipmentButton();
    void OnClickUnequipButton();

private:
    int32_t unitIndex = -1;
    EQUIPMENT_TYPE typeIndex = EQUIPMENT_TYPE::NONE;
};
