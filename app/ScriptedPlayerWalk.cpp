/*
 * Digs the walk by hand, takes the drone's gift, and prints what each brought. VisitWalk and
 * TakeDrone check that a round may start, raise a busy flag and start a coroutine, which lowers
 * the flag again at each of its ends. The watchers compare the save and the walk panel with what
 * they saw last, to report refills and digs made by other rounds; walkBusy keeps them quiet while
 * WalkRound prints its own. Since panels can close during a wait, the rounds look them up or check
 * them again afterwards.
 */
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockPop.h"
#include "minigames/DronePanel.h"
#include "minigames/DronePopUp.h"
#include "minigames/RambleMenu.h"
#include "minigames/WalkPanel.h"
#include "ui/MainCanvasRef.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"

namespace {
// A short look after each tap, in game seconds, so the screens have moved.
constexpr double TapPause = 0.7;
// The longest wait for a buried item to come into the aim before digging anyway.
constexpr double ItemWaitSeconds = 6.0;
// Indexed by ItemIndex. The first five also match the order of the totals arrays in WatchWalk and
// WalkRound; "digs" has no total on the panel and is worked out from the save.
constexpr const char* Kinds[] = {"gold", "diamonds", "puppy tickets", "equipment tickets", "skill tickets", "digs"};

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

bool StagePlay() {
    const GameManager* manager = GameManager::Instance();
    return manager && manager->IsNormalPlay();
}

bool RewardsShown() {
    const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
    return rewards && rewards->gameObject().activeInHierarchy();
}

// Game seconds the drone's slots may take to turn over.
constexpr double RevealLimitSeconds = 20.0;

bool DronePopUpShown() {
    const DronePopUp* pop = DronePopUp::Get();
    return pop && pop->gameObject().activeInHierarchy();
}

// The panel keeps its totals as floats; the casts drop any fraction for printing. The three ticket
// kinds are added into one number.
std::string Totals(const WalkPanel& walk) {
    return std::to_string(static_cast<int64_t>(walk.boneValue)) + " gold, " +
           std::to_string(static_cast<int64_t>(walk.meatValue)) + " diamonds, " +
           std::to_string(static_cast<int64_t>(walk.skillTicketValue + walk.puppyTicketValue + walk.equipTicketValue)) +
           " tickets";
}
}  // namespace

// digsSeen is negative until a first count is taken, so the opening stock is not reported as a
// refill.
void ScriptedPlayer::WatchDigRefill() {
    const int digs = User().digCount;
    WatchWalk();
    // Digs that come while the walk is closed are the refill's.
    if (!WalkPanel::Shown() && !walkBusy && digs > digsSeen && digsSeen >= 0)
        PlayLog::Event("walk refill: +" + std::to_string(digs - digsSeen) + " digs, " + std::to_string(digs) + " held");
    // Updated at every look, also when digs were spent: counts of 5, 3 and then 4 report a refill
    // of 1.
    digsSeen = digs;
}

void ScriptedPlayer::WatchWalk() {
    const WalkPanel* walk = WalkPanel::Shown();
    if (!walk || walkBusy) {
        // -1 marks a total as not yet seen. The first look at a reopened walk then only stores the
        // totals, and finds from before are not printed again.
        walkTotals.fill(-1);
        return;
    }
    // A walk another round dug (the menu's sweep): each total that grew is a find.
    const float totals[] = {walk->boneValue, walk->meatValue, walk->puppyTicketValue, walk->equipTicketValue,
                            walk->skillTicketValue};
    for (std::size_t kind = 0; kind < walkTotals.size(); ++kind) {
        // Gold going from 100 to 150 between two looks prints as 50 gold. Finds of one kind that
        // fall between the same two looks come out as a single line.
        if (walkTotals[kind] >= 0 && totals[kind] > walkTotals[kind])
            PlayLog::Event("walk dig: " + std::to_string(static_cast<int64_t>(totals[kind] - walkTotals[kind])) + " " +
                           Kinds[kind] + ", " + std::to_string(User().digCount) + " digs left");
        walkTotals[kind] = totals[kind];
    }
}

