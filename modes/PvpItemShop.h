/*
 * Declares the PvP shop pop-up: two tabs, each with its own parent object and its own pool of
 * reusable cards.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class PvpItemList;
class PvpItemSlot;

// The PvP shop: tab 0 sells match items for meat, tab 1 goods for starlight. Reopens on the tab last chosen.
class PvpItemShop final : public Popups {
public:
    static constexpr const char* PopupName = "pvpItemShop";

    int opencount = 0;
    // Static, so the last tab is remembered for the whole run and not per pop-up object.
    static inline int onTabIndex = 0;
    std::vector<ObjectRef<Image>> tabButtons;
    std::vector<ObjectRef<GameObject>> tabContents;
    ObjectRef<TextMeshPro_OutlineObject> meatText;
    ObjectRef<TextMeshPro_OutlineObject> starlightText;
    ObjectRef<GameObject> objectParent;
    ObjectRef<GameObject> hideParent;
    // The pool of starlight cards; hidden cards stay in it for the next fill.
    std::vector<ObjectRef<PvpItemSlot>> itemlistQueue;
    // The sprite names an item may use; FillItemTab compares each item's spritename with them.
    std::vector<std::string> itemIconSprites{"pvp_buff_0", "pvp_buff_1", "pvp_debuff_0", "pvp_debuff_1"};
    ObjectRef<GameObject> itemParent;
    // The pool of meat cards, kept apart because the two card types differ.
    std::vector<ObjectRef<PvpItemList>> itemQueue;

    static PvpItemShop* Get();
    static void Template(GameObject& root);

    void OnEnable() override;
    void Update() override;
    void _OnClickTabButton(int index);
    void _OnClickMeatShop();
    void SetMeatText();
    void _OnClickCloseButton();

private:
    void FillItemTab();
    void FillStarlightTab();
};
