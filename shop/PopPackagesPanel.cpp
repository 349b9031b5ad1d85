/*
 * Builds and runs a carousel of offer pop-ups: the first-purchase page, three package offers and a
 * pickup page. Template creates the pages, dots and arrows, and one page number indexes
 * packageList, curList and the dots alike. CheckActivatePackage fills curList from the saved offer
 * states and the event settings; OpenPage then shows one page and Step walks to the next one
 * available. An offer page sets up the IAPFunctions hooks before it starts a purchase, and its
 * reward callback marks the offer Finished, saves and hides the carousel.
 */
#include "shop/PopPackagesPanel.h"

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/platform/Store.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "growth/Library_panel.h"
#include "shop/IAPBlock.h"
#include "shop/IAPButton.h"
#include "shop/IAPFunctions.h"
#include "shop/New_shop_panel.h"
#include "shop/PackageObject.h"
#include "ui/AlarmRed.h"
#include "ui/Bottom_panel.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Runs during static initialization and ties the template to the name that Get looks up.
[[maybe_unused]] const bool registered = PopupRegistry::Register("popPackagesPanel", PopPackagesPanel::Template);

// Values of packagePopList: 0 leaves an offer out, OnOffer shows it, and any other value, Finished
// included, takes its page out of the carousel.
constexpr int Finished = 2;
constexpr int OnOffer = 1;
constexpr int FirstPurchase = 0;
// Follows the first-purchase page at 0 and the offers at 1 to 3, and must match the order in which
// Template fills packageList.
constexpr int PickupPage = 4;
constexpr int ShopBottomButton = 5;
constexpr int FirstPurchaseMinutes = 30;
const Color Green(0.2f, 0.75f, 0.55f, 1);
const Color White(1, 1, 1, 1);
constexpr std::array<const char*, 3> PickupEvents = {"pickup_paladin", "pickup_detective", "pickup_spacedog"};

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// Pages call this to hide the carousel around them; without a panel it does nothing.
void HideCarousel() {
    if (PopPackagesPanel* panel = PopPackagesPanel::Get()) panel->ClosePopPanel();
}

std::string DaysHours(TimeSpan span) {
    return Formatter::Format("{0}D {1}H", {span.Days(), span.Hours()});
}

// The object's name and its layout key are separate, so the pages can share the "page" layout
// under names of their own.
GameObject& Placed(const std::string& name, GameObject& parent, const std::string& key) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), "PopPackagesPanel." + key);
    return object;
}

RichText& Line(const std::string& name, GameObject& parent) {
    return Placed(name, parent, name).AddComponent<RichText>();
}

Button& AddButton(const std::string& name, GameObject& parent, const char* sprite) {
    GameObject& object = Placed(name, parent, name);
    object.AddComponent<Image>().sprite = sprite;
    return object.AddComponent<Button>();
}

// Builds one offer page, left inactive. offer runs from 1 to 3, and OfferRows[offer - 1] gives the
// row that serves both as the page's index into the product list and as the end of its store
// product id.
template <typename Page>
Page& OfferPage(GameObject& parent, const std::string& name, int offer) {
    GameObject& root = Placed(name, parent, "page");
    Page& page = root.AddComponent<Page>();
    page.index = PopPackagesPanel::OfferRows[static_cast<std::size_t>(offer - 1)];
    GameObject& back = Placed("backImg", root, "backImg");
    back.AddComponent<Image>().sprite = name + "_back";
    page.backImg = &back;
    page.timeText = &Line("timeText", back);
    Button& buy = AddButton("purchaseButton", back, "offer_buy_button");
    IAPButton& store = buy.gameObject().AddComponent<IAPButton>();
    store.productId = "package." + std::to_string(page.index);
    buy.gameObject().AddComponent<IAPBlock>();
    page.iapButton = &store;
    page.priceText = &GameObject::Create("priceText", &buy.gameObject()).AddComponent<RichText>();
    // The click handlers can outlive the page, so they hold a reference that is checked at each
    // click, not a plain pointer.
    const ObjectRef<Page> self(&page);
    buy.onClick.AddListener([self] {
        Page* live = self.Get();
        if (!live) return;
        // Has to come before Purchase: it puts the product and the success callback in place
        // before the store can answer.
        live->OnClickPurchase();
        if (IAPButton* iap = live->iapButton.Get()) iap->Purchase();
    });
    store.onPurchaseComplete.AddListener(
        [](const StoreProduct& product) { IAPFunctions::_SuccessBuy(product.purchase); });
    store.onPurchaseFailed.AddListener([](const StoreProduct& product, const std::string&) {
        IAPFunctions::_FailBuy(product.definitionId, product.failure);
    });
    AddButton("closeButton", back, "close_button").onClick.AddListener([self] {
        if (Page* live = self.Get()) live->OnClickCloseButton();
    });
    root.SetActive(false);
    return page;
}
}  // namespace

