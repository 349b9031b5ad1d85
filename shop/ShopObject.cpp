/*
 * Builds a meat shop card, draws it from its product row and grants the row's rewards. A tap takes
 * one of two paths: free meat goes straight to GetReward, which spends a free claim or shows an
 * ad, while other products go to the store and come back through the shared IAPFunctions pipeline.
 * Both paths end in GetRewardItem, which changes the save, shows the reward panel and stores the
 * save; the card's own overload then redraws it. The remaining counts live in the save, not in the
 * card, so a redraw is enough to bring the card up to date.
 */
#include "shop/ShopObject.h"

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/LanguageManager.h"
#include "engine/platform/Store.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "shop/ADManager.h"
#include "shop/IAPButton.h"
#include "shop/IAPFunctions.h"
#include "ui/AlarmRed.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Limits what the card can show, not what it pays: GetRewardItem walks the whole reward list.
constexpr int RewardSlots = 2;
constexpr ItemRoute Route = ItemRoute::Shop_Meat;

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// The name doubles as the layout key's tail, so "rewardIcon0" is placed by
// "ShopObject.rewardIcon0".
GameObject& Placed(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), "ShopObject." + name);
    return object;
}

RichText& AddText(const std::string& name, GameObject& parent) {
    return Placed(name, parent).AddComponent<RichText>();
}
}  // namespace

ShopObject& ShopObject::Create(GameObject& parent) {
    GameObject& root = GameObject::Create("shopObject", &parent);
    UiLayout::Place(RectTransform::Of(root), "ShopObject.card");
    ShopObject& card = root.AddComponent<ShopObject>();
    card.backgroundImage = &root.AddComponent<Image>();
    card.backgroundImage->sprite = card.backgroundSpriteList[0];
    card.meatBoxImage = &Placed("meatBox", root).AddComponent<Image>();
    card.meatBoxImage->sprite = card.backgroundBoxSpriteList[0];
    card.titleText = &TextMeshPro_OutlineObject::Create("titleText", root);
    UiLayout::Place(card.titleText->rectTransform(), "ShopObject.titleText");
    card.eventObject = &Placed("eventObject", root);
    card.blankObject = &Placed("blankObject", root);
    card.productImage = &Placed("productImage", root).AddComponent<Image>();
    // InitializeObject falls back to the first entry of this list, so it has to be filled before
    // the card is drawn.
    for (int sprite = 0; sprite < 10; ++sprite)
        card.productSpriteList.push_back("meat_product_" + std::to_string(sprite));
    for (int a = 0; a < RewardSlots; ++a) {
        const std::string n = std::to_string(a);
        card.rewardIconImageList.emplace_back(&Placed("rewardIcon" + n, root).AddComponent<Image>());
        card.rewardIconImageList.back()->sprite = "meat_icon";
        card.rewardValueTextList.emplace_back(&AddText("rewardValue" + n, root));
        card.plusObjectList.emplace_back(&Placed("plus" + n, root));
    }
    card.bonusRewardIconImage = &Placed("bonusIcon", root).AddComponent<Image>();
    card.bonusRewardIconImage->sprite = "bone_icon";
    card.bonusRewardValueText = &AddText("bonusValue", root);
    card.bonusPlusObject = &Placed("bonusPlus", root);

    GameObject& buy = Placed("purchaseButton", root);
    card.purchaseButton = &buy.AddComponent<Image>();
    Button& button = buy.AddComponent<Button>();
    IAPButton& store = buy.AddComponent<IAPButton>();
    card.iapButton = &store;
    card.priceText = &GameObject::Create("priceText", &buy).AddComponent<RichText>();
    // Listeners resolve the card through this reference, so a store event or tap that outlives the
    // card is ignored.
    const ObjectRef<ShopObject> self(&card);
    button.onClick.AddListener([self] {
        ShopObject* live = self.Get();
        if (!live) return;
        // The type is read at the tap, not when the card is built, because InitializeObject
        // assigns the product later and can replace it.
        if (live->productData.type == FreeMeat) {
            live->GetReward();
            return;
        }
        // Registers the product and its grant before the store is asked, so both are in place
        // whenever the purchase completes.
        live->OnClickPurchase();
        if (IAPButton* iap = live->iapButton.Get()) iap->Purchase();
    });
    store.onPurchaseComplete.AddListener([self](const StoreProduct& product) {
        if (ShopObject* live = self.Get()) live->_SuccessBuy(product);
    });
    store.onPurchaseFailed.AddListener([self](const StoreProduct& product, const std::string& reason) {
        if (ShopObject* live = self.Get()) live->_FailBuy(product, reason);
    });
    GameObject& blocked = Placed("cover", root);
    UiLayout::Stretch(RectTransform::Of(blocked));
    blocked.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    // The cover takes the taps, so a package with no purchases left cannot be bought.
    blocked.AddComponent<Button>();
    card.cover = &blocked;
    blocked.SetActive(false);
    return card;
}

