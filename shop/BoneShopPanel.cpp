/*
 * Runs the bone shop and the friendship shop, two pages of six offers of which one is visible at a
 * time. Opening a page loads its offers from the save, or draws new ones when an entry is missing;
 * refreshing a page draws again once its saved reset time has passed. Each reroll goes through the
 * page's Reset method, which charges the price for the current count, raises the count, draws
 * every slot, and writes offers, next reset time and count to the save. A caller that wants a free
 * draw sets the count to 0 first.
 */
#include "shop/BoneShopPanel.h"

#include <limits>
#include <string>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/ItemRoute.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "shop/BoneResetPop.h"
#include "shop/BoneShopProductSlot.h"
#include "shop/FriendshipResetPop.h"
#include "shop/FriendshipShopProductSlot.h"
#include "ui/AlarmRed.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
GameObject& Placed(const std::string& name, GameObject& parent, const std::string& layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), layoutKey);
    return object;
}

TextMeshPro_OutlineObject& AddText(const std::string& name, GameObject& parent, const std::string& layoutKey) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), layoutKey);
    return text;
}

// Image and Button sit on the same object, so the sprite is the button's own picture.
Button& AddButton(const std::string& name, GameObject& parent, const std::string& layoutKey, const char* sprite) {
    GameObject& object = Placed(name, parent, layoutKey);
    object.AddComponent<Image>().sprite = sprite;
    return object.AddComponent<Button>();
}

GameObject& AddBubble(const std::string& name, GameObject& parent, const char* text) {
    GameObject& bubble = Placed(name, parent, "BoneShopPanel.speechBubble");
    bubble.AddComponent<Image>().sprite = "speech_bubble";
    TextMeshPro_OutlineObject& label = TextMeshPro_OutlineObject::Create("text", bubble);
    UiLayout::Place(label.rectTransform(), "BoneShopPanel.speechText");
    label.SetTextTR(text);
    return bubble;
}

// An object that is already active would not notice SetActive(true) alone. Switching it off first
// makes it go through activation again, so the bubble starts anew at each opening.
void Restart(const ObjectRef<GameObject>& object) {
    if (GameObject* live = object.Get()) {
        live->SetActive(false);
        live->SetActive(true);
    }
}

void SetActive(const ObjectRef<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

void RefreshGoods() {
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}

// The date part of the server time one day on: the next server midnight.
DateTime NextMidnight() {
    // The day is added before the time is cut off: at 23:50 the result is the midnight ten minutes
    // away, and at exactly 00:00 it is the one 24 hours later.
    return ServerManager::ServerTime().AddDays(1).Date();
}

// Only ever grows the list, and existing entries keep their values. Padding to i + 1 makes index i
// valid.
template <typename T>
void PadTo(std::vector<T>& list, std::size_t size, T value) {
    while (list.size() < size) list.push_back(value);
}
}  // namespace

// Price of the reroll after n earlier draws: free for 0, FirstResetPrice for 1, then doubled each
// time, so n = 4 costs eight times FirstResetPrice.
int64_t BoneShopPanel::ResetPrice(int n) {
    if (n <= 0) return 0;
    // Past 56 doublings the price no longer fits; nobody could pay it anyway.
    if (n - 1 >= 56) return std::numeric_limits<int64_t>::max();
    // The shift is between 0 and 55 here, since the checks above have taken out every other n.
    return FirstResetPrice << (n - 1);
}

