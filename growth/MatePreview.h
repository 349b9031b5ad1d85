#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// One mate slot of the mate screen, belonging to party slot slotIndex; locked until its opening stage or while its
// party slot has no puppy. A mate that sits with its own puppy shows the buddy effect.
class MatePreview final : public UiBehaviour {
public:
    ObjectRef<Image> gradeImage;
    ObjectRef<Image> mateImage;
    ObjectRef<Button> selectButton;
    ObjectRef<GameObject> selectButtonImage;
    ObjectRef<GameObject> alarmSpine;
    ObjectRef<GameObject> lockBox;
    ObjectRef<GameObject> lockImage;
    ObjectRef<GameObject> selectImage;
    ObjectRef<TextMeshPro_OutlineObject> unlockLevelText;
    ObjectRef<Button> unequipButton;
    // [1] shows only at relationship level 10.
    std::vector<ObjectRef<GameObject>> buddyEffectSpines;
    int slotIndex = 0;
    int currentChapter = 0;
    int currentStage = 0;

    int32_t UnitIndex() const { return unitIndex; }
    void ChangeMate(int index);
    void Lock();
    void Lock(int chapter, int stage);
    void Unlock();
    bool IsLocked() const;
    void SelectMode(bool check);
    bool IsBuddy() const;
    bool IsBuddyFullLev() const;
    void SetBuddyEffectSpine();
    void OnClickMateButton();
    void OnClickUnequipButton();

private:
    int32_t unitIndex = -1;
};
