// The scripted player's visit of the friend pop-up.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "social/FriendPanelV2.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/Popups.h"

namespace {
// Unscaled seconds the friend list may take to answer before the counts are printed as they stand.
constexpr double ListWaitSeconds = 10.0;
constexpr int CloseAttempts = 20;

// The HUD's unlock line announcing friends, as an anchored path, or empty while none shows.
std::string FriendLinePath() {
    const Game_panel* hud = Game_panel::Instance();
    const RectTransform* align = hud ? hud->unlockLineAlign.Get() : nullptr;
    if (!align) return {};
    for (const GameObject* child : align->gameObject().children()) {
        const UnlockLine* line = child->GetComponent<UnlockLine>();
        if (line && child->activeInHierarchy() && line->thisdata.type == UnlockContentType::Friend)
            return "/" + ObjectPath::Of(*child);
    }
    return {};
}

bool FriendPanelShown() {
    const FriendPanelV2* pop = FriendPanelV2::Existing();
    return pop && pop->gameObject().activeInHierarchy();
}

std::string TextOf(const ObjectRef<RichText>& text) {
    return text ? text->text : std::string("?");
}
}  // namespace

void ScriptedPlayer::StartFriendRound() {
    if (friendsVisited || InRound() || Time::unscaledTime() < nextFriendRound || !MainCanvasRef::instance()) return;
    // One screen at a time: not over another pop-up.
    if (Popups::GetCurrentPopup()) return;
    if (!UnlockPop::IsUnlock(UnlockContentType::Friend)) return;
    friendsVisited = true;
    friendRound = StartCoroutine(FriendRound());
}

Routine ScriptedPlayer::FriendRound() {
    co_await WaitForSecondsRealtime(LookSeconds);
    const std::string line = FriendLinePath();
    if (!line.empty()) TapPath(line);
    // A line low in a long stack lies behind the upgrade rows; the side menu's entry is always in reach.
    if (!FriendPanelShown() && TapPath("HBMenuButton")) {
        co_await WaitForSecondsRealtime(LookSeconds);
        TapShown("Menu_Hamberg/menuPanel/friendButton");
    }
    if (!FriendPanelShown()) {
        PlayLog::Event("friends: the friend pop-up did not open yet");
        // The side menu it may have opened goes again, by the back key as a player's would.
        if (SideMenuShown()) GameManager::BackKeyAction(true);
        friendsVisited = false;
        nextFriendRound = Time::unscaledTime() + FriendRetrySeconds;
        co_return;
    }
    // The friend list loads as the pop-up shows.
    co_await WaitForSecondsRealtime(LookSeconds);
    const double asked = Time::unscaledTime();
    RoutineWait loaded = WaitUntil(
        [asked] { return QuorServer::processingList.empty() || Time::unscaledTime() - asked > ListWaitSeconds; });
    co_await loaded;
    co_await WaitForSecondsRealtime(LookSeconds);
    if (const FriendPanelV2* pop = FriendPanelV2::Existing())
        PlayLog::Event("friends: " + TextOf(pop->friendCountText) + " friends, " + TextOf(pop->pointText) +
                       " friendship points");
    // An offer that pops up in front takes the tap; the player closes it (the watched buttons) and tries again.
    for (int attempt = 0; attempt < CloseAttempts && FriendPanelShown(); ++attempt) {
        TapPath("friendPanelV2/panel/closeButton");
        co_await WaitForSecondsRealtime(LookSeconds);
    }
}
