/*
 * Keeps starting-mission progress in the user's data, draws it by day and pays the rewards.
 * Reports from the game reach ChangeProgress, which writes into every matching open row, while
 * InitializePanel feeds in the two totals it works out itself, play time and claimed missions,
 * before it draws what depends on them. ClaimMission and _OnClickCompleteButton pay first, then
 * mark the row as rewarded, save and redraw. The first living pop-up is shared through First() and
 * is also the installed target for progress reports, so OnAttach, inst and the destructor must
 * keep the two in step.
 */
#include "events/StartMissionPop.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "backend/QuorServer.h"
#include "engine/core/Debug.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/time/DateTime.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "guide/UnlockPop.h"
#include "events/StartMissionReward.h"
#include "ui/AlarmRed.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"

namespace {
constexpr float PanelScale = 1.0f;
// Sets the end date in the period label; which days are open depends on currentDate instead.
constexpr int PeriodDays = 14;
// The gauge's ends: the parent's width less this margin, plus the start width.
constexpr float GaugeMargin = 30.0f;
constexpr float GaugeStart = 25.0f;
constexpr int PuppyKind = 2;

// Runs during static initialization, so the template can be found by name before inst() asks for
// it. The variable exists for that side effect alone.
[[maybe_unused]] const bool registered = PopupRegistry::Register(StartMissionPop::Name, StartMissionPop::Template);

// The first one made that still lives: the scene's own, made with the scene, before any a screen or a test adds.
ObjectRef<StartMissionPop>& First() {
    static ObjectRef<StartMissionPop> first;
    return first;
}

// A reference into the live user data: changes through it take effect at once but reach the save
// only with Data::SaveLocal.
UserStartMissionData& Missions() {
    return Data::pbData.newUserInfo.userStartMissionData;
}

// Keyed by date, then by row index. Both maps are sorted, which LastDate and AddDailyMissionCount
// use to take the last entry. Null without a DBManager.
const std::map<int32_t, std::map<int32_t, StartMissionInfo>>* Table() {
    const DBManager* store = DBManager::Instance();
    return store ? &store->startMissionDic : nullptr;
}

// A missing or empty layout entry gives 0, which puts all cells of a row in the same spot instead
// of failing.
float Step(std::string_view key) {
    const auto values = UiLayout::Values(key);
    return values && !values->empty() ? (*values)[0] : 0.0f;
}

// A node of a row of equal cells, placed by the cell's layout row and moved right by its step per cell.
void PlaceInRow(RectTransform& rect, std::string_view cellKey, std::string_view stepKey, int cell) {
    // Place must come first, because the step is added to the position it sets. With a step of 90,
    // cell 3 ends up 270 to the right of cell 0.
    UiLayout::Place(rect, cellKey);
    rect.anchoredPosition.x += Step(stepKey) * static_cast<float>(cell);
}
}  // namespace

// Builds only the fixed parts. Day tabs, day markers and mission rows depend on the mission table,
// so InitializePanel and InitializeMissionList add them later under the parents stored here.
void StartMissionPop::Template(GameObject& root) {
    using namespace GrowthUi;
    StartMissionPop& pop = root.AddComponent<StartMissionPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panel", root, "popup_box", "StartMissionPop.panel").gameObject();
    pop.mainPanel = &panel;
    Label("title", panel, "StartMissionPop.title", "Starting Missions");
    TapButton("closeButton", panel, "close_button", "StartMissionPop.close",
              On(pop, [](StartMissionPop& live) { live.OnClickCloseButton(); }));
    pop.periodText = &Label("periodText", panel, "StartMissionPop.period");
    pop.dateTabParent = &Node("dateTabs", panel, "StartMissionPop.dateTabs");
    pop.dayMarkerParent = &Node("dayMarkers", panel, "StartMissionPop.dayMarkers");
    pop.missionList = &ScrollGrid("missionList", panel, "StartMissionPop.list");

    GameObject& grand = Picture("completePanel", panel, "mission_complete_box", "StartMissionPop.complete").gameObject();
    Image& gaugeBack = Picture("gaugeBack", grand, "mission_gauge_back", "StartMissionPop.gaugeBack", false);
    Image& gauge = Picture("gauge", gaugeBack.gameObject(), "mission_gauge", "StartMissionPop.gauge", false);
    pop.completeGauge = &gauge;
    pop.percentText = &Label("percentText", gaugeBack.gameObject(), "StartMissionPop.percent");
    pop.completeButton = &TapButton("completeButton", grand, pop.completeButtonSpriteList[1],
                                    "StartMissionPop.completeButton",
                                    On(pop, [](StartMissionPop& live) { live._OnClickCompleteButton(); }));
    Label("completeText", pop.completeButton->gameObject(), "StartMissionPop.completeText", "Receive");
    root.SetActive(false);
}

