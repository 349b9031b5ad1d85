#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// One cell of the mate grid: picture, grade, level, the relationship gauge, "Equip" while in the party and a
// level-up mark. Taps go to the mate screen.
class MateSlotObject final : public UiBehaviour {
public:
    ObjectRef<Image> mateImage;
    ObjectRef<Image> mateGradeImage;
    ObjectRef<Image> mateImageCover;
    ObjectRef<GameObject> usingText;
    ObjectRef<GameObject> activePanel;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<Image> levelBar;
    ObjectRef<Image> levelGuage;
    ObjectRef<TextMeshPro_OutlineObject> levelGuageText;
    ObjectRef<GameObject> levelUpImage;
    ObjectRef<Button> equipButton;
    std::vector<std::string> arrayCoverImage = {"cell_cover_equip", "cell_cover_missing"};
    std::vector<std::string> arrayLevelBarImage = {"cell_bar_owned", "cell_bar_missing"};
    int32_t unitIndex = -1;
    int32_t level = 0;
    int32_t unitExp = 0;
    int32_t levelUpValue = 2;
    bool isEquiped = false;

    static MateSlotObject& Create(GameObject& parent, int index);

    void ChangeMate(int index);
    void InitObject();
    void OnClickImage();
    // A cell's equip control answers only for an owned mate.
    void OnClickEquipButton();

private:
    ObjectRef<TextMeshPro_OutlineObject> usingLabel;
};
