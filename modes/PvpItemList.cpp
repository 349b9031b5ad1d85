/*
 * Builds and runs one card of the shop's meat tab. A press opens PvpSkillBuyPop with the item and
 * this card; _OnClickBuy makes the purchase from the item copied in by Setup. It updates the
 * player's save data and then has the shop redraw its meat count.
 */
#include "modes/PvpItemList.h"

#include "data/Data.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/PvpItemShop.h"
#include "modes/PvpSkillBuyPop.h"
#include "ui/UIManager.h"

PvpItemList& PvpItemList::Create(GameObject& parent) {
    using namespace GrowthUi;
    // The button is made without a handler because the card component does not exist yet; the
    // listener is added once there is a card to refer to.
    Button& body = TapButton("PvpItemList", parent, "pvp_card", "PvpShop.itemCard", {});
    PvpItemList& card = body.gameObject().AddComponent<PvpItemList>();
    const ObjectRef<PvpItemList> self(&card);
    body.onClick.AddListener([self] {
        if (PvpItemList* live = self.Get()) live->_OnClickSlot();
    });
    GameObject& node = body.gameObject();
    card.icon = &Picture("icon", node, "", "PvpShop.cardIcon", false);
    card.nametxt = &Label("nametxt", node, "PvpShop.cardName");
    card.valuetxt = &Label("valuetxt", node, "PvpShop.cardValue");
    card.costtxt = &Label("costtxt", node, "PvpShop.cardCost");
    return card;
}

// Called again when the shop reuses a card, so it overwrites the stored item along with the labels
// and the icon.
void PvpItemList::Setup(const PvpItem& item, const std::string& sprite) {
    thisitem = item;
    if (auto* text = nametxt.Get()) text->SetText(GrowthUi::Tr(item.name));
    if (auto* text = valuetxt.Get()) text->SetText(GrowthUi::Tr(item.description));
    if (auto* text = costtxt.Get()) text->SetText(std::to_string(item.cost));
    if (Image* picture = icon.Get()) picture->sprite = sprite;
}

void PvpItemList::_OnClickSlot() {
    if (PvpSkillBuyPop* ask = PvpSkillBuyPop::Get()) ask->Show(thisitem, this, icon ? icon->sprite : std::string());
}

void PvpItemList::_OnClickBuy() {
    auto& user = Data::pbData.newUserInfo;
    UIManager* root = UIManager::Instance();
    // The balance is checked at the moment of purchase; a balance equal to the price is enough.
    if (user.Diamond() < thisitem.cost) {
        if (root) root->SetVisibleSimpleNotice("Need more meat");
        return;
    }
    user.UseDiamond(thisitem.cost, ItemRoute::Pvpshop);
    // The count is kept under the index written as text, so item 1000 is stored under "1000", the
    // key PvpManager looks up when a match starts. A first purchase creates the entry at zero and
    // raises it to one.
    user.pvpItemDict[std::to_string(thisitem.idx)] += 1;
    // A purchase reaches the save files at once, so a quit right after it loses nothing.
    Data::SaveLocal();
    if (root)
        root->SetVisibleSimpleNotice(Formatter::Format(GrowthUi::Tr("Purchased {0}."), {GrowthUi::Tr(thisitem.name)}));
    // The shop does not refresh the meat count each frame, so it has to be told after a purchase.
    if (PvpItemShop* shop = PvpItemShop::Get()) shop->SetMeatText();
}