// A null product keeps the current row and just redraws, which is how the card refreshes its
// counts after a grant.
void ShopObject::InitializeObject(const ProductData* product) {
    if (product) productData = *product;
    // The store id follows from the row's index: index 7 becomes "meat.7". It must be set before
    // SetPurchaseButton at the end, which looks up the price by it.
    if (IAPButton* store = iapButton.Get()) store->productId = "meat." + std::to_string(productData.index);
    if (titleText) titleText->SetText(LanguageManager::TranslateSingleWord(productData.productName));
    // The type is used directly as an index into both background lists, so it is limited to these
    // two values; other types keep the sprites they have.
    if (productData.type == MeatPackage || productData.type == Meat) {
        if (backgroundImage) backgroundImage->sprite = backgroundSpriteList[static_cast<std::size_t>(productData.type)];
        if (meatBoxImage) meatBoxImage->sprite = backgroundBoxSpriteList[static_cast<std::size_t>(productData.type)];
    }
    if (eventObject) eventObject->SetActive(false);
    if (blankObject) blankObject->SetActive(false);
    if (Image* picture = productImage.Get())
        picture->sprite =
            productData.spriteIdx >= 0 && static_cast<std::size_t>(productData.spriteIdx) < productSpriteList.size()
                ? productSpriteList[static_cast<std::size_t>(productData.spriteIdx)]
                : productSpriteList.front();
    if (!plusObjectList.empty() && plusObjectList[0]) plusObjectList[0]->SetActive(false);
    for (std::size_t a = 0; a < rewardIconImageList.size(); ++a) {
        // Slots without a matching reward are hidden. A row with one reward shows slot 0 and hides
        // slot 1, including whatever an earlier product left there.
        const bool shown = a < productData.rewardTypeList.size();
        if (rewardIconImageList[a]) rewardIconImageList[a]->gameObject().SetActive(shown);
        if (a < rewardValueTextList.size() && rewardValueTextList[a]) {
            rewardValueTextList[a]->gameObject().SetActive(shown);
            if (shown && a < productData.rewardValueList.size())
                rewardValueTextList[a]->text = Formatter::FormatNumber(productData.rewardValueList[a], "N0");
        }
    }
    // Cleared on each draw and raised again below for a sold-out package, so a card reused for
    // another product does not stay blocked.
    if (cover) cover->SetActive(false);
    const bool package = productData.type == MeatPackage;
    if (bonusRewardIconImage) bonusRewardIconImage->gameObject().SetActive(package);
    if (bonusRewardValueText) bonusRewardValueText->gameObject().SetActive(package);
    if (bonusPlusObject) bonusPlusObject->SetActive(package);
    if (package) {
        if (bonusRewardValueText && !productData.rewardValueList.empty())
            bonusRewardValueText->text = Formatter::FormatNumber(productData.rewardValueList[0], "N0");
        // A package without an entry starts with one purchase, and an existing count is left
        // alone. Buying it takes the count from 1 to 0, and the redraw after the grant then raises
        // the cover. Drawing a card can therefore add an entry to the save.
        const auto count = User().meatPackageCountdic.try_emplace(std::to_string(productData.index), 1).first;
        if (count->second < 1) {
            if (cover) cover->SetActive(true);
        } else {
            if (eventObject) eventObject->SetActive(true);
            if (blankObject) blankObject->SetActive(true);
        }
    }
    SetPurchaseButton();
}

