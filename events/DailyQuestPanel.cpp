/*
 * Runs the quest pop-up: progress reports, tab switching, row creation and the claim of a whole
 * tab. Reports go into QuestList whether or not the pop-up shows, and rows are only a view that is
 * redrawn from it. OnClickTab is the common path for drawing: opening, choosing a tab and claiming
 * all pass through it to ShowDaily or ShowWeekly.
 */
#include "events/DailyQuestPanel.h"

#include <cstddef>

#include "backend/QuorServer.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/ui/Color.h"
#include "events/QuestList.h"
#include "growth/GrowthUi.h"
#include "ui/AlarmRed.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr float PanelScale = 1.0f;
// The tab numbers double as positions in tabImageList and tabTextList, so they must stay 0 and 1
// in the order Template appends.
constexpr int DailyTab = 0;
constexpr int WeeklyTab = 1;

[[maybe_unused]] const bool registered = PopupRegistry::Register(DailyQuestPanel::Name, DailyQuestPanel::Template);

// The first one made that still lives: the scene's own, made with the scene, before any a screen or a test adds.
ObjectRef<DailyQuestPanel>& First() {
    // A function-local static is constructed on first use, so it is ready no matter when the first
    // panel attaches.
    static ObjectRef<DailyQuestPanel> first;
    return first;
}

}  // namespace

void DailyQuestPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    DailyQuestPanel& pop = root.AddComponent<DailyQuestPanel>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panel", root, "popup_box", "DailyQuestPanel.panel").gameObject();
    pop.mainPanel = &panel;
    Label("title", panel, "DailyQuestPanel.title", "Quest");
    TapButton("closeButton", panel, "close_button", "DailyQuestPanel.close",
              On(pop, [](DailyQuestPanel& live) { live._OnClickCloseButton(); }));
    const char* tabNames[] = {"Daily", "Weekly"};
    for (int tab = DailyTab; tab <= WeeklyTab; ++tab) {
        const std::string number = std::to_string(tab);
        // Both tabs start with the unchosen sprite; OnClickTab gives the chosen one its own. The
        // lambda captures tab by value, since the loop variable is gone by the time of a click.
        Button& button = TapButton("tab" + number, panel, pop.tabSpriteList[1], "DailyQuestPanel.tab" + number,
                                   On(pop, [tab](DailyQuestPanel& live) { live.OnClickTab(tab); }));
        pop.tabImageList.emplace_back(button.gameObject().GetComponent<Image>());
        pop.tabTextList.emplace_back(&Label("tabText", button.gameObject(), "DailyQuestPanel.tabText", tabNames[tab]));
    }
    pop.dailyList = &ScrollGrid("dailyList", panel, "DailyQuestPanel.list");
    pop.weeklyList = &ScrollGrid("weeklyList", panel, "DailyQuestPanel.list");
    // Matches the initial currentTabIndex of 0, so just one list is visible from the start.
    pop.weeklyList->gameObject().SetActive(false);
    Button& all = CaptionButton("rewardAllButton", panel, "quest_button_on", "DailyQuestPanel.rewardAll", "Receive All");
    all.onClick.AddListener(On(pop, [](DailyQuestPanel& live) { live.OnClickRewardAll(); }));
    pop.rewardAllButton = &all;
    // The pop-up starts inactive, and activating it later brings OnEnable, which draws the current
    // tab.
    root.SetActive(false);
}

DailyQuestPanel* DailyQuestPanel::inst() {
    // The remembered panel wins; the registry is asked only when none lives, and the result is
    // null if there is no registry or the name is not registered.
    if (DailyQuestPanel* live = First().Get()) return live;
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return registry->Get<DailyQuestPanel>(Name);
}

void DailyQuestPanel::OnAttach() {
    Popups::OnAttach();
    // A later panel takes the place only once the remembered one is gone, so a second live panel
    // does not divert inst().
    if (!First().Get()) First() = this;
}

bool DailyQuestPanel::IsOnScreen() const {
    // Both tests are needed: the state can still say Show while an inactive parent keeps the panel
    // from view.
    return state == PopupState::Show && gameObject().activeInHierarchy();
}