// ---- Package pages ----

int64_t& PackageOfferPage::Deadline() const {
    // The result refers to the field in the save itself, so writing through it changes the saved
    // deadline. An offer other than 1 or 2 uses matepackTime.
    NewUserInfo& user = User();
    if (Offer() == 1) return user.hardpackTime;
    if (Offer() == 2) return user.supersummonTime;
    return user.matepackTime;
}

void PackageOfferPage::InitializeObject(const ProductData* product) {
    // A null product keeps the one already set.
    if (product) productData = *product;
}

void PackageOfferPage::OnClickPurchase() {
    // The product and the callback are shared by all purchases, so a click on another page
    // replaces both.
    IAPFunctions::thisProductData = productData;
    const ObjectRef<PackageOfferPage> self(this);
    IAPFunctions::OnBuySuccessProccess = [self] {
        if (PackageOfferPage* live = self.Get()) live->PurchaseReward();
    };
}

void PackageOfferPage::PurchaseReward() {
    // A product of another type gets no package reward here but still reaches the log call.
    if (productData.type == 3) GetReward();
    IAPFunctions::LogTesterPurchase(productData);
}

void PackageOfferPage::GetReward() {
    PackageObject::Infos infos;
    PackageObject::Logs logs;
    const int offer = Offer();
    // The callback captures the offer number by value and does not touch the page, so it works
    // even if the page is gone by then.
    PackageObject::GetReward(productData, index, infos, logs, [offer] {
        User().packagePopList[static_cast<std::size_t>(offer)] = Finished;
        // Saving follows the state change, so the stored copy already has the offer as Finished.
        Data::SaveLocal();
        if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
        HideCarousel();
    });
}

void PackageOfferPage::OnClickCloseButton() {
    PopupPanel::Close(backImg.Get(), 1.0f);
    HideCarousel();
    // Stops the countdown in Update, which would otherwise go on while the page closes.
    isActive = false;
}

void SuperSummonPackagePop::_OnClickExit() {
    // Unlike OnClickCloseButton, this leaves backImg and isActive as they are.
    HideCarousel();
}

void PackageOfferPage::OnEnable() {
    // The product is read again at each opening. An index outside the list keeps the product set
    // earlier.
    if (const DBManager* db = DBManager::Instance())
        if (index >= 0 && static_cast<std::size_t>(index) < db->packageProductDataList.size())
            productData = db->packageProductDataList[static_cast<std::size_t>(index)];
    isActive = true;
    PopupPanel::Open(backImg.Get(), 1.0f);
    const IAPButton* store = iapButton.Get();
    // Without a matching store product the price text stays unchanged.
    if (const std::optional<StoreProduct> product = store ? IAPButton::FindProduct(store->productId) : std::nullopt)
        if (priceText) priceText->text = product->localizedPriceString;
}