void ScriptedPlayer::VisitWalk() {
    if (InRound() || Time::unscaledTime() < walkVisitAt) return;
    // Set before the checks, so a visit refused for too few digs or a locked menu also waits
    // WalkVisitSeconds.
    walkVisitAt = Time::unscaledTime() + WalkVisitSeconds;
    UIManager* root = UIManager::Instance();
    if (!root || !root->bottom_panel() || !UnlockPop::IsUnlock(UnlockContentType::Ramble) || !StagePlay()) return;
    if (User().digCount < WalkDigsToPlay) return;
    // Raised before the start, because WalkRound can end before its first wait and lower it;
    // raising it afterwards could then leave it set for good.
    walkBusy = true;
    StartCoroutine(WalkRound());
}

Routine ScriptedPlayer::WalkRound() {
    // The player may be destroyed during a wait, so done reaches it through an ObjectRef and does
    // nothing once it is gone.
    const ObjectRef<ScriptedPlayer> self(this);
    const auto done = [self] {
        if (ScriptedPlayer* player = self.Get()) {
            player->walkBusy = false;
            // Takes the count left by the walk as the new base, so digs found during it are not
            // reported as a refill.
            player->digsSeen = User().digCount;
        }
    };
    // The bottom bar's ramble button opens the walk's menu from any screen of the stage; its row is tapped only
    // while it shows.
    if (!TapPath("bottom_panel/rambleButton")) {
        done();
        co_return;
    }
    co_await WaitForSecondsRealtime(TapPause);
    if (!TapShown("rambleMenu/row0/playButton")) {
        // The menu opened but its play button could not be tapped: the upgrade button leads away,
        // so the menu does not stay open.
        if (RambleMenu* menu = RambleMenu::Find(); menu && menu->gameObject().activeInHierarchy())
            TapPath("bottom_panel/upgradeButton");
        done();
        co_return;
    }
    co_await WaitForSecondsRealtime(TapPause);
    WalkPanel* walk = WalkPanel::Shown();
    if (!walk) {
        done();
        co_return;
    }
    PlayLog::Event("walk: " + std::to_string(User().digCount) + " digs");
    const ObjectRef<WalkPanel> shown(walk);
    // Both the panel and the digs are checked before every dig, since either may run out while the
    // round waits.
    while (shown.Get() && shown->gameObject().activeInHierarchy() && User().digCount > 0) {
        // Digs when the next item lies inside the aim, or after a while without one.
        const double since = Time::unscaledTime();
        // Captures stay trivial: the compiler may destroy a waited-on lambda's captures twice.
        co_await WaitUntil([since] {
            // Looked up through the static call, so the lambda captures only a number. A closed
            // walk ends the wait.
            const WalkPanel* live = WalkPanel::Shown();
            if (!live) return true;
            // The button must be ready in either case: the item wait running out allows a dig
            // without an item but does not override a disabled button.
            const bool ready = live->digButton && live->digButton->interactable;
            return ready && (live->ItemUnderAim() || Time::unscaledTime() - since > ItemWaitSeconds);
        });
        // The wait also ends when the walk closes, so the panel is checked before it is read.
        if (!shown.Get() || !shown->gameObject().activeInHierarchy()) break;
        // Read before the tap, along with the totals and the dig count, because the dig changes
        // what they are compared with.
        DiggingObject* item = shown->ItemUnderAim();
        const int kind = item ? static_cast<int>(item->ItemIndex) : -1;
        const float totals[] = {shown->boneValue, shown->meatValue, shown->puppyTicketValue, shown->equipTicketValue,
                                shown->skillTicketValue};
        const int digs = User().digCount;
        if (!TapPath("walkPanel/digButton")) break;
        co_await WaitForSecondsRealtime(TapPause);
        // The panel may have gone during the pause; its totals can then no longer be read.
        if (!shown.Get()) break;
        const float after[] = {shown->boneValue, shown->meatValue, shown->puppyTicketValue, shown->equipTicketValue,
                               shown->skillTicketValue};
        std::string found = "nothing";
        if (kind >= 0 && kind < 5) {
            found = std::to_string(static_cast<int64_t>(after[kind] - totals[kind])) + " " + Kinds[kind];
        } else if (kind == 5) {
            // The dig itself costs one, which the + 1 gives back: from 10 digs, a find of 3 leaves
            // 12, and 12 - 10 + 1 is 3.
            found = std::to_string(User().digCount - digs + 1) + " " + Kinds[kind];
        }
        PlayLog::Event("walk dig: " + found + ", " + std::to_string(User().digCount) + " digs left");
        // The reward panel has to be gone before the next dig, or it could lie in front of the
        // button.
        co_await WaitUntil([] { return !RewardsShown(); });
    }
    // Totals and the exit tap need a live panel; without one the round just ends.
    if (WalkPanel* live = shown.Get()) {
        PlayLog::Event("walk over: " + Totals(*live));
        TapPath("walkPanel/exitButton");
        co_await WaitForSecondsRealtime(TapPause);
    }
    done();
}

