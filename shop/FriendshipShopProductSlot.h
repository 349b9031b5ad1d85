#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// One offer of the friendship shop, sold for hearts: summon tickets, mini-game tickets or bones, drawn from one
// weighted row of the friendship-shop table. Bought once until the next draw.
class FriendshipShopProductSlot final : public UiBehaviour {
public:
    // Product kinds.
    static constexpr int SummonTicket = 0;
    static constexpr int RambleTicket = 1;
    static constexpr int Bone = 2;
    static constexpr int MaxTickets = 5;

    int slotIndex = 0;
    int ProductIndex = -1;
    int ProductType = -1;
    int ProductValue = -1;
    int ProductPrice = -1;
    bool IsSoldOut = false;

    ObjectRef<Image> productImage;
    ObjectRef<TextMeshPro_OutlineObject> productText;
    ObjectRef<GameObject> soldoutImage;
    ObjectRef<TextMeshPro_OutlineObject> priceText;

    static FriendshipShopProductSlot& Create(GameObject& parent, int slotIndex);
    // The picture of an offer: goods 0 for bones, goods kind + 2 for mini-game tickets, the summon ticket's own.
    static std::string ProductSprite(int productIndex, int productType);

    void ChangeProduct();
    void LoadProductInfo(int productIndex, int productType, int productValue, int productPrice, bool isSoldOut);
    // Red while the player's hearts are below the price.
    void SetPriceColor();
    void OnClickProduct();
    // Grants the offer and takes its price; refuses when the hearts no longer cover it.
    void BuyProduct();

private:
    void Show();
};
