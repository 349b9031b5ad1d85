/*
 * Builds the sliding side menu and routes its buttons. Registration at start-up makes Template
 * known to PopupRegistry, and Template creates the panel, parked at endpos, with its entries,
 * covers and red dots. Show slides the panel in to startpos, while PlayAnimation(false) slides it
 * back and hides the menu when the slide ends. Many handlers open another popup by its registered
 * name through ShowPopup, and some check first that their content is unlocked.
 */
#include "ui/Menu_Hamberg.h"

#include <string_view>
#include <vector>

#include "battle/GameManager.h"
#include "battle/StageChanger.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/EventPop.h"
#include "growth/CollectionPanel.h"
#include "guide/Blind.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "social/NoticePopup.h"
#include "social/RankPop.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Only the side effect of the initializer matters: it registers the template before the menu is
// first requested. Nothing reads the variable, hence maybe_unused.
[[maybe_unused]] const bool registered = PopupRegistry::Register("hambergerMenu", Menu_Hamberg::Template);

constexpr const char* NotYetOpen = "This content opens after STAGE {0}";
constexpr float TesterSpeed = 3.0f;

// The name is checked against PopupRegistry first, so an unregistered popup gives nullptr without
// GetPopup being asked for it.
Popups* FetchRegistered(std::string_view name) {
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(name)) return nullptr;
    return registry->GetPopup(name);
}

void SimpleNotice(const std::string& message) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(message);
}

// The sentence is translated while it still contains {0}, so one translation entry serves all
// stages; the opening stage is put in afterwards.
void NotYetOpenNotice(UnlockContentType type) {
    SimpleNotice(
        Formatter::Format(LanguageManager::TranslateSingleWord(NotYetOpen), {UnlockPop::GetOpenStageString(type)}));
}

// A null click makes a button without a listener, as for nextdayTester and getdumpling. The name
// doubles as the layout key, so "postButton" is placed by "Menu_Hamberg.postButton".
GameObject& AddEntry(GameObject& parent, const char* name, Menu_Hamberg& menu, void (Menu_Hamberg::*click)()) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& face = object.AddComponent<Image>();
    UiLayout::Place(face.rectTransform(), std::string("Menu_Hamberg.") + name);
    Button& button = object.AddComponent<Button>();
    if (click) {
        // The listener holds an ObjectRef instead of the reference, so a click that arrives after
        // the menu is destroyed does nothing.
        button.onClick.AddListener([self = ObjectRef<Menu_Hamberg>(&menu), click] {
            if (Menu_Hamberg* shown = self.Get()) (shown->*click)();
        });
    }
    return object;
}

// A mark has no picture; it exists only for its position, which the slide reads.
RectTransform& AddMark(GameObject& parent, const char* name) {
    RectTransform& rect = RectTransform::Of(GameObject::Create(name, &parent));
    UiLayout::Place(rect, std::string("Menu_Hamberg.") + name);
    return rect;
}
}  // namespace