void PackageOfferPage::Update() {
    // Closing works on backImg; once that is inactive, the page root is switched off here, which
    // also ends these updates.
    if (GameObject* back = backImg.Get(); back && !back->activeSelf()) {
        gameObject().SetActive(false);
        return;
    }
    if (!isActive) return;
    playtime = DateTime(Deadline()) - ServerManager::ServerTime();
    if (timeText) timeText->text = DaysHours(playtime);
    // A page that does not expire by itself just keeps counting. For the others, closing clears
    // isActive, so this branch runs once per opening.
    if (ExpiresItself() && playtime.TotalSeconds() <= 0) {
        User().packagePopList[static_cast<std::size_t>(Offer())] = Finished;
        OnClickCloseButton();
    }
}

// ---- First purchase ----

void FirstTimePackagePop::OnEnable() {
    SetBlind();
    PopupPanel::Open(backImg.Get(), 0.9f);
}

// A blind covers a day whose state is 1: {1, 0, 0} covers the first only. Days beyond a short list
// stay uncovered.
void FirstTimePackagePop::SetBlind() {
    const std::vector<int32_t>& state = User().FP_state;
    for (std::size_t d = 0; d < rewardblinds.size(); ++d)
        if (GameObject* blind = rewardblinds[d].Get()) blind->SetActive(d < state.size() && state[d] == 1);
}

void FirstTimePackagePop::Update() {
    if (GameObject* back = backImg.Get(); back && !back->activeSelf()) {
        gameObject().SetActive(false);
        return;
    }
    // The window is 30 minutes from showFirstPurchaseTime: after 10 minutes the text reads
    // "20:00". Once it has run out, the two boxes are hidden but the page stays.
    const TimeSpan elapsed = ServerManager::ServerTime() - User().showFirstPurchaseTime;
    const TimeSpan window = TimeSpan::FromMinutes(FirstPurchaseMinutes);
    const bool counting = elapsed < window;
    if (timeBox) timeBox->SetActive(counting);
    if (limitTextBox) limitTextBox->SetActive(counting);
    if (counting && timeText) timeText->text = Formatter::FormatTimeSpan(window - elapsed, "mm\\:ss");
}

void FirstTimePackagePop::OnClickCloseButton() {
    PopupPanel::Close(backImg.Get(), 1.0f);
    HideCarousel();
}

// The day reward methods credit the save and add a matching entry to list, which OnClickGoShop
// hands to the reward panel.
void FirstTimePackagePop::GetBone(std::vector<ItemObjectInfo>& list) {
    User().GetGold(DayBones);
    list.emplace_back(0, -1, 0, 0, DayBones, false, std::nullopt);
}

void FirstTimePackagePop::GetPuppy(std::vector<ItemObjectInfo>& list) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    // Collects the positions of the puppies with grade index 2. Each draw below picks among them
    // afresh, so the same puppy can come up more than once.
    std::vector<int> rows;
    for (std::size_t i = 0; i < db->puppyInfoList.size(); ++i)
        if (db->puppyInfoList[i].gradeIndex == 2) rows.push_back(static_cast<int>(i));
    // With no candidate there is nothing to draw from, and list stays empty.
    if (rows.empty()) return;
    for (int n = 0; n < DayPuppies; ++n) {
        // The size is passed as the upper bound, so the index is valid only because Range leaves
        // that bound out.
        const int row = rows[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rows.size())))];
        // The drawn row's index is converted to a position in the user's list before use; a result
        // outside that list skips the draw.
        const int p = db->GetConvertUnitIndex(db->puppyInfoList[static_cast<std::size_t>(row)].index);
        if (p < 0 || static_cast<std::size_t>(p) >= Data::pbData.userPuppyInfoList.size()) continue;
        NewUserPuppyInfo& puppy = Data::pbData.userPuppyInfoList[static_cast<std::size_t>(p)];
        // Taken before the level is raised, as it would read false afterwards. If the same puppy
        // is drawn twice in one claim, only the first entry is marked new.
        const bool isNew = puppy.level == 0;
        if (isNew) {
            puppy.level = 1;
            puppy.statPoint = 1;
            Library_panel::AutoStatUpgradePuppy(p);
        }
        // Both new and owned puppies gain this point, so a repeated draw still counts.
        puppy.exp += 1;
        list.emplace_back(2, -1, db->puppyInfoList[static_cast<std::size_t>(p)].gradeIndex, p, 1, isNew, std::nullopt);
    }
}

