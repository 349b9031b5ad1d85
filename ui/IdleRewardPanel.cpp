/*
 * Builds and runs the idle reward pop-up. Update refreshes the time, gold and puppy about once a
 * second through UpdateRewardValue, which relies on IdleTime and GoldRewardAmount. A claim pays
 * the gold, moves idlestartTime in the player data to now and saves. Closing takes two steps: the
 * button handlers only take down the body, and Update hides the whole pop-up and both puppies once
 * it finds the body inactive. The hidden puppies in turn make the next opening choose the right
 * one afresh.
 */
#include "ui/IdleRewardPanel.h"

#include <vector>

#include "backend/ServerManager.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "data/Data.h"
#include "data/ItemWatch.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guide/UnlockLine.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr const char* PuppySkeleton = "idle_reward_puppy";
constexpr const char* AttendancePopupName = "attendanceEventPopUp";
// From chapter 7 on the idle party earns as much as at chapter 7.
constexpr int32_t LastRisingChapter = 6;
// The rising rate meets the top rate without a jump: chapter 6 gives 6 * 1.5 = 9 kills a minute,
// and chapter 7 would give 10.5, which is the fixed value used from there on.
constexpr float KillsPerMinutePerChapter = 1.5f;
constexpr float KillsPerMinuteAtTop = 10.5f;

// Runs during static initialization, so the pop-up is registered under its name before anything
// asks for it; the value itself is not read.
[[maybe_unused]] const bool registered = PopupRegistry::Register("idleRewardPanel", IdleRewardPanel::Template);

// Null without a UI manager or a controller, so callers test the result and do without the
// animation.
Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

RectTransform* RectOf(const ObjectRef<GameObject>& object) {
    GameObject* live = object.Get();
    return live ? &RectTransform::Of(*live) : nullptr;
}

Button& AddButton(const std::string& name, GameObject& parent, const char* sprite, const char* layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    UiLayout::Place(image.rectTransform(), layoutKey);
    return object.AddComponent<Button>();
}

RichText& AddRichText(const std::string& name, GameObject& parent, const char* layoutKey) {
    RichText& text = GameObject::Create(name, &parent).AddComponent<RichText>();
    UiLayout::Place(text.rectTransform(), layoutKey);
    return text;
}
}  // namespace

// Builds the object tree in code and stores the parts that later methods need in the panel's
// references. The root is left inactive at the end.
void IdleRewardPanel::Template(GameObject& root) {
    IdleRewardPanel& panel = root.AddComponent<IdleRewardPanel>();
    UiLayout::Stretch(panel.rectTransform());
    AddEmptyBack(panel);
    GameObject& body = GameObject::Create("backgroundImage", &root);
    Image& bodyImage = body.AddComponent<Image>();
    bodyImage.sprite = "popup_box";
    UiLayout::Place(bodyImage.rectTransform(), "IdleRewardPanel.backgroundImage");
    panel.backgroundImage = &body;

    GameObject& idle = GameObject::Create("idleSpine", &body);
    UiLayout::Place(RectTransform::Of(idle), "IdleRewardPanel.spine");
    SkeletonAnimator& idleAnimator = idle.AddComponent<SkeletonAnimator>();
    idleAnimator.SetSkeletonData(PuppySkeleton);
    idleAnimator.SetAnimation(0, "idle", true);
    // Both puppies start hidden, so the first refresh picks one and writes its line.
    idle.SetActive(false);
    panel.idleSpine = &idle;
    GameObject& burnedOut = GameObject::Create("burnedOutSpine", &body);
    UiLayout::Place(RectTransform::Of(burnedOut), "IdleRewardPanel.spine");
    SkeletonAnimator& burnedOutAnimator = burnedOut.AddComponent<SkeletonAnimator>();
    // No animation is set here; UpdateRewardValue starts one when the cap is reached.
    burnedOutAnimator.SetSkeletonData(PuppySkeleton);
    burnedOut.SetActive(false);
    panel.burnedOutSpine = &burnedOutAnimator;

    panel.timeText = &AddRichText("timeText", body, "IdleRewardPanel.timeText");
    panel.subText = &AddRichText("subText", body, "IdleRewardPanel.subText");
    TextMeshPro_OutlineObject& gold = TextMeshPro_OutlineObject::Create("goldText", body);
    UiLayout::Place(gold.rectTransform(), "IdleRewardPanel.goldText");
    panel.goldText = &gold;

    Button& receive = AddButton("receiveButton", body, "popup_button", "IdleRewardPanel.receiveButton");
    TextMeshPro_OutlineObject::Create("label", receive.gameObject()).SetText("Receive");
    // The listener holds an ObjectRef, so a tap that arrives after the panel is gone does nothing.
    receive.onClick.AddListener([self = ObjectRef<IdleRewardPanel>(&panel)] {
        if (IdleRewardPanel* shown = self.Get()) shown->OnClickReceiveButton();
    });
    panel.receiveButton = &receive.gameObject();
    Button& close = AddButton("closeButton", body, "close_button", "IdleRewardPanel.closeButton");
    close.onClick.AddListener([self = ObjectRef<IdleRewardPanel>(&panel)] {
        if (IdleRewardPanel* shown = self.Get()) shown->_OnClickCloseButton();
    });
    root.SetActive(false);
}

