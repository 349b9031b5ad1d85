// The scripted player's look at the ranking: once Ranking is unlocked it opens the power board, by the unlock line
// when one announces it, else by the HUD's ranking button, prints its own row as drawn and closes the board.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "social/RankPop.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"

namespace {
// Game seconds the board's requests may take before the round gives up on it.
constexpr double BoardLimitSeconds = 60.0;
constexpr int LineLooks = 10;
constexpr double LineLookSeconds = 1.0;

UnlockLine* RankingLine() {
    for (UnlockLine* line : Object::FindObjectsOfType<UnlockLine>(false))
        if (line->hasData && line->thisdata.type == UnlockContentType::Ranking &&
            line->gameObject().activeInHierarchy())
            return line;
    return nullptr;
}

RankPop* ShownBoard() {
    PopupRef* registry = PopupRef::inst();
    auto* pop = registry ? dynamic_cast<RankPop*>(registry->Existing(RankPop::Name)) : nullptr;
    return pop && pop->state == PopupState::Show ? pop : nullptr;
}

const RankList* ShownOwnRow(const RankPop& pop) {
    const RankList* mine = pop.myRankObject.Get();
    return mine && mine->gameObject().activeInHierarchy() ? mine : nullptr;
}

std::string Drawn(const ObjectRef<TextMeshPro_OutlineObject>& widget) {
    const TextMeshPro_OutlineObject* live = widget.Get();
    return live ? RichText::StripTags(live->text->text) : std::string();
}
}  // namespace

void ScriptedPlayer::StartRankingRound() {
    if (rankingPrinted || InRound() || Time::unscaledTime() < nextRankingRound) return;
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || FrontShownPopup() || !MainCanvasRef::instance() ||
        !UnlockPop::IsUnlock(UnlockContentType::Ranking))
        return;
    nextRankingRound = Time::unscaledTime() + RankingRetrySeconds;
    rankingRound = StartCoroutine(PlayRanking());
}

Routine ScriptedPlayer::PlayRanking() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    bool opened = false;
    // The line may lie under the stage change's cover for a moment; it is looked at again a while.
    for (int look = 0; !opened && look < LineLooks; ++look) {
        UnlockLine* line = RankingLine();
        Button* button = line ? line->gameObject().GetComponent<Button>() : nullptr;
        if (!button) break;
        opened = TapIfInFront(*button, " (the ranking's unlock line)", rankingBlocker);
        if (!opened) co_await WaitForSecondsRealtime(LineLookSeconds);
    }
    if (!opened) opened = TapShown("rankingBtn");
    if (!opened) co_return;
    const double giveUpAt = Time::unscaledTime() + BoardLimitSeconds;
    co_await WaitUntil([giveUpAt] {
        const RankPop* pop = ShownBoard();
        return !pop || ShownOwnRow(*pop) || Time::unscaledTime() > giveUpAt;
    });
    const RankPop* pop = ShownBoard();
    const RankList* mine = pop ? ShownOwnRow(*pop) : nullptr;
    if (!mine) {
        PlayLog::Event("ranking: the board closed without the player's row");
        co_return;
    }
    PlayLog::Event("ranking " + Drawn(pop->titleText) + ": own row rank " + Drawn(mine->rankText) + ", " +
                   Drawn(mine->levelText) + " " + Drawn(mine->nickText) + ", score " + Drawn(mine->scoreText));
    rankingPrinted = true;
    co_await look();
    TapPath(std::string(RankPop::Name) + "/background/closeButton");
    co_await look();
}
