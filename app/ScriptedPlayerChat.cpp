// The scripted player's chat round: one public line, printed when the chat server relays it back.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockPop.h"
#include "social/Chat.h"

namespace {
constexpr const char* ChatLinePath = "game_panel/chatButton";
constexpr const char* SendPath = "chatPop/panel/publicChatPanel/sendBtn";
constexpr const char* ClosePath = "chatPop/panel/closeButton";
constexpr const char* Line = "Hello from a new puppy!";
// Unscaled seconds the relay may take.
constexpr double RelaySeconds = 30.0;

bool Relayed() {
    for (const ChatRecieveProtocol& record : Chat::publicChatList)
        if (record.isMine && record.chat == Line) return true;
    return false;
}
}  // namespace

void ScriptedPlayer::StartChatRound() {
    if (chatted || InRound() || Time::unscaledTime() < nextChatRound || !UnlockPop::IsUnlock(UnlockContentType::Chat))
        return;
    nextChatRound = Time::unscaledTime() + ChatRetrySeconds;
    chatRound = StartCoroutine(PlayChat());
}

Routine ScriptedPlayer::PlayChat() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    if (!TapShown(ChatLinePath)) co_return;
    co_await look();
    Chat* pop = Chat::inst();
    RichText* input = pop ? pop->publicchatInputField.Get() : nullptr;
    if (input && pop->inputUsable) {
        input->text = Line;
        co_await look();
        if (TapShown(SendPath)) {
            chatted = true;
            PlayLog::Event(std::string("chat sent: ") + Line);
            const double until = Time::unscaledTime() + RelaySeconds;
            co_await WaitUntil([until] { return Relayed() || Time::unscaledTime() >= until; });
            PlayLog::Event(Relayed() ? std::string("chat relayed: ") + Line : std::string("chat line not relayed"));
        }
    }
    // Something else (the back key, a lesson) may have closed the chat meanwhile.
    if (TapShown(ClosePath)) co_await look();
}