// At chapter 4 the rate is 4 * 1.5 = 6 kills a minute; 10 minutes at 100 gold a kill give 6 * 10 *
// 100 = 6000. The result is cut to whole gold at the end, and a negative time gives a negative
// amount or 0.
int64_t IdleRewardPanel::GoldRewardAmount(const TimeSpan& currentRewardTime) {
    const int64_t kill = Monster::GetRewardGold(true);
    const int32_t chapter = Data::pbData.newUserInfo.bestChapter;
    const float rate =
        chapter <= LastRisingChapter ? static_cast<float>(chapter) * KillsPerMinutePerChapter : KillsPerMinuteAtTop;
    return static_cast<int64_t>(static_cast<double>(rate) * (currentRewardTime.TotalSeconds() / 60.0) *
                                static_cast<double>(kill));
}

int64_t IdleRewardPanel::GoldRewardAmount(int totalMinute) {
    const int64_t chapter = Data::pbData.newUserInfo.bestChapter;
    // Chapter 4 gives 4 * 5 + 5 = 25 kills a minute and chapter 6 gives 35; from chapter 7 on it
    // stays at 40.
    const int64_t rate = chapter <= LastRisingChapter ? chapter * 5 + 5 : 40;
    return Monster::GetRewardGold(true) * totalMinute * rate;
}

// The first call with an unset start writes the current time into the player data and so returns
// zero. Nothing is saved here.
TimeSpan IdleRewardPanel::IdleTime() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    const DateTime now = ServerManager::ServerTime();
    if (user.idlestartTime == 0) user.idlestartTime = now.Ticks();
    const TimeSpan idle(now.Ticks() - user.idlestartTime);
    return idle.Ticks() >= CapTicks ? TimeSpan(CapTicks) : idle;
}

// Time and gold are rewritten on each call, but the puppy and its line change only on a switch of
// state. The active flag of each puppy serves as the memory of which state is on display.
void IdleRewardPanel::UpdateRewardValue() {
    const TimeSpan idle = IdleTime();
    GameObject* working = idleSpine.Get();
    SkeletonAnimator* burnedOut = burnedOutSpine.Get();
    if (idle.Ticks() >= CapTicks) {
        // Still inactive means the cap was reached since the last refresh, so "start" plays once
        // and is not restarted every second. The listener added in Start then moves on to the
        // "idle" loop.
        if (burnedOut && !burnedOut->gameObject().activeSelf()) {
            if (RichText* sub = subText.Get())
                sub->text = LanguageManager::TranslateSingleWord("The puppy was burned out...");
            burnedOut->gameObject().SetActive(true);
            burnedOut->SetAnimation(0, "start", false);
            if (working) working->SetActive(false);
        }
    } else if (working && !working->activeSelf()) {
        if (RichText* sub = subText.Get())
            sub->text = LanguageManager::TranslateSingleWord("The Puppy is doing his best!");
        if (burnedOut) burnedOut->gameObject().SetActive(false);
        working->SetActive(true);
    }
    // The cap keeps the time below a day, so the hours component loses nothing: the text ends at
    // "12 : 00 : 00".
    if (RichText* time = timeText.Get())
        time->text = Formatter::Format("{0:00} : {1:00} : {2:00}", {idle.Hours(), idle.Minutes(), idle.Seconds()});
    if (TextMeshPro_OutlineObject* gold = goldText.Get()) {
        const UIManager* root = UIManager::Instance();
        const int64_t amount = GoldRewardAmount(idle);
        gold->SetText(root ? root->ChangeNum(amount) : Formatter::FormatNumber(amount, "N0"));
    }
}

