/*
 * Builds one offer tile of the friendship shop and carries its offer from the draw to the sale.
 * ChangeProduct draws an offer and LoadProductInfo restores a known one; both fill the same
 * product fields and end in Show, which paints them. A tap runs OnClickProduct, which opens
 * FriendshipBuyPop, and its button comes back to BuyProduct. That checks the offer again, grants
 * it, takes the hearts, marks the offer sold and saves. The balance and the saved offer list live
 * in Data::pbData.newUserInfo, where slotIndex picks this slot's entry.
 */
#include "shop/FriendshipShopProductSlot.h"

#include <optional>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemLogData.h"
#include "data/ItemObjectInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "events/StartMissionPop.h"
#include "shop/FriendshipBuyPop.h"
#include "shop/New_shop_panel.h"
#include "shop/ShopTicketKinds.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int BuyMission = 21;
// Kinds as the reward panel's ItemObjectInfo takes them, which differ from the slot's product
// kinds: bones are product kind 2 but reward kind 0.
constexpr int RewardBone = 0;
constexpr int RewardSummonTicket = 6;
constexpr int RewardRambleTicket = 10;

void Error(const std::string& message) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleErrorWindow(message);
}
}  // namespace

FriendshipShopProductSlot& FriendshipShopProductSlot::Create(GameObject& parent, int slotIndex) {
    GameObject& root = GameObject::Create("friendshipShopProductSlot" + std::to_string(slotIndex), &parent);
    FriendshipShopProductSlot& slot = root.AddComponent<FriendshipShopProductSlot>();
    // The index chooses the slot's place in the layout here and its entry in the saved product
    // list in BuyProduct, so it must match that list's order.
    slot.slotIndex = slotIndex;
    UiLayout::Place(slot.rectTransform(), "BoneShopPanel.slot" + std::to_string(slotIndex));
    root.AddComponent<Image>().sprite = "friendship_shop_slot";
    GameObject& picture = GameObject::Create("productImage", &root);
    UiLayout::Place(RectTransform::Of(picture), "BoneShopProductSlot.ticketImage");
    slot.productImage = &picture.AddComponent<Image>();
    slot.productText = &TextMeshPro_OutlineObject::Create("productText", root);
    UiLayout::Place(slot.productText->rectTransform(), "BoneShopProductSlot.productText");
    slot.priceText = &TextMeshPro_OutlineObject::Create("priceText", root);
    UiLayout::Place(slot.priceText->rectTransform(), "BoneShopProductSlot.priceText");
    GameObject& soldout = GameObject::Create("soldoutImage", &root);
    UiLayout::Place(RectTransform::Of(soldout), "BoneShopProductSlot.soldoutImage");
    soldout.AddComponent<Image>().sprite = "soldout";
    soldout.SetActive(false);
    slot.soldoutImage = &soldout;
    // The listener holds an ObjectRef and tests it on each click, so a click does nothing once the
    // slot can no longer be reached.
    root.AddComponent<Button>().onClick.AddListener([self = ObjectRef<FriendshipShopProductSlot>(&slot)] {
        if (FriendshipShopProductSlot* live = self.Get()) live->OnClickProduct();
    });
    return slot;
}

// For example, a mini-game ticket of type 1 shows goods picture 3. An index that is neither Bone
// nor RambleTicket falls through to the summon ticket picture.
std::string FriendshipShopProductSlot::ProductSprite(int productIndex, int productType) {
    if (productIndex == Bone) return ItemSprites::Goods(0);
    if (productIndex == RambleTicket) return ItemSprites::Goods(productType + 2);
    return ItemSprites::SummonTicket(productType);
}

// Draws a new offer by weight and puts it on sale. It sets the slot's own fields only; the saved
// product list is not written here.
void FriendshipShopProductSlot::ChangeProduct() {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    float r = Random::Range(0.0f, 100.0f);
    for (const FriendshipShopProbabilityInfo& row : db->friendshipShopProbabilityInfoList) {
        // Walks the rows by taking each weight off the roll until the rest fits in a row. With
        // weights 50, 30 and 20 and a roll of 65, the first row leaves 15, which is within 30, so
        // the second row is drawn.
        if (r > static_cast<float>(row.productProbability)) {
            r -= static_cast<float>(row.productProbability);
            continue;
        }
        ProductIndex = row.productIndex;
        ProductType = row.productType;
        ProductPrice = row.defaultPrice;
        // Bones come in the row's fixed amount at the row's price. For tickets the row's price is
        // for one ticket: 3 tickets at 20 hearts each make ProductValue 3 and ProductPrice 60.
        if (row.productIndex == Bone) {
            ProductValue = row.productValue;
        } else {
            // The upper bound is passed as MaxTickets + 1 because an integer range leaves its
            // upper end out; this draws 1 to 5.
            const int q = Random::Range(1, MaxTickets + 1);
            ProductValue = q;
            ProductPrice = q * row.defaultPrice;
        }
        break;
    }
    IsSoldOut = false;
    Show();
}

