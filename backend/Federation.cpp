/*
 * Runs the Google sign-in in stages: the platform sign-in, the backend's check of its ID token,
 * then a login or an account link with the id the backend returns. The button, the automatic login
 * and the conversion all reach the backend check through GetTokens. The button's path continues in
 * a coroutine on the loading manager, while the other two go on from the sign-in callback. Linking
 * an account also updates the stored login token, the "login_type" preference and the live
 * manager.
 */
#include "backend/Federation.h"

#include <memory>
#include <utility>

#include "app/LoadingManager.h"
#include "backend/FederationType.h"
#include "backend/QuorLoginToken.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "engine/core/Debug.h"
#include "engine/core/RoutineWait.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/SignIn.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"

namespace {
// The conversion runs in the game scene; the loading scene's box stands in before its UI exists.
void ShowError() {
    Pubilc_popup_panel* box = nullptr;
    if (UIManager* ui = UIManager::Instance()) box = ui->public_popup_panel.Get();
    if (!box)
        if (LoadingManager* loading = LoadingManager::Instance()) box = loading->public_popup_panel.Get();
    if (box) box->SetVisiblePanel(1, Federation::ErrorMessage, "Error");
}

// Nothing stored changes until the backend's reply contains "ok". The token, the preference and
// the manager are then updated in turn, and funcCallback runs last so that it finds them all
// changed.
void Link(const std::string& backendId, const std::function<void()>& funcCallback) {
    QuorServer::ChangnFederation(
        backendId, FederationType::Google,
        [backendId, funcCallback](const std::string& reply) {
            if (reply.find("ok") == std::string::npos) return ShowError();
            QuorLoginToken::Make(backendId, "", FederationConvert(FederationType::Google)).Save();
            PlayerPrefs::Instance().SetString("login_type", "google");
            PlayerPrefs::Instance().Save();
            if (ServerManager* manager = ServerManager::Instance()) manager->login_type = "google";
            if (funcCallback) funcCallback();
        },
        [](const std::string&) { ShowError(); });
}
}  // namespace

void Federation::InitGpgs() {
    // The ID token requested here is the one GetTokens hands to the backend, so every sign-in path
    // calls InitGpgs first.
    SignIn::Configure({.requestIdToken = true, .requestServerAuthCode = false, .debugLog = true});
    SignIn::Activate();
}

void Federation::OnClickGpgs() {
    InitGpgs();
    if (SignIn::IsAuthenticated()) return;
    SignIn::Authenticate([](bool signedIn) {
        if (!signedIn) {
            Debug::Log("Login failed for some reason");
            return;
        }
        // WaitUntilGpgsInit sets the flag, and in this class only ResetForTests clears it, so a
        // later sign-in does not start another wait.
        if (onlyWaitUntilGpgsInit) return;
        if (LoadingManager* loading = LoadingManager::Instance()) loading->StartCoroutine(WaitUntilGpgsInit());
    });
}

Routine Federation::WaitUntilGpgsInit() {
    onlyWaitUntilGpgsInit = true;
    RoutineWait signedIn = WaitUntil([] { return SignIn::IsAuthenticated(); });
    co_await signedIn;
    GetTokens(
        [](const std::string& backendId) {
            QuorServer::LoginToServer(
                backendId, "", FederationType::Google,
                [](const std::string&) {
                    // Written only once the backend has accepted the login; a refused one leaves
                    // the stored login type as it was.
                    PlayerPrefs::Instance().SetString("login_type", "google");
                    PlayerPrefs::Instance().Save();
                    QuorServer::isSuccess = true;
                    if (ServerManager* manager = ServerManager::Instance()) manager->isSuccess = true;
                },
                [](const std::string&) { Debug::LogWarning("Federation: the Google login failed"); });
        },
        [] { Debug::LogWarning("Federation: the Google sign-in token was not accepted"); });
}

void Federation::GetTokens(std::function<void(const std::string&)> Success, std::function<void()> Fail) {
    // With no one signed in, Fail runs before GetTokens returns; a refused token reports through
    // the request's failure callback instead. Either function may be empty.
    if (!SignIn::IsAuthenticated()) {
        if (Fail) Fail();
        return;
    }
    QuorServer::GpgsTokenCheck(
        SignIn::GetIdToken(),
        [Success](const std::string& backendId) {
            if (Success) Success(backendId);
        },
        [Fail](const std::string&) {
            if (Fail) Fail();
        });
}

void Federation::SignInForLogin(std::function<void()> Success, std::function<void()> Fail) {
    InitGpgs();
    // Shared by a refused platform sign-in and a refused token. Signing out comes first, so Fail
    // already finds the platform signed out.
    auto refused = [Fail] {
        SignIn::SignOut();
        if (Fail) Fail();
    };
    auto check = [Success, refused] {
        GetTokens(
            [Success](const std::string&) {
                if (Success) Success();
            },
            refused);
    };
    // A player who is already signed in skips the platform step, but the token is still checked by
    // the backend.
    if (SignIn::IsAuthenticated()) return check();
    SignIn::Authenticate([check, refused](bool signedIn) {
        if (!signedIn) {
            Debug::Log("Login failed for some reason");
            return refused();
        }
        check();
    });
}

Routine Federation::ChangeCustomToFederation(std::function<void()> funcCallback) {
    InitGpgs();
    if (!SignIn::IsAuthenticated()) {
        // The token check and the link follow from this callback. A refusal by the platform, in
        // the token check or in the link ends in the same error box.
        SignIn::Authenticate([funcCallback](bool signedIn) {
            if (!signedIn) return ShowError();
            GetTokens([funcCallback](const std::string& backendId) { Link(backendId, funcCallback); }, ShowError);
        });
    }
    RoutineWait signedIn = WaitUntil([] { return SignIn::IsAuthenticated(); });
    co_await signedIn;
}

void Federation::ResetForTests() {
    onlyWaitUntilGpgsInit = false;
}