void ScriptedPlayer::TakeDrone() {
    if (InRound()) return;
    DronePanel* drones = DronePanel::inst();
    GameObject* drone = drones ? drones->droneObject.Get() : nullptr;
    if (!drone || !drone->activeInHierarchy() || !StagePlay()) return;
    // Raised before the start for the same reason as walkBusy: a failed first tap ends DroneRound
    // at once.
    droneBusy = true;
    StartCoroutine(DroneRound());
}

Routine ScriptedPlayer::DroneRound() {
    const ObjectRef<ScriptedPlayer> self(this);
    const auto done = [self] {
        if (ScriptedPlayer* player = self.Get()) player->droneBusy = false;
    };
    if (!TapPath("dronePanel/droneObject")) {
        done();
        co_return;
    }
    co_await WaitForSecondsRealtime(TapPause);
    // The first slot is the one picked each time.
    if (DronePopUpShown() && TapShown("dronePopUpPanel/slots/slot1")) {
        // The pick turns its slots over before the receive button shows; a pick that never shows it is left.
        const double until = Time::unscaledTime() + RevealLimitSeconds;
        co_await WaitUntil([until] {
            // The order matters: receiveButton is read only after the pop-up was found showing,
            // which also means that live is not null.
            const DronePopUp* live = DronePopUp::Get();
            return !DronePopUpShown() || live->receiveButton->gameObject().activeSelf() || Time::unscaledTime() > until;
        });
        co_await WaitForSecondsRealtime(TapPause);
        const DronePopUp* pop = DronePopUpShown() ? DronePopUp::Get() : nullptr;
        // Taken before the receive button is tapped. Only a rise right after the tap counts as a
        // grant, so a tap that gave nothing prints nothing.
        const int count = User().droneRewardCount;
        if (pop && TapShown("dronePopUpPanel/receiveButton") && User().droneRewardCount > count) {
            // The pick's row says what was granted.
            const DroneInfo& row = pop->infoList[static_cast<std::size_t>(pop->valueIndex[pop->slotIndex])];
            // Indexed by itemIdx; only 0, 1 and 6 have a word.
            const char* kinds[] = {"gold", "diamonds", "", "", "", "", "tickets"};
            PlayLog::Event("drone: " + std::to_string(DronePopUp::Amount(row, pop->thisType)) + " " +
                           kinds[pop->itemIdx] + ", " + std::to_string(User().droneRewardCount) + " drones today");
            co_await WaitForSecondsRealtime(TapPause);
            co_await WaitUntil([] { return !RewardsShown(); });
        }
    }
    // Whatever became of the pick, the pop-up is not left over the stage.
    for (int tries = 0; tries < CloseTries && DronePopUpShown(); ++tries) {
        // Tried again after a pause, as one tap may not close it; CloseTries keeps the round from
        // going on for ever.
        TapShown("dronePopUpPanel/closeButton");
        co_await WaitForSecondsRealtime(TapPause);
    }
    done();
}
