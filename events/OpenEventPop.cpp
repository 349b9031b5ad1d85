/*
 * Sells the coin event's rewards one after another, in slot order, with currentIndex in the save
 * as the next slot for sale. InitializePanel redraws the cells, coins and buy button from the
 * save. A purchase runs as a coroutine that charges, pays and saves before its first wait, then
 * waits for the stamp animation and shows the reward. Closing takes two steps: the button makes
 * the back panel go away, and Update hides the pop-up once that panel is inactive.
 */
#include "events/OpenEventPop.h"

#include <algorithm>

#include "backend/EventSettings.h"
#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "events/EventCurrencyGrant.h"
#include "events/EventItemObject.h"
#include "growth/GrowthUi.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// The cells of the template; the sheet holds at least as many rows.
constexpr int SlotCount = 20;
constexpr int TutorialStep = 82;
constexpr float RefreshDelay = 0.3f;
constexpr float ExitScale = 1.5f;
constexpr float TimeCheckSeconds = 1.0f;
const Color ButtonTextColor{0.28f, 0.18f, 0.11f, 1.0f};
constexpr const char* StampSkeleton = "attendance_stamp";
constexpr const char* StampAnimation = "idle";

[[maybe_unused]] const bool registered = PopupRegistry::Register(OpenEventPop::PopupName, OpenEventPop::Template);

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

// Both callers test isEnd first, so the cost is not asked for once the row is finished.
int CurrentCost() {
    return EventItemObject::GetCost(Data::pbData.openEventData.currentIndex);
}

void MarkTutorialStep() {
    std::vector<int32_t>& cleared = Data::pbData.newUserInfo.tutorialClearList;
    if (std::find(cleared.begin(), cleared.end(), TutorialStep) == cleared.end()) cleared.push_back(TutorialStep);
}
}  // namespace

void OpenEventPop::Template(GameObject& root) {
    OpenEventPop& pop = root.AddComponent<OpenEventPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    Image& frame = GrowthUi::Picture("backImg", root, "popup_box", "OpenEventPop.backImg");
    GameObject& back = frame.gameObject();
    pop.backImg = &back;
    pop.titleText = &GrowthUi::Label("titleText", back, "OpenEventPop.title", "Coin Event");
    pop.eventTimeText = &GrowthUi::Label("eventTimeText", back, "OpenEventPop.period");
    GrowthUi::Picture("coinIcon", back, "open_coin", "OpenEventPop.coinIcon", false);
    pop.coinText = &GrowthUi::Label("coinText", back, "OpenEventPop.coin");
    GameObject& slots = GrowthUi::Node("slots", back, "OpenEventPop.slots");
    // Cell i stands for slot i, which is how ReceiveReward finds the cell to stamp.
    for (int i = 0; i < SlotCount; ++i) pop.eventItemObjectList.emplace_back(&EventItemObject::Create(slots, i));

    GameObject& stamp = GrowthUi::Node("stampSkeleton", slots, "OpenEventPop.stamp");
    SkeletonAnimator& animator = stamp.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(StampSkeleton);
    // Added once here, since this animator is not rebuilt between purchases.
    animator.onComplete.Add([self = ObjectRef<OpenEventPop>(&pop)](TrackEntry& entry) {
        if (OpenEventPop* shown = self.Get()) shown->AnimationStateComplete(entry);
    });
    stamp.SetActive(false);
    pop.stampSkeleton = &animator;

    Button& buy = GrowthUi::TapButton("reiceveButton", back, "popup_button", "OpenEventPop.buy",
                                      GrowthUi::On(pop, [](OpenEventPop& p) { p.OnClickReceiveButton(); }));
    pop.reiceveButton = &buy;
    pop.reiceveButtonText = &GrowthUi::Label("reiceveButtonText", buy.gameObject(), "OpenEventPop.buyText", "Buy");
    GrowthUi::TapButton("closeButton", back, "close_button", "OpenEventPop.close",
                        GrowthUi::On(pop, [](OpenEventPop& p) { p.OnClickCloseButton(); }));
    root.SetActive(false);
}

OpenEventPop* OpenEventPop::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<OpenEventPop>(PopupName) : nullptr;
}

// Looks only at a pop-up the registry already has, and returns it just while its state is Show.
OpenEventPop* OpenEventPop::Shown() {
    PopupRef* registry = PopupRef::inst();
    auto* pop = registry ? dynamic_cast<OpenEventPop*>(registry->Existing(PopupName)) : nullptr;
    return pop && pop->state == PopupState::Show ? pop : nullptr;
}

void OpenEventPop::Show(int sortOrder) {
    PlaceInShowArea(sortOrder);
}

void OpenEventPop::OnEnable() {
    Translate();
    InitializePanel();
    // Closing may have left the panel inactive, and Update would then hide the pop-up again.
    // Clearing isClose makes the close button work anew.
    if (GameObject* back = backImg.Get()) back->SetActive(true);
    isClose = false;
    timeCheck = 0.0f;
}

void OpenEventPop::Update() {
    timeCheck -= Time::deltaTime();
    if (timeCheck <= 0.0f) timeCheck = TimeCheckSeconds;
    GameObject* back = backImg.Get();
    if (!back || !back->activeInHierarchy()) Hide();
}

