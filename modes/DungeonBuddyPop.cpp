/*
 * Runs the mate selection pop-up: tabs fill a list of rows, a row opens the detail view, and the
 * detail view starts the rescue. Control goes from _OnClickTopTab through ShowList to RefreshList,
 * which sets up each row, and comes back from a tapped row into SetupPop. currentIndex holds the
 * shown tab and must be set before the list is refreshed. SetupPop or ChoosePair must store a pair
 * before StartRescue, which reads only the stored positions and grade.
 */
#include "modes/DungeonBuddyPop.h"

#include <algorithm>

#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonBuddyList.h"
#include "modes/DungeonInfoPanel.h"
#include "modes/Dungeon_panel.h"
#include "modes/MateRescueDungeonObject.h"
#include "modes/MateRewardObject.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

using GrowthUi::Label;
using GrowthUi::Picture;
using GrowthUi::TapButton;

namespace {
// Runs during static initialisation, so the template is known by name without a call from
// elsewhere. The name must equal the one Instance looks up. The variable itself is never read,
// hence the attribute.
[[maybe_unused]] const bool registered = PopupRegistry::Register("dungeonBuddyPop", DungeonBuddyPop::Template);

// Ids of translated templates that SetupPop fills in: the first takes the relationship value, the
// second the buddy value and the ability name.
constexpr int RelationshipAbilityText = 1417;
constexpr int BuddyAbilityText = 1418;

// The count sits in slot 3, so the list needs at least four entries; a shorter list counts as no
// tickets.
int JailTickets() {
    const auto& tickets = Data::pbData.newUserInfo.dungeonTicketList;
    return tickets.size() > 3 ? tickets[3] : 0;
}

// A table value as the game writes it: no trailing zeros.
std::string Plain(float value) {
    return Formatter::FormatNumber(value, "0.##");
}
}  // namespace

void DungeonBuddyPop::Template(GameObject& root) {
    DungeonBuddyPop& pop = root.AddComponent<DungeonBuddyPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    ObjectRef<DungeonBuddyPop> self = &pop;
    // Turns a member function without parameters into a tap callback. It captures the reference
    // and the method by value, because the callback outlives this function, and does nothing once
    // the pop-up is gone.
    auto call = [self](void (DungeonBuddyPop::*method)()) {
        return [self, method] {
            if (DungeonBuddyPop* shown = self.Get()) (shown->*method)();
        };
    };
    GameObject& body = Picture("panel", root, "popup_box", "DungeonBuddyPop.panel").gameObject();
    Label("title", body, "DungeonBuddyPop.title", "Mate Rescue Dungeon");
    pop.mainPopCloseButton = &TapButton("mainPopCloseButton", body, "close_button", "DungeonBuddyPop.close",
                                        call(&DungeonBuddyPop::_OnClickExit));
    pop.helpButton =
        &TapButton("helpButton", body, "help_button", "DungeonBuddyPop.help", call(&DungeonBuddyPop::OnClickHelp));
    // Entry 0 is the look of an unselected tab and entry g + 1 the selected look of grade g, so
    // the list needs one entry more than there are tabs.
    pop.topTabBtnsSprites = {"tab_off", "tab_grade_0", "tab_grade_1", "tab_grade_2", "tab_grade_3"};
    for (int g = 0; g < Grades; ++g) {
        Button& tab = TapButton("topTab" + std::to_string(g), body, pop.topTabBtnsSprites[0],
                                "DungeonBuddyPop.tab" + std::to_string(g), [self, g] {
                                    // The grade is captured by value, so each tab keeps its own
                                    // number after the loop has moved on.
                                    if (self) self->_OnClickTopTab(g);
                                });
        pop.topTabBtns.emplace_back(&tab);
    }
    GameObject& view = GrowthUi::Node("listScrollView", body, "DungeonBuddyPop.list");
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = GameObject::Create("content", &view);
    RectTransform& contentRect = RectTransform::Of(content);
    // Both anchors lie on the top edge of the view and span its width, with the pivot at the top.
    // The content therefore grows downwards, and ShowList only has to set sizeDelta.y as its
    // height.
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.sizeDelta = {0.0f, 0.0f};
    scroll.content = &contentRect;
    pop.listScrollView = &scroll;
    pop.listParent = &content;

    GameObject& detail = Picture("detailRect", root, "popup_box", "DungeonBuddyPop.detail").gameObject();
    pop.detailRect = &detail;
    pop.closeButton = &TapButton("closeButton", detail, "close_button", "DungeonBuddyPop.detailClose",
                                 call(&DungeonBuddyPop::_OnClickDetailExit));
    pop.mainCloseButton = &TapButton("mainCloseButton", detail, "back_button", "DungeonBuddyPop.detailBack",
                                     call(&DungeonBuddyPop::_OnClickDetailExit));
    pop.puppyImg = &Picture("puppyImg", detail, ItemSprites::Puppy(0), "DungeonBuddyPop.puppy", false);
    pop.mateImg = &Picture("mateImg", detail, ItemSprites::Mate(0), "DungeonBuddyPop.mate", false);
    pop.nameTxt = &Label("nameTxt", detail, "DungeonBuddyPop.name");
    pop.relationshipBar.Build(detail, "DungeonBuddyPop");
    pop.relationTxt = &Label("relationTxt", detail, "DungeonBuddyPop.relation");
    pop.infoText = &Label("infoText", detail, "DungeonBuddyPop.info");
    pop.relationshipAbilityValueText1 = &Label("relationshipAbilityValueText1", detail, "DungeonBuddyPop.ability1");
    pop.relationshipAbilityValueText2 = &Label("relationshipAbilityValueText2", detail, "DungeonBuddyPop.ability2");
    TapButton("leftButton", detail, "arrow_left", "DungeonBuddyPop.left", call(&DungeonBuddyPop::_OnClickLeftButton));
    TapButton("rightButton", detail, "arrow_right", "DungeonBuddyPop.right",
              call(&DungeonBuddyPop::_OnClickRightButton));
    pop.btnSpr = {"button_disabled", "button_green"};
    pop.startBtn =
        &TapButton("startBtn", detail, pop.btnSpr[1], "DungeonBuddyPop.start", call(&DungeonBuddyPop::_OnClickStart));
    Label("label", pop.startBtn->gameObject(), "MateRescue.fill", "Start");
    // The detail view starts hidden and appears when SetupPop runs for a chosen row.
    detail.SetActive(false);
    root.SetActive(false);
}