void DailyQuestPanel::DailyQuestUpdate(int index, int value) {
    ++dailyUpdates;
    // Add stands first in the condition so that progress is recorded even when the pop-up is
    // hidden. Skipping the redraw then loses nothing, because OnEnable redraws the tab at the next
    // opening.
    if (!QuestList::Daily().Add(index, value) || !IsOnScreen()) return;
    // The list is empty until the daily tab is first drawn, and a reported index may have no row.
    // The sign test must precede the cast, which would turn -1 into a huge position.
    if (index >= 0 && static_cast<std::size_t>(index) < dailyObjectList.size())
        if (DailyQuestObject* row = dailyObjectList[static_cast<std::size_t>(index)].Get()) row->InitializeObject(nullptr);
    ArrangeRows(dailyList.Get());
}

void DailyQuestPanel::WeeklyQuestUpdate(int index, int value) {
    ++weeklyUpdates;
    // Same order as for daily quests: record first, then redraw only if the report counted and the
    // pop-up is in view.
    if (!QuestList::Weekly().Add(index, value) || !IsOnScreen()) return;
    if (index >= 0 && static_cast<std::size_t>(index) < weeklyObjectList.size())
        if (WeeklyQuestObject* row = weeklyObjectList[static_cast<std::size_t>(index)].Get())
            row->InitializeObject(nullptr);
    ArrangeRows(weeklyList.Get());
}

void DailyQuestPanel::SetVisiablePanel(int toggle) {
    if (toggle == 1) {
        // Activation precedes Show so that the panel is live when its opening animation starts.
        gameObject().SetActive(true);
        Show(SortOrder);
    } else {
        Hide();
    }
}

void DailyQuestPanel::Show(int sortOrder) {
    Popups::Show(sortOrder);
    PopupPanel::Open(mainPanel.Get(), PanelScale);
}

void DailyQuestPanel::InitializePanel() {
    gameObject().SetActive(true);
    // Called explicitly because OnEnable would reopen the last used tab, and would not run at all
    // if the object was already active.
    OnClickTab(DailyTab);
}

void DailyQuestPanel::OnEnable() {
    OnClickTab(currentTabIndex);
}

void DailyQuestPanel::OnClickTab(int index) {
    if (index != DailyTab && index != WeeklyTab) return;
    // The click sounds for each accepted call, including those from OnEnable and from the refresh
    // after claiming all.
    SoundManager::PlayButtonClick();
    currentTabIndex = index;
    for (int tab = DailyTab; tab <= WeeklyTab; ++tab) {
        const bool chosen = tab == index;
        const auto at = static_cast<std::size_t>(tab);
        // The size tests let a panel with fewer tab images or texts than tabs still switch its
        // lists.
        if (at < tabImageList.size())
            if (Image* image = tabImageList[at].Get()) image->sprite = tabSpriteList[chosen ? 0 : 1];
        if (at < tabTextList.size())
            if (TextMeshPro_OutlineObject* text = tabTextList[at].Get())
                text->SetColor(chosen ? Color::white() : Color::Parse(OtherTabColor).value_or(Color::white()));
    }
    if (ScrollRect* list = dailyList.Get()) list->gameObject().SetActive(index == DailyTab);
    if (ScrollRect* list = weeklyList.Get()) list->gameObject().SetActive(index == WeeklyTab);
    if (index == DailyTab) ShowDaily();
    else ShowWeekly();
}