// Attaches the panel to the page, creates both shops under it and returns it with the bone shop
// visible. No offers are loaded yet; that is left to the Initialize methods.
BoneShopPanel& BoneShopPanel::Build(GameObject& page) {
    BoneShopPanel& panel = page.AddComponent<BoneShopPanel>();
    const ObjectRef<BoneShopPanel> self(&panel);

    GameObject& bonePage = Placed("boneShopPanel", page, "BoneShopPanel.page");
    panel.boneShopPanel = &bonePage;
    AddText("title", bonePage, "BoneShopPanel.title").SetTextTR("Bone Shop");
    panel.boneShopResetTimeText = &AddText("boneShopResetTimeText", bonePage, "BoneShopPanel.resetTimeText");
    panel.boneSpeechBubble = &AddBubble("boneSpeechBubble", bonePage, "The bone shop offers new items every day.");
    // The slot's position in this list is also its index in the saved lists, so the order must
    // stay the same between sessions.
    for (int i = 0; i < Slots; ++i) panel.boneShopProductList.emplace_back(&BoneShopProductSlot::Create(bonePage, i));
    Button& boneReset = AddButton("resetButton", bonePage, "BoneShopPanel.resetButton", "button_yellow");
    // The listener keeps a reference that can turn empty, so a press after the panel is gone is
    // ignored.
    boneReset.onClick.AddListener([self] {
        if (BoneShopPanel* live = self.Get()) live->_OnClickResetButton();
    });
    AddText("label", boneReset.gameObject(), "BoneShopPanel.resetLabel").SetTextTR("Reset");
    panel.boneShopResetCostText = &AddText("boneShopResetCostText", boneReset.gameObject(), "BoneShopPanel.resetCost");

    // Both pages use the same layout key and lie in the same place, which is why the friendship
    // page is switched off at the end.
    GameObject& friendPage = Placed("friendshipShopPanel", page, "BoneShopPanel.page");
    panel.friendshipShopPanel = &friendPage;
    AddText("title", friendPage, "BoneShopPanel.title").SetTextTR("Friendship Shop");
    panel.friendshipShopResetTimeText =
        &AddText("friendshipShopResetTimeText", friendPage, "BoneShopPanel.resetTimeText");
    panel.friendshipSpeechBubble = &AddBubble("friendshipSpeechBubble", friendPage,
                                              "Send hearts to your friends and spend them in the friendship shop.");
    GameObject& points = Placed("friendPoint", friendPage, "BoneShopPanel.friendPoint");
    points.AddComponent<Image>().sprite = "heart_icon";
    panel.friendPointText = &GameObject::Create("friendPointText", &points).AddComponent<RichText>();
    for (int i = 0; i < Slots; ++i)
        panel.friendshipShopProductList.emplace_back(&FriendshipShopProductSlot::Create(friendPage, i));
    Button& friendReset = AddButton("resetButton", friendPage, "BoneShopPanel.resetButton", "button_yellow");
    friendReset.onClick.AddListener([self] {
        if (BoneShopPanel* live = self.Get()) live->_OnClickFriendshipShopResetButton();
    });
    AddText("label", friendReset.gameObject(), "BoneShopPanel.resetLabel").SetTextTR("Reset");
    panel.friendshipShopResetCostText =
        &AddText("friendshipShopResetCostText", friendReset.gameObject(), "BoneShopPanel.resetCost");
    friendPage.SetActive(false);
    return panel;
}

// Besides answering, it opens the error window on a refusal, so it should be called only for an
// attempt to pay. It takes nothing from the balance.
bool BoneShopPanel::CanPay(int n) {
    if (Data::pbData.newUserInfo.Diamond() >= ResetPrice(n)) return true;
    if (UIManager* root = UIManager::Instance()) root->SetVisibleErrorWindow("Need more meat");
    return false;
}

// Shows what the next reroll costs: FirstResetPrice for n up to 1, twice that for n = 2, four
// times for n = 3.
void BoneShopPanel::SetCostText(const ObjectRef<TextMeshPro_OutlineObject>& text, int n) {
    if (TextMeshPro_OutlineObject* live = text.Get())
        live->SetText(Formatter::FormatNumber(n >= 2 ? ResetPrice(n) : FirstResetPrice, "N0"));
}

// Opens the bone page and fills its slots from the save. The first entry that is missing or
// negative ends the loading, and the whole set is drawn again.
void BoneShopPanel::InitializeBoneShopPanel() {
    SetActive(boneShopPanel, true);
    SetActive(friendshipShopPanel, false);
    Restart(boneSpeechBubble);
    const NewUserInfo& user = Data::pbData.newUserInfo;
    for (std::size_t i = 0; i < boneShopProductList.size(); ++i) {
        // A list longer than six is an old save's: its offers are drawn again.
        const bool drawn = user.boneShopProductIndexList.size() <= boneShopProductList.size() &&
                           i < user.boneShopProductIndexList.size() && user.boneShopProductIndexList[i] >= 0 &&
                           i < user.boneShopProductValueList.size() && i < user.boneShopProductPriceList.size() &&
                           i < user.boneShopSummonIndexList.size() && i < user.boneShopEquipmentTypeList.size() &&
                           i < user.boneShopSoldOutList.size();
        if (!drawn) {
            // A count of 0 makes ResetPrice return 0, so replacing missing offers costs the player
            // nothing.
            boneShopResetCount = 0;
            ResetBoneShopProduct();
            // Returning here is enough: the reset has redrawn the slots loaded so far and has set
            // the count and the cost text.
            return;
        }
        if (BoneShopProductSlot* slot = boneShopProductList[i].Get())
            slot->LoadProductInfo(user.boneShopProductIndexList[i], user.boneShopProductValueList[i],
                                  user.boneShopProductPriceList[i], user.boneShopSummonIndexList[i],
                                  static_cast<EQUIPMENT_TYPE>(user.boneShopEquipmentTypeList[i]),
                                  user.boneShopSoldOutList[i]);
    }
    // Reached only when every offer was loaded. Taking the count from the save keeps the raised
    // price after a restart.
    boneShopResetCount = user.boneShopResetCount;
    SetCostText(boneShopResetCostText, boneShopResetCount);
}

