/*
 * Runs the alarm pass and shows its result on the dots. Check refuses to start inside a running
 * pass; CheckRoutine then empties the two static lists, has RunConditions call the condition
 * methods that refill them, and leaves alarmChange set instead of raising the event itself. A dot
 * does not look at the save: CheckThis asks IsRed and IsBlue about its own types, first from Setup
 * and again whenever OnAlarmRedChanged is raised. Between a finished pass and that event the lists
 * are new while a dot may still show the older state.
 */
#include "ui/AlarmRed.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "backend/BackendMailFunc.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "guide/UnlockPop.h"
#include "shop/PassPopup.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int BestProgressForEvents = 300;
constexpr int DotTrack = 0;
constexpr const char* RedAnimation = "alarm_1";
constexpr const char* BlueAnimation = "alarm_2";
constexpr const char* DotSkeleton = "alarm_dot";

UiEvent<> WithEmptyHandler() {
    UiEvent<> event;
    event.AddListener([] {});
    return event;
}

// The registry's pop-up, created on first use; nullptr while its subsystem has registered none.
Popups* FetchRegistered(std::string_view name) {
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(name)) return nullptr;
    return registry->GetPopup(name);
}

// After a pass, a tutorial quest on the gold upgrades scrolls their list to its row; the top rows win.
void ScrollUpgradePanel(UIManager& root) {
    auto has = [](std::initializer_list<AlarmType> types) {
        return std::any_of(types.begin(), types.end(), AlarmRed::IsRed);
    };
    GameObject* home = root.upgrade_panel();
    ScrollRect* list = home ? home->GetComponentInChildren<ScrollRect>(true) : nullptr;
    if (!list) return;
    // The two tests are not exclusive and the later one decides: with Tuto_cdup and Tuto_Hpup both
    // red, the position is set to 0 and then to 1.
    if (has({AlarmType::Tuto_cdup, AlarmType::Tuto_crup})) list->SetVerticalNormalizedPosition(0.0f);
    if (has({AlarmType::Tuto_Atkup, AlarmType::Tuto_Atsup, AlarmType::Tuto_Hpup}))
        list->SetVerticalNormalizedPosition(1.0f);
}

// The conditions in their order: the pass and the mail, the groups of the panels that exist, the rest, and the
// events once best progress reaches 300.
void RunConditions(UIManager& root) {
    if (PassPopup* pass = PassPopup::inst()) pass->CheckAlarm();
    BackendMailFunc::CheckAlarm();

    // A group whose panel is missing is skipped, and its alarms are then absent after this pass,
    // since the lists were emptied before it.
    if (root.libraryPanel()) {
        AlarmRed::CheckPuppyBottomAlarmNow();
        AlarmRed::CheckPuppyStatAlarmNow();
        AlarmRed::CheckEquipmentBottomAlarmNow();
        AlarmRed::CheckEquipCompareAlarmNow();
        AlarmRed::CheckPuppySlotAlarmNow();
    }
    if (root.matePanel()) {
        AlarmRed::CheckMateBottomAlarmNow();
        AlarmRed::CheckMateSlotAlarmNow();
    }
    if (root.skill_select_panel()) {
        AlarmRed::CheckSkillBottomAlarmNow();
        AlarmRed::CheckSkillSlotAlarmNow();
    }
    if (root.new_shop_Panel()) AlarmRed::CheckShopAlarmNow();
    if (FetchRegistered("dailyQuestPanel")) AlarmRed::CheckDailyQuestNow();
    if (FetchRegistered("collectionPanel") && UnlockPop::IsUnlock(UnlockContentType::Collection))
        AlarmRed::CheckCollectionNow();
    if (FetchRegistered("playtimePanel")) AlarmRed::CheckPlayTimeEventNow();

    AlarmRed::CheckProfileNow();
    AlarmRed::CheckRankingNow();
    AlarmRed::CheckTutoStatNow();
    AlarmRed::CheckSummonGiftNow();
    AlarmRed::CheckGochaNow();
    AlarmRed::CheckDungeonNow();
    AlarmRed::CheckRambleNow();
    AlarmRed::CheckPlaytimeRewardNow();
    AlarmRed::CheckBuffAdAlarmNow();
    AlarmRed::CheckTutorialAlarmNow();
    AlarmRed::CheckIdleFullAlarmNow();
    AlarmRed::CheckAlchemyAlarmNow();
    AlarmRed::CheckFirstPurchase();
    AlarmRed::CheckFriendChat();
    AlarmRed::CheckStartMissionAlarmNow();

    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Chapter 2 stage 99 gives 299 and keeps the event checks out; chapter 3 stage 0 gives 300 and
    // lets them run.
    if (user.bestChapter * 100 + user.bestStage >= BestProgressForEvents) {
        AlarmRed::CheckEventNow();
        AlarmRed::CheckPuzzleEvent();
        AlarmRed::CheckRulletEvent();
        AlarmRed::CheckMonthAttendNow();
        if (FetchRegistered("attendanceEventPopUp")) AlarmRed::CheckAttendanceEventNow();
    }
}
}  // namespace

UiEvent<> AlarmRed::OnAlarmRedChanged = WithEmptyHandler();

void AlarmRed::Check() {
    if (isChecking) return;
    CheckRoutine();
}

