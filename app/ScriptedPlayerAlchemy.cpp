#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "app/ScriptedTaps.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "growth/AlchemyObject.h"
#include "growth/AlchemyPanel.h"
#include "growth/AlchemyPuppySlot.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockPop.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"

namespace {
// A short look after each tap, in game seconds, so moves, turns and growths have run.
constexpr double TapPause = 0.7;

UnlockContentType AlchemyUnlock(int slot) {
    return static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Alchemy1) + slot);
}
}  // namespace

void ScriptedPlayer::VisitAlchemy() {
    if (InRound() || Time::unscaledTime() < alchemyVisitAt) return;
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
