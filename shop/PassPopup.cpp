/*
 * Builds the pass pop-up, redraws it from the saved pass data and raises the HUD's pass alarm.
 * Template creates the whole tree and wires its buttons; OnAttach then publishes the instance and
 * its redraw. Showing the pop-up or pressing a tab sets currentTap and ends in Refresh, which asks
 * PassQuestFunction for each step's state and hands it to the rows. Claims change the saved data
 * first, then save it and redraw. A premium purchase works through a callback left in IAPFunctions
 * before the store is called.
 */
#include "shop/PassPopup.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/LanguageManager.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "guide/UnlockLine.h"
#include "shop/IAPButton.h"
#include "shop/IAPFunctions.h"
#include "shop/PassQuestFunction.h"
#include "ui/AlarmRed.h"
#include "ui/Game_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
using State = PassQuestFunction::PassListState;

// The initializer runs for its side effect: inst() gives up unless the registry can find this
// name. Nothing reads the variable itself, hence the attribute.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PassPopup::Name, PassPopup::Template);

constexpr int KoreanLanguage = 23;
constexpr int TaiwanLanguage = 41;

// The static sits inside a function so that it is constructed on first use, whatever the order of
// static initialization. OnAttach overwrites it, so the pop-up attached last is the one inst()
// finds.
ObjectRef<PassPopup>& Last() {
    static ObjectRef<PassPopup> last;
    return last;
}

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& key) {
    Image& image = UiLayout::AddPlaced<Image>(parent, name, key);
    image.sprite = sprite;
    return image;
}

// The button shares its object with its image. _OnClickTap and Refresh rely on this when they
// fetch the Image from the button's object to swap the sprite.
Button& AddButton(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& key) {
    Image& image = Picture(parent, name, sprite, key);
    return image.gameObject().AddComponent<Button>();
}

// Rows of a pass body go down the list by the layout's row step.
void MoveDown(RectTransform& rect, int row) {
    const auto step = UiLayout::Values("PassPopup.rowStep");
    // A missing or empty layout entry gives a height of 0, which leaves every row at its first
    // position. With a height of 120, row 2 would move down by 240.
    const float height = step && !step->empty() ? (*step)[0] : 0.0f;
    rect.anchoredPosition.y -= height * static_cast<float>(row);
}

PassList& AddRow(GameObject& body, int pass, int step, bool premium) {
    const std::string key = premium ? "PassPopup.premiumRow" : "PassPopup.freeRow";
    Image& frame = Picture(body, (premium ? "premium" : "free") + std::to_string(step), "pass_row", key);
    // Steps count from 1 and rows from 0, so step 1 stays exactly where the layout puts it.
    MoveDown(frame.rectTransform(), step - 1);
    GameObject& object = frame.gameObject();
    PassList& row = object.AddComponent<PassList>();
    row.step = step;
    row.isPremium = premium;
    row.tapIndex = pass;
    row.rewardImage = &Picture(object, "rewardImage", "goods_0", "PassPopup.rowImage");
    row.rewardText = &UiLayout::AddPlaced<RichText>(object, "rewardText", "PassPopup.rowText");
    // Each name serves as the child's object name and, after "pass_", as its sprite name, so
    // "lockGo" is drawn with "pass_lockGo". Renaming one here also changes the sprite that is
    // looked up.
    const std::pair<const char*, ObjectRef<GameObject>*> marks[] = {
        {"pendingGo", &row.pendingGo}, {"lockGo", &row.lockGo}, {"completeGo", &row.completeGo}, {"yetGo", &row.yetGo}};
    for (const auto& [name, field] : marks) {
        GameObject& mark = Picture(object, name, std::string("pass_") + name, "PassPopup.rowMark").gameObject();
        // Marks start hidden because the row has no state yet; the first Setup shows the right
        // one.
        mark.SetActive(false);
        *field = &mark;
    }
    // The listener holds a reference that it checks on each press, not a bare pointer to the row.
    const ObjectRef<PassList> self(&row);
    object.AddComponent<Button>().onClick.AddListener([self] {
        if (PassList* live = self.Get()) live->_OnClick();
    });
    return row;
}

