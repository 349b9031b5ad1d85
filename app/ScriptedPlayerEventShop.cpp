// The scripted player's event round: play-time rewards, the free roulette spin, the lucky boxes held and, through
// the event hub, a coin slot and the day's puzzle piece. Every step is a tap through hit-testing, a look apart, and
// each claim prints what it paid, read from the save.
#include <string>
#include <vector>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "data/Data.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "events/EventPop.h"
#include "events/OpenEventPop.h"
#include "events/PlaytimeObject.h"
#include "events/PlaytimePanel.h"
#include "events/PuzzleEventPop.h"
#include "events/RulletEventPop.h"
#include "growth/SummonPanel.h"
#include "shop/New_shop_panel.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"

namespace {
constexpr int LuckyBoxPage = 3;
constexpr int HubCoinTab = 2;
constexpr int HubPuzzleTab = 4;
// A placed piece takes three one-second phases.
constexpr double PieceSeconds = 3.5;

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

bool Active(const Behaviour* control) {
    return control && control->gameObject().activeInHierarchy();
}

// The hub shows the coin and puzzle tabs only while their events run.
bool HubTabShown(int tab) {
    PopupRef* registry = PopupRef::inst();
    const auto* hub = registry ? dynamic_cast<const EventPop*>(registry->Existing(EventPop::PopupName)) : nullptr;
    const auto entry = static_cast<std::size_t>(tab - 1);
    return hub && entry < hub->offBtns.size() && Active(hub->offBtns[entry].Get());
}

bool RewardOpen() {
    const Reward_instance_panel* panel = Reward_instance_panel::Instance();
    return panel && panel->gameObject().activeInHierarchy();
}

// The event screens with their close buttons, the one in front first; the hub's button closes its tabs' screens.
const std::vector<ScriptedPlayer::Closer> EventScreens = {
    {"playtimePanel", "playtimePanel/panelBG/closeButton"},
    {"rulletEventPop", "rulletEventPop/backImg/closeButton"},
    {"eventPop", "eventPop/tabBar/closeButton"},
    {"openEventPop", "openEventPop/backImg/closeButton"},
    {"puzzleEventPop", "puzzleEventPop/backImg/closeButton"},
};
}  // namespace

std::string ScriptedPlayer::PayBetween(const NewUserInfo& before, const NewUserInfo& after) {
    std::vector<std::string> parts;
    const auto add = [&](const std::string& what, int64_t gained) {
        if (gained != 0)
            parts.push_back((gained > 0 ? "+" : "") + UIManager::GetThousandCommaText(gained) + " " + what);
    };
    add("gold", after.gold - before.gold);
    add("diamonds", after.diamond - before.diamond + after.paidDiamond - before.paidDiamond);
    const char* tickets[] = {"puppy tickets", "mate tickets", "equipment tickets", "skill tickets"};
    for (std::size_t k = 0; k < before.summonTicketList.size() && k < after.summonTicketList.size() && k < 4; ++k)
        add(tickets[k], after.summonTicketList[k] - before.summonTicketList[k]);
    for (std::size_t k = 0; k < before.dungeonTicketList.size() && k < after.dungeonTicketList.size(); ++k)
        add("dungeon tickets " + std::to_string(k), after.dungeonTicketList[k] - before.dungeonTicketList[k]);
    add("shovels", after.digCount - before.digCount);
    add("lucky boxes", after.luckybox - before.luckybox);
    add("roulette tickets", after.rulletcount - before.rulletcount);
    add("S-puppy boxes", after.spuppybox - before.spuppybox);
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "nothing" : text;
}

void ScriptedPlayer::StartEventShopRound() {
    if (InRound() || Time::unscaledTime() < nextEventShopRound || !Game_panel::Instance()) return;
    nextEventShopRound = Time::unscaledTime() + EventShopRoundSeconds;
    eventShopRound = StartCoroutine(PlayEventShop());
}