void OpenEventPop::InitializePanel() {
    for (std::size_t i = 0; i < eventItemObjectList.size(); ++i)
        if (EventItemObject* item = eventItemObjectList[i].Get()) item->InitializeObject(static_cast<int>(i));
    if (TextMeshPro_OutlineObject* coins = coinText.Get())
        coins->SetText(std::to_string(Data::pbData.openEventData.coinCount));
    SetEventPeriod();
    // Having exactly the price is enough: 30 coins buy a reward that costs 30. isEnd is tested
    // first, which keeps the cost lookup within the row.
    const bool canBuy = !isEnd() && Data::pbData.openEventData.coinCount >= CurrentCost();
    if (Button* button = reiceveButton.Get()) button->interactable = canBuy;
    if (TextMeshPro_OutlineObject* label = reiceveButtonText.Get()) {
        Color color = ButtonTextColor;
        color.a = canBuy ? 1.0f : 0.5f;
        label->SetColor(color);
    }
}

void OpenEventPop::OnClickCloseButton() {
    // A second tap during the exit animation would otherwise start it again.
    if (isClose) return;
    isClose = true;
    GameObject* back = backImg.Get();
    if (Uianimation_contorller* animations = Animations()) {
        animations->Play_Panel_Exit_animation(back ? &RectTransform::Of(*back) : nullptr, ExitScale);
    } else if (back) {
        // With no animation controller the panel is switched off directly, and Update then hides
        // the pop-up.
        back->SetActive(false);
    }
}

void OpenEventPop::SetEventPeriod() {
    if (TextMeshPro_OutlineObject* period = eventTimeText.Get())
        period->SetText(Formatter::Format(
            "{0:yy. MM. dd} ~ {1:yy. MM. dd}",
            {EventSettings::GetStartDate(EventSettings::OPEN), EventSettings::GetEndDate(EventSettings::OPEN)}));
}

bool OpenEventPop::isEnd() const {
    // A cell without its sheet row has nothing to sell: the row ends at whichever runs out first.
    const DBManager* db = DBManager::Instance();
    const std::size_t rows = db ? db->openEventItemInfoList.size() : 0;
    // With 20 cells and 25 rows the limit is 20: index 19 can still be bought, 20 is the end.
    // Without the database the limit is 0 and nothing is for sale.
    return Data::pbData.openEventData.currentIndex >= static_cast<int>(std::min(eventItemObjectList.size(), rows));
}

void OpenEventPop::SetDefault() {
    // A closed pop-up plays no stamp, so a purchase that is waiting for it shows its reward now.
    if (SkeletonAnimator* stamp = stampSkeleton.Get()) stamp->gameObject().SetActive(false);
}

// Reads the stamp's own flag, which stays on while a parent is hidden; ReceiveReward therefore
// tests the hierarchy as well.
bool OpenEventPop::StampShowing() const {
    const SkeletonAnimator* stamp = stampSkeleton.Get();
    return stamp && stamp->gameObject().activeSelf();
}

void OpenEventPop::OnClickReceiveButton() {
    // Checked again because the button's state dates from the last redraw. A visible stamp means
    // the previous purchase is still playing, so it blocks the next one.
    if (isEnd() || Data::pbData.openEventData.coinCount < CurrentCost() || StampShowing()) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->StartCoroutine(ReceiveReward());
    MarkTutorialStep();
}

Routine OpenEventPop::ReceiveReward() {
    // Runs on the game manager: the pop-up may close (and go) while it waits.
    const ObjectRef<OpenEventPop> self(this);
    OpenEventData& coins = Data::pbData.openEventData;
    const int slot = coins.currentIndex;
    const DBManager* db = DBManager::Instance();
    // Tested before any coins are taken, so a slot without a row ends with nothing charged.
    if (!db || slot < 0 || slot >= static_cast<int>(db->openEventItemInfoList.size())) co_return;
    const OpenEventItemInfo row = db->openEventItemInfoList[static_cast<std::size_t>(slot)];
    coins.coinCount -= EventItemObject::GetCost(slot);
    EventCurrencyGrant::Pay(row.itemType, row.itemIndex, row.itemValue, ItemRoute::EventCoin);
    // Built before the waits, so the panel can show what was paid even if the pop-up is gone by
    // then.
    const ItemObjectInfo reward(row.itemType, 0, 0, row.itemIndex, row.itemValue, false, std::nullopt);

    if (SkeletonAnimator* stamp = stampSkeleton.Get()) {
        stamp->gameObject().SetActive(true);
        if (slot < static_cast<int>(eventItemObjectList.size()))
            if (EventItemObject* cell = eventItemObjectList[static_cast<std::size_t>(slot)].Get())
                RectTransform::Of(stamp->gameObject()).anchoredPosition = cell->rectTransform().anchoredPosition;
        stamp->SetAnimation(0, StampAnimation, false);
    }
    coins.currentIndex += 1;
    // Coins, reward and the advanced index are saved together before the first wait. What follows
    // only updates the display, so closing the pop-up early loses nothing.
    Data::SaveLocal();

    co_await WaitForSeconds(RefreshDelay);
    // After a wait the pop-up is reached only through self, as it may no longer exist.
    if (OpenEventPop* pop = self.Get()) pop->InitializePanel();
    RoutineWait stampHidden = WaitUntil([self] {
        OpenEventPop* pop = self.Get();
        // Ends when the pop-up is gone, the stamp is hidden or the pop-up is inactive. Without the
        // last test, a stamp left on in a hidden pop-up could hold the reward back.
        return !pop || !pop->StampShowing() || !pop->gameObject().activeInHierarchy();
    });
    co_await stampHidden;
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel({reward});
    AlarmRed::Check();
}

// Hiding the stamp ends the wait in ReceiveReward and lets the next purchase through.
void OpenEventPop::AnimationStateComplete(TrackEntry& entry) {
    if (entry.AnimationName() != StampAnimation) return;
    if (SkeletonAnimator* stamp = stampSkeleton.Get()) stamp->gameObject().SetActive(false);
}
