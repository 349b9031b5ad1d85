/*
 * Shows what a finished run paid and sends the player on from there. InitializePanel waits, opens
 * the pop-up, hides the reward lines and hands over to one filler per dungeon, which turns on its
 * own lines and buttons. The type stored on the way decides later what the click handlers do.
 * Receive leaves the run; retry and next start again with a ticket or go through an advertisement,
 * whose callbacks hold no pointer to the pop-up. Reward cells stay in itemObjectList and are
 * reused at the next opening.
 */
#include "modes/DungeonRewardPanel.h"

#include <utility>

#include "engine/text/Formatter.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonAd.h"
#include "modes/DungeonButtonState.h"
#include "modes/DungeonKind.h"
#include "modes/DungeonRoutes.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "modes/RewardCellList.h"
#include "ui/Bottom_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "dungeonRewardPanel";
constexpr int PopupSortOrder = 50;
constexpr int DungeonTab = 4;
constexpr int RewardShownMission = 10;

[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, DungeonRewardPanel::Template);

void MarkDungeonTab() {
    UIManager* root = UIManager::Instance();
    if (Bottom_panel* bottom = root ? root->bottom_panel() : nullptr) bottom->On_button_setting(DungeonTab);
}

}  // namespace

DungeonRewardPanel* DungeonRewardPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<DungeonRewardPanel>(PopupName) : nullptr;
}

void DungeonRewardPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    DungeonRewardPanel& pop = root.AddComponent<DungeonRewardPanel>();
    UiLayout::Stretch(pop.rectTransform());
    GameObject& panel = Picture("panel", root, "popup_box", "DungeonReward.panel").gameObject();
    Label("title", panel, "DungeonReward.title", "Reward");
    for (int i = 0; i < Lines; ++i) {
        GameObject& line = Node("rewardLine" + std::to_string(i), panel, "DungeonReward.line" + std::to_string(i));
        pop.rewardObjects[i] = &line;
        if (i == 2 || i == 3) continue;
        pop.rewardImages[i] =
            &Picture("icon", line, i == 4 ? "reward_diamond" : "reward_exp", "DungeonReward.lineIcon");
        pop.rewardTexts[i] = &Label("amount", line, "DungeonReward.lineAmount");
    }
    pop.parent = &Node("parent", *pop.rewardObjects[2], "DungeonReward.cells");
    pop.infoText = &Label("infoText", *pop.rewardObjects[3], "DungeonReward.info");
    pop.lineObject = &Picture("lineObject", panel, "divider", "DungeonReward.divider", false).gameObject();
    const ObjectRef<DungeonRewardPanel> self(&pop);
    pop.receiveButton = &TapButton("receiveButton", panel, "dungeon_pop_button_0", "DungeonReward.receive", [self] {
        if (DungeonRewardPanel* live = self.Get()) live->OnClickReceive();
    });
    Label("label", pop.receiveButton->gameObject(), "DungeonReward.buttonLabel", "Receive");
    // Retry and next share this build: a caption plus a holder with an advertisement icon and a
    // remaining count. The four new widgets are written straight into the references passed in,
    // which are members of the pop-up.
    const auto CountButton =
        [&panel](const char* name, const char* layout, const char* text, std::function<void()> onClick,
                 ObjectRef<Image>& icon, ObjectRef<TextMeshPro_OutlineObject>& label,
                 ObjectRef<TextMeshPro_OutlineObject>& count, ObjectRef<GameObject>& holder) -> Button& {
        Button& button = TapButton(name, panel, "dungeon_pop_button_0", layout, std::move(onClick));
        label = &Label("text", button.gameObject(), "DungeonReward.buttonLabel", text);
        GameObject& remain = Node("remainLayout", button.gameObject(), "DungeonReward.remain");
        holder = &remain;
        icon = &Picture("adImage", remain, "ad_icon", "DungeonReward.remainIcon", false);
        count = &Label("remainText", remain, "DungeonReward.remainText");
        return button;
    };
    pop.retryButton = &CountButton(
        "retryButton", "DungeonReward.retry", "Retry",
        [self] {
            if (DungeonRewardPanel* live = self.Get()) live->OnClickReEntry();
        },
        pop.retryAdImage, pop.retryText, pop.retryRemainText, pop.retryRemainLayout);
    pop.nextButton = &CountButton(
        "nextButton", "DungeonReward.next", "Next",
        [self] {
            if (DungeonRewardPanel* live = self.Get()) live->OnClickNextStage();
        },
        pop.nextAdImage, pop.nextText, pop.nextRemainText, pop.nextRemainLayout);
    // The cross shares the receive handler, so closing also leaves the run instead of merely
    // hiding the pop-up.
    pop.closeBtn = &TapButton("closeBtn", panel, "close_button", "DungeonReward.close", [self] {
        if (DungeonRewardPanel* live = self.Get()) live->OnClickReceive();
    });
    root.SetActive(false);
}