// The sprite number indexes buttonSpriteList unchecked, so callers must pass a valid position.
void ShopObject::SetButton(int sprite, bool clickable, const std::string& text) {
    if (Image* button = purchaseButton.Get()) {
        button->sprite = buttonSpriteList[static_cast<std::size_t>(sprite)];
        if (Button* tap = button->gameObject().GetComponent<Button>()) tap->interactable = clickable;
    }
    if (RichText* price = priceText.Get()) price->text = text;
}

void ShopObject::SetFreeMeatButton(bool countdown) {
    const NewUserInfo& user = User();
    // Free claims come first; the ad count and its waiting time matter only once these are used
    // up.
    if (user.freeMeatCount > 0) {
        SetButton(0, true, LanguageManager::TranslateSingleWord("Free"));
        return;
    }
    const bool none = user.freeMeatAdCount <= 0;
    // With no ads left the wait is skipped, so the button shows the used-up state instead of a
    // countdown.
    if (!none && countdown && ADManager::IsAdTerm(ADTYPE::GetMeat)) {
        const int64_t seconds = ADManager::GetAdTerm(ADTYPE::GetMeat);
        // Minutes and zero-padded seconds: 125 seconds gives 125 / 60 = 2 and 125 % 60 = 5, shown
        // as "2:05".
        SetButton(0, true, Formatter::Format("{0}:{1:00}", {seconds / 60, seconds % 60}));
        return;
    }
    // The arguments are placed by number, so the word comes first: with 2 ads left of a limit of 3
    // the English label reads "AD ( 2/3 )". At zero the button changes sprite and stops taking
    // taps.
    SetButton(none ? 2 : 0, !none,
              Formatter::Format("{2} ( {0}/{1} )",
                                {user.freeMeatAdCount, productData.limit, LanguageManager::TranslateSingleWord("AD")}));
}

void ShopObject::SetPurchaseButton() {
    if (productData.type == FreeMeat) {
        SetFreeMeatButton(false);
        return;
    }
    if (Image* button = purchaseButton.Get()) {
        button->sprite = buttonSpriteList[1];
        if (Button* tap = button->gameObject().GetComponent<Button>()) tap->interactable = true;
    }
    RichText* price = priceText.Get();
    if (!price) return;
    // Until the store is ready the row's own price stands in, with a fixed dollar sign; a later
    // draw replaces it with the store's localized price.
    if (!Store::IsInitialized()) {
        price->text = Formatter::Format("$ {0}", {productData.price});
        return;
    }
    const IAPButton* store = iapButton.Get();
    // A product the store does not list leaves the label as it was.
    if (const std::optional<StoreProduct> product = store ? IAPButton::FindProduct(store->productId) : std::nullopt)
        price->text = product->localizedPriceString;
}

// Passes true for the countdown, unlike the draw in SetPurchaseButton, so the remaining wait
// appears through this call and has to be refreshed by repeating it.
void ShopObject::UpdateFreeMeat() {
    if (productData.type == FreeMeat) SetFreeMeatButton(true);
}

void ShopObject::OnClickPurchase() {
    IAPFunctions::thisProductData = productData;
    const ObjectRef<ShopObject> self(this);
    // Holds a reference to the card, not the product, so the grant uses the row the card carries
    // when the purchase succeeds and does nothing if the card is gone.
    IAPFunctions::OnBuySuccessProccess = [self] {
        if (ShopObject* live = self.Get()) live->GetReward();
    };
}

void ShopObject::_SuccessBuy(const StoreProduct& product) {
    // This static is shared by the whole shop and may have changed since the tap, so it is set
    // again from this card right before the pipeline runs.
    IAPFunctions::thisProductData = productData;
    IAPFunctions::_SuccessBuy(product.purchase);
}

