// The scripted player's visit of the friend pop-up: accepts the requests received, sends the day's friend points to
// its friends and collects the points they sent, each through the pop-up's buttons.
#include <algorithm>
#include <map>
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrag.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "social/FriendListV2.h"
#include "social/FriendPanelV2.h"
#include "social/FriendRecieveList.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"

namespace {
// Unscaled seconds the backend's answers and the message box they raise may take before the round goes on.
constexpr double AnswerWaitSeconds = 10.0;
constexpr int CloseAttempts = 20;
constexpr int TapAttempts = 10;
// Taps on received requests in one visit, blocked ones included.
constexpr int AcceptAttempts = 30;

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

bool MessageBoxShown() {
    const UIManager* root = UIManager::Instance();
    const Pubilc_popup_panel* box = root ? root->public_popup_panel.Get() : nullptr;
    return box && box->gameObject().activeInHierarchy();
}

// A path's control is shown now; a tap on one that is not would be an error of the run.
bool Shown(const std::string& path) {
    const Selectable* control = UiInput::FindClickable(path);
    return control && control->isActiveAndEnabled();
}

Button* ChildButton(const GameObject& row, const std::string& name) {
    for (const GameObject* child : row.children())
        if (child->name == name) return child->GetComponent<Button>();
    return nullptr;
}

std::string TextOf(const ObjectRef<RichText>& text) {
    return text ? text->text : std::string("?");
}

int Marked(const std::map<std::string, bool>& players) {
    return static_cast<int>(
        std::count_if(players.begin(), players.end(), [](const auto& mark) { return mark.second; }));
}

// A control in a list that scrolls is brought into the list's view first, by a drag from the middle of the view, as
// a finger would; the list goes as far as it reaches.
void DragIntoView(Button& control) {
    ScrollRect* list = nullptr;
    for (GameObject* at = control.gameObject().parent(); at && !list; at = at->parent())
        list = at->GetComponent<ScrollRect>();
    if (!list) return;
    const Rect view = list->rectTransform().WorldRect();
    const Rect shown = control.rectTransform().WorldRect();
    if (shown.yMin() >= view.yMin() && shown.yMax() <= view.yMax()) return;
    const float dy = view.center().y - shown.center().y;
    const std::string path = DrawListBuilder::PathOf(list->gameObject());
    if (UiDrag::Swipe(path, {0.0f, dy}))
        PlayLog::Event("dragged " + path + " by " + std::to_string(static_cast<int>(dy)));
}

// The backend's answers have come and the message box they raised was answered (the scripted player answers it
// after a look), or the wait is over.
RoutineWait Answered() {
    const double asked = Time::unscaledTime();
    return WaitUntil([asked] {
        return (QuorServer::processingList.empty() && !MessageBoxShown()) ||
               Time::unscaledTime() - asked > AnswerWaitSeconds;
    });
}
}  // namespace

void ScriptedPlayer::StartFriendRound() {
    if (InRound() || Time::unscaledTime() < nextFriendRound || !MainCanvasRef::instance()) return;
    if (!UnlockPop::IsUnlock(UnlockContentType::Friend)) return;
    // One screen at a time: not over another pop-up, but a side menu left open is where the friend entry is.
    if (const Popups* top = SideMenuBlocker()) {
        // Said when it changes, and again each round's time it stays.
        const std::string blocker = top->gameObject().name;
        if (blocker != friendBlocker || Time::unscaledTime() - friendBlockerSaidAt >= FriendRoundSeconds) {
            PlayLog::Event("friends: waiting for " + blocker + " to close");
            friendBlockerSaidAt = Time::unscaledTime();
        }
        friendBlocker = blocker;
        return;
    }
    friendBlocker.clear();
    nextFriendRound = Time::unscaledTime() + FriendRoundSeconds;
    friendRound = StartCoroutine(FriendRound());
}

Routine ScriptedPlayer::TapAndAnswer(std::string path) {
    // An offer that pops up in front takes the tap; the player closes it (the watched buttons) and tries again.
    for (int attempt = 0; attempt < TapAttempts && FriendPanelShown() && Shown(path); ++attempt) {
        co_await WaitForSecondsRealtime(LookSeconds);
        if (!TapPath(path)) continue;
        co_await Answered();
        co_return;
    }
}

