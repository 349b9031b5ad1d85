/*
 * Looks up a shop summon card by index and centres the hint on its price button; the tutorial's
 * cover uses the same lookup to follow a card.
 */
#include "guide/TutorialTouchAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "growth/New_summon_object.h"
#include "shop/New_shop_panel.h"

namespace {
constexpr int CardCount = 4;
}

New_summon_object* TutorialTouchAnim::SummonCard(int idx) {
    New_shop_panel* shop = New_shop_panel::Instance();
    // The index is checked against the list too: with three cards, idx 3 yields nullptr.
    if (!shop || idx < 0 || idx >= CardCount || idx >= static_cast<int>(shop->summon_object_list.size()))
        return nullptr;
    return shop->summon_object_list[static_cast<std::size_t>(idx)].Get();
}

void TutorialTouchAnim::Show(int idx) {
    New_summon_object* card = SummonCard(idx);
    if (Button* price = card ? card->diamond_summon_image_1.Get() : nullptr) {
        pos = price->rectTransform().WorldRect().center();
    }
    RectTransform::Of(gameObject()).SetPosition(pos);
    gameObject().SetActive(true);
}