// Callers go through Check, because this method sets isChecking without testing it first.
void AlarmRed::CheckRoutine() {
    isChecking = true;
    // The loading scene has no UI root: the lists and the flag stay as they were.
    UIManager* root = UIManager::Instance();
    if (!root) {
        isChecking = false;
        return;
    }
    alarmRedList.clear();
    alarmBlueList.clear();
    try {
        RunConditions(*root);
    } catch (const std::exception& error) {
        // A save list shorter than its table: the pass ends here, keeping what it found, and raises no event.
        Debug::LogError(std::string("AlarmRed.CheckRoutine: ") + error.what());
        // Each way out has to lower the flag, or Check would return at once from then on.
        isChecking = false;
        return;
    }
    alarmChange = true;
    isChecking = false;
    // Runs after the conditions because it reads the finished red list through IsRed.
    ScrollUpgradePanel(*root);
}

// Tests membership only, so a type that the conditions added more than once gives the same answer.
bool AlarmRed::IsRed(AlarmType type) {
    return std::find(alarmRedList.begin(), alarmRedList.end(), type) != alarmRedList.end();
}

bool AlarmRed::IsBlue(BlueAlarmType type) {
    return std::find(alarmBlueList.begin(), alarmBlueList.end(), type) != alarmBlueList.end();
}

AlarmRed& AlarmRed::Attach(GameObject& button, std::vector<AlarmType> types, std::vector<BlueAlarmType> blueTypes) {
    // Built before it wakes, so its set-up already sees its types.
    GameObject& holder = GameObject::Instantiate(
        [&button, &types, &blueTypes](GameObject& root) {
            root.name = "alarmRed";
            AlarmRed& alarm = root.AddComponent<AlarmRed>();
            UiLayout::Stretch(alarm.rectTransform());
            GameObject& dot = GameObject::Create("redDot", &root);
            Image& image = dot.AddComponent<Image>();
            image.sprite = "alarm_dot";
            image.raycastTarget = false;
            UiLayout::Place(image.rectTransform(), "AlarmRed.redDot");
            SkeletonAnimator& animation = dot.AddComponent<SkeletonAnimator>();
            animation.SetSkeletonData(DotSkeleton);
            dot.SetActive(false);
            alarm.redDot = &dot;
            alarm.redSkelUI = &animation;
            alarm.thisTypes = std::move(types);
            alarm.thisBlueTypes = std::move(blueTypes);
            // May be null when the object has no Button; Start tests for that and then adds no tap
            // listener.
            alarm.targetBtn = button.GetComponent<Button>();
        },
        &button);
    return *holder.GetComponent<AlarmRed>();
}

// Evaluates before subscribing, so a new dot is right at once instead of waiting for the next
// event. A repeated call evaluates again and stops at the subscription test, where 0 stands for
// not subscribed.
void AlarmRed::Setup() {
    CheckThis();
    // One subscription is enough: a second would only repeat the same evaluation.
    if (subscription != 0) return;
    // The handler holds an ObjectRef rather than the raw pointer, so it can test whether the dot
    // still exists before using it.
    subscription = OnAlarmRedChanged.AddListener([self = ObjectRef<AlarmRed>(this)] {
        if (AlarmRed* dot = self.Get()) dot->CheckThis();
    });
}

void AlarmRed::CheckThis() {
    GameObject* dot = redDot.Get();
    if (forceActiveFalse) {
        if (dot) dot->SetActive(false);
        return;
    }
    // Red is tested first and returns: a dot with an active red type and an active blue type plays
    // "alarm_1", and its blue types are not looked at.
    if (std::any_of(thisTypes.begin(), thisTypes.end(), IsRed)) {
        if (dot) dot->SetActive(true);
        Play(RedAnimation);
        return;
    }
    // An empty blue list makes any_of false, which hides the dot. The blue animation is set even
    // then, which does not show on a hidden dot.
    if (dot) dot->SetActive(std::any_of(thisBlueTypes.begin(), thisBlueTypes.end(), IsBlue));
    Play(BlueAnimation);
}

// Evaluates at once, so lifting the force brings an active dot back without waiting for a pass or
// an event.
void AlarmRed::ChangeForceActive(bool active) {
    forceActiveFalse = active;
    CheckThis();
}

void AlarmRed::Play(const char* animation) {
    if (SkeletonAnimator* skeleton = redSkelUI.Get()) skeleton->SetAnimation(DotTrack, animation, true);
}

void AlarmRed::Awake() {
    Setup();
}

void AlarmRed::Start() {
    // Check is static and the handler captures nothing, so it does not depend on this dot staying
    // alive.
    if (Button* button = targetBtn.Get()) button->onClick.AddListener([] { Check(); });
}

void AlarmRed::Update() {
    // Without a rect to follow, the dot keeps the position its layout gave it.
    if (RectTransform* hold = holdPostion.Get()) rectTransform().SetPosition(hold->position());
}

void AlarmRed::OnDestroy() {
    OnAlarmRedChanged.RemoveListener(subscription);
    // Back to 0, the value Setup takes as not subscribed.
    subscription = 0;
}

void AlarmRed::ResetForTests() {
    alarmRedList.clear();
    alarmBlueList.clear();
    OnAlarmRedChanged = WithEmptyHandler();
    isChecking = false;
    alarmChange = false;
    // Restores the length as well as the values, which CheckDungeonNow needs for its at(0).
    dungeonBools.assign(4, false);
    gochaBools.assign(4, false);
}