void Menu_Hamberg::Template(GameObject& root) {
    root.name = "Menu_Hamberg";
    Menu_Hamberg& menu = root.AddComponent<Menu_Hamberg>();
    UiLayout::Stretch(menu.rectTransform());
    AddEmptyBack(menu);
    RectTransform& open = AddMark(root, "startpos");
    RectTransform& closed = AddMark(root, "endpos");
    GameObject& panel = GameObject::Create("menuPanel", &root);
    Image& face = panel.AddComponent<Image>();
    face.sprite = "side_menu_bg";
    UiLayout::Place(face.rectTransform(), "Menu_Hamberg.menuPanel");
    // Starts the panel at the closed position, so the first Show has a distance to slide.
    face.rectTransform().anchoredPosition = closed.anchoredPosition;

    AddEntry(panel, "settingButton", menu, &Menu_Hamberg::_OnClickSetting);
    GameObject& post = AddEntry(panel, "postButton", menu, &Menu_Hamberg::_OnClickPost);
    GameObject& events = AddEntry(panel, "eventButton", menu, &Menu_Hamberg::_OnClickEvent);
    GameObject& attendance = AddEntry(panel, "attendanceButton", menu, &Menu_Hamberg::_OnClickAttendance);
    GameObject& monthAttend = AddEntry(panel, "monthAttendButton", menu, &Menu_Hamberg::_OnClickMonthAttend);
    GameObject& ranking = AddEntry(panel, "rankingButton", menu, &Menu_Hamberg::_OnClickRanking);
    GameObject& collection = AddEntry(panel, "collectionButton", menu, &Menu_Hamberg::_OnClickCollection);
    GameObject& friends = AddEntry(panel, "friendButton", menu, &Menu_Hamberg::_OnClickFriend);
    AddEntry(panel, "noticeButton", menu, &Menu_Hamberg::_OnClickNotice);
    AddEntry(panel, "powersaveButton", menu, &Menu_Hamberg::_OnClickPowersave);
    // The entries of contents still locked wear the cover that says from which stage they open.
    for (const auto& [entry, content] :
         {std::pair<GameObject*, UnlockContentType>{&monthAttend, UnlockContentType::MonthAttend},
          {&ranking, UnlockContentType::Ranking},
          {&collection, UnlockContentType::Collection},
          {&friends, UnlockContentType::Friend}})
        Blind::Create(*entry, content);
    GameObject& dot = GameObject::Create("friendAlarm", &friends);
    UiLayout::Place(RectTransform::Of(dot), "Menu_Hamberg.friendAlarm");
    SkeletonAnimator& dotAnimation = dot.AddComponent<SkeletonAnimator>();
    dotAnimation.SetSkeletonData("alarm_dot");
    // Hidden from the start; the menu keeps it as friendAlarm for other code to switch on.
    dot.SetActive(false);
    // The red dots of the entries; the friend requests have their own dot, friendAlarm.
    const struct {
        GameObject& entry;
        std::vector<AlarmType> types;
        std::vector<BlueAlarmType> blueTypes;
    } dots[] = {
        {post, {AlarmType::NewMail}, {}},
        {events, {AlarmType::PuzzleEvent}, {}},
        {attendance, {AlarmType::Attendance}, {}},
        {monthAttend, {AlarmType::MonthAttendToday}, {BlueAlarmType::MonthAttendAD}},
        {ranking, {AlarmType::Rank}, {}},
        {collection,
         {AlarmType::Collection_Puppy, AlarmType::Collection_Mate, AlarmType::Collection_Equip,
          AlarmType::Collection_Skill},
         {}},
        {friends, {AlarmType::FriendChat}, {}},
    };
    for (const auto& row : dots) AlarmRed::Attach(row.entry, row.types, row.blueTypes);

    // The five tester entries are kept in fields because SetTester shows or hides them at each
    // opening.
    menu.speedTester = &AddEntry(panel, "speedTester", menu, &Menu_Hamberg::_OnClickSpeedTester);
    menu.nextdayTester = &AddEntry(panel, "nextdayTester", menu, nullptr);
    menu.whattime = &AddEntry(panel, "whattime", menu, &Menu_Hamberg::_OnClickWhatTime);
    menu.filesave = &AddEntry(panel, "filesave", menu, &Menu_Hamberg::_OnClickSaveFile);
    menu.getdumpling = &AddEntry(panel, "getdumpling", menu, nullptr);

    menu.menuPanel = &panel;
    // In spite of their names, the marks stand for states and not for the two ends of one slide:
    // startpos is the open position and endpos the closed one.
    menu.startpos = &open;
    menu.endpos = &closed;
    menu.friendAlarm = &dot;
    menu.friendAlarmSkelUI = &dotAnimation;
    menu.atdTutoTarget = &attendance;
    menu.friendTutoTarget = &friends;
    menu.eventTutoTarget = &events;
}

void Menu_Hamberg::Show(int sortOrder) {
    Popups::Show(sortOrder);
    PlayAnimation(true);
    // Read again at each opening, so a changed isBalancetest takes effect the next time the menu
    // is shown.
    SetTester();
}

// Slides the panel to the open mark (true) or the closed one (false), along x only. If the panel
// or the mark is missing it returns at once, and then a closing call does not hide the menu
// either.
void Menu_Hamberg::PlayAnimation(bool active) {
    GameObject* panel = menuPanel.Get();
    RectTransform* target = active ? startpos.Get() : endpos.Get();
    if (!panel || !target) return;
    RectTransform& rect = RectTransform::Of(*panel);
    const float x = target->anchoredPosition.x;
    ObjectRef<RectTransform> moved(&rect);
    // The slide starts from the panel's current x, so closing a half-open menu continues from
    // where it stands. Getter and setter go through ObjectRef because the panel may be destroyed
    // while the tween runs.
    Tween::To([moved] { return moved ? moved->anchoredPosition.x : 0.0f; },
              [moved](float value) {
                  if (RectTransform* shown = moved.Get()) shown->anchoredPosition.x = value;
              },
              x, SlideSeconds)
        .SetEase(Ease::Linear)
        .SetClock(TweenClock::Unscaled)
        .SetTarget(rect)
        .OnComplete([self = ObjectRef<Menu_Hamberg>(this), moved, x, active] {
            // Sets the exact end value, so the panel rests on the mark whatever the last step of
            // the tween wrote.
            if (RectTransform* shown = moved.Get()) shown->anchoredPosition.x = x;
            Menu_Hamberg* menu = self.Get();
            if (!menu) return;
            // Becomes true only when the slide-in has finished, and false only when the slide-out
            // has.
            menu->isComplete = active;
            // Hiding waits for the end of the slide; done earlier, it would cut the animation off.
            if (!active) menu->Hide();
        });
}