Routine ScriptedPlayer::FriendRound() {
    co_await WaitForSecondsRealtime(LookSeconds);
    const std::string line = FriendLinePath();
    if (!line.empty() && !SideMenuShown()) TapPath(line);
    // A line low in a long stack lies behind the upgrade rows; the side menu's entry is always in reach.
    if (!FriendPanelShown() && (SideMenuShown() || TapPath("HBMenuButton"))) {
        co_await WaitForSecondsRealtime(LookSeconds);
        TapShown("Menu_Hamberg/menuPanel/friendButton");
    }
    if (!FriendPanelShown()) {
        PlayLog::Event("friends: the friend pop-up did not open; tried again shortly");
        // The side menu it may have opened goes again, by the back key as a player's would.
        if (SideMenuShown()) GameManager::BackKeyAction(true);
        nextFriendRound = Time::unscaledTime() + FriendRetrySeconds;
        co_return;
    }
    // The friend list loads as the pop-up shows.
    co_await WaitForSecondsRealtime(LookSeconds);
    co_await Answered();

    // The requests received, each accepted on its row; a row that stays (a full friend list) ends the answers.
    const std::string panel = FriendPanelV2::PopupName + std::string("/panel/");
    co_await TapAndAnswer(panel + "bottomBtn2");
    co_await TapAndAnswer(panel + "tabPanel2/requestBtn0");
    std::string rowBlocker;
    for (int attempt = 0; attempt < AcceptAttempts && FriendPanelShown(); ++attempt) {
        const std::vector<FriendRecieveList*> rows = FriendRecieveList::Rows::Listed();
        if (rows.empty()) break;
        const std::string uuid = rows.front()->ownerUUID();
        const std::string nickname = rows.front()->publicUserInfoData.nickname.value_or(uuid);
        const ObjectRef<Button> ok = ChildButton(rows.front()->gameObject(), "okButton");
        if (!ok) break;
        co_await WaitForSecondsRealtime(LookSeconds);
        // The row may have gone during the look.
        Button* button = ok.Get();
        if (!button || !button->isActiveAndEnabled()) continue;
        DragIntoView(*button);
        if (!TapIfInFront(*button, " (" + nickname + ")", rowBlocker)) continue;
        co_await Answered();
        if (FriendRecieveList::Rows::Showing(uuid)) break;
        PlayLog::Event("friend request accepted: " + nickname);
    }
    co_await TapAndAnswer(panel + "bottomBtn0");

    if (const FriendPanelV2* pop = FriendPanelV2::Existing())
        PlayLog::Event("friends: " + TextOf(pop->friendCountText) + " friends, " + TextOf(pop->pointText) +
                       " friendship points");
    // The day's points to the friends not sent to yet, then those the friends sent.
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int sentBefore = Marked(user.friendPointSendList);
    const int receivedBefore = Marked(user.friendPointReceieveList);
    const int pointsBefore = user.friendPoint;
    const std::vector<FriendListV2*> friends = FriendListV2::Rows::Listed();
    if (std::any_of(friends.begin(), friends.end(), [](const FriendListV2* row) { return !row->IsSend(); }))
        co_await TapAndAnswer(panel + "tabPanel0/sendAllButton");
    if (!friends.empty()) co_await TapAndAnswer(panel + "tabPanel0/receiveAllButton");
    const int sent = Marked(user.friendPointSendList) - sentBefore;
    const int received = Marked(user.friendPointReceieveList) - receivedBefore;
    if (sent > 0 || received > 0)
        PlayLog::Event("friend points: sent " + std::to_string(sent) + ", received " + std::to_string(received) +
                       " (friendship points " + std::to_string(pointsBefore) + " -> " +
                       std::to_string(user.friendPoint) + ")");

    // An offer that pops up in front takes the tap; the player closes it (the watched buttons) and tries again.
    for (int attempt = 0; attempt < CloseAttempts && FriendPanelShown(); ++attempt) {
        TapPath(panel + "closeButton");
        co_await WaitForSecondsRealtime(LookSeconds);
    }
    if (FriendPanelShown()) {
        PlayLog::Event("friends: the close button took no tap; closed with the back key");
        GameManager::BackKeyAction(true);
    }
}
