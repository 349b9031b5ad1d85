// The scripted player's visits of the mini-game menu: the walk sweep digs for the digs held, and each unlocked game
// with a ticket is played untouched to its end; every result, pay and refill is printed.

#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockPop.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/MinigameTickets.h"
#include "minigames/RambleMenu.h"
#include "shop/ADManager.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"

namespace {
constexpr const char* GameNames[MinigameTickets::Count] = {"concentration", "recruit", "drawing"};
constexpr const char* RewardNames[MinigameTickets::Count] = {"equipment", "puppy", "skill"};
// Game seconds a game or the walk may take before the round leaves it.
constexpr double GameLimitSeconds = 600.0;
constexpr double WaitStepSeconds = 0.5;

bool Showing(GameObject* object) {
    return object && object->activeInHierarchy();
}

GameObject* RegisteredPanel(const char* name) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    return holder && MenuPanelRegistry::Find(name) ? holder->GetPanel(name) : nullptr;
}

ConcenGamePop* ShownResult() {
    PopupRef* registry = PopupRef::inst();
    auto* result = registry ? dynamic_cast<ConcenGamePop*>(registry->Existing(ConcenGamePop::Name)) : nullptr;
    return result && result->gameObject().activeInHierarchy() ? result : nullptr;
}

bool OnMenu() {
    RambleMenu* menu = RambleMenu::Find();
    return menu && menu->gameObject().activeInHierarchy();
}

std::string Row(int row, const char* button) {
    return "rambleMenu/row" + std::to_string(row) + "/" + button;
}
}  // namespace

void ScriptedPlayer::StartRambleRound() {
    if (InRound() || Time::unscaledTime() < nextRambleRound) return;
    nextRambleRound = Time::unscaledTime() + RambleRoundSeconds;
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || !Popups::activeList.empty() || !MainCanvasRef::instance() ||
        !UnlockPop::IsUnlock(UnlockContentType::Ramble))
        return;
    rambleRound = StartCoroutine(PlayRamble());
}

Routine ScriptedPlayer::PlayRamble() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    NewUserInfo& user = Data::pbData.newUserInfo;
    for (int j = 0; j < MinigameTickets::Count; ++j) {
        const int count = MinigameTickets::TicketCount(static_cast<MinigameKind>(j));
        if (count > rambleTickets[j])
            PlayLog::Event(std::string(GameNames[j]) + " tickets refilled: " + std::to_string(rambleTickets[j]) +
                           " -> " + std::to_string(count));
        rambleTickets[j] = count;
    }
    if (!TapPath("bottom_panel/rambleButton")) co_return;
    co_await look();
    if (!OnMenu()) co_return;

    // The walk sweep: its advertisement sends the walk digging by itself for every dig held.
    GameObject* walk = RegisteredPanel("walkPanel");
    if (walk && user.digCount > 0 && !ADManager::IsAdTerm(ADTYPE::MiniGameTreasureSweep)) {
        const int digs = user.digCount;
        const int64_t gold = user.gold;
        if (TapPath(Row(0, "sweepButton"))) {
            const double until = Time::time() + GameLimitSeconds;
            co_await WaitUntil([walk = ObjectRef<GameObject>(walk), until] {
                RambleMenu* menu = RambleMenu::Find();
                const bool digging = menu && menu->autoCount_TH > 0 && Data::pbData.newUserInfo.digCount > 0;
                return !walk || (Showing(walk.Get()) && !digging) || Time::time() > until;
            });
            co_await look();
            PlayLog::Event("walk sweep: " + std::to_string(digs - user.digCount) + " digs, gold " +
                           std::to_string(user.gold - gold) + ", digs left " + std::to_string(user.digCount));
            TapPath("bottom_panel/rambleButton");
            co_await look();
        }
    }

    for (int j = 0; j < MinigameTickets::Count; ++j) {
        const MinigameKind kind = static_cast<MinigameKind>(j);
        const MinigameInfo& game = MinigameTickets::Info(kind);
        GameObject* panel = RegisteredPanel(game.panelName);
        if (!panel || !UnlockPop::IsUnlock(game.unlock) || !OnMenu()) continue;
        const bool adTicket = MinigameTickets::TicketCount(kind) == 0;
        if (!TapPath(Row(j + 1, adTicket ? "adButton" : "playButton"))) continue;
        // The game plays untouched to its end and shows its result.
        const double until = Time::time() + GameLimitSeconds;
        co_await WaitUntil([until] { return ShownResult() || Time::time() > until; });
        ConcenGamePop* result = ShownResult();
        if (!result) {
            PlayLog::Event(std::string(GameNames[j]) + " left unfinished");
            TapPath("bottom_panel/rambleButton");
            co_await look();
            continue;
        }
        co_await look();
        result = ShownResult();
        if (!result) continue;
        PlayLog::Event(std::string(GameNames[j]) + (adTicket ? " (advertisement ticket)" : "") + ": " +
                       result->scoreText->text + ", paid " + std::to_string(result->lastReward) + " " + RewardNames[j] +
                       " tickets, high " + std::to_string(user.*game.high) + ", tickets left " +
                       std::to_string(MinigameTickets::TicketCount(kind)));
        TapPath("concenGamePop/panel/confirmButton");
        co_await look();
    }
    for (int j = 0; j < MinigameTickets::Count; ++j)
        rambleTickets[j] = MinigameTickets::TicketCount(static_cast<MinigameKind>(j));
    TapPath("bottom_panel/upgradeButton");
}
