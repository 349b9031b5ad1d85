#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/PlayLog.h"
#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/UiInput.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "ui/Game_panel.h"
#include "ui/PopupRef.h"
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

namespace {
// The values the seven rows add, by row index, with one row raised by levels.
std::array<double, Upgrade_object::UpgradeCount> RowValues(const Upgrade_panel& panel, const Upgrade_object* raised,
                                                           int levels) {
    std::array<double, Upgrade_object::UpgradeCount> values{};
    for (const ObjectRef<Upgrade_object>& each : panel.upgradeObject) {
        const Upgrade_object* row = each.Get();
        if (!row || row->upgradeIndex < 0 || row->upgradeIndex >= Upgrade_object::UpgradeCount) continue;
        values[static_cast<std::size_t>(row->upgradeIndex)] =
            row->ValueAt(row->GetUpgradeLevel() + (row == raised ? levels : 0));
    }
    return values;
}

// The party's power as the rows make it: attack (the attack and attack-plus rows) times attack speed times the
// critical hits' expected extra damage (percent chance by percent damage) times life (the life and life-plus rows).
double RowPower(const std::array<double, Upgrade_object::UpgradeCount>& v) {
    return (1.0 + v[0] + v[5]) * (1.0 + v[1]) * (1.0 + v[3] * v[2] / 10000.0) * (1.0 + v[4] + v[6]);
}
}  // namespace

double ScriptedPlayer::UpgradeGainPerGold(const Upgrade_panel& panel, const Upgrade_object& row) {
    if (!row.IsAvailableUpgradeWithMaxlevel() || row.currentUpgradeLevel <= 0 || row.upgrade_cost <= 0) return 0.0;
    const double now = RowPower(RowValues(panel, nullptr, 0));
    const double after = RowPower(RowValues(panel, &row, row.currentUpgradeLevel));
    return now > 0.0 ? (after / now - 1.0) / static_cast<double>(row.upgrade_cost) : 0.0;
}

bool ScriptedPlayer::TapBestUpgrade() {
    Upgrade_panel* panel = Upgrade_panel::Instance();
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    if (Upgrade_object::upgradeUnit != 1) {
        Button* stepOne = panel->uu_buttons.empty() ? nullptr : panel->uu_buttons.front().Get();
        if (!stepOne || !TapIfInFront(*stepOne, "", upgradeBlocker)) return false;
    }
    Upgrade_object* best = nullptr;
    double bestGain = 0.0;
    for (const ObjectRef<Upgrade_object>& each : panel->upgradeObject) {
        Upgrade_object* row = each.Get();
        Button* button = row ? row->upgradeButton.Get() : nullptr;
        if (!button || !button->isActiveAndEnabled()) continue;
        const double gain = UpgradeGainPerGold(*panel, *row);
        if (gain > bestGain) {
            best = row;
            bestGain = gain;
        }
    }
    // The gold is saved for the best row while it cannot pay yet.
    if (!best || !best->upgradeButton->interactable) return false;
    const std::string what = " (" + best->GetUpgradeName() + " Lv." + std::to_string(best->GetUpgradeLevel() + 1) +
                             ", " + std::to_string(best->upgrade_cost) + " gold)";
    return TapIfInFront(*best->upgradeButton, what, upgradeBlocker);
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

Popups* ScriptedPlayer::FrontShownPopup() {
    for (auto open = Popups::activeList.rbegin(); open != Popups::activeList.rend(); ++open) {
        Popups* listed = open->Get();
        if (listed && listed->state == PopupState::Show && listed->gameObject().activeInHierarchy()) return listed;
    }
    return nullptr;
}

void ScriptedPlayer::CloseForgottenPopup() {
    // A pop-up over the stage that no round is busy with and that stays open for long was left behind: closed
    // with the back key, as a player would, so the rounds after it are not blocked for the rest of the run. Its
    // time runs from when it was first seen on top with no round busy until it closes, each pop-up its own: a
    // round that opens a screen over it, two pop-ups taking turns on top, or one the game opens over it and leaves
    // there, keep none of them open for good.
    const GameManager* manager = GameManager::Instance();
    std::erase_if(onTopSince, [](const auto& seen) {
        return std::none_of(Popups::activeList.begin(), Popups::activeList.end(),
                            [&seen](const ObjectRef<Popups>& open) {
                                const Popups* listed = open.Get();
                                return listed == seen.first && listed->state == PopupState::Show &&
                                       listed->gameObject().activeInHierarchy();
                            });
    });
    if (!manager || !manager->IsNormalPlay()) {
        onTopSince.clear();
        return;
    }
    Popups* top = FrontShownPopup();
    if (!top || InRound()) return;
    const auto [seen, first] = onTopSince.try_emplace(top, Time::unscaledTime());
    if (first || Time::unscaledTime() - seen->second < ForgottenPopupSeconds) return;
    onTopSince.erase(seen);
    // The back key acts on the last listed pop-up: under a hidden one still listed it would ask whether to quit.
    if (Popups::GetCurrentPopup() == top) {
        PlayLog::Event("closed " + top->gameObject().name + " with the back key");
        GameManager::BackKeyAction(true);
    } else {
        PlayLog::Event("closed " + top->gameObject().name + " under a hidden pop-up");
        top->Hide();
    }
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
        if (TapBestUpgrade()) return;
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
    StartNoticeRound();
    StartIdleRound();
    StartFriendRound();
    StartMailRound();
    StartChatRound();
    StartDungeonRound();
    StartPvpRound();
    StartOfferRound();
    StartPassRound();
    StartCouponRound();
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

bool ScriptedPlayer::PopupShown(const char* name) {
    const PopupRef* registry = PopupRef::inst();
    const Popups* pop = registry ? registry->Existing(name) : nullptr;
    return pop && pop->state == PopupState::Show;
}

Routine ScriptedPlayer::CloseScreens(std::vector<Closer> screens) {
    // As often as a notice in front takes the tap, within bounds.
    for (int tries = 0; tries < CloseTries; ++tries) {
        const Closer* open = nullptr;
        for (const Closer& screen : screens)
            if (!open && PopupShown(screen.popup)) open = &screen;
        if (!open) co_return;
        // A close button that shows late (after the screen's own animation) is looked for again.
        TapShown(open->close);
        co_await WaitForSecondsRealtime(LookSeconds);
    }
}