DungeonBuddyPop* DungeonBuddyPop::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<DungeonBuddyPop>("dungeonBuddyPop") : nullptr;
}

// The pointers refer to elements of the DBManager list and own nothing, so they hold only while
// that list is unchanged. Callers here fetch them anew for each use and do not store them. Without
// a DBManager the result is empty.
std::vector<const MateData*> DungeonBuddyPop::MatesOfGrade(int grade) {
    std::vector<const MateData*> mates;
    if (const DBManager* db = DBManager::Instance()) {
        for (const MateData& mate : db->mateDataList)
            if (mate.gradeIndex == grade) mates.push_back(&mate);
    }
    return mates;
}

// Keeps table order like MatesOfGrade; RefreshList depends on that when it pairs the two results
// by position.
std::vector<const NewPuppyInfo*> DungeonBuddyPop::PuppiesOfGrade(int grade) {
    std::vector<const NewPuppyInfo*> puppies;
    if (const DBManager* db = DBManager::Instance()) {
        for (const NewPuppyInfo& puppy : db->puppyInfoList)
            if (puppy.gradeIndex == grade) puppies.push_back(&puppy);
    }
    return puppies;
}

// The first opening selects tab 0, which also builds the rows. Later openings keep the last tab
// and call RefreshList directly, because _OnClickTopTab returns early for the tab already shown
// and would leave old levels and button states on the rows.
void DungeonBuddyPop::Show(int sortOrder) {
    Popups::Show(sortOrder);
    if (currentIndex == -1) {
        _OnClickTopTab(0);
    } else {
        RefreshList();
    }
    // Each opening starts at the list, even if the detail view was open when the pop-up was last
    // hidden.
    _OnClickDetailExit();
}

// Tapping the selected tab changes nothing, so the scroll position stays as it is.
void DungeonBuddyPop::_OnClickTopTab(int idx) {
    if (idx == currentIndex) return;
    // Must be set before ShowList, whose call to RefreshList reads currentIndex and not the
    // argument.
    currentIndex = idx;
    for (int g = 0; g < static_cast<int>(topTabBtns.size()); ++g) {
        Button* tab = topTabBtns[static_cast<std::size_t>(g)].Get();
        Image* look = tab ? tab->GetComponent<Image>() : nullptr;
        // For idx 2 the tab g = 2 takes sprite entry 3 and the others take entry 0.
        const std::size_t sprite = g == idx ? static_cast<std::size_t>(idx) + 1 : 0;
        if (look && sprite < topTabBtnsSprites.size()) look->sprite = topTabBtnsSprites[sprite];
    }
    ShowList(idx);
}