PassStepObject& AddMarker(GameObject& body, int pass, int step) {
    GameObject& object = GameObject::Create("step" + std::to_string(step), &body);
    UiLayout::Place(RectTransform::Of(object), "PassPopup.stepObject");
    MoveDown(RectTransform::Of(object), step - 1);
    PassStepObject& marker = object.AddComponent<PassStepObject>();
    marker.thisIndex = pass;
    // thisStep counts from 1, while the Setup call in Refresh passes the marker a step index
    // counted from 0.
    marker.thisStep = step;
    Image& badge = Picture(object, "stepIcon", "pass_step_off", "PassPopup.badge");
    PassStepIcon& icon = badge.gameObject().AddComponent<PassStepIcon>();
    icon.image = &badge;
    icon.stepText = &UiLayout::AddPlaced<RichText>(badge.gameObject(), "stepNumber", "PassPopup.badgeText");
    marker.stepIcon = &icon;
    marker.desTxt = &UiLayout::AddPlaced<RichText>(object, "desTxt", "PassPopup.desTxt");
    Image& gauge = Picture(object, "gauge", "pass_gauge", "PassPopup.gauge");
    // A filled image lets the gauge show part of its width, along the horizontal axis.
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    marker.gauge = &gauge;
    return marker;
}
}  // namespace

// Everything made per tab is appended in tab order, so the position in each list is the pass
// index. _OnClickTap and Refresh depend on that match, and so does the product id.
void PassPopup::Template(GameObject& root) {
    PassPopup& pop = root.AddComponent<PassPopup>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& frame = Picture(root, "backgroundImage", "popup_box", "PassPopup.backgroundImage").gameObject();
    const ObjectRef<PassPopup> self(&pop);
    AddButton(frame, "closeButton", "close_button", "PassPopup.closeButton").onClick.AddListener([self] {
        if (PassPopup* live = self.Get()) live->_OnClickPanelOff();
    });
    pop.stepText = &UiLayout::AddPlaced<RichText>(frame, "stepText", "PassPopup.stepText");
    pop.receiveAllButton = &AddButton(frame, "receiveAllButton", pop.buttonSpriteList[1], "PassPopup.receiveAllButton");
    pop.receiveAllButton->onClick.AddListener([self] {
        if (PassPopup* live = self.Get()) live->OnClickReceiveAll();
    });
    for (int tab = 0; tab < PassQuestFunction::PassCount; ++tab) {
        const std::string number = std::to_string(tab);
        Button& button = AddButton(frame, "tap" + number, pop.tapSpriteList[1], "PassPopup.tap" + number);
        // The tab number is captured by value, so each button keeps its own index after the loop
        // moves on.
        button.onClick.AddListener([self, tab] {
            if (PassPopup* live = self.Get()) live->_OnClickTap(tab);
        });
        pop.tapButtonList.push_back(&button);
        GameObject& body = GameObject::Create("passBody" + number, &frame);
        UiLayout::Place(RectTransform::Of(body), "PassPopup.body");
        pop.passBodyList.push_back(&body);
        // Steps are appended in ascending order, so step 1 is element 0 and step 30 is element 29
        // of the tab's three lists.
        for (int step = 1; step <= PassQuestFunction::StepCount; ++step) {
            pop.Markers(tab).push_back(&AddMarker(body, tab, step));
            pop.FreeRows(tab).push_back(&AddRow(body, tab, step, false));
            pop.PremiumRows(tab).push_back(&AddRow(body, tab, step, true));
        }
        GameObject& offer =
            Picture(frame, "premiumPanel" + number, "pass_premium_panel", "PassPopup.premiumPanel").gameObject();
        pop.premiumPanelList.push_back(&offer);
        Button& buy = AddButton(offer, "iapButton", "buy_button", "PassPopup.iapButton");
        IAPButton& store = buy.gameObject().AddComponent<IAPButton>();
        // Refresh builds the same id, such as "pass.0" for the first tab, to look up the price.
        // The two must stay alike.
        store.productId = "pass." + number;
        const ObjectRef<IAPButton> storeRef(&store);
        buy.onClick.AddListener([self, tab, storeRef] {
            PassPopup* live = self.Get();
            if (!live) return;
            // The grant callback has to be in place before Purchase starts, since it carries the
            // index of the pass being bought. Swapping the two calls could let a purchase complete
            // with an earlier callback or none.
            live->_OnClickBuyPremium(tab);
            if (IAPButton* iap = storeRef.Get()) iap->Purchase();
        });
        store.onPurchaseComplete.AddListener([self](const StoreProduct& product) {
            if (PassPopup* live = self.Get()) live->_SuccessBuy(product);
        });
        store.onPurchaseFailed.AddListener([self](const StoreProduct& product, const std::string& reason) {
            if (PassPopup* live = self.Get()) live->_FailBuy(product, reason);
        });
        pop.iapButtonList.push_back(&buy);
        pop.premiumCostTxtList.push_back(
            &UiLayout::AddPlaced<RichText>(buy.gameObject(), "premiumCostTxt", "PassPopup.costText"));
        pop.Icon7TimesImageList.push_back(&Picture(offer, "icon7Times", pop.Icon7TimesList[0], "PassPopup.icon7"));
    }
}

