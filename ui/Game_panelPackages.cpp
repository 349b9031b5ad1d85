// The package offers and the remove-advertisement timer of the HUD.
#include <limits>
#include <string>

#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "guide/UnlockPop.h"
#include "shop/New_shop_panel.h"
#include "shop/PopPackagesPanel.h"
#include "ui/Bottom_panel.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {
// These indices pick an entry of packagePopList in the player data and double as the page number
// of a promotion.
constexpr int FirstPurchase = 0;
constexpr int HardPackage = 1;
constexpr int SuperPackage = 2;
constexpr int MatePackage = 3;
// An offer goes from NotOffered to Running in CheckPackageOffers and from Running to Expired in
// CheckTime once its time is used up.
constexpr int NotOffered = 0;
constexpr int Running = 1;
constexpr int Expired = 2;
constexpr int HardDays = 3;
constexpr int SuperDays = 2;
constexpr int MateDays = 2;
constexpr float OffersShownX = -370.0f;
constexpr float NoOffersX = -200.0f;
constexpr int ShopBottomButton = 5;
// The shop's package menu, where the advertisement removal is sold.
constexpr int PackageShopMenu = 1;

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}
// Returns a reference, so an assignment to State(...) writes straight into the player data.
int& State(int index) {
    return User().packagePopList[index];
}
DateTime Now() {
    return ServerManager::ServerTime();
}

// Switches the parent of the button, not the button itself, whose own activeSelf stays as it was.
// A null button or one without a parent is ignored.
void SetHolder(Component* child, bool shown) {
    if (child && child->gameObject().parent()) child->gameObject().parent()->SetActive(shown);
}

bool Active(GameObject* object) {
    return object && object->activeInHierarchy();
}

// A missing canvas or UI manager counts as closed, so it cannot hold the promotions back.
bool ShopOrTutorialOpen() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    UIManager* root = UIManager::Instance();
    return Active(holder ? holder->new_shop_Panel() : nullptr) || Active(root ? root->tutorialPanel.Get() : nullptr);
}
}  // namespace

// The handler is reached through an ObjectRef, so a promotion that outlives the panel does
// nothing. promotionObject stays empty here, because the page exists only after the handler has
// run.
Game_panel::ShowPackage Game_panel::Promotion(void (Game_panel::*handler)(), int page) {
    ObjectRef<Game_panel> self = this;
    ShowPackage show;
    show.OnClickMethod = [self, handler] {
        if (Game_panel* panel = self.Get()) (panel->*handler)();
    };
    show.page = page;
    return show;
}

// Starts offers whose gate has opened and queues one promotion for each on its first showing.
// While packagePanel is hidden nothing is started or queued. Any counted offer gives x -370, none
// gives -200.
float Game_panel::CheckPackageOffers() {
    if (!packagePanel || !packagePanel->activeInHierarchy()) return NoOffersX;
    int count = 0;
    if (UnlockPop::IsUnlock(UnlockContentType::FirstPurchase)) {
        SetHolder(firstTimeBtn.Get(), true);
        count = 1;
        // An offer already shown is only lifted out of NotOffered, so an Expired state survives
        // this repeated check. The other branch runs once, because it sets the flag, and it also
        // stamps the start of the countdown that IconCheck displays.
        if (User().isShowFirstPurchase) {
            if (State(FirstPurchase) == NotOffered) State(FirstPurchase) = Running;
        } else {
            State(FirstPurchase) = Running;
            EnqueuePackagePromotion(Promotion(&Game_panel::OnClickFirstTimePopup, FirstPurchase));
            User().isShowFirstPurchase = true;
            User().showFirstPurchaseTime = Now();
        }
    } else {
        SetHolder(firstTimeBtn.Get(), false);
    }
    struct Timed {
        UnlockContentType gate;
        int index;
        // A reference into the player data: setting offer.shown below is what keeps the promotion
        // from being queued again.
        bool& shown;
        void (Game_panel::*handler)();
    };
    const Timed timed[] = {
        {UnlockContentType::HardTimeBtn, HardPackage, User().isShowHardPack, &Game_panel::OnClickHardPopup},
        {UnlockContentType::SuperTimeBtn, SuperPackage, User().isShowSuperPack, &Game_panel::OnClickSuperSummonPopup},
    };
    for (const Timed& offer : timed) {
        if (!UnlockPop::IsUnlock(offer.gate)) continue;
        if (offer.shown) {
            if (State(offer.index) == NotOffered) State(offer.index) = Running;
        } else {
            State(offer.index) = Running;
            EnqueuePackagePromotion(Promotion(offer.handler, offer.index));
            offer.shown = true;
        }
        ++count;
    }
    // This offer has no unlock gate here and is not started here; it joins in only when its state
    // is already Running.
    if (State(MatePackage) == Running) {
        if (!User().isShowMatePack) {
            EnqueuePackagePromotion(Promotion(&Game_panel::OnClickMatePopup, MatePackage));
            User().isShowMatePack = true;
        }
        ++count;
    }
    return count >= 1 ? OffersShownX : NoOffersX;
}

