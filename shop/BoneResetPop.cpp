/*
 * Asks before the bone shop is rerolled. The button closes the pop-up and hands over to the live
 * shop panel; no price is checked or charged here.
 */
#include "shop/BoneResetPop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shop/New_shop_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(BoneResetPop::PopupName, BoneResetPop::Template);
}  // namespace

BoneResetPop* BoneResetPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<BoneResetPop>(PopupName) : nullptr;
}

void BoneResetPop::Template(GameObject& root) {
    BoneResetPop& pop = root.AddComponent<BoneResetPop>();
    // The layout keys start with "ShopResetPop", not with this class's name, so layout changes
    // belong under that prefix.
    GameObject& panel = BuildPanel(pop, "ShopResetPop", "Reset");
    AddText(panel, "infoText", "ShopResetPop.infoText").SetTextTR("Draw a new set of products?");
    AddButton(panel, "resetButton", "ShopResetPop.resetButton", "Reset")
        .onClick.AddListener([self = ObjectRef<BoneResetPop>(&pop)] {
            if (BoneResetPop* live = self.Get()) live->_OnClickResetButton();
        });
}

void BoneResetPop::_OnClickResetButton() {
    Hide();
    // With no live shop panel the press only closes the pop-up.
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->ResetBoneShopProduct();
}
