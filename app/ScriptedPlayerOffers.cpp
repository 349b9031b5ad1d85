// The scripted player's look at the shop's free offer: the meat tab's free card, claimed free once a day and then
// for a rewarded advertisement while it offers one, each claim printed with its pay.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockPop.h"
#include "shop/ADManager.h"
#include "shop/New_shop_panel.h"
#include "shop/ShopObject.h"
#include "ui/MainCanvasRef.h"
#include "ui/Popups.h"
#include "ui/Reward_instance_panel.h"

namespace {
// Looks the claim may take to pay (an advertisement pays from its own thread).
constexpr int PayLooks = 10;

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// The free card has a claim to give now.
bool FreeOfferDue() {
    return User().freeMeatCount > 0 || (User().freeMeatAdCount > 0 && !ADManager::IsAdTerm(ADTYPE::GetMeat));
}

New_shop_panel* ShownShop() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* shop = holder ? holder->new_shop_Panel() : nullptr;
    return shop && shop->activeInHierarchy() ? shop->GetComponent<New_shop_panel>() : nullptr;
}

ShopObject* ShownFreeCard() {
    for (ShopObject* card : Object::FindObjectsOfType<ShopObject>(false))
        if (card->productData.type == ShopObject::FreeMeat && card->gameObject().activeInHierarchy()) return card;
    return nullptr;
}

bool RewardsShown() {
    const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
    return rewards && rewards->gameObject().activeInHierarchy();
}
}  // namespace

void ScriptedPlayer::StartOfferRound() {
    if (InRound() || Time::unscaledTime() < nextOfferRound) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || FrontShownPopup() || !MainCanvasRef::instance() ||
        !UnlockPop::IsUnlock(UnlockContentType::Shop))
        return;
    nextOfferRound = Time::unscaledTime() + OfferRoundSeconds;
    if (!FreeOfferDue()) return;
    offerRound = StartCoroutine(TakeFreeOffer());
}

Routine ScriptedPlayer::TakeFreeOffer() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    const bool opened = !ShownShop() && TapPath("shopButton");
    if (opened) co_await look();
    const New_shop_panel* shop = ShownShop();
    if (shop && shop->current_menu_index != New_shop_panel::MeatMenu && TapShown("menuButton3")) co_await look();
    ShopObject* card = ShownFreeCard();
    Button* claim = card && card->purchaseButton ? card->purchaseButton->gameObject().GetComponent<Button>() : nullptr;
    if (claim && claim->interactable) {
        const bool free = User().freeMeatCount > 0;
        const NewUserInfo before = User();
        if (TapIfInFront(*claim, free ? " (the free meat card)" : " (the free meat card's advertisement)",
                         offerBlocker)) {
            for (int wait = 0; wait < PayLooks && PayBetween(before, User()) == "nothing"; ++wait) co_await look();
            PlayLog::Event(std::string("shop free meat ") + (free ? "claim" : "advertisement") + ": " +
                           PayBetween(before, User()) + ", advertisement claims left " +
                           std::to_string(User().freeMeatAdCount));
            co_await WaitWhile(RewardsShown);
            co_await look();
        }
    }
    // Only the shop it opened itself is closed.
    if (opened && ShownShop()) TapPath("shopButton");
}
