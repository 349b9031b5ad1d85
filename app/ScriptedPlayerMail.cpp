// The scripted player's mailbox round, and the prompts the game opens by itself that a player closes.
#include <algorithm>
#include <string>
#include <vector>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "social/MailPop.h"
#include "social/NoticePopup.h"
#include "social/ReviewPop.h"
#include "ui/AlarmRed.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Reward_instance_panel.h"

namespace {
constexpr const char* MenuButton = "Top_panel/HBMenuButton";
constexpr const char* PostEntry = "Menu_Hamberg/menuPanel/postButton";
constexpr const char* GetAll = "mailPop/panel/getAllButton";
const std::vector<ScriptedPlayer::Closer> MailScreens = {{MailPop::PopupName, "mailPop/panel/closeButton"}};
// The mailbox's download may take a moment; a player waits this long for the rows at most.
constexpr double MailListWaitSeconds = 10.0;

bool Shown(const char* name) {
    const PopupRef* registry = PopupRef::inst();
    const Popups* pop = registry ? registry->Existing(name) : nullptr;
    return pop && pop->state == PopupState::Show && pop->gameObject().activeInHierarchy();
}

// The kept mails not received yet, by title.
std::vector<std::string> Unreceived() {
    std::vector<std::string> titles;
    for (const MailData& mail : Data::pbData.newUserInfo.mailDataList)
        if (!mail.isRecieved) titles.push_back(mail.title.value_or(std::string()));
    return titles;
}

std::vector<int32_t> Tickets() {
    return Data::pbData.newUserInfo.summonTicketList;
}
}  // namespace

const ScriptedPlayer::Prompt ScriptedPlayer::Prompts[] = {
    {ReviewPop::PopupName, "reviewPop/reviewPanelBG/exitButton", "closed the review prompt"},
    {NoticePopup::PopupName, "noticePop/panel/closeButton", "closed the notice board"},
};

void ScriptedPlayer::StartMailRound() {
    if (InRound() || !MainCanvasRef::instance()) return;
    // The prompts the game opens by itself come first: a player closes them before going on.
    for (const Prompt& prompt : Prompts) {
        if (!Shown(prompt.popup)) continue;
        mailRound = StartCoroutine(ClosePrompt(prompt));
        return;
    }
    // A menu something in front kept shut is tried again a while later, not every frame; a pop-up over the menu
    // is left to close first (a round here would hold the side menu open under it, trying its entries).
    if (!AlarmRed::IsRed(AlarmType::NewMail) || Time::unscaledTime() < nextMailRound || SideMenuBlocker()) return;
    nextMailRound = Time::unscaledTime() + MailRetrySeconds;
    mailRound = StartCoroutine(ReceiveMail());
}

Routine ScriptedPlayer::ClosePrompt(Prompt prompt) {
    co_await WaitForSecondsRealtime(LookSeconds);
    if (!TapPath(prompt.close)) co_return;
    PlayLog::Event(prompt.closed);
    RoutineWait gone = WaitUntil([prompt] { return !Shown(prompt.popup); });
    co_await gone;
}

Routine ScriptedPlayer::ReceiveMail() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    // A side menu another round left open is used as it is.
    if (!SideMenuShown() && !TapPath(MenuButton)) co_return;
    co_await look();
    if (!TapShown(PostEntry)) {
        // Not left open over whatever kept the entry from the tap.
        co_await CloseScreens(SideMenuScreens);
        co_return;
    }
    {
        const double until = Time::unscaledTime() + MailListWaitSeconds;
        RoutineWait listed = WaitUntil([until] {
            const PopupRef* registry = PopupRef::inst();
            const auto* box = registry ? dynamic_cast<const MailPop*>(registry->Existing(MailPop::PopupName)) : nullptr;
            return Time::unscaledTime() >= until || (box && !box->mailLists.empty());
        });
        co_await listed;
    }
    co_await look();
    const std::vector<std::string> waiting = Unreceived();
    const std::vector<int32_t> ticketsBefore = Tickets();
    // The game may have closed the mailbox while the player waited for its rows.
    if (!waiting.empty() && TapShown(GetAll)) {
        const std::vector<std::string> left = Unreceived();
        for (const std::string& title : waiting)
            if (std::find(left.begin(), left.end(), title) == left.end()) PlayLog::Event("mail received: " + title);
        const std::vector<int32_t> ticketsAfter = Tickets();
        for (std::size_t kind = 0; kind < ticketsAfter.size() && kind < ticketsBefore.size(); ++kind)
            if (ticketsAfter[kind] != ticketsBefore[kind])
                PlayLog::Event(Formatter::Format("mail paid {0} summon tickets of kind {1}",
                                                 {ticketsAfter[kind] - ticketsBefore[kind], static_cast<int>(kind)}));
        RoutineWait rewardsGone = WaitUntil([] {
            const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
            return !rewards || !rewards->gameObject().activeInHierarchy();
        });
        co_await rewardsGone;
        co_await look();
    }
    // A notice in front may take the first tap.
    co_await CloseScreens(MailScreens);
}
