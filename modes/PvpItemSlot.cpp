/*
 * Builds and runs one card of the shop's starlight tab. Setup copies the goods and prepares the
 * matching mail item; a press opens PvpBuyPop, which calls back into _OnClickBuy when the player
 * confirms. The purchase works from those stored copies, so Setup has to come first.
 */
#include "modes/PvpItemSlot.h"

#include "backend/BackendMailFunc.h"
#include "data/Data.h"
#include "data/ItemInfoData.h"
#include "growth/GrowthUi.h"
#include "modes/PvpBuyPop.h"
#include "social/MailList.h"
#include "ui/ItemInfoPop.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"

PvpItemSlot& PvpItemSlot::Create(GameObject& parent) {
    using namespace GrowthUi;
    // Made without a handler, since the card the handler needs is added to the button's object on
    // the next line.
    Button& body = TapButton("PvpItemSlot", parent, "pvp_card", "PvpShop.goodsCard", {});
    PvpItemSlot& card = body.gameObject().AddComponent<PvpItemSlot>();
    const ObjectRef<PvpItemSlot> self(&card);
    body.onClick.AddListener([self] {
        if (PvpItemSlot* live = self.Get()) live->_OnClickSlot();
    });
    GameObject& node = body.gameObject();
    card.icon = &Picture("icon", node, "", "PvpShop.cardIcon", false);
    card.nameText = &Label("nameText", node, "PvpShop.cardName");
    card.valueText = &Label("valueText", node, "PvpShop.cardCost");
    card.countText = &Label("countText", node, "PvpShop.cardValue");
    return card;
}

void PvpItemSlot::Setup(const PvpShopGoods& goods) {
    thisitem = goods;
    mailitem = ItemInfoPop::GetMailItem(goods.itemInfoType);
    // The mail item is what gets granted, so it must carry the amount that the card shows.
    mailitem.itemCount = goods.count;
    if (Image* picture = icon.Get()) picture->sprite = "item_" + ItemInfoTypeName(goods.itemInfoType);
    const ItemInfoData* info = ItemInfoData::Find(goods.itemInfoType);
    // Goods without an entry in ItemInfoData show the name of their type instead.
    if (auto* text = nameText.Get())
        text->SetText(GrowthUi::Tr(info ? info->titleEn : ItemInfoTypeName(goods.itemInfoType)));
    if (auto* text = valueText.Get()) text->SetText(std::to_string(goods.price));
    if (auto* text = countText.Get()) text->SetText(std::to_string(goods.count));
    idx = goods.idx;
    itemInfoType = goods.itemInfoType;
}

void PvpItemSlot::_OnClickSlot() {
    if (PvpBuyPop* ask = PvpBuyPop::Get()) ask->Show(thisitem, this);
}

void PvpItemSlot::_OnClickBuy() {
    auto& user = Data::pbData.newUserInfo;
    // This check decides the purchase, because the confirming pop-up only colours its button.
    // Starlight equal to the price is enough.
    if (user.starlight < thisitem.price) {
        if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice("Not enough STARLIGHT");
        return;
    }
    // Granting comes before paying: if it fails, the method ends with no starlight spent and no
    // reward shown.
    if (!BackendMailFunc::GetRewardItem(mailitem, "PvP shop")) return;
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({MailList::MakeItemObject(mailitem)});
    // Paid only after the grant succeeded, then saved, so the stored balance includes the payment.
    user.starlight -= thisitem.price;
    Data::SaveLocal();
}