void FirstTimePackagePop::GetMeat(std::vector<ItemObjectInfo>& list) {
    // Uses GetPaidDiamond, whereas pass rewards of meat go through GetDiamond.
    User().GetPaidDiamond(DayMeat);
    list.emplace_back(1, -1, 0, 0, DayMeat, false, std::nullopt);
}

void FirstTimePackagePop::OnClickGoShop() {
    NewUserInfo& user = User();
    UIManager* root = UIManager::Instance();
    // The button has two roles: until the first purchase is Finished it leads to the shop, and
    // after that it claims the daily rewards.
    if (user.packagePopList[FirstPurchase] != Finished) {
        OnClickCloseButton();
        GameObject* shop = root ? root->new_shop_Panel() : nullptr;
        // If the shop is already showing, closing this page is enough.
        if (root && !(shop && shop->activeInHierarchy())) {
            if (New_shop_panel* panel = shop ? shop->GetComponent<New_shop_panel>() : nullptr)
                panel->Initialize_Summon_panel();
            root->OnClickShopPanel();
            if (Bottom_panel* bottom = root->bottom_panel()) bottom->On_button_setting(ShopBottomButton);
            // The package menu is picked last, once the shop panel has been opened.
            if (New_shop_panel* panel = New_shop_panel::Instance())
                panel->On_Click_menu(New_shop_panel::PackageMenu, true);
        }
        return;
    }
    // With loginDay 12 and firstPurchaseDay 11, days is 1: the first two rewards are open and the
    // third is not.
    const int64_t days = user.loginDay - user.firstPurchaseDay;
    for (int d = 0; d < 3; ++d) {
        // The first unclaimed day decides the outcome. One click pays one day, so days missed are
        // collected in order by further clicks.
        if (user.FP_state[static_cast<std::size_t>(d)] != 0) continue;
        if (days < d) {
            if (root) root->SetVisibleSimpleNotice("You can receive the next reward tomorrow.");
            return;
        }
        std::vector<ItemObjectInfo> list;
        if (d == 0) GetBone(list);
        if (d == 1) GetPuppy(list);
        if (d == 2) GetMeat(list);
        // Marked before SaveLocal, so the reward and its mark reach the save together. SetBlind
        // and the alarm check follow because they depend on the new state.
        user.FP_state[static_cast<std::size_t>(d)] = 1;
        if (!list.empty())
            if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(list);
        Data::SaveLocal();
        SetBlind();
        AlarmRed::Check();
        return;
    }
    if (root) root->SetVisibleSimpleNotice("You have received all the rewards.");
}

// ---- Pickup ----

void PickupPackagePop::OnEnable() {
    PopupPanel::Open(backImg.Get(), 0.9f);
    SetDateText();
    // The page's own image is made fully transparent; the carousel root already dims the
    // background.
    if (Image* background = gameObject().GetComponent<Image>()) background->color = Color(0, 0, 0, 0);
}

void PickupPackagePop::SetTime(const std::string& eventtype, DateTime& start, DateTime& end) {
    // An event that is off leaves both dates untouched, which lets SetDateText try the events one
    // after another.
    if (!EventSettings::GetBool(eventtype)) return;
    start = EventSettings::GetStartDate(eventtype);
    end = EventSettings::GetEndDate(eventtype);
}