// Prefers the pop-up attached last and asks the registry only when there is none. The result is
// null when there is no PopupRef, when the name is not registered or when the pop-up found is of
// another type, so callers must check it.
PassPopup* PassPopup::inst() {
    if (PassPopup* live = Last().Get()) return live;
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return dynamic_cast<PassPopup*>(registry->GetPopup(Name));
}

void PassPopup::OnAttach() {
    Popups::OnAttach();
    // A newly attached pop-up takes over both the instance and RefreshAction. Unlike
    // CheckAlarmAction, the redraw is replaced and not chained, so only the latest pop-up is
    // redrawn through it.
    Last() = this;
    // Progress and claims redraw the pop-up whenever it is on screen.
    RefreshAction = [self = ObjectRef<PassPopup>(this)] {
        if (PassPopup* live = self.Get()) live->Refresh();
    };
}

// Index 0 and 1 have their own lists and every other index falls to the kill lists. PremiumRows
// and Markers choose the same way, so a further pass needs a new branch in all three.
std::vector<ObjectRef<PassList>>& PassPopup::FreeRows(int tab) {
    return tab == 0 ? stepListFree : tab == 1 ? stageStepListFree : killStepListFree;
}
std::vector<ObjectRef<PassList>>& PassPopup::PremiumRows(int tab) {
    return tab == 0 ? stepListPremium : tab == 1 ? stageStepListPremium : killStepListPremium;
}
std::vector<ObjectRef<PassStepObject>>& PassPopup::Markers(int tab) {
    return tab == 0 ? stepIconList : tab == 1 ? stageStepIconList : killStepIconList;
}

void PassPopup::_OnClickPanelOn() {
    gameObject().SetActive(true);
    Show(SortOrder);
}

void PassPopup::_OnClickPanelOff() {
    Hide();
}

// Both conditions are needed: the state alone does not tell whether the object or one of its
// parents has been deactivated.
bool PassPopup::IsOnScreen() const {
    return state == PopupState::Show && gameObject().activeInHierarchy();
}

void PassPopup::Show(int sortOrder) {
    // The base call comes first because the tab selection below ends in Refresh, which draws
    // nothing unless the state is Show.
    Popups::Show(sortOrder);
    // currentTap survives closing, so the pop-up reopens on the tab last chosen.
    _OnClickTap(currentTap);
    const int language = PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey, 0);
    // Any language other than the two named, including an unset preference read as 0, gets the
    // first picture.
    const std::size_t picture = language == KoreanLanguage ? 1 : language == TaiwanLanguage ? 2 : 0;
    for (const ObjectRef<Image>& image : Icon7TimesImageList)
        if (Image* live = image.Get()) live->sprite = Icon7TimesList[picture];
    UnlockLine::CloseLine.Invoke(UnlockContentType::Pass);
}

