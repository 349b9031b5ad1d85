#include "app/ScriptedPlayer.h"

#include <string>

#include "app/PlayLog.h"
#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/UiInput.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "ui/Game_panel.h"
#include "ui/Popups.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"

bool ScriptedPlayer::TapIfInFront(Button& button, const std::string& what, std::string& lastBlocker) {
    const Vector2 centre = button.rectTransform().WorldRect().center();
    const GameObject* target = UiInput::TapTarget(centre);
    const std::string path = DrawListBuilder::PathOf(button.gameObject());
    if (target != &button.gameObject()) {
        // Said once while the same thing lies in front.
        const std::string blocker = target ? DrawListBuilder::PathOf(*target) : "nothing";
        if (blocker != lastBlocker) PlayLog::Event("tap " + path + " blocked by " + blocker);
        lastBlocker = blocker;
        return false;
    }
    lastBlocker.clear();
    // The tap reaches the button. Whether its click is still taken afterwards does not matter: a purchase that
    // leaves too little gold for the next one greys its own button before the click arrives.
    UiInput::Tap(centre);
    PlayLog::Event("tapped " + path + what);
    return true;
}

bool ScriptedPlayer::TapCheapestUpgrade() {
    Upgrade_panel* panel = Upgrade_panel::Instance();
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    if (Upgrade_object::upgradeUnit != 1) {
        Button* stepOne = panel->uu_buttons.empty() ? nullptr : panel->uu_buttons.front().Get();
        if (!stepOne || !TapIfInFront(*stepOne, "", upgradeBlocker)) return false;
    }
    Upgrade_object* cheapest = nullptr;
    for (const ObjectRef<Upgrade_object>& each : panel->upgradeObject) {
        Upgrade_object* row = each.Get();
        Button* button = row ? row->upgradeButton.Get() : nullptr;
        if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
        if (!cheapest || row->upgrade_cost < cheapest->upgrade_cost) cheapest = row;
    }
    if (!cheapest) return false;
    const std::string what = " (" + cheapest->GetUpgradeName() + " Lv." +
                             std::to_string(cheapest->GetUpgradeLevel() + 1) + ", " +
                             std::to_string(cheapest->upgrade_cost) + " gold)";
    return TapIfInFront(*cheapest->upgradeButton, what, upgradeBlocker);
}

bool ScriptedPlayer::RetryBoss() {
    const Game_panel* hud = Game_panel::Instance();
    Button* boss = hud ? hud->bossEnterButton.Get() : nullptr;
    if (!boss || !boss->isActiveAndEnabled() || !boss->interactable) {
        loopSeenAt = -1.0;
        return false;
    }
    if (loopSeenAt < 0.0) loopSeenAt = Time::unscaledTime();
    if (Time::unscaledTime() - loopSeenAt < BossRetrySeconds || !TapIfInFront(*boss, "", bossBlocker)) return false;
    loopSeenAt = -1.0;
    return true;
}

void ScriptedPlayer::LookForButtons() {
    if (watched.size() != buttons.size()) watched.assign(buttons.size(), {});
    if (Time::unscaledTime() - searchedAt < SearchSeconds) return;
    bool anyMissing = false;
    for (const ObjectRef<Selectable>& control : watched) anyMissing = anyMissing || !control;
    if (!anyMissing) return;
    searchedAt = Time::unscaledTime();
    const std::vector<Selectable*> found = UiInput::FindClickables(buttons, true);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (!watched[index] && found[index]) watched[index] = found[index];
    }
}

void ScriptedPlayer::CloseForgottenPopup() {
    // A pop-up over the stage that no round is busy with and that stays on top for long was left behind: closed
    // with the back key, as a player would, so the rounds after it are not blocked for the rest of the run.
    const Popups* top = Popups::GetCurrentPopup();
    const GameManager* manager = GameManager::Instance();
    if (InRound() || !top || !manager || !manager->IsNormalPlay()) {
        forgottenPopup = nullptr;
        return;
    }
    if (top != forgottenPopup) {
        forgottenPopup = top;
        forgottenSince = Time::unscaledTime();
        return;
    }
    if (Time::unscaledTime() - forgottenSince < ForgottenPopupSeconds) return;
    PlayLog::Event("closed " + top->gameObject().name + " with the back key");
    forgottenPopup = nullptr;
    GameManager::BackKeyAction(true);
}

void ScriptedPlayer::AnswerMessageBox() {
    // A message box stops every screen under it: read, then answered with its one button.
    const UIManager* root = UIManager::Instance();
    Pubilc_popup_panel* box = root ? root->public_popup_panel.Get() : nullptr;
    Button* ok = box ? box->button.Get() : nullptr;
    if (!ok || !box->gameObject().activeInHierarchy()) {
        messageBoxSeenAt = -1.0;
        return;
    }
    if (messageBoxSeenAt < 0.0) messageBoxSeenAt = Time::unscaledTime();
    if (Time::unscaledTime() - messageBoxSeenAt < LookSeconds * 2) return;
    messageBoxSeenAt = Time::unscaledTime();
    TapIfInFront(*ok, "", messageBoxBlocker);
}

void ScriptedPlayer::Update() {
    AnswerMessageBox();
    CloseForgottenPopup();
    if (PlayTalks()) return;
    // While the tutorial shows, it alone is followed.
    if (FollowTutorial()) return;
    // One screen at a time: no upgrade or summon taps while a round has its screen open.
    if (!InRound() && WorkTutorialQuest()) return;
    if (buysUpgrades && !InRound() && Time::unscaledTime() - upgradeLookedAt >= UpgradeLookSeconds) {
        upgradeLookedAt = Time::unscaledTime();
        if (TapCheapestUpgrade()) return;
    }
    if (!InRound() && RetryBoss()) return;
    VisitAlchemy();
    StartLibraryRound();
    StartEventShopRound();
    VisitEvents();
    WatchDigRefill();
    VisitWalk();
    TakeDrone();
    StartRambleRound();
    PlayMinigames();
    StartQuestRound();
    StartRankingRound();
    StartFriendRound();
    StartMailRound();
    StartChatRound();
    LookForButtons();
    // A player waits for the game's answer before looking again: a second tap on the login while the first one
    // is on its way would make a second account.
    if (HttpClient::AllInFlight() > 0) {
        seen.clear();
        return;
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Selectable* control = watched[index].Get();
        if (!control || !control->gameObject().activeInHierarchy()) continue;
        const std::string& path = buttons[index];
        if (path != seen) {
            seen = path;
            shownFor = 0.0f;
            return;
        }
        shownFor += Time::unscaledDeltaTime();
        if (shownFor < LookSeconds) return;
        seen.clear();
        if (UiInput::TapButton(path)) PlayLog::Event("tapped " + path);
        return;
    }
    seen.clear();
    if (!InRound() || SummonResultOpen()) PlaySummons();
}
