// The scripted player's coupon: once a run, once the settings offer the coupon entry, it opens the settings from
// the side menu, types the welcome coupon into the coupon field as a keyboard would, redeems it and prints what
// the backend answered and paid.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Text.h"
#include "social/ConfigPop.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"

namespace {
// The welcome coupon the local backend seeds.
constexpr const char* CouponCode = "1NPUPPYWELCOME01";
// Game seconds the backend's answer may take.
constexpr double AnswerLimitSeconds = 20.0;

ConfigPop* ShownSettings() {
    PopupRef* registry = PopupRef::inst();
    auto* pop = registry ? dynamic_cast<ConfigPop*>(registry->Existing(ConfigPop::PopupName)) : nullptr;
    return pop && pop->state == PopupState::Show ? pop : nullptr;
}

const Pubilc_popup_panel* ShownMessage() {
    const UIManager* root = UIManager::Instance();
    const Pubilc_popup_panel* box = root ? root->public_popup_panel.Get() : nullptr;
    return box && box->gameObject().activeInHierarchy() ? box : nullptr;
}

bool RewardsShown() {
    const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
    return rewards && rewards->gameObject().activeInHierarchy();
}
}  // namespace

void ScriptedPlayer::StartCouponRound() {
    if (couponTried || InRound() || Time::unscaledTime() < nextCouponRound) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || FrontShownPopup() || !MainCanvasRef::instance() ||
        HttpClient::AllInFlight() > 0)
        return;
    nextCouponRound = Time::unscaledTime() + CouponRetrySeconds;
    couponRound = StartCoroutine(RedeemCoupon());
}

Routine ScriptedPlayer::RedeemCoupon() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    if (!SideMenuShown() && !TapShown("Top_panel/HBMenuButton")) co_return;
    co_await look();
    if (!TapShown("Menu_Hamberg/menuPanel/settingButton")) {
        co_await CloseScreens(SettingsScreens);
        co_return;
    }
    co_await look();
    ConfigPop* settings = ShownSettings();
    // The entry shows only while the remote settings offer coupons.
    if (settings && TapShown("configPop/panel/couponButton")) {
        co_await look();
        settings = ShownSettings();
        Text* field = settings ? settings->couponInput.Get() : nullptr;
        if (field && settings->couponPanel && settings->couponPanel->activeInHierarchy()) {
            field->text = CouponCode;
            const NewUserInfo before = Data::pbData.newUserInfo;
            if (TapShown("couponPanel/receiveButton")) {
                couponTried = true;
                const double until = Time::unscaledTime() + AnswerLimitSeconds;
                co_await WaitUntil(
                    [until] { return RewardsShown() || ShownMessage() || Time::unscaledTime() > until; });
                const Pubilc_popup_panel* refusal = ShownMessage();
                if (refusal && refusal->infoText && refusal->infoText->text) {
                    PlayLog::Event("coupon " + std::string(CouponCode) + " refused: " + refusal->infoText->text->text);
                } else {
                    PlayLog::Event("coupon " + std::string(CouponCode) +
                                   " redeemed: " + PayBetween(before, Data::pbData.newUserInfo));
                }
                // The message box is answered by its own player.
                co_await WaitUntil([] { return !RewardsShown() && !ShownMessage(); });
                co_await look();
            }
            TapShown("couponPanel/closeButton");
            co_await look();
        }
    }
    co_await CloseScreens(SettingsScreens);
}

// The screens the coupon round may leave open, the one in front first.
const std::vector<ScriptedPlayer::Closer> ScriptedPlayer::SettingsScreens = {
    {ConfigPop::PopupName, "configPop/panel/closeButton"},
    {"hambergerMenu", "Menu_Hamberg/EmptyBack"},
};
