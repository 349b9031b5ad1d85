/*
 * Builds the club subscription pop-up, keeps its buy button in step with the save and turns a
 * finished store purchase into the welcome reward. A tap goes to the IAPButton on the same object,
 * whose complete and failed events come back to the pop-up through listeners. A completed purchase
 * passes through the shared IAPFunctions pipeline, and the callback given there records the
 * subscription, grants the reward and saves. The membership flag in Data::pbData.newUserInfo links
 * the parts: it switches the button state and lets the daily mail be sent, so it has to be set
 * before the mail step.
 */
#include "shop/PuppyClubPopup.h"

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/DateText.h"
#include "data/ENV.h"
#include "data/ItemObjectInfo.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shop/IAPButton.h"
#include "shop/IAPFunctions.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UiLayout.h"

namespace {
// The call is what matters; the constant gives it a place to run during static initialization, so
// the template is known by name without other code calling in here.
[[maybe_unused]] const bool registered = PopupRegistry::Register("puppyClubPopup", PuppyClubPopup::Template);

constexpr int MailTitle = 2462;
constexpr int MailContent = 2463;
constexpr int MailContentEnd = 2470;
constexpr int MailMeat = 1000;
constexpr int MailBones = 10'000'000;

// Millionths as the decimal's plain text: 4990000 is "4.99".
std::string DecimalText(int64_t micros) {
    // The sign is split off first and the magnitude negated as unsigned, so even the smallest
    // int64_t has a valid magnitude. -1500000 gives magnitude 1500000 and the text "-1.5".
    const bool negative = micros < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(micros) : static_cast<uint64_t>(micros);
    std::string fraction = std::to_string(magnitude % 1'000'000);
    // Restores the leading zeros that to_string drops. For 50000 the remainder is "50000", padded
    // to "050000" and trimmed to "05", so the result is "0.05" and not "0.5". Whole amounts trim
    // to nothing and lose the point as well.
    fraction.insert(0, 6 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return (negative ? "-" : "") + std::to_string(magnitude / 1'000'000) + (fraction.empty() ? "" : "." + fraction);
}

bool IsDevelopment() {
    // An exact, case-sensitive match: any other nick counts as not development.
    return ENV::now().versionNick == "dev";
}

// The object's name is also the tail of its layout key, so renaming a child here means renaming
// its layout entry too.
GameObject& Placed(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), "PuppyClubPopup." + name);
    return object;
}
}  // namespace

void PuppyClubPopup::Template(GameObject& root) {
    root.name = "puppyClubPopup";
    PuppyClubPopup& pop = root.AddComponent<PuppyClubPopup>();
    pop.isCanBack = true;
    UiLayout::Stretch(pop.rectTransform());
    root.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    GameObject& panel = Placed("panel", root);
    panel.AddComponent<Image>().sprite = "club_background";
    Placed("title", panel).AddComponent<RichText>().text = LanguageManager::TranslateSingleWord("Puppy Club");
    GameObject& buy = Placed("purchaseButton", panel);
    buy.AddComponent<Image>().sprite = pop.purchaseBtnSprites[1];
    pop.purchaseButton = &buy.AddComponent<Button>();
    IAPButton& store = buy.AddComponent<IAPButton>();
    // Setcost looks the price up under this same id, so the button sells the product whose price
    // it shows.
    store.productId = "subscription";
    pop.iapbutton = &store;
    pop.purchaseButtonText = &GameObject::Create("purchaseButtonText", &buy).AddComponent<RichText>();
    // The listeners hold this reference instead of the raw pointer and resolve it on each call, so
    // an event that arrives after the pop-up is destroyed does nothing.
    const ObjectRef<PuppyClubPopup> self(&pop);
    pop.purchaseButton->onClick.AddListener([self] {
        if (PuppyClubPopup* live = self.Get())
            if (IAPButton* iap = live->iapbutton.Get()) iap->Purchase();
    });
    store.onPurchaseComplete.AddListener([self](const StoreProduct& product) {
        if (PuppyClubPopup* live = self.Get()) live->_OnPurchaseComplete(product);
    });
    store.onPurchaseFailed.AddListener([self](const StoreProduct& product, const std::string& reason) {
        if (PuppyClubPopup* live = self.Get()) live->_OnPurchaseFailed(product, reason);
    });
    GameObject& close = Placed("closeButton", panel);
    close.AddComponent<Image>().sprite = "close_button";
    close.AddComponent<Button>().onClick.AddListener([self] {
        if (PuppyClubPopup* live = self.Get()) live->Hide();
    });
}

// Runs each frame through Update, so a change of the membership flag reaches the button's
// interactable state without a separate notification.
void PuppyClubPopup::SetButtonState() {
    Button* button = purchaseButton.Get();
    RichText* text = purchaseButtonText.Get();
    if (!button || !text) return;
    Image* picture = button->gameObject().GetComponent<Image>();
    if (Data::pbData.newUserInfo.isPuppyclub) {
        button->interactable = false;
        if (lasttext != text->text || lasttext.empty()) {
            text->text = LanguageManager::TranslateSingleWord("Purchase completed.");
            lasttext = text->text;
            if (picture) picture->sprite = purchaseBtnSprites[0];
        }
        return;
    }
    button->interactable = true;
    // While lasttext is empty the lookup is repeated each frame, which covers a store that lists
    // its products late. Once a price is written, label and lasttext match and the frame costs one
    // comparison.
    if (lasttext != text->text || lasttext.empty()) {
        Setcost();
        if (picture) picture->sprite = purchaseBtnSprites[1];
    }
}

