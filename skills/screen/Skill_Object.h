#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class Skill_select_panel;
class Skills;
struct SkillData;
struct UserSkillData;

// One card of the skill screen: the skill's frame, icon, level, copies bar and "equipped" tag. Tapping the frame
// opens the skill's details, or in mount mode started from a slot puts the skill into that slot.
class Skill_Object final : public UiBehaviour {
public:
    int index = 0;
    int skillIndex = 0;
    int skillListIndex = 0;
    ObjectRef<Image> backgroundImage;
    ObjectRef<Image> skillImage;
    ObjectRef<Image> stockValueImage;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> stockValueText;
    ObjectRef<Image> isUsingImage;
    ObjectRef<TextMeshPro_OutlineObject> isUsingText;
    ObjectRef<GameObject> isCanLevelupObject;

    // A blank card; the screen fills it.
    static void Template(GameObject& root);

    // Full refresh with a new position and skill.
    void InitializeObject(int index, int skillIndex);
    // Quick refresh with the stored position and skill, after an equip made by a slot tap.
    void InitializeObject();
    bool IsUserActivatedSkill() const;
    // The registered skill with the card's id; nullptr when its row has no skill class.
    Skills* GetSkill() const;
    void OnClickInfo();
    void OnClickMountButton();

    void Start() override;

    // The grade frame and the icon of a skill by its grade and list position.
    static std::string GradeSprite(int gradeIndex);
    static std::string SkillIcon(int skillListIndex);

private:
    void Refresh(bool full);
};
