#include "social/FriendPanelV2.h"

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/New_shop_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(FriendPanelV2::PopupName, FriendPanelV2::Template);

Routine OpenFriendshipShop() {
    co_await NextFrame();
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->InitializeFriendshipShopPanel();
}
}  // namespace

void FriendPanelV2::Template(GameObject& root) {
    FriendPanelV2& pop = root.AddComponent<FriendPanelV2>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = GameObject::Create("panel", &root);
    panel.AddComponent<Image>().sprite = "popup_box";
    UiLayout::Place(RectTransform::Of(panel), "FriendPanelV2.panel");
    TextMeshPro_OutlineObject& title = TextMeshPro_OutlineObject::Create("title", panel);
    UiLayout::Place(title.rectTransform(), "FriendPanelV2.title");
    title.SetTextTR("Friends");
    GameObject& shopButton = GameObject::Create("friendShopButton", &panel);
    shopButton.AddComponent<Image>().sprite = "button_yellow";
    UiLayout::Place(RectTransform::Of(shopButton), "FriendPanelV2.friendShopButton");
    TextMeshPro_OutlineObject::Create("label", shopButton).SetTextTR("Friendship Shop");
    shopButton.AddComponent<Button>().onClick.AddListener([self = ObjectRef<FriendPanelV2>(&pop)] {
        if (FriendPanelV2* live = self.Get()) live->_OnClickFriendShop();
    });
    GameObject& close = GameObject::Create("closeButton", &panel);
    close.AddComponent<Image>().sprite = "close_button";
    UiLayout::Place(RectTransform::Of(close), "FriendPanelV2.closeButton");
    close.AddComponent<Button>().onClick.AddListener([self = ObjectRef<FriendPanelV2>(&pop)] {
        if (FriendPanelV2* live = self.Get()) live->Hide();
    });
    root.SetActive(false);
}

void FriendPanelV2::_OnClickFriendShop() {
    PopupRef* registry = PopupRef::inst();
    Popups::CloseAllExcept({registry ? registry->Existing("dronePopUp") : nullptr});
    if (UIManager* root = UIManager::Instance()) root->OnClickShopPanel();
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->On_Click_menu(New_shop_panel::BoneMenu, false);
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(OpenFriendshipShop());
}