// Returns the recorded pop-up while it lives and otherwise asks the registry for one. Callers must
// handle null, which comes back when there is no registry or no template under the name.
StartMissionPop* StartMissionPop::inst() {
    if (StartMissionPop* live = First().Get()) return live;
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    StartMissionPop* made = registry->Get<StartMissionPop>(Name);
    // OnAttach may already have recorded the new pop-up; this covers the case where it has not,
    // without replacing a living first one.
    if (made && !First().Get()) {
        First() = made;
        StartMissionProgress::Install(made);
    }
    return made;
}

void StartMissionPop::OnAttach() {
    Popups::OnAttach();
    // A later pop-up leaves the first one in place, so reports keep going to a single target.
    if (First().Get()) return;
    First() = this;
    StartMissionProgress::Install(this);
}

StartMissionPop::~StartMissionPop() {
    // Clears the target only if it is this object; destroying a second pop-up must not cut off the
    // first.
    if (StartMissionProgress::Installed() == this) StartMissionProgress::Install(nullptr);
}

bool StartMissionPop::IsOnScreen() const {
    // The state alone is not enough, since an inactive parent hides the pop-up while its state is
    // still Show.
    return state == PopupState::Show && gameObject().activeInHierarchy();
}

int StartMissionPop::LastDate() {
    const auto* table = Table();
    if (!table || table->empty()) return 0;
    // The map is sorted, so the last key is the highest day. A table holding just the grand row at
    // date 0 gives 0.
    return std::max(0, table->rbegin()->first);
}

int StartMissionPop::OpenDate() {
    const int newest = Missions().currentDate + 1;
    const int last = LastDate();
    // currentDate starts the count at 0, so 0 opens day 1. With seven days in the table, a
    // currentDate of 9 gives 10, clamped to 7. The test on last keeps clamp from getting an upper
    // bound below its lower one, which is undefined.
    return last > 0 ? std::clamp(newest, 1, last) : 1;
}

// Points into the table itself, not at a copy. Null stands for a missing table, day or row, so
// test the result before use.
const StartMissionInfo* StartMissionPop::Mission(int date, int index) {
    const auto* table = Table();
    if (!table) return nullptr;
    const auto day = table->find(date);
    if (day == table->end()) return nullptr;
    const auto row = day->second.find(index);
    return row == day->second.end() ? nullptr : &row->second;
}

// Checks the date against the user's progress only, not against the table: a day past the last one
// can count as open, and the row still has to be looked up.
bool StartMissionPop::IsOpen(int date) {
    return date >= 0 && date <= Missions().currentDate + 1;
}

void StartMissionPop::AddMissionProgress(int id, int64_t value) {
    // Recorded before ChangeProgress can turn the report away, so these two show that a report
    // arrived, not that a row moved.
    lastIndex = id;
    total += value;
    ChangeProgress(id, value, false);
}

void StartMissionPop::SetMissionProgress(int id, int value) {
    ChangeProgress(id, value, true);
}

// Shared by adding and setting. The table is not keyed by mission id, so all open days are scanned
// and one report can move several rows, for example the same mission on days 1 and 3. Progress for
// days not yet open is not collected in advance.
void StartMissionPop::ChangeProgress(int id, int64_t value, bool set) {
    if (!UnlockPop::IsUnlock(UnlockContentType::NewbieMission)) return;
    const auto* table = Table();
    if (!table) return;
    UserStartMissionData& missions = Missions();
    for (const auto& [date, rows] : *table) {
        if (!IsOpen(date)) continue;
        for (const auto& [index, mission] : rows) {
            if (mission.missionIndex != id) continue;
            UserStartMissionData::MissionData& state = missions.GetMissionData(date, index);
            // A claimed row is frozen, so a later set with a lower value cannot take its progress
            // back.
            if (state.isRewarded) continue;
            // Summed wide, so a large report cannot wrap past the cap.
            const int64_t next = set ? value : static_cast<int64_t>(state.missionProgress) + value;
            // Capping also makes the narrowing fit for large reports: 8 plus 5 against a target of
            // 10 stores 10. With set, the value replaces the old progress and may lower it.
            state.missionProgress = static_cast<int32_t>(std::min<int64_t>(next, mission.missionValue));
        }
    }
    AlarmRed::Check();
}