void Menu_Hamberg::SetTester() {
    const bool on = ENV::now().isBalancetest;
    for (const ObjectRef<GameObject>& entry : {speedTester, nextdayTester, whattime, filesave, getdumpling}) {
        if (GameObject* shown = entry.Get()) shown->SetActive(on);
    }
}

// A name that is not registered is skipped silently, and the calling handler carries on, so the
// menu still closes.
void Menu_Hamberg::ShowPopup(const char* name, int sortOrder) {
    if (Popups* popup = FetchRegistered(name)) popup->Show(sortOrder);
}

void Menu_Hamberg::_OnClickSetting() {
    ShowPopup("configPop");
    PlayAnimation(false);
}

void Menu_Hamberg::_OnClickPost() {
    ShowPopup("mailPop");
    PlayAnimation(false);
}

void Menu_Hamberg::_OnClickEvent() {
    ShowPopup("eventPop");
    PlayAnimation(false);
}

void Menu_Hamberg::_OnClickAttendance() {
    ShowPopup("eventPop");
    // Runs after the popup is shown, to pick its button 1. The cast gives nullptr for a missing
    // popup or one of another class, and the selection is then skipped.
    if (auto* hub = dynamic_cast<EventPop*>(FetchRegistered("eventPop"))) hub->_OnClickBtn(1);
    PlayAnimation(false);
}

void Menu_Hamberg::_OnClickMonthAttend() {
    // A locked content gets only the notice, and the menu stays open so that another entry can be
    // chosen.
    if (!UnlockPop::IsUnlock(UnlockContentType::MonthAttend)) {
        NotYetOpenNotice(UnlockContentType::MonthAttend);
        return;
    }
    ShowPopup("monthAttendPop");
    PlayAnimation(false);
    // Tells the listeners of CloseLine that this content has now been visited.
    UnlockLine::CloseLine.Invoke(UnlockContentType::MonthAttend);
}

void Menu_Hamberg::_OnClickRanking() {
    if (!UnlockPop::IsUnlock(UnlockContentType::Ranking)) {
        NotYetOpenNotice(UnlockContentType::Ranking);
        return;
    }
    // Ranking goes through RankPop::Setup with the ranking type instead of being opened by name.
    RankPop::Setup(RankPop::RTYPE_POWER_RANKING);
    PlayAnimation(false);
}

void Menu_Hamberg::_OnClickCollection() {
    if (!UnlockPop::IsUnlock(UnlockContentType::Collection)) {
        NotYetOpenNotice(UnlockContentType::Collection);
        return;
    }
    // The collection screen opens without closing the menu, unlike the month attendance and
    // ranking entries.
    if (CollectionPanel* collections = CollectionPanel::Get()) collections->SetVisiblePanel(1);
    UnlockLine::CloseLine.Invoke(UnlockContentType::Collection);
}

void Menu_Hamberg::_OnClickFriend() {
    ShowPopup("friendPanelV2");
    // Hides the menu at once, without the slide.
    Hide();
}

void Menu_Hamberg::_OnClickNotice() {
    ShowPopup(NoticePopup::PopupName);
    // The tab is chosen after the popup has been requested, and the menu stays open behind it.
    if (NoticePopup* board = NoticePopup::inst()) board->_OnClickTab(1);
}

void Menu_Hamberg::_OnClickPowersave() {
    // Uses TopSortOrder instead of the default order the other entries open with.
    ShowPopup("powerSavePop", TopSortOrder);
}

// Toggles the test speed. At timescale 1.0, or with no GameManager, it writes 3.0 and announces
// triple speed; at any other scale, such as 3.0, it writes -1.0 and announces normal speed.
void Menu_Hamberg::_OnClickSpeedTester() {
    GameManager* manager = GameManager::Instance();
    StageChanger* speed = StageChanger::inst();
    const bool normal = !manager || manager->timescale == 1.0f;
    if (speed) speed->testertimescale = normal ? TesterSpeed : -1.0f;
    SimpleNotice(normal ? "3배속" : "1배속");
    Hide();
}

// With loginDay 5 and playTimeTotal 3600, the notice reports day 5 and a total play time of 3600
// seconds.
void Menu_Hamberg::_OnClickWhatTime() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    SimpleNotice(Formatter::Format(LanguageManager::TranslateSingleWord("현재 {0}일차, 총플레이 시간 {1}초"),
                                   {user.loginDay, user.playTimeTotal}));
}

void Menu_Hamberg::_OnClickSaveFile() {
    // The hook may be unset, so it is tested before the call. The notice that the save is done
    // appears only when the hook returns true, but the menu hides in each case.
    if (saveFile && saveFile()) SimpleNotice("저장완료");
    Hide();
}

// Clears the static save hook, which would otherwise outlive the menu that used it.
void Menu_Hamberg::ResetStatics() {
    saveFile = nullptr;
}