void PickupPackagePop::SetDateText() {
    DateTime start = DateTime::MinValue();
    DateTime end = DateTime::MinValue();
    // If several events are on, the last one in PickupEvents sets the dates.
    for (const char* name : PickupEvents) SetTime(name, start, end);
    // Still the start value, so no event is on and both texts are emptied.
    if (start == DateTime::MinValue()) {
        if (dateText1) dateText1->text.clear();
        if (dateText2) dateText2->text.clear();
        return;
    }
    const TimeSpan left = end - ServerManager::ServerTime();
    // The placeholders put each number before its word: 2 days and 5 hours give "2day 5hour" when
    // the words are not translated.
    if (dateText1)
        dateText1->text =
            Formatter::Format("{0}{2} {1}{3}", {left.Days(), left.Hours(), LanguageManager::TranslateSingleWord("day"),
                                                LanguageManager::TranslateSingleWord("hour")});
    if (dateText2)
        dateText2->text =
            Formatter::FormatDateTime(start, "yyyy.MM.dd") + " ~ " + Formatter::FormatDateTime(end, "yyyy.MM.dd");
}

void PickupPackagePop::_OnClickShop() {
    HideCarousel();
    if (UIManager* root = UIManager::Instance()) root->OnClickShopPanel();
}

void PickupPackagePop::OnClickCloseButton() {
    PopupPanel::Close(backImg.Get(), 1.0f);
    HideCarousel();
}

// ---- The carousel ----

void PopPackagesPanel::Template(GameObject& root) {
    root.name = "popPackagesPanel";
    PopPackagesPanel& panel = root.AddComponent<PopPackagesPanel>();
    panel.isCanBack = true;
    UiLayout::Stretch(panel.rectTransform());
    root.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);

    GameObject& first = Placed("FirstTimePackagePop", root, "page");
    FirstTimePackagePop& firstPage = first.AddComponent<FirstTimePackagePop>();
    GameObject& firstBack = Placed("backImg", first, "backImg");
    firstBack.AddComponent<Image>().sprite = "first_purchase_back";
    firstPage.backImg = &firstBack;
    firstPage.timeBox = &Placed("timeBox", firstBack, "timeBox");
    // The text sits on the box itself, so hiding the box hides the countdown too.
    firstPage.timeText = &firstPage.timeBox->AddComponent<RichText>();
    firstPage.limitTextBox = &Placed("limitTextBox", firstBack, "limitTextBox");
    firstPage.limitTextBox->AddComponent<RichText>().text = LanguageManager::TranslateSingleWord("Limited time");
    for (int d = 0; d < 3; ++d) {
        GameObject& blind = Placed("rewardblind" + std::to_string(d), firstBack, "rewardblind" + std::to_string(d));
        blind.AddComponent<Image>().sprite = "reward_claimed";
        firstPage.rewardblinds.emplace_back(&blind);
    }
    // Taken once and copied into both handlers, which check it before use.
    const ObjectRef<FirstTimePackagePop> firstRef(&firstPage);
    AddButton("goShopButton", firstBack, "offer_buy_button").onClick.AddListener([firstRef] {
        if (FirstTimePackagePop* live = firstRef.Get()) live->OnClickGoShop();
    });
    AddButton("closeButton", firstBack, "close_button").onClick.AddListener([firstRef] {
        if (FirstTimePackagePop* live = firstRef.Get()) live->OnClickCloseButton();
    });
    first.SetActive(false);
    panel.packageList.emplace_back(&first);
    // CheckActivatePackage leaves slot 0 alone, so the first-purchase page stays in the carousel
    // whatever the offer states are.
    panel.curList[0] = &first;

    // The order of these calls fixes pages 1 to 3, which are also the offers' positions in
    // packagePopList.
    panel.packageList.emplace_back(&OfferPage<HardPackagePop>(root, "HardPackagePop", 1).gameObject());
    panel.packageList.emplace_back(&OfferPage<SuperSummonPackagePop>(root, "SuperSummonPackagePop", 2).gameObject());
    panel.packageList.emplace_back(&OfferPage<MatePackagePop>(root, "MatePackagePop", 3).gameObject());

    GameObject& pickup = Placed("PickupPackagePop", root, "page");
    pickup.AddComponent<Image>();
    PickupPackagePop& pickupPage = pickup.AddComponent<PickupPackagePop>();
    GameObject& pickupBack = Placed("backImg", pickup, "backImg");
    pickupBack.AddComponent<Image>().sprite = "pickup_package_back";
    pickupPage.backImg = &pickupBack;
    pickupPage.dateText1 = &Line("dateText1", pickupBack);
    pickupPage.dateText2 = &Line("dateText2", pickupBack);
    const ObjectRef<PickupPackagePop> pickupRef(&pickupPage);
    AddButton("shopButton", pickupBack, "offer_buy_button").onClick.AddListener([pickupRef] {
        if (PickupPackagePop* live = pickupRef.Get()) live->_OnClickShop();
    });
    AddButton("closeButton", pickupBack, "close_button").onClick.AddListener([pickupRef] {
        if (PickupPackagePop* live = pickupRef.Get()) live->OnClickCloseButton();
    });
    pickup.SetActive(false);
    panel.packageList.emplace_back(&pickup);
    // Kept apart because curList holds this page only while a pickup event is on.
    panel.pickupPackage = &pickup;

    // One dot per page in page order, since a page number is used directly as the index of its
    // dot.
    for (int i = 0; i < PageCount; ++i) {
        GameObject& dot = Placed("indicator" + std::to_string(i), root, "indicator" + std::to_string(i));
        Image& image = dot.AddComponent<Image>();
        image.sprite = "carousel_dot";
        panel.packageBottomBtnList.emplace_back(&image);
    }
    const ObjectRef<PopPackagesPanel> self(&panel);
    Button& left = AddButton("leftButton", root, "arrow_button");
    left.onClick.AddListener([self] {
        if (PopPackagesPanel* live = self.Get()) live->_OnClickLeft();
    });
    Button& right = AddButton("rightButton", root, "arrow_button");
    right.onClick.AddListener([self] {
        if (PopPackagesPanel* live = self.Get()) live->_OnClickRight();
    });
    panel.packageNextBtn = {&left.gameObject(), &right.gameObject()};
}