void BoneShopPanel::RefreshBoneShopProduct() {
    // The saved time is the midnight after the last draw. Once the server time is past it, the
    // count goes back to 0 and the day's first set is free.
    if (Data::pbData.newUserInfo.boneshopResetTime < ServerManager::ServerTime().Ticks()) {
        boneShopResetCount = 0;
        ResetBoneShopProduct();
        AlarmRed::Check();
        return;
    }
    // The offers are still valid, so only the price colours are updated.
    for (const ObjectRef<BoneShopProductSlot>& slot : boneShopProductList)
        if (BoneShopProductSlot* live = slot.Get()) live->SetPriceColor();
}

void BoneShopPanel::_OnClickResetButton() {
    // Checked before asking, so the question does not appear when the player cannot pay.
    // ResetBoneShopProduct checks again, as the balance may have changed while the pop-up was
    // open.
    if (!CanPay(boneShopResetCount)) return;
    if (BoneResetPop* pop = BoneResetPop::Get()) pop->Show(BoneResetPop::SortOrder);
}

// Charges and draws in one go, both for paid rerolls and for free ones with a count of 0. If the
// player cannot pay, it returns before anything has changed.
void BoneShopPanel::ResetBoneShopProduct() {
    // Read before the count is raised: a count of 0 charges 0 and becomes 1, and the next reroll
    // then charges FirstResetPrice.
    const int64_t price = ResetPrice(boneShopResetCount);
    if (!CanPay(boneShopResetCount)) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.UseDiamond(price, ItemRoute::ResetBoneshop);
    ++boneShopResetCount;
    // Cuts an oversized saved set back, because InitializeBoneShopPanel would otherwise reject it
    // at every opening. The summon list is not cleared; its old entries are still read below.
    if (user.boneShopProductIndexList.size() > boneShopProductList.size()) {
        user.boneShopProductIndexList.clear();
        user.boneShopProductValueList.clear();
        user.boneShopProductPriceList.clear();
        user.boneShopEquipmentTypeList.clear();
    }
    for (std::size_t i = 0; i < boneShopProductList.size(); ++i) {
        BoneShopProductSlot* slot = boneShopProductList[i].Get();
        if (!slot) continue;
        // The lists are separate and may differ in length, so each is padded by itself. The filler
        // -1 in the index list counts as not drawn, which is what a skipped slot leaves behind.
        PadTo(user.boneShopProductIndexList, i + 1, -1);
        PadTo(user.boneShopProductValueList, i + 1, -1);
        PadTo(user.boneShopProductPriceList, i + 1, int64_t{-1});
        PadTo(user.boneShopEquipmentTypeList, i + 1, -1);
        PadTo(user.boneShopSummonIndexList, i + 1, -1);
        while (user.boneShopSoldOutList.size() <= i) user.boneShopSoldOutList.push_back(false);
        // Draws the new offer into the slot; the lines below copy the result, so this has to come
        // first.
        slot->ChangeProduct();
        user.boneShopProductIndexList[i] = slot->ProductIndex;
        user.boneShopProductValueList[i] = slot->ProductValue;
        user.boneShopProductPriceList[i] = slot->ProductPrice;
        user.boneShopEquipmentTypeList[i] = static_cast<int32_t>(slot->EquipmentType);
        // The slot gets the old saved value and decides what is stored, so this entry need not
        // equal its SummonIndex.
        user.boneShopSummonIndexList[i] = slot->StoredSummonIndex(user.boneShopSummonIndexList[i]);
        user.boneShopSoldOutList[i] = slot->IsSoldOut;
    }
    // Set on paid rerolls too, and always to the coming midnight, so paying does not push back the
    // next free set.
    user.boneshopResetTime = NextMidnight().Ticks();
    user.boneShopResetCount = boneShopResetCount;
    RefreshGoods();
    // Saved after the payment, offers, reset time and count are all in place, so that they reach
    // the save together.
    Data::SaveLocal();
    SetCostText(boneShopResetCostText, boneShopResetCount);
}

