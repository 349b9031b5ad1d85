/*
 * Builds the ranking pop-up, switches it between boards and runs the requests behind it. Setup
 * records the board in the static thisType, hides the old rows and starts a chain of upload, own
 * entry and list; its last callback fills the rows from the records RankTableData points to. Rows
 * are made on demand and reused for every board. Closing takes two stages: the background panel
 * closes first, then Update hides the pop-up. UpdateRankAtStartgame uses the same upload without
 * opening anything.
 */
#include "social/RankPop.h"

#include <cstddef>

#include "backend/MessageBoxes.h"
#include "battle/Player.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "guide/UnlockLine.h"
#include "social/Friend.h"
#include "social/RankBackendFunc.h"
#include "social/RankTableData.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
constexpr float PanelScale = 1.0f;
constexpr int RankingMission = 20;

// The variable exists for its initialiser, which registers the template at static initialisation
// so that inst() can find it by name.
[[maybe_unused]] const bool registered = PopupRegistry::Register(RankPop::Name, RankPop::Template);

const char* const TabKeys[RankPop::TabCount] = {"Power", "Concentrate", "Recruit", "Skill", "Sports"};
// Bottom and top colour of the background per tab.
const char* const GradientColors[RankPop::TabCount][2] = {{"#3B5BA5", "#7FA7E8"},
                                                          {"#2E7D5B", "#7DD3A8"},
                                                          {"#A5573B", "#E8A97F"},
                                                          {"#6B3BA5", "#B57FE8"},
                                                          {"#A53B4E", "#E87F92"}};

Color ParseColor(const char* text) {
    return Color::Parse(text).value_or(Color::white());
}

// The tab index of a board type, or -1 for a type without a tab.
int TabOf(QuorRankType type) {
    // Relies on the board types having consecutive values in tab order. With Power at 2, type 4
    // gives tab 2, while 1 and 7 give -1.
    const int tab = static_cast<int>(type) - RankPop::FirstTabType;
    return tab >= 0 && tab < RankPop::TabCount ? tab : -1;
}

float RowStep() {
    const auto step = UiLayout::Values("RankList.rowStep");
    // Without a layout value the step is 0: all rows then lie on one spot and the list content
    // gets no height.
    return step && !step->empty() ? (*step)[0] : 0.0f;
}
}  // namespace

void RankPop::Template(GameObject& root) {
    using namespace GrowthUi;
    RankPop& pop = root.AddComponent<RankPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("background", root, "popup_box", "RankPop.panel").gameObject();
    pop.background = &panel;
    // The ribbon draws behind the title.
    pop.ribbonImage = &Picture("ribbon", panel, "rank_ribbon_0", "RankPop.ribbon", false);
    pop.titleText = &Label("title", panel, "RankPop.title", "Ranking");
    TapButton("closeButton", panel, "close_button", "RankPop.close", On(pop, [](RankPop& live) {
                  live.OnClickCloseButton();
                  live.CloseBackground();
              }));
    pop.largeKindImage = &Picture("kindImage", panel, "rank_kind_large_0", "RankPop.kindImage", false);
    pop.tabTextColor = ParseColor(UnselectedTabColor);
    // All per-tab lists grow in this one loop, so they have equal length and share the tab index.
    // SetupWindow reads the sprite and colour lists by that index without a check of its own.
    for (int tab = 0; tab < TabCount; ++tab) {
        const std::string number = std::to_string(tab);
        pop.tabOnSprites.push_back("rank_tab_on");
        pop.tabOffSprites.push_back("rank_tab_off");
        pop.ribbonSprites.push_back("rank_ribbon_" + number);
        pop.largeKindSprites.push_back("rank_kind_large_" + number);
        pop.smallKindSprites.push_back("rank_kind_small_" + number);
        pop.gradientBottomColors.push_back(ParseColor(GradientColors[tab][0]));
        pop.gradientTopColors.push_back(ParseColor(GradientColors[tab][1]));
        // tab is captured by value because the handler runs long after the loop variable is gone.
        Button& button = TapButton("tab" + number, panel, "rank_tab_off", "RankPop.tab" + number,
                                   On(pop, [tab](RankPop& live) { live._OnClickTabs(tab); }));
        pop.tabImages.emplace_back(button.gameObject().GetComponent<Image>());
        pop.tabTexts.emplace_back(&Label("tabText", button.gameObject(), "RankPop.tabText", TabKeys[tab]));
        if (tab == TabCount - 1)
            pop.sportsTabIcon =
                &Picture("sportsIcon", button.gameObject(), "rank_sports_icon", "RankPop.tabIcon", false);
    }
    ScrollRect& list = ScrollGrid("rankList", panel, "RankPop.list");
    pop.rankListParent = &list.content.Get()->gameObject();
    // The markers hang under the list, not under its scrolled content, so they stay in place while
    // the rows move past them.
    pop.top = &RectTransform::Of(Node("top", list.gameObject(), "RankPop.top"));
    pop.bottom = &RectTransform::Of(Node("bottom", list.gameObject(), "RankPop.bottom"));
    GameObject& mine = Node("myRank", panel, "RankPop.myRank");
    pop.myRankObject = &RankList::Create(mine, "myRankObject", &pop);
    pop.smallKindImages.emplace_back(
        &Picture("smallKindImage", mine, "rank_kind_small_0", "RankPop.smallKindImage", false));
    root.SetActive(false);
}

