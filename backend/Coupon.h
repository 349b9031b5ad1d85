#pragma once
#include <functional>
#include <string>

// Coupon codes typed into the settings pop-up or a chat input: recognised by their shape, redeemed on the
// backend, and the items it returns granted as mail items (BackendMailFunc) and shown in the reward pop-up, with
// the top bar's currencies refreshed. Main thread only.
class Coupon {
public:
    static constexpr const char* Title = "Coupon";

    // True when the text has a coupon's shape (16 characters without hyphens, starting with 1N, 11 or N1 in any
    // letter case): Success has then run and the upper-case code is on its way. False sends and calls nothing.
    static bool CheckCoupon(const std::string& coupon, const std::function<void()>& Success);
    static void UseCoupon(const std::string& coupon);
    // The redemption's handler: a refusal ("Invalid coupon", "Already used", "Expired") goes to the message box
    // without its quotes; an array of items is granted in reply order and shown, but for an item whose count is
    // not positive or whose kind is unknown, which is logged and left out; anything else does nothing.
    static void OnUseCouponReply(const std::string& reply);

    // Redemptions that paid items this session.
    static inline int redeemed = 0;
};
