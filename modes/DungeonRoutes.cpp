/*
 * Turns a dungeon number into calls on that dungeon's own panels, so the shared pop-ups need not
 * know them. Leave and Start look the panel up at call time and do nothing for a missing panel or
 * an unknown number. AdRetryGrant settles ticket, entry count and level first and then goes
 * through Start like a ticket retry. No state is kept here.
 */
#include "modes/DungeonRoutes.h"

#include <utility>

#include "backend/QuorFunnel.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "modes/BossDungeonBattlePanel.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/DungeonBuddyPop.h"
#include "modes/DungeonKind.h"
#include "modes/GoldDungeonBattlePanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "modes/MateRescueBattlePanel.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "modes/MysteryDungeonInfo.h"
#include "shop/ADManager.h"

namespace {
constexpr int PopupSortOrder = 50;
}  // namespace

void DungeonRoutes::Leave(int type) {
    switch (type) {
        case 0:
            if (GoldDungeonBattlePanel* hud = GoldDungeonBattlePanel::Get()) hud->OnClickGameOverDungeon();
            break;
        case 1:
            if (BossDungeonBattlePanel* hud = BossDungeonBattlePanel::inst()) hud->OnClickGameOverDungeon();
            break;
        case 2:
            if (MysteryDungeonBattlePanel* hud = MysteryDungeonBattlePanel::inst()) hud->OnClickGameOverDungeon();
            break;
        case 3:
            if (MateRescueBattlePanel* hud = MateRescueBattlePanel::Instance()) hud->OnClickGameOverDungeon();
            break;
        default:
            break;
    }
}

// Uses the start handler of the entry pop-up without showing that pop-up first, so a retry takes
// the same way in as a normal start.
void DungeonRoutes::Start(int type) {
    switch (type) {
        case 0:
            if (GoldDungeonInfoPanel* entry = GoldDungeonInfoPanel::Get()) entry->OnClickStart();
            break;
        case 1:
            if (BossDungeonInfoPanel* entry = BossDungeonInfoPanel::Get()) entry->OnClickStart();
            break;
        case 2:
            if (MysteryDungeonInfo* entry = MysteryDungeonInfo::Get()) entry->OnClickStart();
            break;
        case 3:
            if (DungeonBuddyPop* pop = DungeonBuddyPop::Instance()) pop->_OnClickStart();
            break;
        default:
            break;
    }
}

void DungeonRoutes::ReopenEntryWithTicket(int type) {
    // Only tickets count here: with none left nothing reopens, even if advertisement entries
    // remain.
    if (DungeonKind::Tickets(type) <= 0) return;
    if (type == 1) {
        if (BossDungeonInfoPanel* entry = BossDungeonInfoPanel::Get()) entry->SetVisiblePanel(1);
    } else if (type == 2) {
        if (MysteryDungeonInfo* entry = MysteryDungeonInfo::Get()) {
            // Shown first and initialised second, the same order the dungeon row uses.
            entry->Show(PopupSortOrder);
            entry->InitializePanel();
        }
    }
}

void DungeonRoutes::RunOnGameManager(Routine routine) {
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(std::move(routine));
}

void DungeonRoutes::AdRetryGrant(int type, ADTYPE ad, const char* funnelName, bool levelUp) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Credited before Start, so the new run finds its ticket: 0 tickets and 2 entries become 1 and
    // 1 by the time it begins.
    user.GetDungeonTicket(type, 1);
    DungeonKind::LogTicketGain(type);
    // The list may be shorter than the dungeon count. The value is not held at zero, so callers
    // check for at least one entry before the advertisement, as the reward pop-up does.
    if (type >= 0 && type < static_cast<int>(user.adDungeonCountList.size()))
        user.adDungeonCountList[static_cast<std::size_t>(type)] -= 1;
    // Must precede Start, or the run would begin before the level step.
    if (levelUp) {
        if (GoldDungeonInfoPanel* entry = GoldDungeonInfoPanel::Get()) entry->OnClickLevelControlButton(1);
    }
    Start(type);
    // Players with advertisements removed are left out of the funnel.
    if (!ADManager::IsRemoveAd() && QuorFunnel::inst()) QuorFunnel::LogAD(funnelName);
    ADManager::SetAdTerm(ad, 0);
}
