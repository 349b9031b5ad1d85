// The scripted player's round of the drawing game.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockPop.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/DrawingGame.h"
#include "ui/MainCanvasRef.h"

namespace {
constexpr const char* DungeonTab = "bottom_panel/dungeonButton";
constexpr const char* RambleView = "dungeon_panel/topBtn1";
constexpr const char* DrawingPlay = "playBtn[2]";
constexpr const char* ResultConfirm = "concenGamePop/panel/confirmButton";

DrawingGame* ShownGame() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* panel = holder ? holder->drawingGame() : nullptr;
    return panel && panel->activeInHierarchy() ? panel->GetComponent<DrawingGame>() : nullptr;
}

bool ResultShown() {
    ConcenGamePop* result = ConcenGamePop::Get();
    return result && result->gameObject().activeInHierarchy();
}
}  // namespace

void ScriptedPlayer::StartDrawingRound() {
    if (drawingPlayed || InRound() || Time::unscaledTime() < nextDrawingTry) return;
    if (!UnlockPop::IsUnlock(UnlockContentType::SkillGame) || Data::pbData.newUserInfo.drawGameCount <= 0) return;
    if (!UiInput::FindClickable(DungeonTab)) return;
    nextDrawingTry = Time::unscaledTime() + DrawingRetrySeconds;
    drawingRound = StartCoroutine(PlayDrawing());
}

Routine ScriptedPlayer::PlayDrawing() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    if (!TapPath(DungeonTab)) co_return;
    co_await look();
    if (!TapPath(RambleView)) co_return;
    co_await look();
    if (!TapPath(DrawingPlay)) co_return;
    co_await look();
    if (!ShownGame()) {
        PlayLog::Event("drawing game: the play button opened no game");
        co_return;
    }
    drawingPlayed = true;
    PlayLog::Event("drawing game: the monsters come on untouched");
    // Untouched, the sixth monster to reach the puppy ends the game within a few waves.
    const double giveUpAt = Time::unscaledTime() + DrawingLongestSeconds;
    while (!ResultShown() && Time::unscaledTime() < giveUpAt) co_await WaitForSecondsRealtime(1.0);
    ConcenGamePop* result = ConcenGamePop::Get();
    if (!ResultShown() || !result) {
        PlayLog::Event("drawing game: no result after " + std::to_string(static_cast<int>(DrawingLongestSeconds)) +
                       " s");
        co_return;
    }
    const DrawingGame* game = ShownGame();
    PlayLog::Event("drawing game over: score " + std::to_string(game ? game->score : 0) + ", paid " +
                   std::to_string(result->lastReward) + " skill summon ticket(s), best " +
                   std::to_string(Data::pbData.newUserInfo.drawHigh) + ", " +
                   std::to_string(Data::pbData.newUserInfo.drawGameCount) + " drawing ticket(s) left");
    co_await look();
    TapPath(ResultConfirm);
    co_await look();
}
