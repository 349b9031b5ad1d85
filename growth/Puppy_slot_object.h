#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// One cell of the library's puppy grid: picture, grade, level, the copies toward the next level, "Equip" while in
// the party, a level-up mark and a red dot for unplaced stat points. Taps go to the library panel.
class Puppy_slot_object final : public UiBehaviour {
public:
    ObjectRef<Image> puppy_image;
    ObjectRef<Image> puppy_grade_image;
    ObjectRef<Image> puppy_image_cover;
    ObjectRef<GameObject> using_text;
    // [0] in the party, [1] not owned.
    std::vector<std::string> array_cover_image = {"cell_cover_equip", "cell_cover_missing"};
    ObjectRef<GameObject> active_panel;
    ObjectRef<TextMeshPro_OutlineObject> level_text;
    ObjectRef<TextMeshPro_OutlineObject> level_guage_text;
    ObjectRef<Image> level_bar;
    ObjectRef<Image> level_guage;
    // [0] owned, [1] not owned.
    std::vector<std::string> array_level_bar_image = {"cell_bar_owned", "cell_bar_missing"};
    ObjectRef<GameObject> level_up_image;
    ObjectRef<GameObject> alarmImage;
    ObjectRef<Button> equip_button;
    int32_t unit_index = -1;
    int32_t level = 0;
    int32_t unit_count = 0;
    int32_t level_up_value = 2;
    bool isEquiped = false;

    // A new cell under parent, at grid place index; its buttons call the library panel.
    static Puppy_slot_object& Create(GameObject& parent, int index);

    void ChangePuppy(int index);
    void InitObject();
    void OnClickImage();
    // A cell's equip control answers only for an owned puppy.
    void OnClickEquipButton();

private:
    ObjectRef<TextMeshPro_OutlineObject> usingText;
};
