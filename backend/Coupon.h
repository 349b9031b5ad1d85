#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "data/MailItem.h"

// Coupon codes typed into the settings pop-up or a chat input: recognised by their shape, redeemed on the
// backend, and the items it returns granted as mail items and shown in the reward pop-up. The grant, the reward
// entry, the reward pop-up and the currency display belong to the mail and UI screens; they reach the coupon
// through the hooks below, and an unset hook is passed over (the grant logged). Main thread only.
class Coupon {
public:
    static constexpr const char* Title = "Coupon";

    // The mail grant of one attachment (BackendMailFunc::GetRewardItem).
    static inline std::function<void(const MailItem&)> grantItem;
    // The reward pop-up's entry for one attachment (MailList::MakeItemObject).
    static inline std::function<ItemObjectInfo(const MailItem&)> makeItemObject;
    // The reward pop-up (Reward_instance_panel::InitializePanel).
    static inline std::function<void(const std::vector<ItemObjectInfo>&)> showRewards;
    // The top panel's currency display (Top_panel::UserGoodsSetting).
    static inline std::function<void()> refreshGoods;
    // The message box; unset, the game scene's box of UIManager.
    static inline std::function<void(const std::string& message, const std::string& title)> showMessage;

    // True when the text has a coupon's shape (16 characters without hyphens, starting with 1N, 11 or N1 in any
    // letter case): Success has then run and the upper-case code is on its way. False sends and calls nothing.
    static bool CheckCoupon(const std::string& coupon, const std::function<void()>& Success);
    static void UseCoupon(const std::string& coupon);
    // The redemption's handler: a refusal ("Invalid coupon", "Already used", "Expired") goes to the message box
    // without its quotes; an array of items is granted in reply order and shown; anything else does nothing.
    static void OnUseCouponReply(const std::string& reply);

    static void ResetForTests();
};
