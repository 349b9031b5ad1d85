/*
 * Show stores the card index and mode and turns the frame on; in shop mode, Update re-places it
 * each time, so it follows a moving button.
 */
#include "guide/TutotrialCover.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "growth/New_summon_object.h"
#include "guide/TutorialTouchAnim.h"
#include "shop/New_shop_panel.h"

void TutotrialCover::Show(int index, bool isshop) {
    idx = index;
    isShop = isshop;
    gameObject().SetActive(true);
}

void TutotrialCover::Update() {
    if (!isShop) return;
    New_summon_object* card = TutorialTouchAnim::SummonCard(idx);
    Button* price = card ? card->diamond_summon_image_2.Get() : nullptr;
    // Without a button the frame stays visible where it was.
    if (!price) return;
    RectTransform::Of(gameObject()).SetPosition(price->rectTransform().position() + Vector2{0.0f, ShopRaise});
}
