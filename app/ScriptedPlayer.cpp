#include "app/ScriptedPlayer.h"

#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedTaps.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/UiInput.h"
#include "growth/AlchemyObject.h"
#include "growth/AlchemyPanel.h"
#include "growth/AlchemyPuppySlot.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockPop.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"

namespace {
// A short look after each tap, in game seconds, so moves, turns and growths have run.
constexpr double TapPause = 0.7;

bool TapPath(const std::string& path) {
    return ScriptedTaps::Deliver({path, Time::unscaledTime()});
}

UnlockContentType AlchemyUnlock(int slot) {
    return static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Alchemy1) + slot);
}
}  // namespace

bool ScriptedPlayer::TapIfInFront(Button& button, const std::string& what) {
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
        if (!stepOne || !TapIfInFront(*stepOne, "")) return false;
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
    return TapIfInFront(*cheapest->upgradeButton, what);
}

Selectable* ScriptedPlayer::Watch(std::size_t index) {
    Watched& each = watched[index];
    if (Selectable* control = each.control.Get()) return control;
    if (Time::unscaledTime() - each.searchedAt < SearchSeconds) return nullptr;
    each.searchedAt = Time::unscaledTime();
    each.control = UiInput::FindClickable(buttons[index], true);
    return each.control.Get();
}

void ScriptedPlayer::Update() {
    // One screen at a time: no upgrade taps while an alchemy round has its screen open.
    if (buysUpgrades && !alchemyBusy && Time::unscaledTime() - upgradeLookedAt >= UpgradeLookSeconds) {
        upgradeLookedAt = Time::unscaledTime();
        if (TapCheapestUpgrade()) return;
    }
    VisitAlchemy();
    if (watched.size() != buttons.size()) watched.assign(buttons.size(), {});
    // A player waits for the game's answer before looking again: a second tap on the login while the first one
    // is on its way would make a second account.
    if (HttpClient::AllInFlight() > 0) {
        seen.clear();
        return;
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Selectable* control = Watch(index);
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
}

void ScriptedPlayer::VisitAlchemy() {
    if (alchemyBusy || Time::unscaledTime() < alchemyVisitAt) return;
    alchemyVisitAt = Time::unscaledTime() + AlchemyVisitSeconds;
    // Only on the game scene's HUD, once the first slot is open.
    UIManager* root = UIManager::Instance();
    if (!root || !root->bottom_panel() || !UnlockPop::IsUnlock(UnlockContentType::Alchemy1)) return;
    alchemyBusy = true;
    StartCoroutine(AlchemyRound());
}

Routine ScriptedPlayer::AlchemyRound() {
    const ObjectRef<ScriptedPlayer> self(this);
    const auto done = [self] {
        if (ScriptedPlayer* player = self.Get()) player->alchemyBusy = false;
    };
    if (!AlchemyPanel::Shown() && !TapPath("bottom_panel/alchemyButton")) {
        done();
        co_return;
    }
    co_await WaitForSecondsRealtime(TapPause);
    AlchemyPanel* panel = AlchemyPanel::Shown();
    if (!panel) {
        done();
        co_return;
    }
    if (panel->receiveButton->activeSelf()) {
        TapPath("alchemyPanel/receiveButton");
        // The reward pop-up covers the screen until it closes itself.
        co_await WaitUntil([] {
            const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
            return !rewards || !rewards->gameObject().activeInHierarchy();
        });
        co_await WaitForSecondsRealtime(TapPause);
    }
    for (int slot = 0; slot < AlchemyPanel::SlotCount; ++slot) {
        panel = AlchemyPanel::Shown();
        if (!panel) break;
        if (AlchemyPanel::StateOf(slot) != AlchemyPanel::SlotState::Idle || !UnlockPop::IsUnlock(AlchemyUnlock(slot)))
            continue;
        // Centre the slot's card with the arrows.
        for (int tries = 0; panel && panel->currentSlot != slot && tries < AlchemyPanel::SlotCount; ++tries) {
            TapPath(panel->currentSlot < slot ? "alchemyPanel/rightButton" : "alchemyPanel/leftButton");
            co_await WaitForSecondsRealtime(TapPause * 2);
            panel = AlchemyPanel::Shown();
        }
        if (!panel || panel->currentSlot != slot) break;
        if (!TapPath("alchemyObject" + std::to_string(slot) + "/frontCard/selectButton")) break;
        co_await WaitForSecondsRealtime(TapPause);
        if (!TapPath("selectToolPanel/pickPuppyButton")) break;
        co_await WaitForSecondsRealtime(TapPause);
        panel = AlchemyPanel::Shown();
        if (!panel) break;
        // The picker lists the fastest puppies first; a working puppy's cover takes the tap.
        bool picked = false;
        for (const ObjectRef<AlchemyPuppySlot>& cell : panel->puppySlotList) {
            const AlchemyPuppySlot* shown = cell.Get();
            if (!shown || !shown->gameObject().activeSelf() || shown->coverImage->gameObject().activeSelf()) continue;
            picked = TapPath("puppyLayout/puppySlot" + std::to_string(shown->slotNum));
            break;
        }
        if (picked) {
            const int puppy = panel->CurrentPuppyIndex();
            TapPath("selectPuppyPanel/choiceButton");
            co_await WaitForSecondsRealtime(TapPause);
            const AlchemySlotInfo& info = Data::pbData.newUserInfo.alchemySlotList.at(slot);
            const DBManager* store = DBManager::Instance();
            if (info.puppyIndex != -1 && store) {
                PlayLog::Event("alchemy slot " + std::to_string(slot) + ": puppy " +
                               std::to_string(store->GetReverseConvertUnitIndex(puppy)) + " for " +
                               std::to_string(AlchemyPanel::WholeSeconds(info)) + " s");
            }
        }
        TapPath("selectCard/selectCloseButton");
        co_await WaitForSecondsRealtime(TapPause);
        if (!picked) break;
    }
    if (AlchemyPanel::Shown()) TapPath("alchemyPanel/closeButton");
    done();
}
