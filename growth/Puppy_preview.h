#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// The puppy of one party slot in the library, equipment and mate screens: its picture in a frame of its grade.
class Puppy_preview : public UiBehaviour {
public:
    ObjectRef<GameObject> select_image;
    // The slot's frame; its picture names the grade in lower case.
    ObjectRef<Image> slotSpine;
    ObjectRef<Image> skeleton;
    ObjectRef<Button> select_button;

    int32_t UnitIndex() const { return unitIndex; }
    // Shows the puppy at list position index (0 or more).
    virtual void ChangePuppy(int index);
    virtual void Select_Mode(bool check);

protected:
    int32_t unitIndex = -1;
};

// The main slot: it always holds a puppy; its change button starts choosing another one in the library.
class Puppy_preview_main : public Puppy_preview {
public:
    // A main slot under parent; onSelect (when given) runs on a tap of the slot, withChange adds the change button.
    static Puppy_preview_main& Create(GameObject& parent, std::string_view layoutKey, std::function<void()> onSelect,
                                      bool withChange);
    void OnClickChange();
};

// A sub slot, locked until its opening stage.
class Puppy_preview_sub final : public Puppy_preview_main {
public:
    // [0] open, [1] locked.
    std::vector<std::string> array_shadow_image = {"preview_slot_open", "preview_slot_locked"};
    ObjectRef<Image> shadow_image;
    ObjectRef<GameObject> lock_image;
    ObjectRef<GameObject> alarmSpine;
    ObjectRef<TextMeshPro_OutlineObject> unlock_level_text;
    ObjectRef<Text> slotNumberText;
    ObjectRef<GameObject> bg_light;
    ObjectRef<GameObject> takeOffButton;
    int sub_number = 0;
    bool isInteractable = true;
    int currentChapter = 0;
    int currentStage = 0;

    // A sub slot under parent for party slot sub + 2; withTakeOff adds the library's take-off button.
    static Puppy_preview_sub& Create(GameObject& parent, std::string_view layoutKey, int sub,
                                     std::function<void()> onSelect, bool withTakeOff);

    // An index below 0 empties the slot.
    void ChangePuppy(int index) override;
    void Lock(int chapter, int stage);
    void Unlock();
    bool IsLocked() const;
    void Select_Mode(bool check) override;
    // Opens the slot once the best chapter has reached its opening chapter, and saves.
    void OnClickUnlockButton();
    void OnClickTakeOffButton();
};