void StartMissionPop::AddDailyMissionCount(int date) {
    const auto* table = Table();
    if (table) {
        const auto day = table->find(date);
        if (day != table->end() && !day->second.empty()) {
            // The row that counts the day's claims is found by position, as the highest index, not
            // by its mission id. A table change that puts another mission last would move the
            // count there.
            const auto& [index, last] = *day->second.rbegin();
            UserStartMissionData::MissionData& state = Missions().GetMissionData(date, index);
            // With a target of 4, the fourth claim brings the row to 4 and further ones leave it
            // there.
            if (!state.isRewarded) state.missionProgress = std::min(state.missionProgress + 1, last.missionValue);
        }
    }
    // Saves even when no row was found or changed; ClaimMission relies on this only as a first
    // save and saves again after its redraw.
    Data::SaveLocal();
    AlarmRed::Check();
}

void StartMissionPop::Show(int sortOrder) {
    Popups::Show(sortOrder);
    PopupPanel::Open(mainPanel.Get(), PanelScale);
    // Scrolled to the top here because InitializeMissionList does so only when the date changes,
    // and selectedDate is set just below to the date it will be given.
    if (ScrollRect* list = missionList.Get()) list->SetVerticalNormalizedPosition(1.0f);
    selectedDate = OpenDate();
    InitializePanel();
}

void StartMissionPop::InitializePanel() {
    UserStartMissionData& missions = Missions();
    // Play time is kept as a running counter in the user data and copied into its missions here.
    // This has to come before the list is drawn, or the rows would show the previous value.
    SetMissionProgress(PlayTimeId, static_cast<int>(missions.playTime));

    if (TextMeshPro_OutlineObject* text = periodText.Get()) {
        const DateTime start = missions.startTime;
        // A start on March 1 reads 3.1 ~ 3.15.
        const DateTime end = start.AddDays(PeriodDays);
        text->SetText(Formatter::Format("{0}.{1} ~ {2}.{3}", {start.Month(), start.Day(), end.Month(), end.Day()}));
    }

    const int days = LastDate();
    GameObject* tabs = dateTabParent.Get();
    GameObject* markers = dayMarkerParent.Get();
    // Tabs are made once and kept: the loop starts from the number already there, so a redraw adds
    // nothing. Each handler captures its own date by value, as the local is gone when the click
    // comes.
    while (tabs && static_cast<int>(dateTabList.size()) < days) {
        const int date = static_cast<int>(dateTabList.size()) + 1;
        Button& tab = GrowthUi::TapButton(
            "dateTab" + std::to_string(date), *tabs, "mission_tab", "StartMissionPop.dateTab",
            GrowthUi::On(*this, [date](StartMissionPop& live) { live._OnClickDateTapButton(date); }));
        PlaceInRow(tab.rectTransform(), "StartMissionPop.dateTab", "StartMissionPop.dateTabStep", date - 1);
        // The cover of a day not open or done, behind the day's number.
        GameObject& cover =
            GrowthUi::Picture("cover", tab.gameObject(), "mission_tab_cover", "StartMissionPop.tabCover", false)
                .gameObject();
        GrowthUi::Label("label", tab.gameObject(), "StartMissionPop.tabCover", std::to_string(date));
        dateTabList.emplace_back(&tab);
        dateTabCoverList.emplace_back(&cover);
    }
    // Grows the same way as the tabs; the sprite given here is replaced further down according to
    // currentDate.
    while (markers && static_cast<int>(dayMarkerList.size()) < days) {
        const int marker = static_cast<int>(dayMarkerList.size());
        Image& image = GrowthUi::Picture("dayMarker" + std::to_string(marker), *markers, dayMarkerSpriteList[1],
                                         "StartMissionPop.dayMarker", false);
        PlaceInRow(image.rectTransform(), "StartMissionPop.dayMarker", "StartMissionPop.dayMarkerStep", marker);
        dayMarkerList.emplace_back(&image);
    }

    const auto* table = Table();
    for (std::size_t i = 0; i < dateTabCoverList.size(); ++i) {
        const int date = static_cast<int>(i) + 1;
        // Entry i belongs to day i + 1. With currentDate at 2, entries 0 to 2 are open and entry
        // 3, day 4, is covered.
        bool covered = missions.currentDate < static_cast<int>(i);
        if (!covered && table) {
            const auto day = table->find(date);
            // An open day is covered once all its rows are claimed. A day without a table entry
            // stays uncovered, while one with an empty row map counts as done, since all_of is
            // true for an empty range.
            covered = day != table->end() && std::all_of(day->second.begin(), day->second.end(), [&](const auto& row) {
                          return missions.GetMissionData(date, row.first).isRewarded;
                      });
        }
        if (GameObject* cover = dateTabCoverList[i].Get()) cover->SetActive(covered);
    }

    // Passing the date already selected keeps the scroll position, so the list does not jump after
    // a claim.
    InitializeMissionList(selectedDate);

    // Lights one marker per open day: a currentDate of 0 lights the first alone.
    for (std::size_t i = 0; i < dayMarkerList.size(); ++i)
        if (Image* marker = dayMarkerList[i].Get())
            marker->sprite = dayMarkerSpriteList[static_cast<int>(i) < missions.currentDate + 1 ? 0 : 1];

    int claimed = 0;
    if (table)
        for (const auto& [date, rows] : *table) {
            // The grand row is the one this total feeds, so its own claim must not count.
            if (date == GrandDate) continue;
            for (const auto& row : rows) claimed += missions.GetMissionData(date, row.first).isRewarded ? 1 : 0;
        }
    // The total is recounted from the claimed flags and set, not added, so repeated redraws cannot
    // count a claim twice. DrawGrandReward reads the result and therefore comes after.
    SetMissionProgress(ClaimedMissionsId, claimed);
    DrawGrandReward();
}

