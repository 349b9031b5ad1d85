/*
 * Holds the state and the handlers of one pop-up object that carries three pages under a single
 * body. Template builds the objects and fills the references below, so it has to run before any
 * method that reads them. Each page then has its own family of methods: a Call method takes the
 * index to show, an Init method takes the same arguments, and the Close, equip, level-up and arrow
 * methods are bound to that page's buttons. The index fields are separate for each page.
 */
#pragma once
#include <string>
#include <vector>

#include "data/EQUIPMENT_TYPE.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

// The name alone is enough here, since the class is used only as the argument of ObjectRef. Code
// that calls into the text object needs its full definition.
class TextMeshPro_OutlineObject;

// The unit information pop-up, with a page for a puppy, a mate or an equipment item: picture, grade, name, level,
// the copies toward the next level, the stats with the bonus their level gives, and the buttons to put the unit
// into or out of the party, level it up and browse to the next or previous one. The puppy page also places and
// resets stat points (a held stat button repeats). The rules live in the library and mate screens.
class Info_ui_panel final : public Popups {
public:
    // The three values are tied together: MAX minus GAP gives MIN, 0.3 - 0.2 = 0.1. Changing one
    // breaks that relation unless another moves with it.
    static constexpr float UPGRADE_INTERVAL_MAX = 0.3f;
    static constexpr float UPGRADE_INTERVAL_MIN = 0.1f;
    static constexpr float UPGRADE_INTERVAL_GAP = 0.2f;

    // Equip button: [0] "Equip", [1] disabled, [2] "Unequip", [3] "Change"; level-up button: [0] on, [1] off.
    std::vector<std::string> equipButtonImageArray = {"info_equip", "info_disabled", "info_unequip", "info_change"};
    // Template repeats these sprite names as literals, starting equip buttons with entry 0 and
    // level-up buttons with entry 1, so a renamed sprite has to change in both places.
    std::vector<std::string> upgradeButtonImageArray = {"info_levelup_on", "info_levelup_off"};

    ObjectRef<GameObject> panelBody;
    ObjectRef<GameObject> puppy_info_panel;
    ObjectRef<Image> puppy_skeleton;
    ObjectRef<TextMeshPro_OutlineObject> puppy_name_text;
    ObjectRef<TextMeshPro_OutlineObject> puppy_level_text;
    ObjectRef<Image> puppy_exp_guage_image;
    ObjectRef<TextMeshPro_OutlineObject> puppy_exp_text;
    ObjectRef<Image> puppy_grade_image;
    ObjectRef<TextMeshPro_OutlineObject> puppy_grade_text;
    ObjectRef<Image> puppy_nature_image;
    ObjectRef<TextMeshPro_OutlineObject> puppy_nature_text;
    ObjectRef<Image> puppy_mate_image;
    ObjectRef<Image> puppy_mate_grade_image;
    ObjectRef<RichText> puppyInfoText;
    ObjectRef<RichText> puppyPassiveText;
    ObjectRef<Image> puppyPassiveTypeImage;
    ObjectRef<GameObject> puppyInfoBox;
    // Three entries in slot order; the position in the list is the number that the tab passes to
    // UpdatePassiveSlot.
    std::vector<ObjectRef<Image>> passiveTapButtonImageList;
    ObjectRef<TextMeshPro_OutlineObject> puppy_stat_point_text;
    // This list and the two after it run in parallel with three rows each: entry k of all three
    // belongs to the same stat, and k is what the row's button hands to PointerDownUpgrade.
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> list_puppy_stat_name_text;
    std::vector<ObjectRef<RichText>> list_puppy_stat_value_text;
    std::vector<ObjectRef<Button>> list_puppy_stat_upgrade_button;
    ObjectRef<Button> puppyResetButton;
    ObjectRef<TextMeshPro_OutlineObject> puppy_equip_button_text;
    ObjectRef<Button> puppy_equip_button;
    ObjectRef<Button> puppy_upgrade_button;
    ObjectRef<GameObject> alarmImage;
    // Not an object of its own: it refers to the object of puppy_equip_button. itemTutoTarget does
    // the same for equipmentEquipButton, and the mate page has no counterpart.
    ObjectRef<GameObject> puppyEquipTutoTarget;
    ObjectRef<GameObject> itemTutoTarget;
    ObjectRef<Button> puppyIllustButton;
    ObjectRef<GameObject> puppyIllustImage;
    int puppyIndex = 0;
    // Starts at the longest interval.
    float upgradeInterval = UPGRADE_INTERVAL_MAX;
    bool isClickUpgrade = false;
    float upgradeTime = 0.0f;
    // Starts at -1, which is outside the 0 to 2 that the stat buttons pass.
    int buttonIndex = -1;
    int currentPassiveSlot = 0;
    ObjectRef<GameObject> ill_popup;
    ObjectRef<RichText> illDesText;