// One routine serves the whole queue. While isShow is set, a new entry is just appended and the
// running routine picks it up. Without a game manager the entry stays queued until a later call
// can start the routine.
void Game_panel::EnqueuePackagePromotion(ShowPackage show) {
    packageQueue.push_back(std::move(show));
    if (isShow) return;
    // On the game manager, so hiding the HUD does not stop the promotions.
    if (GameManager* manager = GameManager::Instance()) {
        isShow = true;
        manager->StartCoroutine(ShowPackagePromotion());
    }
}

// Runs on the game manager and may outlive this panel, so after each wait the members are reached
// through self and not through this.
Routine Game_panel::ShowPackagePromotion() {
    ObjectRef<Game_panel> self = this;
    isShow = true;
    co_await WaitForSeconds(PromotionPause);
    while (ShopOrTutorialOpen()) co_await NextFrame();
    // A second pause after the shop or tutorial has closed, so the first page does not open in the
    // same moment.
    co_await WaitForSeconds(PromotionPause);
    while (self && !self->packageQueue.empty()) {
        ShowPackage show = std::move(self->packageQueue.front());
        self->packageQueue.pop_front();
        // Cleared before the handler runs; otherwise a handler that opens nothing would leave the
        // previous page here and the routine would wait on that one.
        self->openedPage = nullptr;
        if (show.OnClickMethod) show.OnClickMethod();
        if (!show.promotionObject) show.promotionObject = self->openedPage;
        // Polled by frames: the page may be destroyed while the routine waits.
        const ObjectRef<GameObject> page = show.promotionObject;
        while (page && page->activeInHierarchy()) co_await NextFrame();
    }
    // No wait lies between finding the queue empty and this line, so no entry can slip in unseen;
    // the next enqueue starts a new routine.
    if (self) self->isShow = false;
}

// Refreshes the remaining time of the Running offers. An end of 0 means the clock has not started:
// the end becomes now plus the offer's days, for example 3 days for the hard package, and later
// calls only measure against it. The widget gets its first update on the call after that.
void Game_panel::InitializeTime() {
    struct Timed {
        int index;
        int64_t& end;
        int days;
        TimeSpan& remaining;
        PackageTimeButton* widget;
    };
    const Timed timed[] = {
        {HardPackage, User().hardpackTime, HardDays, hardTime, hardTimeSpan.Get()},
        {SuperPackage, User().supersummonTime, SuperDays, superTime, superTimeSpan.Get()},
        {MatePackage, User().matepackTime, MateDays, mateTime, mateTimeSpan.Get()},
    };
    const DateTime now = Now();
    for (const Timed& offer : timed) {
        if (State(offer.index) != Running) continue;
        if (offer.end != 0) {
            offer.remaining = DateTime(offer.end) - now;
            if (offer.widget) offer.widget->UpdateTime(offer.remaining);
        } else {
            offer.end = now.AddDays(offer.days).Ticks();
            offer.remaining = DateTime(offer.end) - now;
        }
    }
}

// Shows only the running offer that ends soonest. With 50, 20 and 30 hours left for hard, super
// and mate, the super button is shown. On a tie the earlier row wins, since the comparison is
// strict. InitializeTime must come first, as it fills the times compared here.
void Game_panel::CheckTime() {
    InitializeTime();
    // Starts at the largest span, so the first offer with time left is taken.
    TimeSpan best(std::numeric_limits<int64_t>::max());
    Button* chosen = nullptr;
    struct Timed {
        bool open;
        int index;
        TimeSpan remaining;
        Button* button;
    };
    const Timed timed[] = {
        {UnlockPop::IsUnlock(UnlockContentType::HardTimeBtn), HardPackage, hardTime, hardTimeBtn.Get()},
        {UnlockPop::IsUnlock(UnlockContentType::SuperTimeBtn), SuperPackage, superTime, superTimeBtn.Get()},
        {true, MatePackage, mateTime, mateTimeBtn.Get()},
    };
    for (const Timed& offer : timed) {
        if (!offer.open || State(offer.index) != Running) continue;
        // An offer that has run out is marked here and cannot be chosen in the same pass.
        if (offer.remaining.Ticks() <= 0) {
            State(offer.index) = Expired;
        } else if (offer.remaining < best) {
            best = offer.remaining;
            chosen = offer.button;
        }
    }
    // All three holders are hidden before one is shown, so a button chosen earlier does not stay
    // beside the new one.
    for (Button* button : {hardTimeBtn.Get(), superTimeBtn.Get(), mateTimeBtn.Get()}) SetHolder(button, false);
    if (chosen) SetHolder(chosen, true);
}

