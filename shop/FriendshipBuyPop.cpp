/*
 * Asks the player to confirm a friendship shop offer before any hearts are spent. Template builds
 * the panel and stores references to its picture and texts; Show fills those from the tapped slot
 * and keeps the slot, and the buy button hands control back to that slot's BuyProduct. The pop-up
 * checks no balance and changes no save data itself.
 */
#include "shop/FriendshipBuyPop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/FriendshipShopProductSlot.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
// Nothing reads this constant: its initializer runs for its side effect, registering Template
// during static initialization.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(FriendshipBuyPop::PopupName, FriendshipBuyPop::Template);
}  // namespace

FriendshipBuyPop* FriendshipBuyPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<FriendshipBuyPop>(PopupName) : nullptr;
}

void FriendshipBuyPop::Template(GameObject& root) {
    FriendshipBuyPop& pop = root.AddComponent<FriendshipBuyPop>();
    GameObject& panel = BuildPanel(pop, "BoneBuyPop", "Buy");
    pop.diamondImage = &AddPicture(panel, "diamondImage", "BoneBuyPop.productImage");
    pop.productText = &AddText(panel, "productText", "BoneBuyPop.productText");
    pop.priceText = &AddText(panel, "priceText", "BoneBuyPop.priceText");
    AddButton(panel, "buyButton", "BoneBuyPop.buyButton", "Buy")
        .onClick.AddListener([self = ObjectRef<FriendshipBuyPop>(&pop)] {
            if (FriendshipBuyPop* live = self.Get()) live->_OnClickBuyButton();
        });
}

void FriendshipBuyPop::Show(FriendshipShopProductSlot& slot) {
    Popups::Show(SortOrder);
    currentProduct = &slot;
    if (Image* icon = diamondImage.Get())
        icon->sprite = FriendshipShopProductSlot::ProductSprite(slot.ProductIndex, slot.ProductType);
    if (TextMeshPro_OutlineObject* text = productText.Get()) text->SetText(std::to_string(slot.ProductValue));
    if (TextMeshPro_OutlineObject* price = priceText.Get())
        price->SetText(Formatter::FormatNumber(slot.ProductPrice, "N0"));
}

void FriendshipBuyPop::_OnClickBuyButton() {
    // Hidden first, so a reward panel or error window opened by BuyProduct comes up with this
    // pop-up already closed.
    Hide();
    if (FriendshipShopProductSlot* slot = currentProduct.Get()) slot->BuyProduct();
}
