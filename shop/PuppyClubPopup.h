#pragma once
#include <set>
#include <string>
#include <vector>

#include "data/MailData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

class IAPButton;
struct StoreProduct;

// The puppy club: a store subscription that pays a welcome reward once per purchase and makes the player a member,
// who gets one reward mail a day and a third daily dungeon ticket.
class PuppyClubPopup final : public Popups {
public:
    static constexpr const char* PuppyClub = "subscriptionpuppyclub";
    static constexpr int64_t WelcomeBones = 100'000'000;
    static constexpr int64_t WelcomeMeat = 15'000;
    static constexpr int ClubProfile = 10000;

    ObjectRef<Button> purchaseButton;
    std::vector<std::string> purchaseBtnSprites = {"club_button_bought", "club_button_sale"};
    ObjectRef<IAPButton> iapbutton;
    ObjectRef<RichText> purchaseButtonText;
    std::string lasttext;
    // Transactions whose welcome was paid in this run: a store that reports one twice pays it once.
    static inline std::set<std::string> welcomedTransactions;

    static void Template(GameObject& root);

    void SetButtonState();
    void Setcost();
    void _OnPurchaseComplete(const StoreProduct& product);
    void _OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
    // The welcome reward of a recorded purchase.
    static void GetReward();
    // Today's member mail: nothing for a non-member or when it was sent today.
    static void SendRewardMail();
    // The member mail as it is sent now.
    static MailData RewardMail();

    void Update() override { SetButtonState(); }
};