// Friendship counterpart of InitializeBoneShopPanel. Its offers are stored as one list of records,
// so a single length check per slot is enough.
void BoneShopPanel::InitializeFriendshipShopPanel() {
    SetActive(boneShopPanel, false);
    SetActive(friendshipShopPanel, true);
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (RichText* points = friendPointText.Get()) points->text = std::to_string(user.friendPoint);
    Restart(friendshipSpeechBubble);
    for (std::size_t i = 0; i < friendshipShopProductList.size(); ++i) {
        // One missing or negative entry causes a free draw of the full set, including slots
        // already loaded in this loop.
        if (i >= user.friendshipShopProductList.size() || user.friendshipShopProductList[i].productIndex < 0) {
            friendshipShopResetCount = 0;
            ResetFriendshipShopProduct();
            return;
        }
        const FriendshipShopProduct& offer = user.friendshipShopProductList[i];
        if (FriendshipShopProductSlot* slot = friendshipShopProductList[i].Get())
            slot->LoadProductInfo(offer.productIndex, offer.productType, offer.productValue, offer.productPrice,
                                  offer.isSoldout);
    }
    friendshipShopResetCount = user.friendshipShopResetCount;
    SetCostText(friendshipShopResetCostText, friendshipShopResetCount);
}

void BoneShopPanel::RefreshFriendshipShopProduct() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Updated before the expiry check, so the points are right on both ways out.
    if (RichText* points = friendPointText.Get()) points->text = std::to_string(user.friendPoint);
    if (user.friendshipShopResetTime < ServerManager::ServerTime().Ticks()) {
        friendshipShopResetCount = 0;
        ResetFriendshipShopProduct();
        AlarmRed::Check();
        return;
    }
    for (const ObjectRef<FriendshipShopProductSlot>& slot : friendshipShopProductList)
        if (FriendshipShopProductSlot* live = slot.Get()) live->SetPriceColor();
}

void BoneShopPanel::_OnClickFriendshipShopResetButton() {
    if (!CanPay(friendshipShopResetCount)) return;
    if (FriendshipResetPop* pop = FriendshipResetPop::Get()) pop->Show(FriendshipResetPop::SortOrder);
}

// Follows the same steps as ResetBoneShopProduct with its own count, so rerolls in one shop do not
// raise the price in the other. The reroll is paid in diamonds, not in friend points.
void BoneShopPanel::ResetFriendshipShopProduct() {
    const int64_t price = ResetPrice(friendshipShopResetCount);
    if (!CanPay(friendshipShopResetCount)) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.UseDiamond(price, ItemRoute::ResetBoneshop);
    ++friendshipShopResetCount;
    for (std::size_t i = 0; i < friendshipShopProductList.size(); ++i) {
        FriendshipShopProductSlot* slot = friendshipShopProductList[i].Get();
        if (!slot) continue;
        PadTo(user.friendshipShopProductList, i + 1, FriendshipShopProduct{});
        // Must run before the record below is built, which copies the slot's new fields. The whole
        // record is replaced, so nothing of the old offer remains.
        slot->ChangeProduct();
        user.friendshipShopProductList[i] = FriendshipShopProduct{
            slot->ProductIndex, slot->ProductType, slot->ProductValue, slot->ProductPrice, slot->IsSoldOut};
    }
    // Each shop keeps its own reset time, though both are set to the same kind of limit, the
    // coming server midnight.
    user.friendshipShopResetTime = NextMidnight().Ticks();
    user.friendshipShopResetCount = friendshipShopResetCount;
    RefreshGoods();
    Data::SaveLocal();
    SetCostText(friendshipShopResetCostText, friendshipShopResetCount);
}

// Keeps the countdown current and does nothing else: when it runs out, new offers are drawn by the
// Refresh methods, not here.
void BoneShopPanel::Update() {
    const DateTime now = ServerManager::ServerTime();
    // The backslashes mark the colons as literal characters of the time format, so five hours and
    // seven seconds read 05:00:07 in place of {0}.
    const std::string left = Formatter::Format(LanguageManager::TranslateSingleWord("{0} to reset"),
                                               {Formatter::FormatTimeSpan(NextMidnight() - now, "hh\\:mm\\:ss")});
    // Both shops reset at the same midnight, so one string serves both texts, including the one on
    // the hidden page.
    for (const auto& text : {boneShopResetTimeText, friendshipShopResetTimeText})
        if (TextMeshPro_OutlineObject* live = text.Get()) live->SetText(left);
}