void ShopObject::_FailBuy(const StoreProduct& product, const std::string&) {
    IAPFunctions::_FailBuy(product.definitionId, product.failure);
}

void ShopObject::GetReward() {
    NewUserInfo& user = User();
    if (productData.type != FreeMeat) {
        GetRewardItem();
    } else if (user.freeMeatCount > 0) {
        // The claim is spent before the grant because GetRewardItem saves and redraws: the new
        // count is then in the same save and on the button.
        user.freeMeatCount -= 1;
        GetRewardItem();
    } else if (user.freeMeatAdCount <= 0) {
        if (UIManager* root = UIManager::Instance())
            if (Pubilc_popup_panel* box = root->public_popup_panel.Get())
                box->SetVisiblePanel(1, "You have no ad count", "Notice");
        // Leaves before the tester log, since nothing was granted.
        return;
    } else {
        const ObjectRef<ShopObject> self(this);
        // Set before ShowAd so it is ready when the ad pays out. The ad count drops inside the
        // action, so starting an ad does not by itself use one up.
        ADManager::rewardAction = [self] {
            User().freeMeatAdCount -= 1;
            if (ShopObject* live = self.Get()) live->GetRewardItem();
            // Players who removed ads get the reward without an ad event in the funnel.
            if (!ADManager::IsRemoveAd() && QuorFunnel::inst()) QuorFunnel::LogAD("AD_GetMeat");
            ADManager::SetAdTerm(ADTYPE::GetMeat, AdTermSeconds);
        };
        ADManager::ShowAd(ADTYPE::GetMeat);
    }
    IAPFunctions::LogTesterPurchase(productData);
}

void ShopObject::GetRewardItem() {
    GetRewardItem(productData);
    // Must follow the grant, which lowers the package count that decides between the cover and the
    // event mark.
    InitializeObject(nullptr);
}

// Works from the parameter, which hides the member of the same name, and does not touch the card's
// pictures or texts.
void ShopObject::GetRewardItem(const ProductData& productData) {
    NewUserInfo& user = User();
    std::vector<ItemObjectInfo> items;
    for (std::size_t i = 0; i < productData.rewardTypeList.size(); ++i) {
        // The value list runs parallel to the type list; a missing value counts as 0 instead of
        // reading past the end.
        const int64_t value = i < productData.rewardValueList.size() ? productData.rewardValueList[i] : 0;
        switch (productData.rewardTypeList[i]) {
            case 0:
                user.GetGold(value);
                items.emplace_back(0, -1, 0, 0, value, false, std::nullopt);
                break;
            case 1:
                user.GetDiamond(value);
                items.emplace_back(1, -1, 0, 0, value, false, std::nullopt);
                QuorServer::GetItemLog(ItemInfoType::Meat, value, Route, std::nullopt);
                break;
            case 2:
                user.GetDiamond(value);
                items.emplace_back(1, -1, 0, 0, value, false, std::nullopt);
                QuorServer::GetItemLog(ItemInfoType::MeatPaid, value, Route, std::nullopt);
                break;
            // A package pays its meat twice over plus bones from a third parallel list. With a
            // value of 500 the balance, the reward panel and the item log each get 1000.
            case 3: {
                const int64_t bones =
                    i < productData.rewardBoneValueList.size() ? productData.rewardBoneValueList[i] : 0;
                user.GetGold(bones);
                user.GetPaidDiamond(2 * value);
                // The key has to be built exactly as in InitializeObject, which reads this count
                // to decide whether the package can still be bought.
                user.meatPackageCountdic[std::to_string(productData.index)] -= 1;
                items.emplace_back(1, -1, 0, 0, 2 * value, false, std::nullopt);
                QuorServer::GetItemLog(ItemInfoType::MeatPaid, 2 * value, Route, std::nullopt);
                break;
            }
            // An unknown type pays nothing and adds no entry to the reward panel; the remaining
            // rewards are still handled.
            default:
                break;
        }
    }
    AlarmRed::Check();
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(items);
    // One save after the whole loop, so a row with several rewards is stored complete, together
    // with any count lowered by the caller beforehand.
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}
