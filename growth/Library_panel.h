#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/EQUIPMENT_TYPE.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "growth/PanelHideMove.h"

class EquipmentPreview;
class EquipmentSlotObject;
class Puppy_preview_main;
class Puppy_preview_sub;
class Puppy_slot_object;
class TextMeshPro_OutlineObject;

// The library screen, a bottom-menu panel: the puppy tab (the party's three slots over a grid of every puppy, to
// put puppies in and out of the party and level them with their copies) and the equipment tab (three equipment
// slots over a grid of every weapon, armor and accessory). Stat points of a puppy are placed here too, from the
// unit information pop-up. The one instance is created by the main canvas holder on first use.
class Library_panel final : public Behaviour {
public:
    // [0] the selected tab button, [1] the others.
    std::vector<std::string> tapPanelButtonImageArray = {"tab_on", "tab_off"};
    // [0] the bulk level-up button when something can level up, [1] when nothing can.
    std::vector<std::string> upgradeButtonImageArray = {"bulk_on", "bulk_off"};
    // Where the tutorial points.
    ObjectRef<GameObject> collection_alarm_icon;
    ObjectRef<GameObject> equipitemTutoTarget;
    ObjectRef<GameObject> mateTutoTarget;
    ObjectRef<GameObject> skillTutoTarget;
    bool isSelectMode = false;
    int currentIndex = -1;
    int selectPreviewSlot = -1;
    int lastLibraryPanel = 0;
    float screensize = 0.0f;
    ObjectRef<RectTransform> panelRect;
    std::vector<ObjectRef<Image>> menuImageList;
    ObjectRef<GameObject> puppyPanel;
    ObjectRef<Puppy_preview_main> preview_main_slot;
    std::vector<ObjectRef<Puppy_preview_sub>> preview_sub_slot;
    std::vector<ObjectRef<Puppy_slot_object>> puppySlotList;
    ObjectRef<RectTransform> puppy_slot_layout;
    ObjectRef<ScrollRect> puppy_slot_scroll;
    ObjectRef<Image> puppyUpgradeButtonImage;
    ObjectRef<Button> puppySelectCancelBtn;
    ObjectRef<GameObject> puppySelectPanel;
    ObjectRef<GameObject> puppyCoverPanel;
    ObjectRef<GameObject> puppyPunchHole;
    ObjectRef<TextMeshPro_OutlineObject> puppyPunchHoleText;
    // The screen's texts with the English key each one shows.
    std::vector<std::pair<ObjectRef<TextMeshPro_OutlineObject>, std::string>> trList;

    ObjectRef<GameObject> equipmentPanel;
    ObjectRef<Puppy_preview_main> equipmentPuppyPreviewMainSlot;
    std::vector<ObjectRef<Puppy_preview_sub>> equipmentPuppyPreviewSubSlot;
    std::vector<ObjectRef<EquipmentPreview>> equipmentPreviewArray;
    std::vector<ObjectRef<EquipmentSlotObject>> equipmentSlotList;
    ObjectRef<RectTransform> equipmentSlotLayout;
    ObjectRef<ScrollRect> equipmentSlotScroll;
    ObjectRef<Image> equipmentUpgradeButtonImage;
    ObjectRef<Button> equipmentSelectCancelBtn;
    ObjectRef<GameObject> equipmentSelectPanel;
    ObjectRef<GameObject> equipmentCoverPanel;
    // Highest equipped value seen per kind while the screen lives; never lowered.
    float weaponBestStatus = 0.0f;
    float armorBestStatus = 0.0f;
    float accessoryBestStatus = 0.0f;

    static Library_panel* Instance() { return instance.Get(); }
    // The screen's object tree, hidden; registered as the bottom-menu panel "libraryPanel".
    static void Template(GameObject& root);

    // The equipped bonus of the item at table and owned-list position index: mountValue grown by mountPerLevel
    // percent per level, in single precision. 0 for index -1, a type other than weapon, armor or accessory, or an
    // item not owned (level below 1). A position outside the table or the owned list throws std::out_of_range.
    static float CalculateEquipStatus(EQUIPMENT_TYPE typeIndex, int index);

    void OnClickMenuButton(int menuIndex);
    void InitPuppyPanel();
    void PuppyControlSelectMode(int index);
    void OnClickPreview(int slotIndex);
    void PreviewChangeMode(int slotIndex);
    void OnClickPuppySlot(int index);
    void OnClickEquipButton(int index, int slotIndex);
    void OnClickCancelButton();
    void LevelUpPuppy(int index);
    void OnClickLevelUpPuppyBulk();
    // A newly gained puppy's first stat point: when the owned puppy at list position index has exactly one point,
    // it goes to the stat of the puppy's personality (0 attack, 1 life, 2 critical damage). A position without a row
    // or record, or a personality outside 0 to 2, keeps the point (logged).
    static void AutoStatUpgradePuppy(int index);
    void PuppyStatUpgrade(int unit_index, int stat_index);
    void ResetPuppy(int index);

    void InitEquipmentPanel();
    void SetEquipmentPreview();
    void EquipmentControlSelectMode(int index);
    void OnClickEquipmentPreview(int slotIndex);
    void OnClickEquipmentSlot(int index, EQUIPMENT_TYPE typeIndex);
    void OnClickEquipmentEquipButton(int index, EQUIPMENT_TYPE typeIndex, int slotIndex);
    void OnClickEquipmentCancelButton();
    void CheckAlarm();
    void LevelUpEquipment(int index, EQUIPMENT_TYPE typeIndex);
    void OnClickLevelUpEquipmentBulk();

    void _OnClickExit();
    void _OnClickSkill();
    void _OnClickMate();
    void _OnClickPuppy();
    void _OnClickEquip();
    void _OnClickRelic();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnAttach() override { instance = this; }

private:
    void CreateCells();
    void CreateEquipmentCells();
    Puppy_slot_object* Cell(int index) const;
    // The cell of the item at this position and kind, or nullptr.
    EquipmentSlotObject* EquipmentCell(int index, EQUIPMENT_TYPE typeIndex) const;
    void RefreshCell(int index);
    void SetCellEquipped(int index, bool equipped);
    // The party slot (0 to 2) whose preview shows this puppy, or -1.
    int PreviewSlotOf(int index) const;
    Puppy_preview_main* PreviewOfSlot(int slotIndex) const;
    void OpenPuppyInfo(int index);
    void OpenEquipmentInfo(int index, EQUIPMENT_TYPE typeIndex);
    float& BestStatus(EQUIPMENT_TYPE typeIndex);
    // Lays the shown cells of a grid out one after another.
    static void Relayout(RectTransform* layout);

    bool cellsCreated = false;
    PanelHideMove hideMove;
    static inline ObjectRef<Library_panel> instance;
};
