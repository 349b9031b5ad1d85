#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class Skill_Object;
class Skills;

// One of the five equip slots on the skill screen: locked (lock and the stage it opens at), empty and open (the
// empty symbol and a red dot), or holding a skill (its grade frame and icon). Taps pick the slot for mounting,
// put the picked skill into it, or open the details of the skill it holds.
class Skill_slot_object final : public UiBehaviour {
public:
    int SlotIndex = 0;
    int SkillIndex = -1;
    ObjectRef<SkeletonAnimator> slotImage;
    ObjectRef<Image> shadowImage;
    ObjectRef<Image> skillImage;
    ObjectRef<TextMeshPro_OutlineObject> levelConditionText;
    ObjectRef<GameObject> selectObject;
    ObjectRef<GameObject> alarmSpine;
    // Shown with the frame of an equipped skill.
    ObjectRef<GameObject> unequipButton;
    std::vector<std::string> slotSpriteList = {"skill_select_slot_locked", "skill_select_slot_open"};
    std::vector<std::string> statusSpriteList = {"skill_select_slot_lock", "skill_select_slot_empty"};

    // The cell with its frame animation, symbol, texts, highlight, red dot and unequip button.
    static void Template(GameObject& root);

    void InitializeObject(int slotIndex, int skillIndex);
    bool IsLockedSlot() const;
    bool IsUserActivatedSkill(const Skills& skill) const;
    void SetMountMode(int toggle);
    // The card of the cell's skill; nullptr when there is none.
    Skill_Object* GetSkillObject() const;
    void OnClickSlot();
    void OnClickUnequipButton();

    // Frame animations of the skill's grade.
    static constexpr const char* SkeletonOwner = "skill_select_slot";

private:
    void ShowFrame(const char* skin, const char* animation, bool loop);
    void HideFrame();
    // The lock or empty symbol at its native size.
    void SetSymbol(const std::string& sprite);
};