// The totals choose the unit and the component is printed, so smaller units are cut off: 26 hours
// gives "1D" and 90 minutes gives "1H".
std::string Game_panel::RemoveAdText(TimeSpan remaining) {
    if (remaining.TotalDays() >= 1) return std::to_string(remaining.Days()) + "D";
    if (remaining.TotalHours() >= 1) return std::to_string(remaining.Hours()) + "H";
    if (remaining.TotalMinutes() >= 1) return std::to_string(remaining.Minutes()) + "M";
    return std::to_string(remaining.Seconds()) + "S";
}

// Keeps the timer button in step with the advertisement flags and writes both countdown texts. The
// month removal takes precedence over the experience one, and adRemove of 1 hides the timer
// whatever the others say. A call that switches the button on writes no text; the next call does.
void Game_panel::IconCheck() {
    NewUserInfo& user = User();
    if (Button* timer = removeAdTimer.Get()) {
        GameObject& button = timer->gameObject();
        if (button.activeSelf()) {
            if (user.adRemove == 1 || (user.monthAdRemove == 0 && user.experienceAdRemove == 0))
                button.SetActive(false);
            TimeSpan remaining;
            if (user.monthAdRemove == 1) {
                remaining = DateTime(user.monthAdTime) - Now();
            } else if (user.experienceAdRemove == 1) {
                remaining = DateTime(user.experienceAdTime) - Now();
            } else {
                button.SetActive(false);
            }
            // A negative remaining time leaves the text as it was.
            if (remaining.Ticks() > 0 && removeAdTimerText) removeAdTimerText->SetText(RemoveAdText(remaining));
        } else if (user.adRemove != 1 && (user.monthAdRemove == 1 || user.experienceAdRemove == 1)) {
            button.SetActive(true);
        }
    }
    if (firstTimeBtn && firstTimeBtn->gameObject().activeSelf() && firstTimeBtnText) {
        // Twelve minutes after the first showing the text reads "18:00". From 30 minutes on it
        // becomes the translated word, assigned only when it differs from the current text.
        const TimeSpan elapsed = Now() - user.showFirstPurchaseTime;
        const TimeSpan window = TimeSpan::FromMinutes(FirstPurchaseMinutes);
        if (elapsed < window) {
            firstTimeBtnText->text = MinutesSeconds(window - elapsed);
        } else {
            const std::string first = LanguageManager::TranslateSingleWord(FirstPurchaseKey);
            if (firstTimeBtnText->text != first) firstTimeBtnText->text = first;
        }
    }
}

// Like the three handlers below, leaves the opened page in openedPage, which ShowPackagePromotion
// reads right after the call. A tap may overwrite it later without harm, since the routine waits
// on its own copy.
void Game_panel::OnClickFirstTimePopup() {
    openedPage = PopPackagesPanel::_OnClickFirstPackage();
}
void Game_panel::OnClickHardPopup() {
    openedPage = PopPackagesPanel::_OnClickHardPackage();
}
void Game_panel::OnClickSuperSummonPopup() {
    openedPage = PopPackagesPanel::_OnClickSpecialPackage();
}
void Game_panel::OnClickMatePopup() {
    openedPage = PopPackagesPanel::_OnClickMatePackage();
}

// The shop is opened before its menu is chosen. The menu and the bottom bar are each skipped on
// their own when their panel is missing.
void Game_panel::_OnClickRemoveAdTimer() {
    UIManager* root = UIManager::Instance();
    if (!root) return;
    root->OnClickShopPanel();
    GameObject* shop = root->new_shop_Panel();
    if (New_shop_panel* panel = shop ? shop->GetComponent<New_shop_panel>() : nullptr)
        panel->On_Click_menu(PackageShopMenu, false);
    if (Bottom_panel* bottom = root->bottom_panel()) bottom->On_button_setting(ShopBottomButton);
}

void Game_panel::_OnClickExperienceRemoveAd() {
    PopupRef* registry = PopupRef::inst();
    // The name is looked up in the registry first, so an unregistered pop-up is never requested.
    if (registry && PopupRegistry::Find("experienceAdRemovePop"))
        if (Popups* popup = registry->GetPopup("experienceAdRemovePop")) popup->Show(50);
}
