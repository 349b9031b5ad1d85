/*
 * Builds the hub's tab bar and switches between event screens that are pop-ups of their own,
 * fetched by name from the registry. A tab click runs SetActivePanels, which turns the screens off
 * and opens one, and then ChangeBtn, which moves the highlight. Both record the tab in etype, and
 * OnEnable reads it to bring the last tab back. Template fills onBtns and offBtns in tab order,
 * and the index arithmetic of the other methods depends on that.
 */
#include "events/EventPop.h"

#include <cstddef>
#include <string>

#include "backend/EventSettings.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "events/AttendanceEventPanel.h"
#include "events/MonthAttendPop.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "social/MailPop.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// Exists for the side effect of its initialiser, which gives the registry the name and the
// builder; the bool itself is not read.
[[maybe_unused]] const bool registered = PopupRegistry::Register(EventPop::PopupName, EventPop::Template);

constexpr const char* CoinPopName = "openEventPop";
constexpr const char* PuzzlePopName = "puzzleEventPop";
constexpr const char* MailPopName = "mailPop";
// Positions in offBtns, one less than the EventPopType values: Open is 2 and sits at 1, Puzzle is
// 4 and sits at 3.
constexpr std::size_t CoinTab = 1;
constexpr std::size_t PuzzleTab = 3;
// Must keep the order of EventPopType from Attendance on, because Template takes the title of tab
// n from entry n - 1.
const char* const TabTitles[EventPop::Tabs] = {"Attendance Event", "Coin Event", "Monthly Attendance", "Puzzle Event"};

// The coin, puzzle and mail screens belong to other screens' owners: they open once registered.
Popups* Registered(const char* name) {
    // Find is asked first, so GetPopup is reached only with a registered name. Callers take
    // nullptr as nothing to show.
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(name)) return nullptr;
    return registry->GetPopup(name);
}

Popups* Created(const char* name) {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Existing(name) : nullptr;
}

AttendanceEventPanel* Attendance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<AttendanceEventPanel>(AttendanceEventPanel::PopupName) : nullptr;
}

// The name serves twice, as the object's name and as the layout key: "mailButton" is placed by
// "EventPop.mailButton". Image and Button share one object, which lets Template get the Image back
// from the button.
Button& PlacedButton(GameObject& parent, const std::string& name, const std::string& sprite) {
    Image& picture = UiLayout::AddPlaced<Image>(parent, name, "EventPop." + name);
    picture.sprite = sprite;
    return picture.gameObject().AddComponent<Button>();
}
}  // namespace

void EventPop::Template(GameObject& root) {
    root.name = PopupName;
    EventPop& pop = root.AddComponent<EventPop>();
    pop.isCanBack = true;
    // Only the tab bar draws: the event screens bring their own backdrop, and the hub stands in front of them.
    UiLayout::Stretch(pop.rectTransform());
    GameObject& bar = GameObject::Create("tabBar", &root);
    UiLayout::Place(RectTransform::Of(bar), "EventPop.tabBar");
    bar.AddComponent<Image>().sprite = "event_tab_bar";
    pop.msgEvent = &RectTransform::Of(bar);
    // Listeners keep this reference instead of a raw pointer and resolve it at the click, so a
    // click does nothing once the hub is gone.
    const ObjectRef<EventPop> self(&pop);
    // Counts from 1 so that the captured number is already an EventPopType value. Tab 3 takes
    // title 2, "Monthly Attendance", and its click opens Month.
    for (int tab = 1; tab <= Tabs; ++tab) {
        const std::string name = "tab" + std::to_string(tab);
        Button& button = PlacedButton(bar, name, "event_tab");
        button.onClick.AddListener([self, tab] {
            if (EventPop* live = self.Get()) live->_OnClickBtn(tab);
        });
        Image& on = GameObject::Create("on", &button.gameObject()).AddComponent<Image>();
        on.sprite = "event_tab_on";
        UiLayout::Stretch(on.rectTransform());
        RichText& title = GameObject::Create("title", &button.gameObject()).AddComponent<RichText>();
        UiLayout::Stretch(title.rectTransform());
        title.text = LanguageManager::TranslateSingleWord(TabTitles[tab - 1]);
        // Both lists grow by one entry per pass, so the off and on pictures of a tab share an
        // index.
        pop.offBtns.emplace_back(button.gameObject().GetComponent<Image>());
        pop.onBtns.emplace_back(&on);
    }
    // Entries 0 and 2 are the attendance and monthly tabs; they exist only after the loop above
    // has run.
    pop.tutoTarget = &pop.offBtns[0]->gameObject();
    pop.monthTutoTarget = &pop.offBtns[2]->gameObject();
    PlacedButton(bar, "mailButton", "event_mail_button").onClick.AddListener([self] {
        if (EventPop* live = self.Get()) live->_OnClickMail();
    });
    PlacedButton(bar, "closeButton", "close_button").onClick.AddListener([self] {
        if (EventPop* live = self.Get()) live->Hide();
    });
}

