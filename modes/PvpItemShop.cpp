/*
 * Fills the PvP shop's two tabs from the item and goods tables. Choosing a tab parks the cards of
 * both tabs and then takes as many as needed back from the pool of that tab, making new ones only
 * when the pool runs short. The cards carry out purchases themselves; this pop-up shows the
 * balances, the starlight count on each update and the meat count on request. The chosen tab is
 * static and so outlasts a single pop-up object.
 */
#include "modes/PvpItemShop.h"

#include <algorithm>

#include "data/Data.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/PvpItem.h"
#include "modes/PvpItemList.h"
#include "modes/PvpItemSlot.h"
#include "modes/PvpPop.h"
#include "modes/PvpShopGoods.h"
#include "shop/New_shop_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// The menu number given to the general shop panel by _OnClickMeatShop.
constexpr int MeatTab = 3;
constexpr const char* TabNames[] = {"Items", "STARLIGHT"};

// Registers the builder during static initialization, so Get can find the pop-up by name.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpItemShop::PopupName, PvpItemShop::Template);

// Hides cards without destroying them, so Take can hand them out again at the next fill.
template <typename Card>
void Park(std::vector<ObjectRef<Card>>& cards) {
    for (const auto& card : cards) {
        if (Card* live = card.Get()) live->gameObject().SetActive(false);
    }
}

// The next parked card, or a new one under parent.
template <typename Card>
Card& Take(std::vector<ObjectRef<Card>>& cards, std::size_t used, GameObject& parent) {
    // used is both the number of cards already handed out and the next pool position. With three
    // parked cards, calls with 0, 1 and 2 reuse them, and a call with 3 makes a fourth.
    if (used < cards.size() && cards[used]) {
        Card& card = *cards[used].Get();
        card.gameObject().SetActive(true);
        return card;
    }
    Card& made = Card::Create(parent);
    cards.emplace_back(&made);
    return made;
}
}  // namespace

PvpItemShop* PvpItemShop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PvpItemShop>(PopupName) : nullptr;
}

void PvpItemShop::Template(GameObject& root) {
    using namespace GrowthUi;
    PvpItemShop& shop = root.AddComponent<PvpItemShop>();
    UiLayout::Stretch(shop.rectTransform());
    AddEmptyBack(shop);
    GameObject& panel = Picture("panelBG", root, "popup_box", "PvpShop.panel").gameObject();
    const ObjectRef<PvpItemShop> self(&shop);
    Label("title", panel, "PvpShop.title", "PVP Shop");
    for (int t = 0; t < 2; ++t) {
        const std::string n = std::to_string(t);
        // Captures t by value, so each tab button passes its own number.
        Button& tab = TapButton("tabButton" + n, panel, "tab_on", "PvpShop.tab" + n, [self, t] {
            if (PvpItemShop* live = self.Get()) live->_OnClickTabButton(t);
        });
        Label("tabLabel", tab.gameObject(), "PvpShop.tabLabel", TabNames[t]);
        shop.tabButtons.emplace_back(tab.gameObject().GetComponent<Image>());
        // Buttons and contents are appended together, so one index serves both lists in
        // _OnClickTabButton.
        shop.tabContents.emplace_back(&Node("tabContent" + n, panel, "PvpShop.content"));
    }
    // Tab 0's content holds the meat cards and tab 1's the starlight cards; Take puts new cards
    // under these parents.
    shop.itemParent = shop.tabContents[0];
    shop.objectParent = shop.tabContents[1];
    shop.hideParent = &Node("hideParent", panel, "PvpShop.content");
    shop.meatText = &Label("meatText", panel, "PvpShop.meat");
    shop.starlightText = &Label("starlightText", panel, "PvpShop.starlight");
    TapButton("meatShopButton", panel, "button_blue", "PvpShop.meatShop", [self] {
        if (PvpItemShop* live = self.Get()) live->_OnClickMeatShop();
    });
    TapButton("closeButton", panel, "close_button", "PvpShop.close", [self] {
        if (PvpItemShop* live = self.Get()) live->_OnClickCloseButton();
    });
    root.SetActive(false);
}

