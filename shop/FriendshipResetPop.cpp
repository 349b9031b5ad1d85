/*
 * Asks for confirmation before the friendship shop draws new products. Template builds a panel
 * with a fixed question and one button, and a click on it goes on to New_shop_panel, which does
 * the reroll. The pop-up keeps no state of its own and checks no price.
 */
#include "shop/FriendshipResetPop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shop/New_shop_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(FriendshipResetPop::PopupName, FriendshipResetPop::Template);
}  // namespace

FriendshipResetPop* FriendshipResetPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<FriendshipResetPop>(PopupName) : nullptr;
}

void FriendshipResetPop::Template(GameObject& root) {
    FriendshipResetPop& pop = root.AddComponent<FriendshipResetPop>();
    GameObject& panel = BuildPanel(pop, "ShopResetPop", "Reset");
    AddText(panel, "infoText", "ShopResetPop.infoText").SetTextTR("Draw a new set of products?");
    AddButton(panel, "resetButton", "ShopResetPop.resetButton", "Reset")
        .onClick.AddListener([self = ObjectRef<FriendshipResetPop>(&pop)] {
            if (FriendshipResetPop* live = self.Get()) live->_OnClickResetButton();
        });
}

void FriendshipResetPop::_OnClickResetButton() {
    Hide();
    // With no shop panel instance the click just closes the pop-up and nothing is rerolled.
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->ResetFriendshipShopProduct();
}