PopPackagesPanel* PopPackagesPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    // Callers must expect null, both without a registry and without a registered template.
    if (!registry || !PopupRegistry::Find("popPackagesPanel")) return nullptr;
    return registry->Get<PopPackagesPanel>("popPackagesPanel");
}

// The sort order is not used; becoming the last sibling puts the panel above the others under its
// parent.
void PopPackagesPanel::Show(int /*sortOrder*/) {
    PlaceInTopArea();
    gameObject().SetAsLastSibling();
    AddBackKeyEntry();
}

void PopPackagesPanel::OnEnable() {
    // CheckActivatePackage does not colour dot 0, so without this loop it could still be green
    // from an earlier opening.
    for (const ObjectRef<Image>& dot : packageBottomBtnList)
        if (dot && dot->gameObject().activeSelf()) dot->color = White;
    CheckActivatePackage();
}

void PopPackagesPanel::Tint(int page, bool green) {
    // Pages out of range are ignored, so callers need not check first.
    if (page < 0 || static_cast<std::size_t>(page) >= packageBottomBtnList.size()) return;
    if (Image* dot = packageBottomBtnList[static_cast<std::size_t>(page)].Get()) dot->color = green ? Green : White;
}

void PopPackagesPanel::CheckActivatePackage() {
    // The list needs at least four entries, since states 1 to 3 are read without a size check.
    const std::vector<int32_t>& states = User().packagePopList;
    const auto Dot = [this](int page, bool shown) {
        if (Image* dot = packageBottomBtnList[static_cast<std::size_t>(page)].Get()) {
            dot->gameObject().SetActive(shown);
            if (shown) dot->color = White;
        }
    };
    for (int offer = 1; offer <= 3; ++offer) {
        const int state = states[static_cast<std::size_t>(offer)];
        ObjectRef<GameObject>& entry = curList[static_cast<std::size_t>(offer)];
        // Only the dot is hidden and the entry stays as it was; Step passes over a page whose dot
        // is inactive.
        if (state == 0) {
            Dot(offer, false);
        } else if (state == OnOffer) {
            if (!entry) entry = packageList[static_cast<std::size_t>(offer)];
            // Pages start hidden here, and OpenPage switches on the chosen one.
            if (entry) entry->SetActive(false);
            Dot(offer, true);
        } else {
            if (GameObject* page = packageList[static_cast<std::size_t>(offer)].Get()) page->SetActive(false);
            entry = nullptr;
            Dot(offer, false);
        }
    }
    bool pickup = false;
    for (const char* name : {"pickup_spacedog", "pickup_paladin", "pickup_detective"})
        pickup |= EventSettings::GetBool(name);
    // An empty reference takes the pickup page out of the carousel when no event is on.
    curList[PickupPage] = pickup ? pickupPackage : ObjectRef<GameObject>();
    Dot(PickupPage, pickup);
    // Arrows need at least two entries, as a single page leaves nowhere to go.
    int entries = 0;
    for (const ObjectRef<GameObject>& entry : curList) entries += entry ? 1 : 0;
    for (const ObjectRef<GameObject>& arrow : packageNextBtn)
        if (arrow) arrow->SetActive(entries >= 2);
}