void DailyQuestPanel::ShowDaily() {
    const DBManager* store = DBManager::Instance();
    ScrollRect* list = dailyList.Get();
    if (!store || !list) return;
    // Rows are created once, one for each table entry at that time; later calls only rebind them.
    // Clearing the flag without emptying dailyObjectList would append a second set.
    if (!isInstantiateDailyObject) {
        GameObject& content = list->content.Get()->gameObject();
        for (std::size_t i = 0; i < store->dailyQuestDataList.size(); ++i)
            dailyObjectList.emplace_back(&DailyQuestObject::Create(content, static_cast<int>(i)));
        // Each row gets its owning panel before the first InitializeObject below.
        for (const ObjectRef<DailyQuestObject>& row : dailyObjectList) row->panel = this;
        isInstantiateDailyObject = true;
    }
    // Stops at the shorter of the two lists, so a table that has shrunk since the rows were made
    // is not read past its end.
    for (std::size_t i = 0; i < dailyObjectList.size() && i < store->dailyQuestDataList.size(); ++i)
        if (DailyQuestObject* row = dailyObjectList[i].Get()) row->InitializeObject(&store->dailyQuestDataList[i]);
    ArrangeRows(list);
}

void DailyQuestPanel::ShowWeekly() {
    const DBManager* store = DBManager::Instance();
    ScrollRect* list = weeklyList.Get();
    if (!store || !list) return;
    // The weekly rows have their own flag, so they are not created until the weekly tab is first
    // opened.
    if (!isInstantiateWeeklyObject) {
        GameObject& content = list->content.Get()->gameObject();
        for (std::size_t i = 0; i < store->weeklyQuestDataList.size(); ++i)
            weeklyObjectList.emplace_back(&WeeklyQuestObject::Create(content, static_cast<int>(i)));
        for (const ObjectRef<WeeklyQuestObject>& row : weeklyObjectList) row->panel = this;
        isInstantiateWeeklyObject = true;
    }
    for (std::size_t i = 0; i < weeklyObjectList.size() && i < store->weeklyQuestDataList.size(); ++i)
        if (WeeklyQuestObject* row = weeklyObjectList[i].Get()) row->InitializeObject(&store->weeklyQuestDataList[i]);
    // Stacking comes after all rows are drawn, since it depends on which rows are shown and on
    // their sibling order.
    ArrangeRows(list);
}

void DailyQuestPanel::ArrangeRows() {
    ArrangeRows(dailyList.Get());
    ArrangeRows(weeklyList.Get());
}

// Rows stand in their sibling order (claimable first, claimed last), hidden ones taking no place.
void DailyQuestPanel::ArrangeRows(ScrollRect* list) {
    // A missing list or content leaves the rows where they are.
    RectTransform* content = list ? list->content.Get() : nullptr;
    if (content) UiLayout::StackShownRows(*content, "QuestObject.row", "QuestObject.rowStep");
}

void DailyQuestPanel::OnClickRewardAll() {
    GrowthUi::PlayButton(rewardAllButton.Get());
    QuestList list = currentTabIndex == WeeklyTab ? QuestList::Weekly() : QuestList::Daily();
    // ClaimAll changes the quest state before anything is shown, and pay describes the outcome. An
    // empty pay ends here with a notice, without a redraw or a save.
    const QuestPay pay = list.ClaimAll();
    if (!pay.Any()) {
        GrowthUi::Notice("here are no rewards to receive.");
        return;
    }
    Paid(pay);
    AlarmRed::Check();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    // Redraws the rows from the claimed state and restacks them, staying on the same tab.
    OnClickTab(currentTabIndex);
    Data::SaveLocal();
    AlarmRed::Check();
}

void DailyQuestPanel::_OnClickCloseButton() {
    // Only starts the closing; Update hides the pop-up once PopupPanel reports the panel closed.
    // Calling Hide here would cut the animation short.
    PopupPanel::Close(mainPanel.Get(), PanelScale);
}

void DailyQuestPanel::Update() {
    if (PopupPanel::HasClosed(*this, mainPanel.Get())) Hide();
}

void DailyQuestPanel::Paid(const QuestPay& pay) {
    // Pop-up entries and log entries are tested apart, so a pay holding just one kind still has
    // that kind handled.
    if (!pay.shown.empty())
        if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(pay.shown);
    if (!pay.logs.empty()) QuorServer::GetItemLog(pay.logs);
}

// Makes the same updates as OnClickRewardAll but redraws no rows, so the caller has to refresh
// what it shows.
void DailyQuestPanel::AfterClaim() {
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    AlarmRed::Check();
    Data::SaveLocal();
}