    ObjectRef<GameObject> mateInfoPanel;
    ObjectRef<Image> mateImage;
    ObjectRef<Image> mateGradeImage;
    ObjectRef<TextMeshPro_OutlineObject> mateNameText;
    ObjectRef<TextMeshPro_OutlineObject> mateLevelText;
    ObjectRef<Image> mateExpGuageImage;
    ObjectRef<TextMeshPro_OutlineObject> mateExpText;
    ObjectRef<TextMeshPro_OutlineObject> mateGradeText;
    ObjectRef<Image> mateBuddyImage;
    ObjectRef<Image> mateBuddyGradeImage;
    // Four rows, against three on the puppy page and two in equipmentStatValueTextList; an index
    // valid for one list can be out of range for another.
    std::vector<ObjectRef<RichText>> mateStatValueTextList;
    ObjectRef<TextMeshPro_OutlineObject> mateEquipButtonText;
    ObjectRef<Button> mateEquipButton;
    ObjectRef<Button> mateUpgradeButton;
    ObjectRef<Image> StatBar3Left;
    ObjectRef<Image> StatBar3Right;
    int mateIndex = 0;

    ObjectRef<GameObject> equipmentInfoPanel;
    int equipmentListIndex = 0;
    ObjectRef<Image> equipmentImage;
    ObjectRef<Image> equipmentGradeImage;
    ObjectRef<TextMeshPro_OutlineObject> equipmentNameText;
    ObjectRef<TextMeshPro_OutlineObject> equipmentLevelText;
    ObjectRef<Image> equipmentExpGuageImage;
    ObjectRef<TextMeshPro_OutlineObject> equipmentExpText;
    ObjectRef<TextMeshPro_OutlineObject> equipmentGradeText;
    std::vector<ObjectRef<RichText>> equipmentStatValueTextList;
    ObjectRef<TextMeshPro_OutlineObject> equipmentEquipButtonText;
    ObjectRef<Button> equipmentEquipButton;
    ObjectRef<Button> equipmentUpgradeButton;
    int equipmentIndex = 0;
    // An equipment index comes with a type, as in CallEquipmentInfo and InitEquipmentInfoPanel, so
    // equipmentIndex has to be read together with this field.
    EQUIPMENT_TYPE typeIndex = EQUIPMENT_TYPE::WEAPON;

    // A child of the puppy page, not of the shared body, so it belongs to that page alone.
    ObjectRef<GameObject> upgradeEffect;
    float uf_lasttime = 0.0f;
    float uf_timegap = 0.2f;

    // The pop-up of the game scene's registry ("info_ui_panel"), created on first use.
    static Info_ui_panel* Get();
    // Adds the component to root and builds everything beneath it. Root is left inactive.
    static void Template(GameObject& root);

    void CallPuppyInfo(int index);
    void CallMateInfo(int index);
    void CallEquipmentInfo(int index, EQUIPMENT_TYPE type);
    void ClosePuppyInfo();
    void CloseMateInfo();
    void CloseEquipmentInfo();
    void OnClickOutside();

    void InitPuppyInfoPanel(int index);
    void UpdatePassiveSlot(int slot);
    void UpdateStatus();
    void SetPuppyStatValueText(int textIndex, const std::string& name, double baseValue, double upgradeValue,
                               double totalValue);
    // Bound to the press of a stat button, while PointerUpUpgrade is bound to its release and gets
    // no index.
    void PointerDownUpgrade(int index);
    void PointerUpUpgrade();
    bool Upgrade();
    void PlayUpgradeEffect();
    void OnClickReset();
    void OnClickPuppyUpgrade();
    void OnClickPuppyEquipButton();
    void _OnClickRightPuppyButton();
    void _OnClickLeftPuppyButton();
    void _OnClickIllustButton();
    void _OnClickHideIllPop();
    void _OnClickIllShortcut();

    void InitMateInfoPanel(int index);
    void SetMateStatValueText(int statIndex, int nameIndex, float baseValue, float upgradeValue, float totalValue);
    std::string GetColorByStatindex(int statIndex) const;
    static std::string GetMountAbilityName(int nameIndex);
    void OnClickMateEquipButton();
    void OnClickMateUpgrade();
    void _OnClickRightMateButton();
    void _OnClickLeftMateButton();

    void InitEquipmentInfoPanel(int index, EQUIPMENT_TYPE type);
    void CheckEquipItem(int index);
    void SetEquipmentStatValueText(int statIndex, int nameIndex, float baseValue, float upgradeValue, float totalValue);
    void OnClickEquipmentEquipButton();
    void OnClickEquipmentUpgrade();
    void _OnClickRightEquipmentButton();
    void _OnClickLeftEquipmentButton();

    void Update() override;

private:
    void OpenPage(GameObject* page, bool animate);
    int MateRelationshipLevel() const;
};
