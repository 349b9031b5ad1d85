// ServerManager's login, account, nickname and terms operations.
#include <memory>
#include <utility>

#include "app/LoadingManager.h"
#include "backend/Federation.h"
#include "backend/FederationType.h"
#include "backend/MessageBoxes.h"
#include "backend/QuorFunnel.h"
#include "backend/QuorLoginToken.h"
#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "backend/ReplyJson.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/ItemRoute.h"
#include "data/LanguageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/random/Random.h"
#include "social/Friend.h"
#include "social/ProfilePanel.h"
#include "ui/TermsPanel.h"
#include "ui/Top_panel.h"

namespace {
// The preference that keeps the kind of login between runs. StoreLoginType writes it after a
// successful sign-in and Log_out deletes it, so both must use the same key.
constexpr const char* LoginTypeKey = "login_type";
// Counts the random characters after the "_" prefix, not the whole name.
constexpr int RandomNicknameLength = 16;
constexpr const char* TesterPrefix = "_Tester";
constexpr int GuestIdDigits = 7;

// Saves at once instead of leaving the value in memory, so the login type is already stored when
// its callers go on to release step 5.
void StoreLoginType(const std::string& type) {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.SetString(LoginTypeKey, type);
    prefs.Save();
}

// Looks the manager up through Instance, so login callbacks can use it without capturing anything;
// when there is no instance the call does nothing.
void SetSignedIn() {
    if (ServerManager* manager = ServerManager::Instance()) manager->isSuccess = true;
}

// Picks the kind of character first and the character second, so digits turn up about as often as
// capitals although there are only 10 of them against 26. Range leaves out its upper bound:
// Range(0, 3) gives 0, 1 or 2, and the default branch is the digit case.
char RandomNicknameCharacter() {
    switch (Random::Range(0, 3)) {
        case 0:
            return static_cast<char>('A' + Random::Range(0, 26));
        case 1:
            return static_cast<char>('a' + Random::Range(0, 26));
        default:
            return static_cast<char>('0' + Random::Range(0, 10));
    }
}

// A nickname reply is ok when it is JSON with "result" equal to "ok".
bool IsOk(const std::string& reply) {
    // The checks run left to right and stop at the first failure, so text that does not parse, or
    // a reply without "result", counts as not ok and is never read further.
    const auto json = ReplyJson::Parse(reply);
    return json && ReplyJson::Has(*json, "result") && ReplyJson::Text(*json, "result") == "ok";
}

std::string NicknameError() {
    return LanguageManager::GetTranslate(ServerManager::NicknameErrorEntry);
}

// Counts code points, so a name in any script is measured by its letters.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, which the mask
    // 0xC0 turns into 0x80. Skipping those bytes counts characters: a name of two Korean syllables
    // is 6 bytes long, 4 of them are skipped, and the result is 2.
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

// ---- Login ----

std::string ServerManager::GuestPassword() {
    return Settings::GetString(GuestPasswordKey, DefaultGuestPassword);
}

std::string ServerManager::Create_guest_id() {
    const DateTime today = DateTime::Now();
    // The number parts are joined without separators or padding: year 2031, month 4, day 9 gives
    // "203149" after the version nickname, then the random digits follow.
    std::string id = ENV::now().versionNick + std::to_string(today.Year()) + std::to_string(today.Month()) +
                     std::to_string(today.Day());
    for (int digit = 0; digit < GuestIdDigits; ++digit) id += static_cast<char>('0' + Random::Range(0, 9));
    return id;
}

// The order of the tests is the priority: custom mode wins even when a login type is stored. The
// string "null" is the marker for no stored login, not an empty value. Once a branch is taken the
// later ones are not tried, so custom mode without a loading manager opens nothing.
void ServerManager::LoginProcess() {
    LoadingManager* loading = LoadingManager::Instance();
    if (isCustomLoginMode) {
        if (loading) loading->CustomLoginPanelOpen();
    } else if (login_type != "null") {
        Auto_login();
    } else if (ENV::now().AUTOGOOGLE) {
        On_guest_login_button();
    } else if (loading) {
        loading->Login_panel_open();
    }
}

void ServerManager::Auto_login() {
    // The callbacks hold an ObjectRef instead of this and test it before use, because a reply or a
    // button press can come after the component is gone. The other requests that need the manager
    // later do the same.
    const ObjectRef<ServerManager> self(this);
    // Success does not store the login type again; it only sets the flag that step 5 waits for.
    QuorServer::LoginToken([](const std::string&) { SetSignedIn(); },
                           [](const std::string&) {
                               if (LoadingManager* loading = LoadingManager::Instance()) loading->Login_panel_open();
                           },
                           [self](const std::string&) {
                               // No answer is no verdict on the token: trying again keeps the account, where a new
                               // sign-in could make another one.
                               if (ServerManager* manager = self.Get()) {
                                   manager->ShowNetworkRetry("the automatic login", [self] {
                                       if (ServerManager* again = self.Get()) again->Auto_login();
                                   });
                               }
                           });
}

void ServerManager::On_guest_login_button() {
    Guest_signup(guest_id, GuestPassword());
    // The popup closes whatever becomes of the login, since a refusal or a missing answer opens
    // its own panel or message.
    if (LoadingManager* loading = LoadingManager::Instance()) loading->Guest_login_popup_close();
}

void ServerManager::Guest_signup(const std::string& id, const std::string& pw) {
    const ObjectRef<ServerManager> self(this);
    QuorServer::LoginToServer(
        id, pw, FederationType::Guest,
        [](const std::string&) {
            // The type is stored before the flag is set, so the start does not move on with the
            // login still unrecorded.
            StoreLoginType("guest");
            SetSignedIn();
        },
        [](const std::string&) {
            // Sending the same again would be refused again: the player chooses anew.
            Debug::LogWarning("ServerManager: the backend refused the guest login");
            if (LoadingManager* loading = LoadingManager::Instance()) loading->Login_panel_open();
        },
        [self, id, pw](const std::string&) {
            if (ServerManager* manager = self.Get()) {
                // The id and password are captured by value, so the retry asks for the same
                // account even if guest_id has changed since.
                manager->ShowNetworkRetry("the guest login", [self, id, pw] {
                    if (ServerManager* again = self.Get()) again->Guest_signup(id, pw);
                });
            }
        });
}

void ServerManager::CustomLogin(const std::string& id, const std::string& pw) {
    // One action serves both the empty-field check and a refusal by the backend, so the player
    // sees the same panel in either case.
    auto failed = [] {
        if (LoadingManager* loading = LoadingManager::Instance()) loading->CustomLoginFailedPanelOpen();
    };
    if (id.empty() || pw.empty()) return failed();
    QuorServer::LoginToServer(
        id, pw, FederationType::Guest,
        [](const std::string&) {
            // A custom login goes out with the guest federation type and is therefore recorded as
            // "guest" too.
            StoreLoginType("guest");
            SetSignedIn();
        },
        [failed](const std::string&) { failed(); });
}

void ServerManager::On_google_login_button() {
    Federation::OnClickGpgs();
}

// The token takes the place of the id and the password stays empty; the second parameter is not
// used. Success also sets the flag in QuorServer, which the guest path does not do here.
void ServerManager::Apple_login(const std::string& token, const std::string&) {
    QuorServer::LoginToServer(
        token, "", FederationType::Apple,
        [](const std::string&) {
            StoreLoginType("apple");
            QuorServer::isSuccess = true;
            SetSignedIn();
        },
        [](const std::string&) { Debug::LogWarning("ServerManager: the Apple login failed"); });
}

void ServerManager::Apple_connect(const std::string& token, const std::string& id) {
    // Connecting runs the ordinary login, so it stores the login type and sets the same flags.
    Apple_login(token, id);
}

void ServerManager::Log_out() {
    // The token is deleted only when there is one, so logging out also works without a token file.
    if (QuorLoginToken::Exists()) QuorServer::DeleteToken();
    login_type = "null";
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.DeleteKey(LoginTypeKey);
    // Must come before Quit, so that the removed key is written out and the next run does not find
    // the old login type.
    prefs.Save();
    Application::Quit();
}

// ---- Nicknames ----

std::string ServerManager::MakeRandomNickname() {
    // Without the funnel (the development flavor) the names say they are testers.
    const bool tester = QuorFunnel::noFunnel;
    std::string nickname = tester ? TesterPrefix : "_";
    // The 6 is the difference between the prefix lengths, 7 characters for "_Tester" and 1 for
    // "_". A change to either prefix must change it too, or the two kinds of name no longer have
    // equal length.
    const int length = tester ? RandomNicknameLength - 6 : RandomNicknameLength;
    for (int i = 0; i < length; ++i) nickname += RandomNicknameCharacter();
    return nickname;
}

bool ServerManager::IsNicknameShapeValid(const std::string& nickname) {
    // Only the plain space character is refused, anywhere in the name; tabs and other white space
    // pass this test.
    return CharacterCount(nickname) >= 2 && nickname.find(' ') == std::string::npos;
}

void ServerManager::CheckNick(Action Success) {
    if (!QuorServer::userNickname.empty()) {
        // Success may be empty, and calling an empty std::function throws, hence the test.
        if (Success) Success();
        return;
    }
    UpdateRandomNIckname(std::move(Success));
    user_new = true;
}

// Checks a fresh random name with the backend and, when it is free, has User_nickname_insert
// register it. A duplicate and a failed call both offer the same retry, which starts again from
// the top and so draws another name instead of repeating the taken one.
void ServerManager::UpdateRandomNIckname(Action Success) {
    const ObjectRef<ServerManager> self(this);
    const std::string nickname = MakeRandomNickname();
    // A start that cannot name the account offers to try again with a new name.
    auto retry = [self, Success] {
        if (ServerManager* again = self.Get()) again->UpdateRandomNIckname(Success);
    };
    QuorServer::CheckNIck(
        nickname,
        [self, nickname, Success, retry](const std::string& reply) {
            ServerManager* manager = self.Get();
            if (!manager) return;
            if (!IsOk(reply)) {
                MessageBoxes::ShowWithRetry(MessageBoxes::Loading(), DuplicateNickname, "Error", retry, *manager);
                return;
            }
            manager->User_nickname_insert(nickname);
            // Success waits for the name check only; the insert reports its own result through its
            // callbacks.
            if (Success) Success();
        },
        [self, retry](const std::string&) {
            if (ServerManager* manager = self.Get()) manager->ShowNetworkRetry("the nickname check", retry);
        });
}

void ServerManager::User_nickname_insert(const std::string& nickname) {
    QuorServer::ChangeNick(
        nickname,
        [nickname](const std::string& reply) {
            if (IsOk(reply)) {
                // The local name changes only after the backend has accepted it, and before the
                // identity is published.
                QuorServer::userNickname = nickname;
                QuorServerSocket::PublishIdentity();
                return;
            }
            MessageBoxes::Show(MessageBoxes::Loading(), DuplicateNickname, "Error");
        },
        [](const std::string&) { MessageBoxes::Show(MessageBoxes::Loading(), NicknameError(), "Error"); });
}

void ServerManager::UserNicknameChangeCheck(const std::string& nickname, bool isFree) {
    // A badly shaped name is turned down here without a request to the backend.
    if (!IsNicknameShapeValid(nickname)) {
        MessageBoxes::Show(MessageBoxes::Game(), NicknameError(), "Error");
        return;
    }
    const ObjectRef<ServerManager> self(this);
    QuorServer::CheckNIck(
        nickname,
        [self, nickname, isFree](const std::string& reply) {
            ServerManager* manager = self.Get();
            if (!manager) return;
            if (!IsOk(reply)) {
                MessageBoxes::Show(MessageBoxes::Game(), LanguageManager::TranslateSingleWord(DuplicateNickname),
                                   "Error");
                return;
            }
            // A free name only passes the check at this point; the create or change call that
            // follows sends the actual request and tests its reply again.
            if (isFree) {
                manager->UserNicknameCreate(nickname);
            } else {
                manager->UserNicknameChange(nickname);
            }
        },
        [](const std::string&) { MessageBoxes::Show(MessageBoxes::Game(), NicknameError(), "Error"); });
}

void ServerManager::UserNicknameCreate(const std::string& nickname) {
    QuorServer::ChangeNick(
        nickname,
        [nickname](const std::string& reply) {
            if (!IsOk(reply)) {
                MessageBoxes::Show(MessageBoxes::Loading(), DuplicateNickname, "Error");
                return;
            }
            QuorServer::userNickname = nickname;
                QuorServerSocket::PublishIdentity();
            // Only once the game's UI is up.
            if (Top_panel* top = Top_panel::Instance()) {
                top->NicknameSetting();
                ProfilePanel::OnClickCreateNicknamePanelCloseButton();
            }
            // Saving and updating the public data happen outside the panel test, so they run even
            // when there is no top panel.
            Data::SaveLocal();
            Friend::UpdateMyPublicData();
        },
        [](const std::string&) { MessageBoxes::Show(MessageBoxes::Loading(), NicknameError(), "Error"); });
}

void ServerManager::UserNicknameChange(const std::string& nickname) {
    QuorServer::ChangeNick(
        nickname,
        [nickname](const std::string& reply) {
            if (!IsOk(reply)) {
                MessageBoxes::Show(MessageBoxes::Game(), DuplicateNickname, "Error");
                return;
            }
            QuorServer::userNickname = nickname;
                QuorServerSocket::PublishIdentity();
            // Stands after the reply test, so a refused name returns earlier and costs nothing.
            Data::pbData.newUserInfo.UseDiamond(NicknameChangePrice, ItemRoute::ChangeNick);
            // The paid change is kept at once: a crash must not give the diamonds back.
            Data::SaveLocal();
            ProfilePanel::OnClickChangeNicknamePanelCloseButton();
            if (Top_panel* top = Top_panel::Instance()) {
                // The goods display is refreshed after UseDiamond, so that it can show the amount
                // left after the payment.
                top->UserGoodsSetting();
                top->NicknameSetting();
            }
            MessageBoxes::Show(MessageBoxes::Game(), "Nickname Change Success", "Error");
            Friend::UpdateMyPublicData();
        },
        [](const std::string&) { MessageBoxes::Show(MessageBoxes::Game(), NicknameError(), "Error"); });
}

// ---- Terms ----

void ServerManager::CheckTerms() {
    // Both consents, 0 and 1, must be stored; with only one of them the panel is shown again.
    if (TermsPanel::GetAgree(0) && TermsPanel::GetAgree(1)) {
        TermsPanel::termsOk = true;
        return;
    }
    if (TermsPanel* panel = termsPanel.Get()) {
        panel->gameObject().SetActive(true);
        return;
    }
    // termsOk is not set on this path: a missing panel does not count as consent.
    Debug::LogError("ServerManager: the terms are not accepted and there is no terms panel to ask with");
}