void PassPopup::_OnClickTap(int index) {
    for (std::size_t t = 0; t < tapButtonList.size(); ++t) {
        const bool selected = static_cast<int>(t) == index;
        if (Button* button = tapButtonList[t].Get()) {
            if (Image* image = button->gameObject().GetComponent<Image>())
                image->sprite = tapSpriteList[selected ? 0 : 1];
        }
        if (t < passBodyList.size())
            if (GameObject* body = passBodyList[t].Get()) body->SetActive(selected);
    }
    // The index must be stored before Refresh, which takes the pass to draw from currentTap. Off
    // screen, the tabs and bodies still switch and only the redraw is skipped.
    currentTap = index;
    Refresh();
}

void PassPopup::Refresh() {
    if (!IsOnScreen()) return;
    const int pass = currentTap;
    // Progress is brought in before the saved pass and the step states are read, so that the
    // drawing below works from its result.
    PassQuestFunction::SettingProgress(pass);
    const auto& passes = Data::pbData.newUserInfo.passSaveList;
    // With no saved entry for this pass there is nothing to draw, and the widgets keep their
    // previous content.
    if (static_cast<std::size_t>(pass) >= passes.size()) return;
    if (RichText* text = stepText.Get()) text->text = std::to_string(passes[static_cast<std::size_t>(pass)].nowStep);
    bool anyPending = false;
    // j is the list position and j + 1 the step number: j = 4 asks for the states of step 5 and
    // sets up element 4 of each list.
    for (int j = 0; j < PassQuestFunction::StepCount; ++j) {
        const PassQuestFunction::PassQuestInfo row = PassQuestFunction::GetPassQuestInfo(pass, j + 1);
        const State free = PassQuestFunction::GetFreeState(pass, j + 1);
        const State premium = PassQuestFunction::GetPremiumState(pass, j + 1);
        // One pending reward on either track is enough to light the claim-all button.
        anyPending = anyPending || free == State::PENDING || premium == State::PENDING;
        const auto index = static_cast<std::size_t>(j);
        if (index < FreeRows(pass).size())
            if (PassList* list = FreeRows(pass)[index].Get()) list->Setup(j + 1, false, pass, free, row);
        if (index < PremiumRows(pass).size())
            if (PassList* list = PremiumRows(pass)[index].Get()) list->Setup(j + 1, true, pass, premium, row);
        if (index < Markers(pass).size())
            if (PassStepObject* marker = Markers(pass)[index].Get()) marker->Setup(j);
    }
    for (std::size_t t = 0; t < premiumCostTxtList.size(); ++t) {
        const std::optional<StoreProduct> product = IAPButton::FindProduct("pass." + std::to_string(t));
        // Prices are filled in for every tab, not just the shown one. A product the store does not
        // know yet leaves its text as it was, and a later redraw tries again.
        if (RichText* cost = premiumCostTxtList[t].Get(); cost && product) cost->text = product->localizedPriceString;
    }
    const bool premium = passes[static_cast<std::size_t>(pass)].isPremium;
    // At most one offer is visible: with pass 1 shown and not premium, only panel 1 is on; once it
    // is premium, all are off.
    for (std::size_t t = 0; t < premiumPanelList.size(); ++t)
        if (GameObject* panel = premiumPanelList[t].Get()) panel->SetActive(static_cast<int>(t) == pass && !premium);
    if (Button* button = receiveAllButton.Get()) {
        if (Image* image = button->gameObject().GetComponent<Image>())
            image->sprite = buttonSpriteList[anyPending ? 0 : 1];
    }
    AlarmRed::Check();
}

namespace {
void ShowHudDot() {
    Game_panel* hud = Game_panel::Instance();
    if (!hud) return;
    if (Image* dot = hud->passAlarm.Get()) dot->gameObject().SetActive(true);
    if (SkeletonAnimator* skeleton = hud->passButtonSkelUI.Get()) skeleton->SetAnimation(0, "alarm_1", true);
}

// The first reached and unclaimed step of one track raises the pass's alarm.
template <typename StateOf>
void CheckTrack(int pass, StateOf stateOf) {
    // The search stops at the first pending step, so a track adds at most one alarm entry however
    // many rewards wait on it.
    for (int step = 1; step <= PassQuestFunction::StepCount; ++step) {
        if (stateOf(pass, step) != State::PENDING) continue;
        ShowHudDot();
        // The sum needs the pass alarms to be consecutive values of AlarmType in pass order: pass
        // 2 gives the value two after Pass1.
        AlarmRed::alarmRedList.push_back(static_cast<AlarmType>(static_cast<int>(AlarmType::Pass1) + pass));
        return;
    }
}

void HideHudDot() {
    if (Game_panel* hud = Game_panel::Instance()) {
        if (Image* dot = hud->passAlarm.Get()) dot->gameObject().SetActive(false);
    }
}
}  // namespace

