#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextComponents.h"
#include "ui/TextMeshPro_OutlineObject.h"

class SkillManager;
class Skill_Object;
class Skill_slot_object;
struct UserSkillData;

// The skill screen of the bottom menu: a card per registered skill, the five equip slots of the preset in use and
// the detail pop-up of one skill. It levels skills up with their copies, one or all at once, and equips, unequips
// and swaps skills between cards and slots; every equip restarts the stage.
class Skill_select_panel final : public UiBehaviour {
public:
    enum class PanelState { Base = 0, Mount = 1 };

    static constexpr int MaxLevel = 100;
    static constexpr const char* PanelName = "skill_select_panel";

    Prefab skill_Object;
    std::vector<ObjectRef<Skill_Object>> skillObjectList;
    std::vector<ObjectRef<Skill_slot_object>> skillSlotObjectList;
    int currentSkillListIndex = 0;
    int currentSelectSkillIndex = -1;
    int currentSelectSkillSlot = -1;
    bool isCreatedSkillObject = false;
    PanelState panelState = PanelState::Base;
    ObjectRef<GameObject> skillObjectListParent;
    ObjectRef<ScrollRect> scrollRect;
    ObjectRef<GameObject> skillMountModePanel;
    ObjectRef<GameObject> skillMountCoverPanel;
    ObjectRef<GameObject> punchHole;
    ObjectRef<TextMeshPro_OutlineObject> punchHoleText;
    ObjectRef<Image> upgradeBulkImage;
    ObjectRef<Button> skillMountCancelButton;
    ObjectRef<Skill_Object> currentSelectSkillObject;
    ObjectRef<GameObject> skillInfoPanel;
    ObjectRef<GameObject> infoBackgroundImage;
    ObjectRef<Image> topGradeImage;
    ObjectRef<TextMeshPro_OutlineObject> topGradeText;
    ObjectRef<Image> gradeImage;
    ObjectRef<Image> skillImage;
    ObjectRef<TextMeshPro_OutlineObject> levelInfoText;
    ObjectRef<Image> stockValueImage;
    ObjectRef<TextMeshPro_OutlineObject> stockValueText;
    ObjectRef<TextMeshPro_OutlineObject> infoText;
    ObjectRef<TextMeshPro_OutlineObject> cooldownValueText;
    ObjectRef<TextMeshPro_OutlineObject> retentionValueText;
    ObjectRef<Image> mountButton;
    ObjectRef<TextMeshPro_OutlineObject> mountButtonText;
    ObjectRef<Image> upgradeButton;
    ObjectRef<GameObject> tutoTarget;
    // [0] equipped look, [1] not-owned look.
    std::vector<std::string> isUsingSpriteList = {"skill_card_using", "skill_card_unknown"};
    // [0] owned look, [1] not-owned look.
    std::vector<std::string> skillObjectStockSpriteList = {"skill_card_stock", "skill_card_stock_unknown"};
    // [0] something can level up, [1] nothing can.
    std::vector<std::string> buttonSpriteList = {"skill_bulk_on", "skill_bulk_off"};
    // [0] disabled look, [1] equip, [2] unequip, [3] level-up possible.
    std::vector<std::string> infoButtonSpriteList = {"skill_info_off", "skill_info_equip", "skill_info_unequip",
                                                     "skill_info_levelup"};
    float screensize = 0.0f;
    ObjectRef<RectTransform> panelRect;
    bool ismoving = false;
    std::vector<ObjectRef<Text>> trList;
    std::vector<TextComponents> textComponentsList;

    // The screen with its tabs, slot row, card list, mount overlay and detail pop-up, hidden.
    static void Template(GameObject& root);
    // Adds the screen to the bottom-menu panels the main canvas holder creates (once).
    static void Register();
    // The screen when the main canvas holder has made it.
    static Skill_select_panel* Instance();

    void SetVisiblePanel(int toggle);
    void InitializePanel();
    void InitializeObjectList();
    void CreateSkillObject();
    void InitializeSlotList();
    void InitializeSlotObject(int slotIndex, int skillIndex);
    void SetSkillMountMode(int toggle);
    void SetVisibleInfoPanel(int toggle);
    void InitializeInfoPanel();
    void SortSkillObjectList();
    bool IsUserActivatedSkill(int skillListIndex) const;
    void OnClickUpgradeBulk();
    void OnClickInfoEquip();
    void OnClickInfoUpgrade();
    void _OnClickRightSkillButton();
    void _OnClickLeftSkillButton();
    void _OnClickExit();
    void _OnClickSkill();
    void _OnClickMate();
    void _OnClickPuppy();
    void _OnClickEquip();
    void _OnClickRelic();
    void TranslateText();
    // Empties the pick: no skill, no card, no slot.
    void ClearSelection();
    // The cancel button of mount mode: back to base mode with nothing picked.
    void SetSkillMountModeBase();
    void CloseInfoPanel();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // The player's skill manager; nullptr outside the game scene.
    static SkillManager* Manager();
    // The owned record at a list position; nullptr outside the list.
    static UserSkillData* Record(int skillListIndex);
    static bool CanLevelUp(const UserSkillData& record);
    // A level-up's price in copies.
    static int LevelUpCost(int level) { return level + 2; }
    // The card at a list position; nullptr outside the list.
    Skill_Object* Card(int position) const;

private:
    static Routine DelayMove(ObjectRef<Skill_select_panel> panel);
    static void PlayButton(RectTransform& target);
};
