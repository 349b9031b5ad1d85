#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class PvpEquipPop;

// One owned item of the equip pop-up's possession tab: icon, name, owned count and the equipped look. A buff slot
// equips into item slot 0, a debuff slot (PvpPossessionDebuffSlot) into item slot 1.
class PvpPossessionBuffSlot : public UiBehaviour {
public:
    ObjectRef<Image> itemImage;
    ObjectRef<GameObject> itemOnImage;
    ObjectRef<GameObject> itemOffImage;
    ObjectRef<TextMeshPro_OutlineObject> itemText;
    ObjectRef<TextMeshPro_OutlineObject> itemCountText;
    int itemIndex = -1;
    ObjectRef<PvpEquipPop> owner;

    static PvpPossessionBuffSlot& Create(GameObject& parent, int place, bool debuff, PvpEquipPop& owner);
    void Initialize(int index);
    // Equips the item, or unequips it when it is the one equipped; only while at least one is owned.
    void _OnClickSlot();

protected:
    virtual int ItemSlot() const { return 0; }
};

class PvpPossessionDebuffSlot final : public PvpPossessionBuffSlot {
protected:
    int ItemSlot() const override { return 1; }
};