// The list and the text are taken by value because the routine suspends before reading them;
// references to the caller's temporaries could dangle by then.
Routine DungeonRewardPanel::InitializePanel(DungeonType dungeonType, int64_t value1, int64_t value2,
                                            std::optional<std::vector<ItemObjectInfo>> itemObjectInfoList,
                                            std::string info) {
    // Taken before the wait, since the pop-up may be destroyed during it. Everything afterwards
    // goes through pop, resolved again from this reference, and never through this.
    ObjectRef<DungeonRewardPanel> self(this);
    co_await WaitForSeconds(OpenDelaySeconds);
    DungeonRewardPanel* pop = self.Get();
    if (!pop) co_return;
    pop->Show(PopupSortOrder);
    // Clears what an earlier run left on. The mate rescue filler depends on it, as it turns lines
    // on but does not turn off those with a zero amount.
    for (const ObjectRef<GameObject>& line : pop->rewardObjects) {
        if (GameObject* object = line.Get()) object->SetActive(false);
    }
    pop->currentDungeonType = dungeonType;
    const std::vector<ItemObjectInfo> items = itemObjectInfoList.value_or(std::vector<ItemObjectInfo>{});
    switch (dungeonType) {
        case DungeonType::Gold:
            pop->SetGoldDungeonReward(value1, value2);
            break;
        case DungeonType::Boss:
            pop->SetBossDungeonReward(value1, value2);
            pop->InitializeItemObjectList(items);
            break;
        case DungeonType::Mystery:
            pop->SetMysteryDungeonReward(value1);
            pop->InitializeItemObjectList(items);
            break;
        case DungeonType::Buddy:
            pop->ShowLine(5, false);
            pop->ShowLine(3, false);
            if (GameObject* divider = pop->lineObject.Get()) divider->SetActive(false);
            pop->SetBuddyDungeonReward(value1, value2);
            pop->InitializeItemObjectList(items);
            // The information line appears only when the run paid nothing at all; a single item or
            // one gold is enough to keep it hidden.
            if (value1 == 0 && value2 == 0 && items.empty()) {
                pop->ShowLine(3, true);
                if (TextMeshPro_OutlineObject* text = pop->infoText.Get()) text->SetText(info);
            }
            // Counted as soon as a mate rescue result is shown, whatever it paid and whichever
            // button follows.
            if (StartMissionPop* missions = StartMissionPop::inst())
                missions->AddMissionProgress(RewardShownMission, 1);
            break;
    }
}

// The line is not range-checked, so it must be 0 to Lines - 1.
void DungeonRewardPanel::ShowLine(int line, bool shown) {
    if (GameObject* object = rewardObjects[static_cast<std::size_t>(line)].Get()) object->SetActive(shown);
}

// icon is a position in rewardSprites, 0 to 2; a negative one leaves the picture as Template set
// it. Shows the line as well, so fillers need no separate ShowLine.
void DungeonRewardPanel::SetAmount(int line, int64_t amount, int icon) {
    ShowLine(line, true);
    const auto at = static_cast<std::size_t>(line);
    if (Image* image = rewardImages[at].Get(); image && icon >= 0) image->sprite = rewardSprites[icon];
    if (TextMeshPro_OutlineObject* text = rewardTexts[at].Get()) text->SetText(Formatter::Format("{0:N0}", {amount}));
}

// Used by the three fillers that keep the retry button visible; index is the dungeon whose state
// the button takes.
void DungeonRewardPanel::SetRetryState(int index) {
    DungeonButtonState::Of(DungeonButtonState::Button::RewardRetry, index)
        .Apply(retryButton ? retryButton->GetComponent<Image>() : nullptr, buttonSpriteList, retryRemainText.Get(),
               retryAdImage.Get(), retryRemainLayout.Get(), index, adImage);
}

void DungeonRewardPanel::SetGoldDungeonReward(int64_t exp, int64_t gold) {
    SetAmount(0, exp, 0);
    SetAmount(1, gold, 1);
    if (GameObject* divider = lineObject.Get()) divider->SetActive(true);
    for (int line : {2, 3, 5}) ShowLine(line, false);
    // The pop-up is shared, so each filler sets all three buttons again: the previous dungeon may
    // have hidden some. Gold is the one that offers next, and it hides the cross.
    if (nextButton) nextButton->gameObject().SetActive(true);
    if (retryButton) retryButton->gameObject().SetActive(true);
    if (closeBtn) closeBtn->gameObject().SetActive(false);
    SetRetryState(0);
    DungeonButtonState::Of(DungeonButtonState::Button::RewardNext, 0)
        .Apply(nextButton ? nextButton->GetComponent<Image>() : nullptr, buttonSpriteList, nextRemainText.Get(),
               nextAdImage.Get(), nextRemainLayout.Get(), 0, adImage);
}

void DungeonRewardPanel::SetBossDungeonReward(int64_t exp, int64_t gold) {
    SetAmount(0, exp, 0);
    SetAmount(1, gold, 1);
    for (int line : {3, 5}) ShowLine(line, false);
    if (closeBtn) closeBtn->gameObject().SetActive(true);
    if (nextButton) nextButton->gameObject().SetActive(false);
    if (retryButton) retryButton->gameObject().SetActive(true);
    SetRetryState(1);
}