RankPop* RankPop::inst() {
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return registry->Get<RankPop>(Name);
}

std::string RankPop::TitleKey(QuorRankType type) {
    switch (type) {
        case QuorRankType::Power:
            return "Power Ranking";
        case QuorRankType::MgameConcen:
            return "Concentrate game Ranking";
        case QuorRankType::MgameRecruit:
            return "Recruit game Ranking";
        case QuorRankType::MgameSkill:
            return "Skill Training Ranking";
        case QuorRankType::Sports:
            return "Sports Ranking";
        default:
            return "Ranking";
    }
}

void RankPop::Setup(QuorRankType rType) {
    lastSetupType = static_cast<int>(rType);
    // Both counters change before the lookup, so a call without a scene pop-up is counted too, but
    // leaves thisType as it was.
    ++setups;
    RankPop* pop = inst();
    if (!pop) return;
    // Must come before GetRankingData, which takes its board from here, as do the rows when they
    // format scores.
    thisType = static_cast<int>(rType);
    pop->gameObject().SetActive(true);
    pop->Show(SortOrder);
    if (TextMeshPro_OutlineObject* title = pop->titleText.Get()) title->SetTextTR(TitleKey(rType));
    Friend::UpdateMyPublicData();
    if (RankList* mine = pop->myRankObject.Get()) mine->gameObject().SetActive(false);
    // Hidden before the requests start: the previous board's rows don't show while waiting, and a
    // shorter new list leaves no old rows at its end.
    for (const ObjectRef<RankList>& row : pop->rankListObjects)
        if (RankList* live = row.Get()) live->gameObject().SetActive(false);
    pop->GetRankingData();
    Data::pbData.newUserInfo.rankCheck = true;
    Data::SaveLocal();
    PopupPanel::Open(pop->background.Get(), PanelScale);
    pop->SetupWindow(rType);
    UnlockLine::CloseLine.Invoke(UnlockContentType::Ranking);
    // Runs on every opening and also on every tab tap, since _OnClickTabs goes through Setup.
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(RankingMission, 1);
}

void RankPop::_OnClickTabs(int index) {
    Setup(static_cast<QuorRankType>(index + FirstTabType));
}

void RankPop::GetRankingData() {
    const auto type = static_cast<QuorRankType>(thisType);
    // The callbacks hold a reference they check on arrival, because the pop-up can be destroyed
    // while a request is running.
    const ObjectRef<RankPop> self(this);
    const auto fail = [self] {
        if (RankPop* live = self.Get()) live->ShowError();
    };
    // The requests are nested, not started together, so the own entry and the list are fetched
    // only after the new score has been accepted. type is fixed here for the whole chain, even if
    // another tab is tapped meanwhile.
    RankBackendFunc::InsertDataToTable(
        type,
        [self, type, fail](const std::string&) {
            RankBackendFunc::GetMyRank(
                type,
                [self, type, fail] {
                    RankBackendFunc::GetRankData(
                        type,
                        [self] {
                            // Draws the board open now, not the captured type, so a late answer
                            // for a board already left does not put that board's entries under
                            // another title.
                            if (RankPop* live = self.Get()) live->ShowRankData(static_cast<QuorRankType>(thisType));
                        },
                        fail, TopRankStart, TopRankEnd);
                },
                fail);
        },
        [fail](const std::string&) { fail(); });
}