void EventPop::OnEnable() {
    // The registry's creation activates the hub once before it parks it hidden; that is no opening.
    if (state != PopupState::Show) return;
    // None means that no tab has been opened yet. Otherwise the tab left behind at the last Hide
    // returns, since Hide does not touch etype.
    const EventPopType tab = etype == EventPopType::None ? EventPopType::Attendance : etype;
    SetActivePanels(tab);
    ChangeBtn(tab);
    etype = tab;
    SetActiveBtn();
    UnlockLine::CloseLine.Invoke(UnlockContentType::eventIcon);
}

// Expects 1 to 4. Another number closes the screens, opens none and leaves no tab highlighted.
void EventPop::_OnClickBtn(int index) {
    const auto tab = static_cast<EventPopType>(index);
    SetActivePanels(tab);
    ChangeBtn(tab);
    etype = tab;
}

void EventPop::SetActiveBtn() {
    if (CoinTab < offBtns.size() && offBtns[CoinTab])
        offBtns[CoinTab]->gameObject().SetActive(EventSettings::GetBool(EventSettings::OPEN));
    if (PuzzleTab < offBtns.size() && offBtns[PuzzleTab])
        offBtns[PuzzleTab]->gameObject().SetActive(UnlockPop::IsUnlock(UnlockContentType::OperationEvent) &&
                                                   EventSettings::GetBool(EventSettings::PUZZLE));
}

void EventPop::SetActivePanels(EventPopType type) {
    // Turning the screens off before opening the new one is what keeps two of them from lying over
    // each other.
    OffPanels();
    switch (type) {
        case EventPopType::Attendance:
            // The attendance screen is switched through its own panel call, not through Show and
            // Hide like the others.
            if (AttendanceEventPanel* attendance = Attendance()) attendance->SetVisiblePanel(true);
            break;
        case EventPopType::Open:
            if (Popups* coin = Registered(CoinPopName)) coin->Show(SortOrder);
            break;
        case EventPopType::Month:
            if (Popups* month = Registered(MonthAttendPop::PopupName)) month->Show(SortOrder);
            break;
        case EventPopType::Puzzle:
            if (Popups* puzzle = Registered(PuzzlePopName)) puzzle->Show(SortOrder);
            break;
        case EventPopType::None:
            break;
    }
    // The screen just shown lies in front; the tabs must stay reachable over it.
    if (state == PopupState::Show) gameObject().SetAsLastSibling();
    etype = type;
}

void EventPop::ChangeBtn(EventPopType type) {
    for (const ObjectRef<Image>& on : onBtns)
        if (on) on->gameObject().SetActive(false);
    // Tab values start at 1 and the list at 0: Month is 3 and lights onBtns[2]. None is 0, fails
    // the range check and leaves the highlights off.
    const int tab = static_cast<int>(type);
    if (tab >= 1 && tab <= static_cast<int>(onBtns.size()) && onBtns[static_cast<std::size_t>(tab - 1)])
        onBtns[static_cast<std::size_t>(tab - 1)]->gameObject().SetActive(true);
    etype = type;
}

void EventPop::OffPanels() {
    if (Popups* attendance = Created(AttendanceEventPanel::PopupName))
        if (auto* panel = dynamic_cast<AttendanceEventPanel*>(attendance)) panel->SetVisiblePanel(false);
    if (Popups* coin = Created(CoinPopName)) coin->Hide();
    if (Popups* puzzle = Created(PuzzlePopName)) puzzle->Hide();
    if (Popups* month = Registered(MonthAttendPop::PopupName)) month->Hide();
}

void EventPop::Hide() {
    // The screens are separate pop-ups, so hiding the hub alone would leave the current one open.
    OffPanels();
    Popups::Hide();
}

// Leaves etype and the open event screen alone, so the same tab is still there when the mail
// closes.
void EventPop::_OnClickMail() {
    // The mailbox is registered by the social screens; without them the mail pop-up opens on its own.
    if (Popups* mail = Registered(MailPopName)) {
        mail->Show(SortOrder);
    } else {
        MailPop::Open();
    }
}