void PassPopup::CheckAlarm() {
    if (!Game_panel::ValidPass(false)) return;
    // The dot is cleared first and shown again by any track with a pending reward, so it goes out
    // once the last reward is claimed.
    HideHudDot();
    for (int pass = 0; pass < PassQuestFunction::PassCount; ++pass) {
        CheckTrack(pass, PassQuestFunction::GetFreeState);
        CheckTrack(pass, PassQuestFunction::GetPremiumState);
    }
}

void PassPopup::InitializeAction() {
    ++initializeCount;
    // The flag keeps a second call from wrapping the action again, which would run this pop-up's
    // check twice on each run. The counter above still counts every call.
    if (isInitializeAction) return;
    const ObjectRef<PassPopup> self(this);
    // The old action is moved into the capture before the new one is assigned, so earlier checks
    // stay in the chain and run first. The pop-up is held by a reference checked on each run, as
    // the action is static and can outlast it.
    CheckAlarmAction = [before = std::move(CheckAlarmAction), self] {
        if (before) before();
        if (PassPopup* popup = self.Get()) {
            popup->CheckAlarm();
            popup->Refresh();
        }
    };
    // Running the action at once sets the alarm now, without waiting for the next regular check.
    CheckAlarmAction();
    isInitializeAction = true;
    // A pop-up made only for its alarm check must not stay active; one that is already open is
    // left alone.
    if (state != PopupState::Show) gameObject().SetActive(false);
}

void PassPopup::OnClickReceiveAll() {
    HideHudDot();
    // Claims both the payment list and the scope from the shown tab only; rewards of the other
    // passes stay unclaimed.
    const std::vector<PassQuestFunction::Paid> paid = PassQuestFunction::ClaimAll(currentTap);
    if (paid.empty()) {
        if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice("here are no rewards to receive.");
        return;
    }
    std::vector<ItemObjectInfo> items;
    // Each paid entry becomes an item of its own, in the order the claim returned them.
    for (const auto& [type, amount] : paid) items.emplace_back(type, -1, 0, 0, amount, false, std::nullopt);
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(std::move(items));
    // The claim has already changed the data, so it is saved before the goods display and the rows
    // are redrawn from it.
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    if (RefreshAction) RefreshAction();
    AlarmRed::Check();
}

void PassPopup::_SuccessBuy(const StoreProduct& product) {
    IAPFunctions::_SuccessBuy(product.purchase);
}

void PassPopup::_FailBuy(const StoreProduct& product, const std::string& /*reason*/) {
    IAPFunctions::_FailBuy(product.definitionId, product.failure);
}

void PassPopup::_OnClickBuyPremium(int index) {
    // Nothing is granted here; the change happens when the stored callback runs. The index is
    // captured by value, so switching tabs during the purchase does not change which pass becomes
    // premium. Each press replaces the callback of the one before.
    IAPFunctions::OnBuySuccessProccess = [index, self = ObjectRef<PassPopup>(this)] {
        auto& passes = Data::pbData.newUserInfo.passSaveList;
        // The list is read when the callback runs, not when the button is pressed, so the index is
        // checked against its size at that time.
        if (index >= 0 && static_cast<std::size_t>(index) < passes.size())
            passes[static_cast<std::size_t>(index)].isPremium = true;
        // The flag lives in the saved data, so the grant and the save go through even if the
        // pop-up is gone; only the redraw needs it.
        if (PassPopup* live = self.Get()) live->Refresh();
        Data::SaveLocal();
    };
}
