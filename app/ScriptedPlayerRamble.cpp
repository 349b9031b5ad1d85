// The scripted player's visits of the mini-game menu: the walk sweep digs for the digs held, and each game with a
// high score sweeps its tickets; every sweep's pay and every refill is printed. The games themselves are played by
// their own rounds.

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
// Indexed by the MinigameKind value, as RewardNames and rambleTickets are, so the order has to
// match the enum. One name too few would leave a null entry, from which no std::string may be
// built.
constexpr const char* GameNames[MinigameTickets::Count] = {"concentration", "recruit", "drawing"};
constexpr const char* RewardNames[MinigameTickets::Count] = {"equipment", "puppy", "skill"};
// Game seconds the walk sweep or a result may take before the round goes on.
constexpr double GameLimitSeconds = 600.0;

bool Showing(GameObject* object) {
    return object && object->activeInHierarchy();
}

// Find is asked first, so GetPanel runs only for a name the registry knows. A missing canvas gives
// nullptr too.
GameObject* RegisteredPanel(const char* name) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    return holder && MenuPanelRegistry::Find(name) ? holder->GetPanel(name) : nullptr;
}

// The same pop-up shows the result of every game's sweep. One that exists but is hidden counts as
// no result.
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
    // The next time is set before the checks below, so a round refused for a shown pop-up or
    // locked content also waits the full RambleRoundSeconds.
    nextRambleRound = Time::unscaledTime() + RambleRoundSeconds;
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || FrontShownPopup() || !MainCanvasRef::instance() ||
        !UnlockPop::IsUnlock(UnlockContentType::Ramble))
        return;
    rambleRound = StartCoroutine(PlayRamble());
}

Routine ScriptedPlayer::PlayRamble() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    // A reference into the save, not a copy: reads after a wait see the present counts, which the
    // differences printed below rely on.
    NewUserInfo& user = Data::pbData.newUserInfo;
    for (int j = 0; j < MinigameTickets::Count; ++j) {
        const int count = MinigameTickets::TicketCount(static_cast<MinigameKind>(j));
        // A negative entry means no count was taken yet, so the first look prints nothing. Later a
        // rise since the last count is a refill: 1 before and 3 now prints "1 -> 3".
        if (rambleTickets[j] >= 0 && count > rambleTickets[j])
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
        // Taken before the tap, as the sweep changes both. 5 digs here and 0 after the wait print
        // as 5 digs.
        const int digs = user.digCount;
        const int64_t gold = user.gold;
        if (TapPath(Row(0, "sweepButton"))) {
            const double until = Time::time() + GameLimitSeconds;
            RoutineWait dug = WaitUntil([walk = ObjectRef<GameObject>(walk), until] {
                // Digging lasts while the menu still counts automatic digs and the save holds
                // some. The wait ends only once the panel shows with no digging going on, so a
                // panel hidden for a time does not end it; a destroyed panel or the time limit
                // does.
                RambleMenu* menu = RambleMenu::Find();
                const bool digging = menu && menu->autoCount_TH > 0 && Data::pbData.newUserInfo.digCount > 0;
                return !walk || (Showing(walk.Get()) && !digging) || Time::time() > until;
            });
            co_await dug;
            co_await look();
            PlayLog::Event("walk sweep: " + std::to_string(digs - user.digCount) + " digs, gold " +
                           std::to_string(user.gold - gold) + ", digs left " + std::to_string(user.digCount));
            // Back to the menu, since the game sweeps below are skipped unless it shows.
            TapPath("bottom_panel/rambleButton");
            co_await look();
        }
    }

    // The game sweeps: a game with a high score and a ticket pays its high score again after an advertisement.
    for (int j = 0; j < MinigameTickets::Count; ++j) {
        const MinigameKind kind = static_cast<MinigameKind>(j);
        const MinigameInfo& game = MinigameTickets::Info(kind);
        // Checked afresh for each game, because the sweep before may have run into its time limit
        // and left the menu hidden. game.high is a pointer to member, so user.*game.high reads
        // that game's own high score from the save.
        if (!OnMenu() || !UnlockPop::IsUnlock(game.unlock) || user.*game.high <= 0 ||
            MinigameTickets::TicketCount(kind) <= 0 || ADManager::IsAdTerm(game.sweepAd))
            continue;
        // Row 0 is the walk's, so game j has row j + 1.
        if (!TapPath(Row(j + 1, "sweepButton"))) continue;
        const double until = Time::time() + GameLimitSeconds;
        RoutineWait shown = WaitUntil([until] { return ShownResult() != nullptr || Time::time() > until; });
        co_await shown;
        co_await look();
        const ConcenGamePop* result = ShownResult();
        if (!result) continue;
        PlayLog::Event(std::string(GameNames[j]) + " sweep: score " + std::to_string(user.*game.high) + ", paid " +
                       std::to_string(result->lastReward) + " " + RewardNames[j] + " summon tickets, tickets left " +
                       std::to_string(MinigameTickets::TicketCount(kind)));
        TapPath("concenGamePop/panel/confirmButton");
        co_await look();
    }
    // Counted again after the sweeps, so the next round compares with what was left: 3 tickets
    // swept down to 2 and found at 3 later print as a refill "2 -> 3".
    for (int j = 0; j < MinigameTickets::Count; ++j)
        rambleTickets[j] = MinigameTickets::TicketCount(static_cast<MinigameKind>(j));
    TapPath("bottom_panel/upgradeButton");
}