// Rows are pooled: they are created when a grade needs more than exist, and hidden but not
// destroyed when it needs fewer. After a grade with 5 mates, one with 3 reuses rows 0 to 2 and
// hides rows 3 and 4.
void DungeonBuddyPop::ShowList(int idx) {
    const std::vector<const MateData*> mates = MatesOfGrade(idx);
    GameObject* parent = listParent.Get();
    // A missing parent ends the loop at once. Otherwise each pass adds one entry to
    // dungeonBuddyLists, which is what brings the loop to its end and gives the next row its grid
    // place.
    while (parent && dungeonBuddyLists.size() < mates.size()) {
        GameObject& row = GameObject::Instantiate(DungeonBuddyList::Template, parent);
        row.name = "DungeonBuddyList" + std::to_string(dungeonBuddyLists.size());
        GrowthUi::PlaceInGrid(RectTransform::Of(row), static_cast<int>(dungeonBuddyLists.size()),
                              "DungeonBuddyPop.rowGrid");
        dungeonBuddyLists.emplace_back(row.GetComponent<DungeonBuddyList>());
    }
    for (std::size_t k = mates.size(); k < dungeonBuddyLists.size(); ++k) {
        if (DungeonBuddyList* row = dungeonBuddyLists[k].Get()) row->gameObject().SetActive(false);
    }
    RefreshList();
    // The height follows the number of mates and not the number of pooled rows, so hidden rows add
    // no empty space to scroll through.
    if (parent)
        RectTransform::Of(*parent).sizeDelta.y =
            GrowthUi::GridHeight(static_cast<int>(mates.size()), "DungeonBuddyPop.rowGrid");
    // Position 1 is the top of the list, so a newly chosen tab does not keep the scroll offset of
    // the one before.
    if (ScrollRect* scroll = listScrollView.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void DungeonBuddyPop::RefreshList() {
    const std::vector<const MateData*> mates = MatesOfGrade(currentIndex);
    const std::vector<const NewPuppyInfo*> puppies = PuppiesOfGrade(currentIndex);
    // Bounded by both lists, as there may be fewer rows than mates when no parent was available to
    // create them under.
    for (std::size_t k = 0; k < mates.size() && k < dungeonBuddyLists.size(); ++k) {
        DungeonBuddyList* row = dungeonBuddyLists[k].Get();
        if (!row) continue;
        if (k >= puppies.size()) {
            // Every grade lists at least as many puppies as mates; a mate without one has no row to enter.
            Debug::LogError("mate rescue: no buddy puppy for mate " + std::to_string(mates[k]->index));
            row->gameObject().SetActive(false);
            continue;
        }
        // Activated explicitly, because ShowList may have hidden this row for an earlier, shorter
        // grade.
        row->gameObject().SetActive(true);
        row->Setup(*puppies[k], *mates[k]);
    }
}

// Opens the detail view for a pair and makes it the pair a later start will use. Reached from a
// tapped row and, through StepDetail, from the arrow buttons.
void DungeonBuddyPop::SetupPop(const NewPuppyInfo& puppy, const MateData& mate) {
    if (GameObject* detail = detailRect.Get()) detail->SetActive(true);
    // Has to come before the pictures are set, since they read the puppyidx and mateidx stored
    // here.
    ChoosePair(DungeonBuddyList::PuppyPosition(puppy), DungeonBuddyList::MatePosition(mate), mate.gradeIndex);
    currentBuddyListIdx = 0;
    // Finds the row that holds this mate, so that the arrows step on from it. If none matches, the
    // index stays 0.
    for (std::size_t i = 0; i < dungeonBuddyLists.size(); ++i) {
        const DungeonBuddyList* row = dungeonBuddyLists[i].Get();
        if (row && row->thismate.index == mate.index) {
            currentBuddyListIdx = static_cast<int>(i);
            break;
        }
    }
    if (Image* image = puppyImg.Get()) image->sprite = ItemSprites::Puppy(puppyidx);
    if (Image* image = mateImg.Get()) image->sprite = ItemSprites::Mate(mateidx);
    if (TextMeshPro_OutlineObject* name = nameTxt.Get()) name->SetText(mate.NameTranslate());
    const int level = DungeonBuddyList::RelationshipLevel(mate);
    if (TextMeshPro_OutlineObject* text = relationTxt.Get()) text->SetText(RelationshipBar::Percent(level));
    relationshipBar.Draw(level);
    if (TextMeshPro_OutlineObject* info = infoText.Get()) info->SetText(mate.InfoTranslate());
    if (TextMeshPro_OutlineObject* first = relationshipAbilityValueText1.Get())
        first->SetText(
            Formatter::Format(LanguageManager::GetTranslate(RelationshipAbilityText), {Plain(mate.relationshipValue)}));
    // The same test as on the row, so the start button and the row's enter button agree for the
    // same player data. The arrows can also bring up a pair that cannot be entered, and its start
    // button is then disabled.
    const bool enterable = DungeonBuddyList::IsEnterable(puppy, mate);
    if (Button* start = startBtn.Get()) {
        start->interactable = enterable;
        if (Image* look = start->GetComponent<Image>()) look->sprite = btnSpr[enterable ? 1 : 0];
    }
    const std::string ability = MateRewardObject::GetAbilityName(mate.personality);
    if (ability.empty()) {
        // A table error: logged, and the view shows no ability line instead of stopping the game.
        Debug::LogError("Set_Personality_animation error");
        // Cleared so that the ability line of the previously shown pair does not remain.
        if (TextMeshPro_OutlineObject* second = relationshipAbilityValueText2.Get()) second->SetText({});
        return;
    }
    if (TextMeshPro_OutlineObject* second = relationshipAbilityValueText2.Get())
        second->SetText(Formatter::Format(LanguageManager::GetTranslate(BuddyAbilityText),
                                          {Plain(mate.buddyValue), LanguageManager::TranslateSingleWord(ability)}));
}

void DungeonBuddyPop::_OnClickDetailExit() {
    if (GameObject* detail = detailRect.Get()) detail->SetActive(false);
}

// Rows of the pool beyond the current grade's mates are left out, so the arrows do not reach rows
// left over from a longer tab.
int DungeonBuddyPop::ShownRows() const {
    return std::min(static_cast<int>(MatesOfGrade(currentIndex).size()), static_cast<int>(dungeonBuddyLists.size()));
}

// Moves to a neighbouring row, wrapping at both ends, and opens it as a tap would, so the view is
// filled in one place only.
void DungeonBuddyPop::StepDetail(int step) {
    const int rows = ShownRows();
    if (rows <= 0) return;
    // The remainder of a negative number is not positive in C++, so rows is added before the
    // second remainder. With 3 rows, a step of -1 from 0 gives -1, then 2; a step of 1 from 2
    // gives 0. Without rows this would divide by zero, which the check above prevents.
    currentBuddyListIdx = ((currentBuddyListIdx + step) % rows + rows) % rows;
    if (DungeonBuddyList* row = dungeonBuddyLists[static_cast<std::size_t>(currentBuddyListIdx)].Get())
        row->_OnClickEnter();
}

void DungeonBuddyPop::_OnClickRightButton() {
    StepDetail(1);
}

void DungeonBuddyPop::_OnClickLeftButton() {
    StepDetail(-1);
}

// Passes this pop-up as the one to hide; another Popups can pass itself after storing a pair with
// ChoosePair.
void DungeonBuddyPop::_OnClickStart() {
    StartRescue(*this);
}

void DungeonBuddyPop::ChoosePair(int puppyPosition, int matePosition, int grade) {
    puppyidx = puppyPosition;
    mateidx = matePosition;
    unitIndex = puppyPosition;
    gradeidx = grade;
}

// Both refusals come before any panel, mode or log call, so a refused start leaves the pop-up open
// and the game mode as it was.
void DungeonBuddyPop::StartRescue(Popups& from) {
    if (JailTickets() <= 0) {
        if (UIManager* ui = UIManager::Instance()) ui->SetVisibleSimpleNotice("You have no ticket");
        return;
    }
    const auto& mates = Data::pbData.userMateList;
    const int level = unitIndex >= 0 && unitIndex < static_cast<int>(mates.size())
                          ? mates[static_cast<std::size_t>(unitIndex)].relationShipLevel
                          : 0;
    // Asked before the mode changes, because a grade without enemy stats could not be fought. The
    // refusal is logged and shows no notice to the player.
    if (!MateRescueDungeonObject::CanFight(gradeidx, level)) {
        Debug::LogError("mate rescue: no enemy stats for grade " + std::to_string(gradeidx) + ", start refused");
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->OnClickDungeonPanel();
    from.Hide(false);
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(5);
    // Tells the hub which dungeon is running; DungeonIndex is 3, the same number as the slot
    // JailTickets reads.
    if (Dungeon_panel* hub = Dungeon_panel::Instance()) hub->currentDungeonIndex = DungeonIndex;
    // Reached only after both checks, so a refused start reports no ticket use.
    QuorServer::UseItemLog(ItemInfoType::JailTicket, 1, ItemRoute::DungeonJail, std::nullopt);
}

void DungeonBuddyPop::OnClickHelp() {
    if (DungeonInfoPanel* help = DungeonInfoPanel::Get())
        help->SetDungeonInfoPanel(static_cast<int>(DungeonInfoPanel::DungeonType::Buddy), true);
}

void DungeonBuddyPop::_OnClickExit() {
    Hide();
}