// Refills the remembered tab at each opening, so the cards reflect the current tables; opencount
// goes to 1 the first time and grows by one afterwards.
void PvpItemShop::OnEnable() {
    if (opencount == 0) {
        opencount = 1;
        _OnClickTabButton(onTabIndex);
        return;
    }
    _OnClickTabButton(onTabIndex);
    ++opencount;
}

void PvpItemShop::_OnClickTabButton(int index) {
    // Both pools are parked before the fill, since a fill only switches on the cards it uses;
    // without this, extra cards from an earlier fill would stay visible.
    Park(itemQueue);
    Park(itemlistQueue);
    onTabIndex = index;
    for (std::size_t t = 0; t < tabContents.size(); ++t) {
        const bool on = static_cast<int>(t) == index;
        if (GameObject* content = tabContents[t].Get()) content->SetActive(on);
        if (Image* look = t < tabButtons.size() ? tabButtons[t].Get() : nullptr)
            look->sprite = on ? "tab_on" : "tab_off";
    }
    if (index == 1) {
        FillStarlightTab();
    } else if (index == 0) {
        FillItemTab();
    }
}

void PvpItemShop::FillItemTab() {
    GameObject* parent = itemParent.Get();
    if (!parent) return;
    std::size_t used = 0;
    // The table is an ordered map, so buff items (below 1000) take the first grid cells and debuff
    // items follow.
    for (const auto& [idx, item] : PvpItem::dic) {
        PvpItemList& card = Take(itemQueue, used, *parent);
        GrowthUi::PlaceInGrid(card.rectTransform(), static_cast<int>(used), "PvpShop.grid");
        // Only a sprite name listed in itemIconSprites is used; another name gives the card an
        // empty one.
        const auto sprite = std::find(itemIconSprites.begin(), itemIconSprites.end(), item.spritename);
        card.Setup(item, sprite == itemIconSprites.end() ? std::string() : *sprite);
        ++used;
    }
    SetMeatText();
}

void PvpItemShop::FillStarlightTab() {
    GameObject* parent = objectParent.Get();
    if (!parent) return;
    std::size_t used = 0;
    for (const auto& [idx, goods] : PvpShopGoods::dic) {
        // Goods without an item type get no card. The counter does not advance for them, so the
        // grid has no gap.
        if (goods.itemInfoType == ItemInfoType::None) continue;
        PvpItemSlot& card = Take(itemlistQueue, used, *parent);
        GrowthUi::PlaceInGrid(card.rectTransform(), static_cast<int>(used), "PvpShop.grid");
        card.Setup(goods);
        ++used;
    }
}

// Buying starlight goods does not notify the shop, so the count is read again on each update while
// the starlight tab is on.
void PvpItemShop::Update() {
    const GameObject* starlightTab = tabContents.size() > 1 ? tabContents[1].Get() : nullptr;
    if (starlightTab && starlightTab->activeSelf()) {
        if (auto* text = starlightText.Get())
            text->SetText(Formatter::FormatNumber(Data::pbData.newUserInfo.starlight, "N0"));
    }
}

// Called when the item tab is filled and after a meat purchase by PvpItemList.
void PvpItemShop::SetMeatText() {
    if (auto* text = meatText.Get()) text->SetText(std::to_string(Data::pbData.newUserInfo.Diamond()));
}

// Leaves the PvP pop-ups and opens the general shop on its meat menu. Both the shop and an open
// lobby are hidden first.
void PvpItemShop::_OnClickMeatShop() {
    Hide();
    if (PvpPop* lobby = PvpPop::Get(); lobby && lobby->gameObject().activeSelf()) lobby->Hide();
    New_shop_panel* shop = New_shop_panel::Instance();
    UIManager* root = UIManager::Instance();
    // Opens the shop panel only if it is not already on screen.
    if (root && !(shop && shop->gameObject().activeInHierarchy())) root->OnClickShopPanel();
    // Asks for the panel again, because the earlier pointer may have been null before
    // OnClickShopPanel ran.
    if (New_shop_panel* live = New_shop_panel::Instance()) live->On_Click_menu(MeatTab, true);
}

void PvpItemShop::_OnClickCloseButton() {
    Hide();
}
