// The scripted player's rounds of the mini-games: each game opens once from the ramble view of the dungeon tab
// when it is unlocked and holds a ticket, and is played untouched until its result shows.
#include <algorithm>
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockPop.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/MinigameTickets.h"
#include "minigames/RambleMenu.h"
#include "ui/MainCanvasRef.h"

namespace {
// A short look after each tap, in game seconds.
constexpr double TapPause = 0.7;

GameObject* GamePanel(MinigameKind kind) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    return holder ? holder->GetPanel(MinigameTickets::Info(kind).panelName) : nullptr;
}

bool MenuShown() {
    const RambleMenu* menu = RambleMenu::Find();
    return menu && menu->gameObject().activeInHierarchy();
}

const ConcenGamePop* ShownResult() {
    const ConcenGamePop* pop = ConcenGamePop::Get();
    return pop && pop->gameObject().activeInHierarchy() ? pop : nullptr;
}

// The score as the result shows it, after "Score : ".
std::string ShownScore(const ConcenGamePop& pop) {
    const std::string text = pop.scoreText ? pop.scoreText->text : std::string();
    const std::size_t colon = text.rfind(": ");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}
}  // namespace

// The concentration and recruit games, each played untouched.
const ScriptedPlayer::GameRound ScriptedPlayer::GameRounds[] = {
    {MinigameKind::Concen, "concentration", "rambleMenu/row1/playButton", "equipment", 60.0},
    {MinigameKind::Recruit, "recruit", "rambleMenu/row2/playButton", "puppy", 180.0},
};

void ScriptedPlayer::PlayMinigames() {
    if (InRound() || Time::unscaledTime() < gamesVisitAt) return;
    gamesVisitAt = Time::unscaledTime() + GamesVisitSeconds;
    GameManager* manager = GameManager::Instance();
    // Not in a stage boss fight: a game's panel hands back the stage mode when it hides, not the boss mode.
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::STAGEMODE || !MainCanvasRef::instance()) return;
    for (const GameRound& round : GameRounds) {
        if (std::find(gamesPlayed.begin(), gamesPlayed.end(), round.kind) != gamesPlayed.end()) continue;
        if (!UnlockPop::IsUnlock(UnlockContentType::Ramble) ||
            !UnlockPop::IsUnlock(MinigameTickets::Info(round.kind).unlock))
            continue;
        if (MinigameTickets::TicketCount(round.kind) <= 0) continue;
        gameRound = StartCoroutine(PlayGame(round));
        return;
    }
}

Routine ScriptedPlayer::PlayGame(const GameRound& round) {
    const std::string name = std::string(round.name) + " game";
    const int ticketsBefore = MinigameTickets::TicketCount(round.kind);
    // The bottom bar's ramble button opens the games' menu from any screen of the stage; its rows are tapped only
    // while it shows.
    if (!TapPath("bottom_panel/rambleButton")) co_return;
    co_await WaitForSecondsRealtime(TapPause);
    if (!MenuShown()) co_return;
    GameObject* panel = nullptr;
    if (TapShown(round.playButton)) {
        co_await WaitForSecondsRealtime(TapPause);
        panel = GamePanel(round.kind);
    }
    if (!panel || !panel->activeInHierarchy()) {
        PlayLog::Event(name + " did not open");
        if (MenuShown()) TapPath("bottom_panel/upgradeButton");
        co_return;
    }
    gamesPlayed.push_back(round.kind);
    // Untouched: no button and no key until the game ends by itself.
    const double until = Time::unscaledTime() + round.longestSeconds;
    co_await WaitUntil([until] { return ShownResult() || Time::unscaledTime() >= until; });
    const ConcenGamePop* pop = ShownResult();
    if (!pop) {
        PlayLog::Event(name + " showed no result");
        co_return;
    }
    PlayLog::Event(name + ": score " + ShownScore(*pop) + ", paid " + std::to_string(pop->lastReward) + " " +
                   round.reward + " summon tickets, tickets " + std::to_string(ticketsBefore) + " -> " +
                   std::to_string(MinigameTickets::TicketCount(round.kind)));
    co_await WaitForSecondsRealtime(TapPause);
    TapPath("concenGamePop/panel/confirmButton");
    co_await WaitForSecondsRealtime(TapPause);
    if (MenuShown()) TapPath("bottom_panel/upgradeButton");
}
