/*
 * Hands out a push token, chosen by a setter or else by a setting, and passes messages to a
 * registered handler. The state remembers the last token issued, which is how a fetch knows
 * whether the token handler must hear of it.
 */
#include "engine/platform/PushTokenService.h"

#include "engine/io/Settings.h"

namespace {
struct State {
    // Tells "nobody chose" from "no token was chosen": after SetToken(nullopt) a fetch fails
    // instead of falling back to the setting.
    bool tokenChosen = false;
    std::optional<std::string> token;
    std::optional<std::string> issued;
    PushTokenService::AuthorizationStatus permission = PushTokenService::AuthorizationStatus::Authorized;
    std::function<void(const std::string&)> onToken;
    std::function<void(const PushTokenService::Message&)> onMessage;
};

State& Current() {
    static State state;
    return state;
}

// A local run has a token of its own unless a setting names another.
std::optional<std::string> ChosenToken() {
    State& state = Current();
    if (state.tokenChosen) return state.token;
    return Settings::GetString("push.token", "local-push-token");
}
}  // namespace

void PushTokenService::SetTokenReceivedHandler(std::function<void(const std::string&)> handler) {
    Current().onToken = std::move(handler);
}

void PushTokenService::SetMessageReceivedHandler(std::function<void(const Message&)> handler) {
    Current().onMessage = std::move(handler);
}

void PushTokenService::RequestPermission(const std::function<void(AuthorizationStatus)>& done) {
    if (done) done(Current().permission);
}

void PushTokenService::GetToken(const std::function<void(const std::optional<std::string>&)>& done) {
    State& state = Current();
    const std::optional<std::string> token = ChosenToken();
    // Fetching "a", "a", then "b" calls the token handler for the first and third fetch. A failed
    // fetch leaves the issued token as it was.
    const bool fresh = token && token != state.issued;
    // Stored before the handlers run, so a fetch made inside the token handler finds the same
    // token no longer new and does not call it again.
    if (token) state.issued = token;
    if (fresh && state.onToken) state.onToken(*token);
    if (done) done(token);
}

void PushTokenService::DeleteToken(const std::function<void(bool)>& done) {
    // Read before the reset, so done hears false when there was nothing to forget.
    const bool had = Current().issued.has_value();
    Current().issued.reset();
    if (done) done(had);
}

bool PushTokenService::HasToken() {
    return Current().issued.has_value();
}

void PushTokenService::SetToken(std::optional<std::string> token) {
    Current().tokenChosen = true;
    Current().token = std::move(token);
}

void PushTokenService::SetPermission(AuthorizationStatus status) {
    Current().permission = status;
}

void PushTokenService::DeliverMessage(const Message& message) {
    // A message that arrives with no handler set is dropped, not held for a later one.
    if (Current().onMessage) Current().onMessage(message);
}

void PushTokenService::ResetForTests() {
    Current() = State();
}