void PopPackagesPanel::OffCurList() {
    for (const ObjectRef<GameObject>& entry : curList)
        if (entry) entry->SetActive(false);
}

void PopPackagesPanel::ClosePopPanel() {
    Hide();
}

GameObject* PopPackagesPanel::OpenPage(int page) {
    Show(TopSortOrder);
    selected = page;
    OffCurList();
    // curList may have dropped a page that is still active, so the full list is switched off as
    // well.
    for (const ObjectRef<GameObject>& entry : packageList)
        if (entry) entry->SetActive(false);
    // page must be a valid curList index. An empty slot gives null, though the page is still
    // recorded as selected.
    GameObject* shown = curList[static_cast<std::size_t>(page)].Get();
    if (shown) shown->SetActive(true);
    Tint(page, true);
    return shown;
}

GameObject* PopPackagesPanel::Open(int page) {
    // Recorded before the lookup, so requests that end up showing nothing are listed too.
    openedPages.push_back(page);
    if (PopPackagesPanel* panel = Get()) return panel->OpenPage(page);
    // Without a carousel panel, the page is taken from the separate pages list and switched on
    // alone.
    if (page < 0 || page >= static_cast<int>(pages.size())) return nullptr;
    GameObject* shown = pages[static_cast<std::size_t>(page)].Get();
    if (shown) shown->SetActive(true);
    return shown;
}

void PopPackagesPanel::Step(int direction) {
    // A selection outside the pages has nothing to switch off.
    if (selected >= 0 && selected < PageCount) {
        if (GameObject* page = curList[static_cast<std::size_t>(selected)].Get()) page->SetActive(false);
        Tint(selected, false);
    }
    for (int tries = 0; tries < PageCount; ++tries) {
        // Adding PageCount keeps the remainder from going negative: with five pages, going left
        // from 0 gives (0 - 1 + 5) % 5 = 4.
        selected = (selected + direction + PageCount) % PageCount;
        const ObjectRef<GameObject>& entry = curList[static_cast<std::size_t>(selected)];
        const Image* dot = packageBottomBtnList[static_cast<std::size_t>(selected)].Get();
        // A page is accepted only with both an entry and an active dot. If none qualifies, a full
        // round ends on the starting page, which is then shown again.
        if (entry && dot && dot->gameObject().activeSelf()) break;
    }
    if (GameObject* page = curList[static_cast<std::size_t>(selected)].Get()) page->SetActive(true);
    Tint(selected, true);
}

void PopPackagesPanel::_OnClickLeft() {
    Step(-1);
}

void PopPackagesPanel::_OnClickRight() {
    Step(1);
}