void PuppyClubPopup::Setcost() {
    const IAPButton* store = iapbutton.Get();
    const std::optional<StoreProduct> product = store ? IAPButton::FindProduct(store->productId) : std::nullopt;
    // Leaving both the label and lasttext untouched is what makes SetButtonState try again in the
    // next frame.
    if (!product || !purchaseButtonText) return;
    purchaseButtonText->text = product->localizedPriceString;
    lasttext = purchaseButtonText->text;
}

void PuppyClubPopup::_OnPurchaseComplete(const StoreProduct& product) {
    // The pipeline's own grant pays nothing for the subscription: its grant is the callback below.
    IAPFunctions::thisProductData.reset();
    // OnBuySuccessProccess is shared with the shop cards, which store their own grant in it. The
    // empty function replaces whatever an earlier tap left there, so this purchase does not pay
    // out a card's product.
    IAPFunctions::OnBuySuccessProccess = [] {};
    const ObjectRef<PuppyClubPopup> self(this);
    // A copy, because the callback may run after the referenced product is gone.
    const StoreProduct bought = product;
    IAPFunctions::_SuccessBuy(product.purchase, [self, bought] {
        // insert reports false for an id already in the set, so a second report of the same
        // transaction leaves before recording or paying. An empty id cannot be told apart from
        // others and skips this check.
        if (!bought.transactionID.empty() && !welcomedTransactions.insert(bought.transactionID).second) return;
        QuorServer::RecordSubscription(bought.receipt, bought.storeSpecificId, DecimalText(bought.localizedPriceMicros),
                                       bought.isoCurrencyCode, "", "", PuppyClub, {}, {});
        if (PuppyClubPopup* live = self.Get()) live->GetReward();
        // Comes after the grant so that the save holds the membership, the currencies and the mail
        // together.
        Data::SaveLocal();
    });
}

void PuppyClubPopup::_OnPurchaseFailed(const StoreProduct& product, const std::string&) {
    if (IsDevelopment()) {
        QuorServer::RecordSubscription("", "", "", "", "", "", PuppyClub, {}, {});
        GetReward();
        Data::SaveLocal();
    }
    // Reached in development as well, so the shared failure handling runs for each failed
    // purchase.
    IAPFunctions::_FailBuy(product.definitionId, product.failure);
}

void PuppyClubPopup::GetReward() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Must come before SendRewardMail, which returns at once for a non-member. The first member
    // mail therefore goes out with the welcome reward, unless today's was already sent.
    user.isPuppyclub = true;
    SendRewardMail();
    user.sp_profile.push_back(ClubProfile);
    user.GetGold(WelcomeBones);
    user.GetPaidDiamond(WelcomeMeat);
    // Display entries for the reward panel; the amounts themselves were added to the save just
    // above. Type 0 stands for bones, 1 for meat and 19 for the profile.
    std::vector<ItemObjectInfo> items = {
        ItemObjectInfo(0, -1, 0, 0, WelcomeBones, false, std::nullopt),
        ItemObjectInfo(1, -1, 0, 0, WelcomeMeat, false, std::nullopt),
        ItemObjectInfo(19, -1, 0, ClubProfile, 1, false, std::nullopt),
    };
    // One ticket for each dungeon in the save's list, with the list position as the dungeon index:
    // a list of three grants tickets 0, 1 and 2.
    for (std::size_t i = 0; i < user.dungeonTicketList.size(); ++i) {
        user.GetDungeonTicket(static_cast<int32_t>(i), 1);
        items.emplace_back(8, static_cast<int32_t>(i), 0, 0, 1, false, std::nullopt);
    }
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(items);
}

MailData PuppyClubPopup::RewardMail() {
    // The time is read once, so the sent and expiry dates derive from the same instant and lie
    // exactly one day apart.
    const DateTime now = ServerManager::ServerTime();
    MailData mail;
    mail.title = LanguageManager::GetTranslate(MailTitle);
    mail.content = LanguageManager::GetTranslate(MailContent) + "\n\n" + LanguageManager::GetTranslate(MailContentEnd);
    mail.inDate = DateText::ToText(now);
    mail.sentDate = mail.inDate;
    mail.expirationDate = DateText::ToText(now.AddDays(1));
    mail.receivableDate = mail.expirationDate;
    mail.nickname = "GM";
    mail.author = "GM";
    mail.isNew = true;
    mail.isRecieved = false;
    // The first number is the currency, numbered as in GetReward: 1 is meat, 0 is bones.
    mail.items = {{1, MailMeat, 0}, {0, MailBones, 0}};
    return mail;
}

void PuppyClubPopup::SendRewardMail() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (!user.isPuppyclub || user.pc_todayreward) return;
    user.mailDataList.push_back(RewardMail());
    // Set together with the mail, so further calls return early until the flag is cleared
    // elsewhere.
    user.pc_todayreward = true;
    AlarmRed::Check();
}
