#pragma once
#include <string>
#include <vector>

#include "data/ProductData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class IAPButton;
class RichText;
class TextMeshPro_OutlineObject;
struct StoreProduct;

// A meat card of the shop's meat tab: the free card (one claim a day, then rewarded advertisements), a store meat
// card, or a store meat package that pays bones and double meat a limited number of times.
class ShopObject final : public UiBehaviour {
public:
    static constexpr int FreeMeat = 0;
    static constexpr int Meat = 1;
    static constexpr int MeatPackage = 2;
    static constexpr int AdTermSeconds = 180;

    int index = 0;
    ProductData productData;
    ObjectRef<Image> backgroundImage;
    std::vector<std::string> backgroundSpriteList = {"meat_card_free", "meat_card", "meat_card_package"};
    ObjectRef<Image> meatBoxImage;
    std::vector<std::string> backgroundBoxSpriteList = {"meat_box_free", "meat_box", "meat_box_package"};
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<GameObject> eventObject;
    ObjectRef<GameObject> blankObject;
    ObjectRef<Image> productImage;
    std::vector<std::string> productSpriteList;
    std::vector<ObjectRef<Image>> rewardIconImageList;
    std::vector<ObjectRef<RichText>> rewardValueTextList;
    std::vector<ObjectRef<GameObject>> plusObjectList;
    ObjectRef<Image> bonusRewardIconImage;
    ObjectRef<RichText> bonusRewardValueText;
    ObjectRef<GameObject> bonusPlusObject;
    ObjectRef<Image> purchaseButton;
    std::vector<std::string> buttonSpriteList = {"meat_button_claim", "meat_button_price", "meat_button_none"};
    ObjectRef<IAPButton> iapButton;
    ObjectRef<RichText> priceText;
    ObjectRef<GameObject> cover;

    // A card under parent with its widgets, the template the meat tab copies.
    static ShopObject& Create(GameObject& parent);

    // Builds the card from product, or from its current row when given none.
    void InitializeObject(const ProductData* product);
    void SetPurchaseButton();
    void UpdateFreeMeat();
    void OnClickPurchase();
    void _SuccessBuy(const StoreProduct& product);
    void _FailBuy(const StoreProduct& product, const std::string& reason);
    // The free card's button runs it directly; the store cards' grant action.
    void GetReward();
    void GetRewardItem();
    // The grant of a meat row, also with the shop closed (a purchase delivered again after a restart).
    static void GetRewardItem(const ProductData& product);

    void Update() override { UpdateFreeMeat(); }

private:
    void SetButton(int sprite, bool clickable, const std::string& text);
    void SetFreeMeatButton(bool countdown);
};