// Restores an offer exactly as given, without a draw; unlike ChangeProduct it can bring back one
// that is already sold.
void FriendshipShopProductSlot::LoadProductInfo(int productIndex, int productType, int productValue, int productPrice,
                                                bool isSoldOut) {
    ProductIndex = productIndex;
    ProductType = productType;
    ProductValue = productValue;
    ProductPrice = productPrice;
    IsSoldOut = isSoldOut;
    Show();
}

void FriendshipShopProductSlot::Show() {
    if (Image* picture = productImage.Get()) picture->sprite = ProductSprite(ProductIndex, ProductType);
    // The two line breaks push the amount down inside the text box.
    if (TextMeshPro_OutlineObject* text = productText.Get()) text->SetText("\n\n" + std::to_string(ProductValue));
    if (TextMeshPro_OutlineObject* price = priceText.Get()) price->SetText(Formatter::FormatNumber(ProductPrice, "N0"));
    if (GameObject* soldout = soldoutImage.Get()) soldout->SetActive(IsSoldOut);
    SetPriceColor();
}

void FriendshipShopProductSlot::SetPriceColor() {
    // Hearts equal to the price count as enough, as in OnClickProduct: at a price of 60, 59 hearts
    // show red and 60 show white. The colour is not tied to the balance, so this must run again
    // after hearts change.
    if (TextMeshPro_OutlineObject* price = priceText.Get())
        price->SetColor(Data::pbData.newUserInfo.friendPoint < ProductPrice ? Color::red() : Color::white());
}

void FriendshipShopProductSlot::OnClickProduct() {
    // Tested before the balance, so a sold offer gives the sold message even to a player who could
    // not pay for it.
    if (IsSoldOut) {
        Error("Already bought this product");
    } else if (Data::pbData.newUserInfo.friendPoint >= ProductPrice) {
        if (FriendshipBuyPop* pop = FriendshipBuyPop::Get()) pop->Show(*this);
    } else {
        Error("Need more heart");
    }
}

void FriendshipShopProductSlot::BuyProduct() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // The hearts may have changed since the click: a price they no longer cover buys nothing.
    if (IsSoldOut || ProductPrice < 0 || user.friendPoint < ProductPrice) {
        Error(IsSoldOut ? "Already bought this product" : "Need more heart");
        return;
    }
    std::vector<ItemLogData> logs;
    std::vector<ItemObjectInfo> rewards;
    switch (ProductIndex) {
        case Bone:
            // With a Player instance the gold goes through it; otherwise it is added to the user
            // data directly and the top panel is refreshed here.
            if (Player* party = Player::Instance()) {
                party->UserGetGold(ProductValue);
            } else {
                user.GetGold(ProductValue);
                if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
            }
            logs.emplace_back(ItemInfoType::Bone, ProductValue, ItemRoute::FriendshipShop, std::nullopt);
            rewards.emplace_back(RewardBone, -1, 0, 0, ProductValue, false, std::nullopt);
            break;
        case RambleTicket: {
            const ShopTicketKinds::RambleTicket ticket = ShopTicketKinds::RambleTicketOf(user, ProductType);
            if (ticket.counter) {
                *ticket.counter += ProductValue;
                logs.emplace_back(ticket.logType, ProductValue, ItemRoute::FriendshipShop, std::nullopt);
            }
            rewards.emplace_back(RewardRambleTicket, -1, 0, ProductType, ProductValue, false, std::nullopt);
            break;
        }
        case SummonTicket:
            user.GetSummonTicket(ProductType, ProductValue);
            logs.emplace_back(ShopTicketKinds::SummonTicketLogType(ProductType), ProductValue,
                              ItemRoute::FriendshipShop, std::nullopt);
            rewards.emplace_back(RewardSummonTicket, -1, 0, ProductType, ProductValue, false, std::nullopt);
            break;
        default:
            // A row of another kind would take the hearts for nothing.
            Debug::LogError("Friendship shop slot " + std::to_string(slotIndex) + ": no offer of kind " +
                            std::to_string(ProductIndex));
            return;
    }
    QuorServer::GetItemLog(logs);
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(rewards);
    // The price is taken only after the switch has found a known kind, because its default case
    // returns early. With 100 hearts, an offer at 60 leaves 40.
    user.friendPoint -= ProductPrice;
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    IsSoldOut = true;
    if (GameObject* soldout = soldoutImage.Get()) soldout->SetActive(true);
    // IsSoldOut belongs to this object only; the flag in the user data is what the save below
    // keeps. The range check skips a slot that has no entry in the list.
    if (slotIndex >= 0 && slotIndex < static_cast<int>(user.friendshipShopProductList.size()))
        user.friendshipShopProductList[static_cast<std::size_t>(slotIndex)].isSoldout = true;
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(BuyMission, 1);
    // Saved after the grant, the price, the sold flag and the mission progress, so one save holds
    // them all.
    Data::SaveLocal();
    // Comes after the hearts were taken, so the shop refreshes against the new balance.
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->RefreshFriendshipShopProduct();
    AlarmRed::Check();
}