// Draws one of three states: ready to claim, with a full gauge and no percentage; already claimed,
// with the percentage hidden and the gauge width untouched; or in progress, with both taken from
// the ratio.
void StartMissionPop::DrawGrandReward() {
    const StartMissionInfo* grand = Mission(GrandDate, 0);
    Image* gauge = completeGauge.Get();
    Button* button = completeButton.Get();
    Image* buttonImage = button ? button->gameObject().GetComponent<Image>() : nullptr;
    TextMeshPro_OutlineObject* percent = percentText.Get();
    if (!grand) return;
    const UserStartMissionData::MissionData& state = Missions().GetMissionData(GrandDate, 0);
    const bool claimable = !state.isRewarded && state.missionProgress >= grand->missionValue;
    if (buttonImage) buttonImage->sprite = completeButtonSpriteList[claimable ? 0 : 1];
    if (claimable) {
        if (gauge) gauge->rectTransform().sizeDelta.x = FullGaugeWidth;
        if (percent) percent->gameObject().SetActive(false);
        return;
    }
    // The claimable case has returned, so full progress here means the reward was taken. The
    // second test keeps a target of zero or less away from the division below.
    if (state.missionProgress >= grand->missionValue || grand->missionValue <= 0) {
        if (percent) percent->gameObject().SetActive(false);
        return;
    }
    // Both sides are converted first; integer division would give 0 for anything below the target.
    const float ratio = static_cast<float>(state.missionProgress) / static_cast<float>(grand->missionValue);
    if (gauge) {
        GameObject* parent = gauge->gameObject().parent();
        const float width = parent ? RectTransform::Of(*parent).rect().width : 0.0f;
        // In a parent 700 wide, 15 of 30 missions gives 0.5 * 670 + 25 = 360.
        gauge->rectTransform().sizeDelta.x = ratio * (width - GaugeMargin) + GaugeStart;
    }
    if (percent) {
        percent->gameObject().SetActive(true);
        percent->SetText(Formatter::FormatNumber(static_cast<double>(ratio * 100.0f), "N0") + "%");
    }
}

void StartMissionPop::InitializeMissionList(int date) {
    // Only a real change of day returns the list to the top.
    if (date != selectedDate) {
        if (ScrollRect* list = missionList.Get()) list->SetVerticalNormalizedPosition(1.0f);
        selectedDate = date;
    }
    ScrollRect* list = missionList.Get();
    RectTransform* content = list ? list->content.Get() : nullptr;
    const auto* table = Table();
    if (!content || !table) return;
    const auto day = table->find(date);
    const int rows = day == table->end() ? 0 : static_cast<int>(day->second.size());
    // Rows are pooled: the list grows to the longest day shown so far and is reused. Going from
    // six missions to four leaves two spare rows, which InitializeObject hides.
    while (static_cast<int>(missionObjectList.size()) < rows) {
        const int slot = static_cast<int>(missionObjectList.size());
        missionObjectList.emplace_back(&StartMissionObject::Create(content->gameObject(), slot));
    }
    // The slot number doubles as the mission index, so a day's rows must be numbered from 0
    // without gaps to all be shown.
    for (std::size_t i = 0; i < missionObjectList.size(); ++i)
        if (StartMissionObject* row = missionObjectList[i].Get()) row->InitializeObject(date, static_cast<int>(i));
    // Sized by the missions of this day, not by the pool, so hidden rows add no empty scrolling
    // space: five rows at a step of 100 give 500.
    content->sizeDelta.y = Step("StartMissionObject.rowStep") * static_cast<float>(rows);
}

