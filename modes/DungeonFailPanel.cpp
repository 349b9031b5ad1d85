/*
 * Shows the failure pop-up after a lost dungeon run and routes the player out of it or back in.
 * InitializePanel stores the dungeon type, and both button handlers read it to choose their route,
 * so it must run before they are used. A retry uses a ticket route first and falls back to an
 * advertisement when no ticket is left.
 */
#include "modes/DungeonFailPanel.h"

#include "growth/GrowthUi.h"
#include "modes/DungeonAd.h"
#include "modes/DungeonButtonState.h"
#include "modes/DungeonKind.h"
#include "modes/DungeonRoutes.h"
#include "ui/Bottom_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "dungeonFailPop";
constexpr int PopupSortOrder = 50;
// Tab number handed to the bottom panel when the pop-up is closed.
constexpr int DungeonTab = 4;

[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, DungeonFailPanel::Template);
}  // namespace

DungeonFailPanel* DungeonFailPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<DungeonFailPanel>(PopupName) : nullptr;
}

// Builds the widgets once and leaves the pop-up hidden. The retry caption and count are children
// of the retry button, so they move and hide with it. Both close buttons share one handler.
void DungeonFailPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    DungeonFailPanel& pop = root.AddComponent<DungeonFailPanel>();
    UiLayout::Stretch(pop.rectTransform());
    GameObject& panel = Picture("panel", root, "popup_box", "DungeonFail.panel").gameObject();
    Label("title", panel, "DungeonReward.title", "Failed");
    const ObjectRef<DungeonFailPanel> self(&pop);
    pop.closeButton = &TapButton("closeButton", panel, "dungeon_pop_button_0", "DungeonFail.close", [self] {
        if (DungeonFailPanel* live = self.Get()) live->OnClickClose();
    });
    Label("label", pop.closeButton->gameObject(), "DungeonReward.buttonLabel", "Close");
    pop.retryButton = &TapButton("retryButton", panel, "dungeon_pop_button_0", "DungeonFail.retry", [self] {
        if (DungeonFailPanel* live = self.Get()) live->OnClickReEntry();
    });
    pop.retryText = &Label("text", pop.retryButton->gameObject(), "DungeonReward.buttonLabel", "Retry");
    GameObject& remain = Node("remainLayout", pop.retryButton->gameObject(), "DungeonReward.remain");
    pop.retryRemainLayout = &remain;
    pop.retryAdImage = &Picture("adImage", remain, "ad_icon", "DungeonReward.remainIcon", false);
    pop.retryRemainText = &Label("remainText", remain, "DungeonReward.remainText");
    pop.closeBtn = &TapButton("closeBtn", panel, "close_button", "DungeonReward.close", [self] {
        if (DungeonFailPanel* live = self.Get()) live->OnClickClose();
    });
    root.SetActive(false);
}

// A coroutine: the part after the wait runs later, when the pop-up may already be destroyed. The
// reference is therefore taken before the wait and resolved again after it, and everything that
// follows goes through pop instead of this.
Routine DungeonFailPanel::InitializePanel(DungeonRewardPanel::DungeonType dungeonType) {
    ObjectRef<DungeonFailPanel> self(this);
    co_await WaitForSeconds(DungeonRewardPanel::OpenDelaySeconds);
    DungeonFailPanel* pop = self.Get();
    if (!pop) co_return;
    pop->Show(PopupSortOrder);
    pop->currentDungeonType = dungeonType;
    if (GameObject* remain = pop->retryRemainLayout.Get()) remain->SetActive(true);
    const int type = static_cast<int>(dungeonType);
    // Only a known kind has tickets and entries to show. The state is worked out when the pop-up
    // opens, so the count on the button is that of this moment.
    if (DungeonKind::Of(type)) {
        DungeonButtonState::Of(DungeonButtonState::Button::FailRetry, type)
            .Apply(pop->retryButton ? pop->retryButton->GetComponent<Image>() : nullptr, pop->buttonSpriteList,
                   pop->retryRemainText.Get(), pop->retryAdImage.Get(), pop->retryRemainLayout.Get(), type,
                   pop->adImage);
    }
}

// Leaves the failed dungeon and brings the player back to the dungeon tab. For Boss and Mystery
// the entry is then asked to reopen, after Leave has run; the other types go without that step.
void DungeonFailPanel::OnClickClose() {
    GrowthUi::PlayButton(closeButton.Get());
    UIManager* root = UIManager::Instance();
    if (Bottom_panel* bottom = root ? root->bottom_panel() : nullptr) bottom->On_button_setting(DungeonTab);
    const int type = static_cast<int>(currentDungeonType);
    DungeonRoutes::Leave(type);
    if (currentDungeonType == DungeonRewardPanel::DungeonType::Boss ||
        currentDungeonType == DungeonRewardPanel::DungeonType::Mystery)
        DungeonRoutes::ReopenEntryWithTicket(type);
    Hide();
}

// Checks tickets and entries again at the tap and does not rely on the look drawn earlier. With
// neither left, the pop-up stays open and nothing starts.
void DungeonFailPanel::OnClickReEntry() {
    GrowthUi::PlayButton(retryButton.Get());
    const int type = static_cast<int>(currentDungeonType);
    const DungeonKind* kind = DungeonKind::Of(type);
    if (!kind) return;
    if (DungeonKind::Tickets(type) > 0) {
        DungeonRoutes::Start(type);
        Hide();
        return;
    }
    // The pop-up is hidden only after this check, so a player without entries can still close it
    // normally.
    if (DungeonKind::AdEntries(type) < 1) return;
    Hide();
    // The callbacks capture type and kind by value and not the pop-up, since it is already hidden
    // when they run. The kind entry must stay alive until the advertisement ends. The first
    // callback grants the retry, the second leaves the dungeon.
    DungeonAd::Show(
        kind->retryAd, [type, kind] { DungeonRoutes::AdRetryGrant(type, kind->retryAd, kind->retryFunnel, false); },
        [type] { DungeonRoutes::Leave(type); });
}
