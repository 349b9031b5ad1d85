#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "growth/PanelHideMove.h"

class MatePreview;
class MateSlotObject;
class Puppy_preview_main;
class Puppy_preview_sub;
class TextMeshPro_OutlineObject;

// The mate screen, a bottom-menu panel: the party's puppies, one mate slot per party slot and a grid of every mate,
// to put owned mates with the party's puppies, take them off, level them with their copies, and jump to the shop or
// the dungeon tab. Mates and puppies share ids and positions.
class MatePanel final : public Behaviour {
public:
    ObjectRef<GameObject> mateAlarmIcon;
    ObjectRef<Puppy_preview_main> puppyPreviewMainSlot;
    std::vector<ObjectRef<Puppy_preview_sub>> puppyPreviewSubSlot;
    std::vector<ObjectRef<MatePreview>> matePreviewArray;
    ObjectRef<RectTransform> mateSlotLayout;
    ObjectRef<GameObject> BuddyDungeonButton;
    std::vector<ObjectRef<MateSlotObject>> mateSlotList;
    ObjectRef<GameObject> mateSelectPanel;
    ObjectRef<GameObject> mateCoverPanel;
    ObjectRef<GameObject> matePunchHole;
    ObjectRef<TextMeshPro_OutlineObject> matePunchHoleText;
    ObjectRef<GameObject> mateUpgradeButton;
    ObjectRef<GameObject> mateSelectCancelBtn;
    bool isSelectMode = false;
    int currentIndex = -1;
    int selectPreviewSlot = -1;
    float screensize = 0.0f;
    ObjectRef<RectTransform> panelRect;
    ObjectRef<ScrollRect> verticalScrollbar;
    std::vector<std::pair<ObjectRef<TextMeshPro_OutlineObject>, std::string>> trList;

    static MatePanel* Instance() { return instance.Get(); }
    static void Template(GameObject& root);
    // The bottom-menu registry's open and close action of "matePanel".
    static void SetVisible(GameObject& panel, int toggle);

    void InitPanel();
    void ControlSelectMode(int index);
    void OnClickPreview(int slotIndex);
    void OnClickMateSlot(int index);
    void OnClickEquipButton(int index, int slotIndex);
    void OnClickCancelButton();
    void LevelUpMate(int index);
    void OnClickLevelUpMateBulk();
    void OnClickGoShop();
    void OnClickGoBuddyDungeon();
    void SetVisiblePanel(int toggle);
    void LookAtMateSlot(const MateSlotObject* target);
    void CheckMateBottomAlarm() {}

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
    MateSlotObject* Cell(int index) const;
    MatePreview* Slot(int slotIndex) const;
    void SetCellEquipped(int index, bool equipped);
    void OpenMateInfo(int index);

    bool cellsCreated = false;
    PanelHideMove hideMove;
    static inline ObjectRef<MatePanel> instance;
};
