/*
 * Signs a player in with a token chosen by a setter or, failing that, by a setting. Each attempt
 * replaces the whole sign-in result in the shared state, which the queries then read.
 */
#include "engine/platform/SignIn.h"

#include <utility>

#include "engine/io/Settings.h"

namespace {
struct State {
    SignIn::Configuration configuration;
    bool active = false;
    // Set once SetToken has been called, even with nullopt, so that a chosen failure is not
    // overruled by the setting.
    bool tokenChosen = false;
    std::optional<std::string> token;
    std::string signedInToken;
    bool authenticated = false;
    int requests = 0;
};

State& Current() {
    static State state;
    return state;
}

// Without a test's choice, a local run signs in only when a setting names a token.
std::optional<std::string> ChosenToken() {
    const State& state = Current();
    if (state.tokenChosen) return state.token;
    std::string token = Settings::GetString("platform.signInToken");
    if (token.empty()) return std::nullopt;
    return token;
}
}  // namespace

void SignIn::Configure(const Configuration& configuration) {
    Current().configuration = configuration;
}

const SignIn::Configuration& SignIn::CurrentConfiguration() {
    return Current().configuration;
}

void SignIn::Activate() {
    Current().active = true;
}

bool SignIn::IsActive() {
    return Current().active;
}

void SignIn::Authenticate(const std::function<void(bool)>& done) {
    State& state = Current();
    ++state.requests;
    const std::optional<std::string> token = ChosenToken();
    // A failed attempt also ends an earlier sign-in. The result is stored before done runs, so
    // done can already fetch the ID token.
    state.authenticated = token.has_value();
    state.signedInToken = token.value_or("");
    if (done) done(state.authenticated);
}

bool SignIn::IsAuthenticated() {
    return Current().authenticated;
}

std::string SignIn::GetIdToken() {
    return Current().authenticated ? Current().signedInToken : std::string();
}

void SignIn::SignOut() {
    // The chosen token stays, so a later Authenticate can succeed again.
    Current().authenticated = false;
    Current().signedInToken.clear();
}

void SignIn::SetToken(std::optional<std::string> token) {
    // Takes effect at the next Authenticate; a player already signed in keeps the old ID token.
    Current().tokenChosen = true;
    Current().token = std::move(token);
}

int SignIn::AuthenticateCount() {
    return Current().requests;
}

void SignIn::ResetForTests() {
    Current() = State{};
}