void StartMissionPop::_OnClickDateTapButton(int date) {
    SoundManager::PlayButtonClick();
    // There is no check for an open day: a covered tab can still be viewed, with its rows drawn as
    // locked.
    InitializeMissionList(date);
}

void StartMissionPop::ClaimMission(int date, int index) {
    const StartMissionInfo* mission = Mission(date, index);
    // The grand row passes IsOpen, so it is excluded by name; its puppies are paid by
    // _OnClickCompleteButton.
    if (!mission || date == GrandDate || !IsOpen(date)) return;
    UserStartMissionData::MissionData& state = Missions().GetMissionData(date, index);
    if (state.isRewarded || state.missionProgress < mission->missionValue) return;
    const StartMissionReward::Pay pay = StartMissionReward::Grant(*mission);
    if (pay.log) QuorServer::GetItemLog(std::vector<ItemLogData>{*pay.log});
    if (pay.paid)
        if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel({pay.shown});
    // Must be set before the next two steps: AddDailyMissionCount saves, and InitializePanel
    // counts claimed flags. Set later, the first save would hold the reward with the mission still
    // open to claim.
    state.isRewarded = true;
    // Claiming the mission that counts the day's claims does not itself add to that count.
    if (mission->missionIndex != DayMissionsId) AddDailyMissionCount(date);
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    InitializePanel();
    // InitializePanel has just changed the claimed total, so the earlier save is out of date; for
    // a DayMissionsId claim this is the only save.
    Data::SaveLocal();
}

void StartMissionPop::_OnClickCompleteButton() {
    GrowthUi::PlayButton(completeButton.Get());
    const StartMissionInfo* grand = Mission(GrandDate, 0);
    const DBManager* store = DBManager::Instance();
    if (!grand || !store) return;
    UserStartMissionData::MissionData& state = Missions().GetMissionData(GrandDate, 0);
    if (state.isRewarded || state.missionProgress < grand->missionValue) return;
    std::vector<const NewPuppyInfo*> grade;
    // For the grand row, rewardIndex is the puppy grade and rewardValue the number of draws.
    for (const NewPuppyInfo& puppy : store->puppyInfoList)
        if (puppy.gradeIndex == grand->rewardIndex) grade.push_back(&puppy);
    // Leaves before the reward is marked as taken, so it can still be claimed later. Drawing from
    // an empty list would also index out of range.
    if (grade.empty()) {
        Debug::LogError("StartMissionPop: no puppy of grade " + std::to_string(grand->rewardIndex) +
                        " for the grand reward; nothing claimed");
        return;
    }
    std::vector<ItemLogData> logs;
    std::vector<ItemObjectInfo> shown;
    auto& owned = Data::pbData.userPuppyInfoList;
    for (int i = 0; i < grand->rewardValue; ++i) {
        // Each draw uses the full list again, so the same puppy can come up more than once.
        const NewPuppyInfo& puppy = *grade[static_cast<std::size_t>(Random::Range(0, static_cast<int>(grade.size())))];
        const int position = store->GetConvertUnitIndex(puppy.index);
        // Owned records are addressed by converted position, not by puppy index; a position
        // outside the list skips the draw.
        if (position < 0 || static_cast<std::size_t>(position) >= owned.size()) continue;
        NewUserPuppyInfo& record = owned[static_cast<std::size_t>(position)];
        // Level 0 means not owned yet. It is read before the level is raised because the reward
        // panel needs it below. If a new puppy is drawn twice, only the first is shown as new, and
        // each draw adds 1 exp.
        const bool isNew = record.level == 0;
        if (isNew) {
            record.level = 1;
            record.statPoint = 1;
            Library_panel::AutoStatUpgradePuppy(position);
        }
        record.exp += 1;
        logs.emplace_back(ItemInfoType::Puppy, 1, ItemRoute::StartMission, std::to_string(position));
        shown.emplace_back(PuppyKind, -1, puppy.gradeIndex, position, 1, isNew, std::nullopt);
    }
    // Set after the draws and before the save, so the puppies and the claimed mark are stored
    // together, and the redraw then shows the button as inactive.
    state.isRewarded = true;
    if (!logs.empty()) QuorServer::GetItemLog(logs);
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(shown);
    Data::SaveLocal();
    InitializePanel();
    AlarmRed::Check();
}

void StartMissionPop::OnClickCloseButton() {
    // Only starts the closing; the pop-up itself is hidden by Update.
    PopupPanel::Close(mainPanel.Get(), PanelScale);
}

void StartMissionPop::Update() {
    // Checked each frame, so Hide waits until the panel reports that it has closed.
    if (PopupPanel::HasClosed(*this, mainPanel.Get())) Hide();
}
