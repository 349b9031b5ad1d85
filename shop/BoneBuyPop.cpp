/*
 * Shows one bone shop offer for confirmation and passes the purchase on to its slot. Show reads
 * the kind, value and price from the slot, chooses which pictures and texts are visible, and keeps
 * a reference to the slot. The buy button hides the pop-up and calls BuyProduct on that slot, so
 * payment is not handled here.
 */
#include "shop/BoneBuyPop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/BoneShopProductSlot.h"
#include "shop/New_shop_panel.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(BoneBuyPop::PopupName, BoneBuyPop::Template);

constexpr const char* Layout = "BoneBuyPop";
constexpr const char* WhiteGradeSprite = "grade_bg_white";

// The sprite is written only when the image is shown; a hidden one keeps its previous sprite. An
// empty reference is skipped.
void SetShown(const ObjectRef<Image>& image, bool shown, const std::string& sprite = {}) {
    if (Image* live = image.Get()) {
        live->gameObject().SetActive(shown);
        if (shown) live->sprite = sprite;
    }
}

// Joins the layout name and the element name: "priceText" becomes "BoneBuyPop.priceText".
std::string Key(const char* name) {
    return std::string(Layout) + "." + name;
}
}  // namespace

BoneBuyPop* BoneBuyPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<BoneBuyPop>(PopupName) : nullptr;
}

void BoneBuyPop::Template(GameObject& root) {
    BoneBuyPop& pop = root.AddComponent<BoneBuyPop>();
    GameObject& panel = BuildPanel(pop, Layout, "Buy");
    pop.productGradeImage = &AddPicture(panel, "productGradeImage", Key("productGradeImage"));
    // This picture and the next two share one layout key and so one place. Show turns on exactly
    // one of them, which keeps them from covering each other.
    pop.diamondImage = &AddPicture(panel, "diamondImage", Key("productImage"));
    pop.productImage = &AddPicture(panel, "productImage", Key("productImage"));
    pop.productExpImage = &AddPicture(panel, "productExpImage", Key("productImage"));
    pop.productText = &AddText(panel, "productText", Key("productText"));
    pop.priceText = &AddText(panel, "priceText", Key("priceText"));
    AddButton(panel, "buyButton", Key("buyButton"), "Buy").onClick.AddListener([self = ObjectRef<BoneBuyPop>(&pop)] {
        if (BoneBuyPop* live = self.Get()) live->_OnClickBuyButton();
    });
}

void BoneBuyPop::Show(BoneShopProductSlot& slot) {
    Popups::Show(SortOrder);
    currentProduct = &slot;
    const int kind = slot.ProductIndex;
    const bool ticket = kind == BoneShopProductSlot::Ticket;
    const bool ramble = kind == BoneShopProductSlot::RambleTicket;
    // Tickets, ramble tickets and everything else are three separate cases, each with its own
    // image. The sprite argument is worked out even when the image ends up hidden.
    SetShown(diamondImage, ticket, ItemSprites::SummonTicket(slot.SummonIndex));
    std::string expSprite;
    // Without a live shop panel the sprite name stays empty and the pop-up still opens.
    if (const New_shop_panel* shop = New_shop_panel::Instance()) expSprite = shop->boneShopExpSprite;
    SetShown(productExpImage, ramble, expSprite);
    std::string picture;
    if (kind == BoneShopProductSlot::Puppy) picture = ItemSprites::Puppy(slot.SummonIndex);
    if (kind == BoneShopProductSlot::Mate) picture = ItemSprites::Mate(slot.SummonIndex);
    if (kind == BoneShopProductSlot::Equipment)
        picture = ItemSprites::Equipment(static_cast<int>(slot.EquipmentType), slot.SummonIndex);
    if (kind == BoneShopProductSlot::Skill) picture = ItemSprites::Skill(slot.SummonIndex);
    SetShown(productImage, !ticket && !ramble, picture);
    // ProductValue has two meanings: for a puppy, mate, equipment or skill it selects the grade
    // background, for a ticket it is the amount. Both ticket kinds therefore get the fixed white
    // background.
    SetShown(productGradeImage, true, ticket || ramble ? WhiteGradeSprite : ItemSprites::Grade(slot.ProductValue));
    if (TextMeshPro_OutlineObject* text = productText.Get()) {
        text->gameObject().SetActive(ticket || ramble);
        // A ramble ticket shows its constant count and not ProductValue. The text is also set
        // while hidden, which does no harm.
        text->SetText(std::to_string(ramble ? BoneShopProductSlot::RambleTicketCount : slot.ProductValue));
    }
    if (TextMeshPro_OutlineObject* price = priceText.Get())
        price->SetText(Formatter::FormatNumber(slot.ProductPrice, "N0"));
}

void BoneBuyPop::_OnClickBuyButton() {
    Hide();
    // The reference is tested because the slot may be gone by the time the button is pressed; then
    // the pop-up just closes.
    if (BoneShopProductSlot* slot = currentProduct.Get()) slot->BuyProduct();
}
