#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class PvpPossessionBuffSlot;
class PvpPossessionDebuffSlot;

// Chooses the buff and the debuff item taken into the next match: the possession tab lists owned items, the equip
// tab the two chosen ones.
class PvpEquipPop final : public Popups {
public:
    static constexpr const char* PopupName = "pvpEquipPop";

    ObjectRef<GameObject> panelBG;
    ObjectRef<GameObject> possessionPanelBG;
    ObjectRef<GameObject> equipPanelBG;
    std::vector<ObjectRef<GameObject>> tapImageList;
    std::vector<ObjectRef<PvpPossessionBuffSlot>> buffObjectList;
    std::vector<ObjectRef<PvpPossessionBuffSlot>> debuffObjectList;
    std::vector<ObjectRef<Image>> itemImageList;
    std::vector<ObjectRef<GameObject>> itemEmptySlotList;
    std::vector<ObjectRef<GameObject>> itemEquipSlotList;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> itemTextList;

    static PvpEquipPop* Get();
    static void Template(GameObject& root);

    void OnEnable() override;
    void Update() override;
    void InitializePossessionEquipPanel();
    void InitializeEquipPanel();
    void _OnClickSlot();
    void _OnClickUnequip(int index);
    void _OnClickCloseButton();
};
