#include "modes/DungeonRewardPanel.h"

#include <utility>

#include "engine/core/RoutineWait.h"
#include "modes/MateRescueBattlePanel.h"

Routine DungeonRewardPanel::InitializePanel(DungeonType type, int64_t value1, int64_t value2,
                                            std::vector<ItemObjectInfo> itemObjectInfoList, std::string info) {
    ++shownCount;
    last() = Result{type, value1, value2, std::move(itemObjectInfoList), std::move(info)};
    co_await WaitForSeconds(ShowDelay);
    if (type != DungeonType::Buddy) co_return;
    MateRescueBattlePanel* hud = MateRescueBattlePanel::Instance();
    if (hud && hud->gameObject().activeSelf()) hud->OnClickGameOverDungeon();
}

DungeonRewardPanel::Result& DungeonRewardPanel::last() {
    static Result result;
    return result;
}
