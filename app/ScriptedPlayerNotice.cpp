// The scripted player's look at the notice board: once a game day, from the side menu, it opens the board, waits
// for the backend's notices, prints how many it read and closes the board and the menu.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "backend/Notice.h"
#include "battle/GameManager.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "social/NoticePopup.h"
#include "ui/MainCanvasRef.h"

namespace {
constexpr const char* MenuButton = "Top_panel/HBMenuButton";
constexpr const char* NoticeEntry = "Menu_Hamberg/menuPanel/noticeButton";
const std::vector<ScriptedPlayer::Closer> NoticeScreens = {{NoticePopup::PopupName, "noticePop/panel/closeButton"}};
// Unscaled seconds the board's download may take before the player reads what there is.
constexpr double NoticeWaitSeconds = 10.0;

std::size_t NoticeCount() {
    std::size_t count = 0;
    for (const auto& [type, list] : Notice::noticeList) count += list.size();
    return count;
}
}  // namespace

void ScriptedPlayer::StartNoticeRound() {
    if (InRound() || Time::unscaledTime() < nextNoticeRound || !MainCanvasRef::instance()) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || FrontShownPopup()) return;
    nextNoticeRound = Time::unscaledTime() + NoticeRetrySeconds;
    noticeRound = StartCoroutine(ReadNotices());
}

Routine ScriptedPlayer::ReadNotices() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    if (!SideMenuShown() && !TapShown(MenuButton)) co_return;
    co_await look();
    if (TapShown(NoticeEntry)) {
        const std::size_t before = NoticeCount();
        const double until = Time::unscaledTime() + NoticeWaitSeconds;
        co_await WaitUntil([before, until] { return NoticeCount() != before || Time::unscaledTime() >= until; });
        co_await look();
        if (PopupShown(NoticePopup::PopupName)) {
            nextNoticeRound = Time::unscaledTime() + NoticeRoundSeconds;
            PlayLog::Event(Formatter::Format("notice board read: {0} notices", {static_cast<int64_t>(NoticeCount())}));
        }
        co_await CloseScreens(NoticeScreens);
    }
    co_await CloseScreens(SideMenuScreens);
}
