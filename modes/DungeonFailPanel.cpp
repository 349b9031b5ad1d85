#include "modes/DungeonFailPanel.h"

#include "engine/core/RoutineWait.h"
#include "modes/MateRescueBattlePanel.h"

Routine DungeonFailPanel::InitializePanel(DungeonRewardPanel::DungeonType type) {
    ++shownCount;
    lastType = type;
    co_await WaitForSeconds(DungeonRewardPanel::ShowDelay);
    if (type != DungeonRewardPanel::DungeonType::Buddy) co_return;
    MateRescueBattlePanel* hud = MateRescueBattlePanel::Instance();
    if (hud && hud->gameObject().activeSelf()) hud->OnClickGameOverDungeon();
}