void IdleRewardPanel::GetIdleReward() {
    const int64_t gold = GoldRewardAmount(IdleTime());
    // Leaves before the clock is touched, so time too short to earn one gold keeps counting
    // instead of being lost.
    if (gold <= 0) return;
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(0, -1, 0, 0, gold, false, std::nullopt)});
    ItemWatch::PaidBy("idle reward", gold);
    // Without a player object in the scene the gold goes directly into the player data, so the
    // claim still pays.
    if (Player* party = Player::Instance()) {
        party->UserGetGold(gold);
    } else {
        Data::pbData.newUserInfo.GetGold(gold);
    }
    // The restart comes after the payment and before the save, so the local save holds the new
    // gold and the new start together. Without it the same time could be claimed again.
    Data::pbData.newUserInfo.idlestartTime = ServerManager::ServerTime().Ticks();
    Data::SaveLocal();
}

// The panel closes even when there was nothing to pay.
void IdleRewardPanel::OnClickReceiveButton() {
    GetIdleReward();
    if (Uianimation_contorller* animations = Animations()) animations->Play_Button_animation(RectOf(receiveButton));
    _OnClickCloseButton();
}

// Only the body is taken down here; Update notices that and hides the pop-up. Without the
// animation controller the body is switched off at once.
void IdleRewardPanel::_OnClickCloseButton() {
    if (Uianimation_contorller* animations = Animations()) {
        animations->Play_Panel_Exit_animation(RectOf(backgroundImage), 1.0f);
    } else if (GameObject* body = backgroundImage.Get()) {
        body->SetActive(false);
    }
}

void IdleRewardPanel::Start() {
    Popups::Start();
    if (Uianimation_contorller* animations = Animations())
        animations->Play_Panel_animation(RectOf(backgroundImage), 1.0f);
    // While this is still true OnEnable leaves the entry animation to Start, so the first opening
    // does not play it twice.
    isFirst = false;
    if (SkeletonAnimator* burnedOut = burnedOutSpine.Get()) {
        // Added in Start, not in OnEnable, so reopening does not stack listeners. The name check
        // lets only the end of "start" begin the loop; without it each finished "idle" round would
        // restart it.
        burnedOut->onComplete.Add([self = ObjectRef<IdleRewardPanel>(this)](TrackEntry& entry) {
            IdleRewardPanel* panel = self.Get();
            SkeletonAnimator* animator = panel ? panel->burnedOutSpine.Get() : nullptr;
            if (animator && entry.AnimationName() == "start") animator->SetAnimation(0, "idle", true);
        });
    }
    // Behind the attendance event pop-up when that one is open.
    PopupRef* registry = PopupRef::inst();
    Popups* attendance = registry ? registry->Existing(AttendancePopupName) : nullptr;
    if (attendance && attendance->state == PopupState::Show) gameObject().SetAsFirstSibling();
}

void IdleRewardPanel::OnEnable() {
    timeLimt = 20.0f;
    // Closing left the body inactive; unless it is switched on again, the next Update would hide
    // the pop-up straight away.
    if (GameObject* body = backgroundImage.Get()) body->SetActive(true);
    UpdateRewardValue();
    // The values were refreshed just above, so the next refresh is a full second away.
    updateTime = 1.0f;
    if (!isFirst) {
        if (Uianimation_contorller* animations = Animations())
            animations->Play_Panel_animation(RectOf(backgroundImage), 1.0f);
    }
    UnlockLine::CloseLine.Invoke(UnlockContentType::IdleGift);
}

void IdleRewardPanel::Update() {
    GameObject* body = backgroundImage.Get();
    if (!body || !body->activeSelf()) {
        Hide();
        // Both puppies are switched off because UpdateRewardValue sets the line and animation only
        // for a puppy that it finds inactive.
        if (GameObject* working = idleSpine.Get()) working->SetActive(false);
        if (SkeletonAnimator* burnedOut = burnedOutSpine.Get()) burnedOut->gameObject().SetActive(false);
        return;
    }
    updateTime -= Time::deltaTime();
    if (updateTime <= 0.0f) {
        UpdateRewardValue();
        updateTime = 1.0f;
    }
}