void DungeonRewardPanel::SetMysteryDungeonReward(int64_t mysteryPoint) {
    SetAmount(5, mysteryPoint, 2);
    for (int line : {0, 1, 3}) ShowLine(line, false);
    if (closeBtn) closeBtn->gameObject().SetActive(true);
    if (nextButton) nextButton->gameObject().SetActive(false);
    if (retryButton) retryButton->gameObject().SetActive(true);
    SetRetryState(2);
}

void DungeonRewardPanel::SetBuddyDungeonReward(int64_t gold, int64_t diamond) {
    if (gold != 0) SetAmount(1, gold, 1);
    if (diamond != 0) SetAmount(4, diamond, -1);
    if (closeBtn) closeBtn->gameObject().SetActive(true);
    if (nextButton) nextButton->gameObject().SetActive(false);
    if (retryButton) retryButton->gameObject().SetActive(false);
}

void DungeonRewardPanel::InitializeItemObjectList(const std::vector<ItemObjectInfo>& itemObjectInfoList) {
    if (itemObjectInfoList.empty()) {
        ShowLine(2, false);
        return;
    }
    ShowLine(2, true);
    while (itemObjectList.size() < itemObjectInfoList.size()) CreateItemObject();
    // The cell list does not shrink. After a reward of five items, one of two still passes all
    // five cells, so Fill receives more cells than items.
    RewardCellList::Fill(itemObjectList, itemObjectInfoList);
}

void DungeonRewardPanel::CreateItemObject() {
    GameObject* holder = parent.Get();
    if (!holder) return;
    Item_Object& cell = Item_Object::Create("itemObject", *holder);
    // The list size before the append is the new cell's grid place: the first cell gets 0, the
    // second 1.
    GrowthUi::PlaceInGrid(cell.rectTransform(), static_cast<int>(itemObjectList.size()), "DungeonReward.cellGrid");
    if (SkeletonAnimator* background = cell.backgroundSpine.Get()) background->gameObject().SetActive(false);
    itemObjectList.emplace_back(&cell);
}

void DungeonRewardPanel::OnClickReceive() {
    GrowthUi::PlayButton(receiveButton.Get());
    MarkDungeonTab();
    const int type = static_cast<int>(currentDungeonType);
    DungeonRoutes::Leave(type);
    // Boss and mystery offer their entry pop-up again after the run has been left; gold and mate
    // rescue just return to the tab.
    if (currentDungeonType == DungeonType::Boss || currentDungeonType == DungeonType::Mystery)
        DungeonRoutes::ReopenEntryWithTicket(type);
    Hide();
}

// With neither ticket nor advertisement entry the click returns with the pop-up still open, so
// receive remains available.
void DungeonRewardPanel::OnClickReEntry() {
    GrowthUi::PlayButton(retryButton.Get());
    const int type = static_cast<int>(currentDungeonType);
    if (currentDungeonType == DungeonType::Buddy) {
        Hide();
        return;
    }
    // A held ticket comes before an advertisement: with one ticket and two entries the run starts
    // directly and the entries stay at two.
    if (DungeonKind::Tickets(type) > 0) {
        DungeonRoutes::Start(type);
        Hide();
        return;
    }
    if (DungeonKind::AdEntries(type) < 1) return;
    // AdEntries gives 0 for an index outside its list and Buddy has returned above, so the type is
    // one of the first three dungeons and has a row.
    const DungeonKind* kind = DungeonKind::Of(type);
    Hide();
    // The pop-up is already hidden, so the second callback has to leave the run itself; no button
    // is left on screen to do it. Type and row are captured by value.
    DungeonAd::Show(
        kind->retryAd, [type, kind] { DungeonRoutes::AdRetryGrant(type, kind->retryAd, kind->retryFunnel, false); },
        [type] { DungeonRoutes::Leave(type); });
}

void DungeonRewardPanel::OnClickNextStage() {
    GrowthUi::PlayButton(nextButton.Get());
    if (currentDungeonType != DungeonType::Gold) {
        Hide();
        return;
    }
    if (DungeonKind::Tickets(0) >= 1) {
        if (GoldDungeonInfoPanel* entry = GoldDungeonInfoPanel::Get()) {
            // The level step comes before the start, because OnClickStart takes no level and the
            // new run would otherwise begin without the step.
            entry->OnClickLevelControlButton(1);
            entry->OnClickStart();
        }
        Hide();
        return;
    }
    if (DungeonKind::AdEntries(0) < 1) return;
    Hide();
    // Passing true makes AdRetryGrant take the same level step before it starts the run. The index
    // is fixed at 0, as other dungeons returned above.
    DungeonAd::Show(
        ADTYPE::DungeonGoldNext,
        [] { DungeonRoutes::AdRetryGrant(0, ADTYPE::DungeonGoldNext, "NextGoldDungeon", true); },
        [] { DungeonRoutes::Leave(0); });
}