Routine ScriptedPlayer::PlayEventShop() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    // The shared reward pop-up covers the screen a moment after each pay; a player waits it out.
    const auto rewardGone = [] { return WaitWhile(RewardOpen); };
    Game_panel* hud = Game_panel::Instance();
    if (!hud) co_return;

    if (Active(hud->PlaytimeButton.Get()) && TapPath("PlaytimeButton")) {
        co_await look();
        for (int slot = 0; slot < PlaytimePanel::SlotCount; ++slot) {
            PlaytimePanel* panel = PlaytimePanel::Instance();
            if (!panel || static_cast<std::size_t>(slot) >= panel->playtimeObject.size()) break;
            PlaytimeObject* cell = panel->playtimeObject[static_cast<std::size_t>(slot)].Get();
            Button* button = cell ? cell->rewardBtn.Get() : nullptr;
            if (!Active(button) || !button->interactable) continue;
            const NewUserInfo before = User();
            if (!TapPath("playtimeObject" + std::to_string(slot) + "/rewardBtn")) continue;
            PlayLog::Event("play-time reward " + std::to_string(slot + 1) + ": " + PayBetween(before, User()));
            co_await rewardGone();
            co_await look();
        }
        co_await CloseScreens(EventScreens);
    }

    hud = Game_panel::Instance();
    RectTransform* roulette = hud ? hud->rulletEventIcon.Get() : nullptr;
    if (roulette && roulette->gameObject().activeInHierarchy() && User().rulletfreecount > 0 &&
        TapPath("rulletEventIcon")) {
        co_await look();
        const NewUserInfo before = User();
        if (TapPath("rulletEventPop/backImg/oneBtn")) {
            RoutineWait stopped = WaitWhile([] {
                const RulletEventPop* pop = RulletEventPop::Instance();
                return pop && pop->isSpinning;
            });
            co_await stopped;
            // The wheel's own results: kills while it turned pay gold of their own.
            std::string results;
            if (const RulletEventPop* pop = RulletEventPop::Instance()) {
                for (const RulletChanceData& row : pop->thisdata)
                    results += (results.empty() ? "" : ", ") + row.rewardname + " x" + std::to_string(row.value);
                results += " and " +
                           UIManager::GetThousandCommaText(RulletEventPop::GoldPerSpin *
                                                           static_cast<int64_t>(pop->thisdata.size())) +
                           " gold";
            }
            PlayLog::Event("roulette free spin: " + results + " (" + PayBetween(before, User()) + " with the kills)");
            co_await rewardGone();
        }
        co_await CloseScreens(EventScreens);
    }

    if (User().luckybox > 0 && MainCanvasRef::instance() && TapPath("shopButton")) {
        co_await look();
        TapPath("menuButton0");
        co_await look();
        for (int turn = 0; turn < 8; ++turn) {
            const New_shop_panel* shop = New_shop_panel::Instance();
            const SummonPanel* pager = shop ? shop->summonPanel.Get() : nullptr;
            if (!pager || pager->lastSummonPageIndex == LuckyBoxPage) break;
            TapPath("MBA_right");
            co_await look();
        }
        while (User().luckybox > 0) {
            const NewUserInfo before = User();
            const bool ten = before.luckybox >= 10;
            // The game may close the shop between two looks (a lesson starting): the boxes wait for the next visit.
            if (!TapShown(ten ? "luckybox/openTen" : "luckybox/openOne")) break;
            PlayLog::Event(std::string("opened ") + (ten ? "10 lucky boxes: " : "a lucky box: ") +
                           PayBetween(before, User()));
            co_await rewardGone();
            co_await look();
        }
        TapShown("shopButton");
        co_await look();
    }

    // The coin and puzzle screens open from the event hub's tabs.
    if (!PopupRegistry::Find("eventPop") || !Active(hud ? hud->openEventButton.Get() : nullptr)) co_return;
    if (!TapPath("openEventButton")) co_return;
    co_await look();
    if (HubTabShown(HubCoinTab) && TapPath("eventPop/tabBar/tab" + std::to_string(HubCoinTab))) {
        co_await look();
        const OpenEventPop* coins = OpenEventPop::Instance();
        const Button* buy = coins ? coins->reiceveButton.Get() : nullptr;
        if (buy && buy->interactable) {
            const NewUserInfo before = User();
            const int slot = Data::pbData.openEventData.currentIndex;
            // The slot pays at the tap; its reward shows once the stamp is gone.
            if (TapPath("openEventPop/backImg/reiceveButton")) {
                PlayLog::Event("coin slot " + std::to_string(slot + 1) + " bought, " +
                               std::to_string(Data::pbData.openEventData.coinCount) +
                               " coins left: " + PayBetween(before, User()));
                co_await WaitForSecondsRealtime(1.0);
                co_await rewardGone();
            }
        }
    }
    if (HubTabShown(HubPuzzleTab) && TapPath("eventPop/tabBar/tab" + std::to_string(HubPuzzleTab))) {
        co_await WaitForSecondsRealtime(PieceSeconds);
        for (int slot = 0; slot < static_cast<int>(PuzzleEventPop::RewardCount); ++slot) {
            if (PuzzleEventPop::rewardList()[static_cast<std::size_t>(slot)] != PuzzleEventPop::Placed) continue;
            const NewUserInfo before = User();
            const bool completion = slot == PuzzleEventPop::CompletionSlot;
            if (!TapPath(completion ? "puzzleEventPop/backImg/rewardBtn"
                                    : "puzzleEventPop/backImg/board/rewardBtn" + std::to_string(slot)))
                continue;
            PlayLog::Event("puzzle piece " + std::to_string(slot + 1) + " claimed: " + PayBetween(before, User()));
            co_await rewardGone();
            co_await look();
        }
    }
    co_await CloseScreens(EventScreens);
}