void RankPop::ShowRankData(QuorRankType type) {
    const auto found = RankTableData::dic.find(type);
    if (found == RankTableData::dic.end()) return;
    if (RankList* mine = myRankObject.Get()) {
        // Setup clears isSet, which lets the next call write the new entry. For a rank up to 3
        // Setup has already filled the row and that call returns at once.
        mine->Setup(*found->second.targetMine);
        // The own row sits outside the scrolled list, so no marker ever brings it into view.
        mine->SetContents(*found->second.targetMine);
    }
    std::vector<RankData>& list = *found->second.targetList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The rank is the position in the list, written back into the shared record: the first
        // entry gets 1, and equal scores still get different ranks.
        list[i].rank = static_cast<int>(i) + 1;
        GetList(static_cast<int>(i)).Setup(list[i]);
    }
}

// Appends rows until index exists, or replaces a destroyed row in its own slot. With one row,
// index 2 makes slots 1 and 2; with three rows and slot 0 destroyed, index 0 remakes only slot 0.
// index must not be negative, as the cast would turn it into a huge position.
RankList& RankPop::GetList(int index) {
    const auto at = static_cast<std::size_t>(index);
    while (rankListObjects.size() <= at || !rankListObjects[at].Get()) {
        const std::size_t slot = std::min(rankListObjects.size(), at);
        GameObject* parent = rankListParent.Get();
        RankList& row = RankList::Create(parent ? *parent : gameObject(), "RankList" + std::to_string(slot), this);
        RectTransform& rect = row.rectTransform();
        UiLayout::Place(rect, "RankList.row");
        // Each slot lies one step below the one before: with a step of 120, slot 3 sits 360 under
        // the layout position.
        rect.anchoredPosition.y -= RowStep() * static_cast<float>(slot);
        if (slot < rankListObjects.size())
            rankListObjects[slot] = &row;
        else
            rankListObjects.emplace_back(&row);
        // The height counts all rows made so far, including those now hidden.
        if (parent) RectTransform::Of(*parent).sizeDelta.y = RowStep() * static_cast<float>(rankListObjects.size());
    }
    return *rankListObjects[at].Get();
}

void RankPop::SetupWindow(QuorRankType type) {
    const int chosen = TabOf(type);
    for (int tab = 0; tab < TabCount; ++tab) {
        const auto at = static_cast<std::size_t>(tab);
        const bool on = tab == chosen;
        if (at < tabImages.size())
            if (Image* image = tabImages[at].Get()) image->sprite = on ? tabOnSprites[at] : tabOffSprites[at];
        if (at < tabTexts.size())
            if (TextMeshPro_OutlineObject* text = tabTexts[at].Get())
                text->SetColor(on ? Color::white() : tabTextColor);
    }
    if (Image* icon = sportsTabIcon.Get()) icon->color = type == QuorRankType::Sports ? Color::white() : tabTextColor;
    // For a type without a tab all tabs are drawn unselected, and the ribbon, pictures and
    // gradient keep their last look. The return also keeps -1 from being used as an index.
    if (chosen < 0) return;
    const auto t = static_cast<std::size_t>(chosen);
    gradientBottom = gradientBottomColors[t];
    gradientTop = gradientTopColors[t];
    if (Image* ribbon = ribbonImage.Get()) ribbon->sprite = ribbonSprites[t];
    if (Image* large = largeKindImage.Get()) {
        large->sprite = largeKindSprites[t];
        // Comes after the sprite change, since the native size is that of the sprite now set.
        large->SetNativeSize();
    }
    for (const ObjectRef<Image>& small : smallKindImages)
        if (Image* live = small.Get()) {
            live->sprite = smallKindSprites[t];
            live->SetNativeSize();
        }
}

void RankPop::UpdateRankAtStartgame() {
    ++startUploads;
    // The power score is read from the party's power field, so a party still at 0 is initialised
    // before the upload.
    if (Player* party = Player::Instance(); party && party->power == 0) party->PlayerInit();
    RankBackendFunc::InsertDataToTable(
        QuorRankType::Power,
        [](const std::string&) {
            RankBackendFunc::GetMyRank(
                QuorRankType::Power,
                [] { Debug::Log("power rank " + std::to_string(RankData::rankData_Power_Mine.rank)); }, {});
        },
        {});
}

void RankPop::ShowError() {
    Debug::Log("InsertDataToTable Fail");
    MessageBoxes::Show(MessageBoxes::Game(), "There is an error, please try again later", "Error");
    CloseBackground();
}

void RankPop::CloseBackground() {
    PopupPanel::Close(background.Get(), PanelScale);
}

// An inactive panel in a shown pop-up means closing has ended. Setup therefore has to open the
// panel in the same call as Show, or the next Update would hide the pop-up again.
void RankPop::Update() {
    if (state != PopupState::Show) return;
    const GameObject* panel = background.Get();
    if (!panel || !panel->activeSelf()) Hide();
}
