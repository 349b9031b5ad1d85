/*
 * Sends the game's requests to the backend and keeps what the login replies return. The public
 * calls build a form and go through Post or Get, which find the running component and start a
 * coroutine on it; the transport fills a shared reply, and the coroutine then runs the caller's
 * callbacks. Identity, session token, key and the paths in flight are static state that the calls
 * share. GetServerState supplies the key for the login token file, and a login supplies the
 * userUUID that many later requests send. Awake has to run first, since it creates the HTTP
 * client.
 */
#include "backend/QuorServer.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "backend/EventSettings.h"
#include "backend/Federation.h"
#include "backend/Notice.h"
#include "backend/QuorLoginToken.h"
#include "backend/QuorServerSocket.h"
#include "backend/QuorSettings.h"
#include "backend/ReplyJson.h"
#include "backend/ServerManager.h"
#include "data/CurrentUserId.h"
#include "data/Data.h"
#include "data/DateText.h"
#include "data/ENV.h"
#include "data/ItemWatch.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/Settings.h"
#include "engine/json/Json.h"
#include "engine/platform/DeviceInfo.h"
#include "shop/QuorShopPackage.h"

namespace {
using Callback = QuorServer::Callback;
using Action = QuorServer::Action;

// These texts are handed to the failure callbacks in place of a backend or transport error.
constexpr const char* TokenNotExist = "token not exist";
constexpr const char* TokenExpired = "token expired";
constexpr const char* NoPlatformSignIn = "the platform sign-in was not checked";
constexpr const char* UnreadableReply = "the backend's reply could not be read";
constexpr const char* NoClient = "the backend client is not running";
// How long a stored login stays usable. The period starts again at each login and each time
// LoginToken reads a valid token, so only a player who stays away for seven days runs into it.
const TimeSpan TokenLifetime = TimeSpan::FromDays(7);

// Tells the installed watch, if there is one, about items gained (true) or used (false).
void WatchItemLog(bool gained, const std::vector<ItemLogData>& logs) {
    if (ItemWatch* watch = ItemWatch::Installed()) watch->ItemsLogged(gained, logs);
}

// Callers may pass an empty callback; calling an empty std::function would throw
// std::bad_function_call.
void Call(const Callback& callback, const std::string& text) {
    if (callback) callback(text);
}

void Call(const Action& action) {
    if (action) action();
}

// The transport adds the host and port in brackets; addresses stay out of the log.
std::string ForLog(const std::string& error) {
    // "refused (host:80)" becomes "refused". Without a " (" the search gives npos and substr keeps
    // the whole text.
    return error.substr(0, error.find(" ("));
}

// An empty or unparsable part counts as 0.
int VersionPart(const std::vector<std::string>& parts, std::size_t index) {
    // A version with fewer parts is read as if filled up with zeros, so "1.2" compares equal to
    // "1.2.0" when the longer one is the app's.
    if (index >= parts.size()) return 0;
    int value = 0;
    const std::string& part = parts[index];
    // from_chars stops at the first character that is not a digit and leaves value alone when
    // nothing fits: "3b" gives 3, "b3" gives 0, and a number too large for int gives 0 as well.
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

// The result has at least one part: "1.2.3" gives "1", "2", "3", while "1." gives "1" and an empty
// part, and an empty text gives one empty part.
std::vector<std::string> SplitVersion(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// A token goes into a header as it came, so only plain token characters are taken.
bool IsSessionToken(const std::string& text) {
    constexpr std::size_t MaxLength = 512;
    // A space, line break or colon makes the whole text fail, as does an empty text or one of 513
    // characters; 512 still pass.
    return !text.empty() && text.size() <= MaxLength && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
               c == '.' || c == '~' || c == '+' || c == '/' || c == '=';
    });
}

// Removes the path from processingList when the request routine ends, whichever way it ends.
class InFlight {
public:
    // The member is pushed, not the parameter of the same name, which has just been moved from and
    // may be empty.
    explicit InFlight(std::string uri) : uri(std::move(uri)) { QuorServer::processingList.push_back(this->uri); }
    ~InFlight() {
        auto& list = QuorServer::processingList;
        // The entry may already be gone, as ResetForTests clears the list while a routine may
        // still be alive, so a missing path is accepted.
        if (auto found = std::find(list.begin(), list.end(), uri); found != list.end()) list.erase(found);
    }
    // A copy would erase the path a second time and could free one that another routine has since
    // taken.
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    std::string uri;
};
}  // namespace

// Only the exact setting "work" selects serverUrl; another value leads to serverUrldev.
// serverSocketUrl follows the same rule, so HTTP and socket stay on the same side.
std::string QuorServer::serverUrl() {
    const ENVData& env = ENV::now();
    return QuorSettings::GetString(QuorSettings::SELECTSERVER) == "work" ? env.serverUrl : env.serverUrldev;
}

std::string QuorServer::serverSocketUrl() {
    const ENVData& env = ENV::now();
    return QuorSettings::GetString(QuorSettings::SELECTSERVER) == "work" ? env.serverSocketUrl : env.serverSocketUrldev;
}

std::string QuorServer::ValidId() {
    return ENV::now().validId;
}

std::string QuorServer::quorTokenPath() {
    return DataPath::Get() + "/quor.token";
}

double QuorServer::TimeoutSeconds() {
    const double fallback = ENV::now().timeOutSec;
    const double seconds = Settings::GetDouble("net.timeoutSec", fallback);
    // A setting of zero or less would leave no time for an answer, so the value from ENV is used.
    // That value itself is returned unchecked.
    return seconds > 0.0 ? seconds : fallback;
}

bool QuorServer::IsProcessing(const std::string& uri) {
    return std::find(processingList.begin(), processingList.end(), uri) != processingList.end();
}

// Runs one request per path at a time. The path is held from before sending until the callbacks
// have returned, so inside a callback IsProcessing is still true for the same path. Requests to
// different paths do not hold each other up.
Routine QuorServer::POST(std::string uri, Form form, Callback Success, Callback Fail, bool isWaiting,
                         HttpClient::Headers headers) {
    if (IsProcessing(uri)) {
        // The request is dropped and neither callback runs, so a caller that needs an answer each
        // time has to pass isWaiting.
        if (!isWaiting) co_return;
        // Waiting routines are asked in start order, and the first to find the path free takes it at once.
        // Waits are named and capture only references into the frame: GCC 12 mishandles temporaries with
        // owning captures inside a co_await expression.
        RoutineWait pathFree = WaitWhile([&uri] { return IsProcessing(uri); });
        co_await pathFree;
    }
    // There is no co_await between finding the path free and taking it here, so no other routine
    // can take it in between.
    InFlight inFlight(uri);
    // Shared with the transport's callback, which may outlive this routine when it is stopped.
    auto reply = std::make_shared<std::optional<HttpResponse>>();
    // Read after the wait, not when the call was made: a request that was queued during a login
    // goes out with the session token that is current when it is sent. The form, in contrast, was
    // filled by the caller beforehand.
    HttpClient::Headers sent = SessionHeaders();
    sent.insert(sent.end(), headers.begin(), headers.end());
    // The transport's callback only stores the response. The caller's handlers run further down,
    // in the coroutine, and so not at all if the routine is stopped first.
    http->PostForm(
        serverUrl() + uri, std::move(form), [reply](const HttpResponse& response) { *reply = response; },
        TimeoutSeconds(), std::move(sent));
    // The raw pointer stays valid because the frame keeps its own reference in reply for as long
    // as this wait can be asked.
    RoutineWait answered = WaitUntil([answer = reply.get()] { return answer->has_value(); });
    co_await answered;
    const HttpResponse& response = **reply;
    // An exception from a handler ends here and is logged, so it does not leave the coroutine. If
    // Success throws, Fail is not run for the same request.
    try {
        if (response.IsSuccess()) {
            Call(Success, response.Text());
        } else {
            Debug::LogWarning(uri + " : " + ForLog(response.error));
            // The caller gets the full error text; only the log gets the shortened one.
            Call(Fail, response.error);
        }
    } catch (const std::exception& error) {
        Debug::LogError(uri + " : handler failed: " + error.what());
    } catch (...) {
        Debug::LogError(uri + " : handler failed");
    }
}

// Unlike POST, this neither checks nor fills processingList: several GETs for the same path may
// run side by side, and none is dropped. Exceptions from the handlers are not caught here.
Routine QuorServer::GET(std::string uri, Callback Success, Callback Fail) {
    auto reply = std::make_shared<std::optional<HttpResponse>>();
    http->Get(
        serverUrl() + uri, [reply](const HttpResponse& response) { *reply = response; }, TimeoutSeconds(),
        SessionHeaders());
    RoutineWait answered = WaitUntil([answer = reply.get()] { return answer->has_value(); });
    co_await answered;
    const HttpResponse& response = **reply;
    if (response.IsSuccess()) {
        Call(Success, response.Text());
    } else {
        Debug::LogWarning(uri + " : " + ForLog(response.error));
        Call(Fail, response.error);
    }
}

HttpClient::Headers QuorServer::SessionHeaders() {
    // Before a login has supplied a token the header is left out, not sent empty.
    if (sessionToken.empty()) return {};
    return {{SessionHeader, sessionToken}};
}

HttpClient::Headers QuorServer::TakeFederationTicket(const std::string& id) {
    // The ticket is taken out whatever the outcome, so it serves one attempt. With a ticket kept
    // for id "a", a call for "b" gets no header, and a later call for "a" finds nothing either.
    const FederationTicket taken = std::exchange(federationTicket, {});
    if (taken.ticket.empty() || taken.id != id) return {};
    return {{FederationTicketHeader, taken.ticket}};
}

// Gives the component that can start coroutines now, or runs Fail with NoClient and returns null.
// Fail then runs before the caller's Post or Get has returned, while in other cases it runs from
// the coroutine. It needs an instance, the client made in Awake and an active object.
QuorServer* QuorServer::Running(const std::string& uri, const Callback& Fail) {
    QuorServer* server = inst();
    if (server && server->http && server->gameObject().activeInHierarchy()) return server;
    // A warning: an error here would be reported through this very client.
    Debug::LogWarning(uri + " : " + NoClient);
    Call(Fail, NoClient);
    return nullptr;
}

// Static entry for the calls below. The strings are passed by value into the coroutine, since
// references to the caller's arguments would not outlive this call.
void QuorServer::Post(const std::string& uri, Form form, Callback Success, Callback Fail, bool isWaiting,
                      HttpClient::Headers headers) {
    if (QuorServer* server = Running(uri, Fail)) {
        server->StartCoroutine(
            server->POST(uri, std::move(form), std::move(Success), std::move(Fail), isWaiting, std::move(headers)));
    }
}

void QuorServer::Get(const std::string& uri, Callback Success, Callback Fail) {
    if (QuorServer* server = Running(uri, Fail)) {
        server->StartCoroutine(server->GET(uri, std::move(Success), std::move(Fail)));
    }
}

// ---- Account, save and server calls ----

void QuorServer::Init(Action Success, Action Fail) {
    // Once the backend has confirmed the id, further calls return without running either callback.
    // After a failure isInit stays false, so the call can be repeated.
    if (isInit) return;
    Post(
        certificate, {{"id", ValidId()}},
        [Success, Fail](const std::string& reply) {
            const auto json = ReplyJson::Parse(reply);
            if (json && ReplyJson::Text(*json, "result") == "True") {
                Debug::Log("complete!");
                isInit = true;
                Call(Success);
            } else {
                Debug::Log("fail!");
                Call(Fail);
            }
        },
        [Fail](const std::string&) { Call(Fail); });
}

// Has no failure callback: Success means that the question is settled, and the caller reads the
// outcome from serverState, which is "maintenance", "open", "close" or "fail".
void QuorServer::GetServerState(Action Success) {
    Post(
        serverstate, {{"id", ValidId()}},
        [Success](const std::string& reply) {
            const auto json = ReplyJson::Parse(reply);
            const std::string state = json ? ReplyJson::Text(*json, "state") : "";
            // Another state text, a reply without one and a reply that is no JSON all become
            // "fail".
            if (state == "maintenance" || state == "open" || state == "close") {
                serverState = state;
                Debug::Log(state == "maintenance" ? "Maintenance" : state == "open" ? "Open" : "Close");
            } else {
                serverState = "fail";
                Debug::Log("Fail");
            }
            // Login tokens are encrypted and decrypted with this key, so this reply has to be in
            // before LoginToken or a login runs. It is stored whatever the state is; an unreadable
            // reply leaves the earlier key in place.
            if (json) cryptKey = ReplyJson::Text(*json, "key");
            Call(Success);
        },
        [Success](const std::string&) {
            serverState = "fail";
            Call(Success);
        });
}

// Success means that the app is not older than the backend asks for. When it is older, Fail gets
// the reply's "androidstate" text, so Fail can carry either that or an error text.
void QuorServer::OnVersionReply(const std::string& reply, const Action& Success, const Callback& Fail) {
    const auto json = ReplyJson::Parse(reply);
    if (!json) {
        Call(Fail, UnreadableReply);
        return;
    }
    const std::vector<std::string> app = SplitVersion(ENV::now().appVersion);
    const std::vector<std::string> server = SplitVersion(ReplyJson::Text(*json, "android"));
    // The first part that differs decides, compared as numbers: for app "1.9.0" and required
    // "1.10.0" the second parts are 9 and 10, so an update is needed, although as text "9" sorts
    // after "10". For app "2.0.0" and required "1.10.0" the loop stops at 2 against 1.
    for (std::size_t i = 0; i < app.size(); ++i) {
        const int mine = VersionPart(app, i);
        const int required = VersionPart(server, i);
        if (mine < required) {
            Debug::Log("update");
            Call(Fail, ReplyJson::Text(*json, "androidstate"));
            return;
        }
        if (mine > required) break;
    }
    Call(Success);
}

void QuorServer::CheckGameVersion(Action Success, Callback Fail) {
    Post(
        version, {{"id", ValidId()}},
        [Success, Fail](const std::string& reply) { OnVersionReply(reply, Success, Fail); }, Fail);
}

void QuorServer::GetServerTime(Callback Success, Callback Fail) {
    Get(
        servertime,
        [Success, Fail](const std::string& reply) {
            const auto json = ReplyJson::Parse(reply);
            // A reply that cannot be parsed goes to Fail, so Success is not called with an empty
            // time for that reason.
            if (!json) {
                Call(Fail, UnreadableReply);
                return;
            }
            Call(Success, ReplyJson::Text(*json, "time"));
        },
        Fail);
}

void QuorServer::WriteToken(const QuorLoginToken& token) {
    // A failed write is only logged: the login itself goes on, but the next start may find no
    // token or the earlier one.
    if (!AtomicFile::Write(quorTokenPath(), Crypt::Encrypt(ToJson(token), cryptKey))) {
        Debug::LogWarning("QuorServer: the login token could not be written");
    }
}

// Takes over a login reply. Nothing is changed until the reply has proved readable and free of
// "fail", so a refused login leaves the earlier identity, session and token file as they were.
void QuorServer::OnLoginReply(const std::string& reply, const std::string& userId, const std::string& userPw,
                              FederationType loginType, const Callback& Success, const Callback& Fail) {
    const auto json = ReplyJson::Parse(reply);
    if (!json) {
        Call(Fail, UnreadableReply);
        return;
    }
    if (ReplyJson::Has(*json, "fail")) {
        Call(Fail, ReplyJson::Text(*json, "fail"));
        return;
    }
    const std::string session = ReplyJson::Text(*json, "sessionToken");
    if (!session.empty() && !IsSessionToken(session)) Debug::LogWarning("QuorServer: the session token is malformed");
    // A missing or malformed token clears the one from an earlier login, so later requests do not
    // go out under the previous session. The login still counts as successful.
    sessionToken = IsSessionToken(session) ? session : std::string();
    Data::pbData.newUserInfo.id = userId;
    // The id and password are kept for LoginToken to log in with at a later start. The expiry
    // counts from server time, not from the device clock.
    WriteToken({userId, userPw, FederationConvert(loginType), ServerManager::ServerTime() + TokenLifetime});
    userUUID = ReplyJson::Text(*json, "uuid");
    userNickname = ReplyJson::Text(*json, "nickname");
    userLoginType = ReplyJson::Text(*json, "logintype");
    // Comes after the three identity fields above are set, so that whatever it reads from them
    // belongs to this login.
    QuorServerSocket::PublishIdentity();
    if (ServerManager* manager = ServerManager::Instance()) {
        // A missing or unreadable "isNew" counts as an existing user.
        manager->user_new = ReplyJson::ParseBool(ReplyJson::Text(*json, "isNew")).value_or(false);
    }
    Call(Success, reply);
}

// For callers that make no difference between a refusal by the backend and a request that failed:
// both end in Fail.
void QuorServer::LoginToServer(const std::string& userId, const std::string& userPw, FederationType loginType,
                               Callback Success, Callback Fail) {
    LoginToServer(userId, userPw, loginType, std::move(Success), Fail, Fail);
}

// Refused runs when the backend answered with "fail"; Fail runs on a transport error or an
// unreadable reply, where a later attempt with the same credentials may still work. A call made
// while another login on the same path is in flight is dropped without a callback.
void QuorServer::LoginToServer(const std::string& userId, const std::string& userPw, FederationType loginType,
                               Callback Success, Callback Refused, Callback Fail) {
    // Guest and None logins have no platform sign-in behind them, so they neither carry a ticket
    // nor use up a stored one.
    const bool platform = loginType != FederationType::Guest && loginType != FederationType::None;
    Post(
        ServerManager::isCustomLoginMode ? customlogin : login,
        {{"validId", ValidId()},
         {"userId", userId},
         {"userPw", userPw},
         {"userLoginType", FederationConvert(loginType)}},
        [userId, userPw, loginType, Success, Refused, Fail](const std::string& reply) {
            const auto json = ReplyJson::Parse(reply);
            const bool refused = json && ReplyJson::Has(*json, "fail");
            // OnLoginReply knows a single failure callback, so the choice between the two is made
            // here, before it parses the reply again.
            OnLoginReply(reply, userId, userPw, loginType, Success, refused ? Refused : Fail);
        },
        Fail, false, platform ? TakeFederationTicket(userId) : HttpClient::Headers{});
}

void QuorServer::LoginToken(Callback Success, Callback Fail) {
    LoginToken(std::move(Success), Fail, Fail);
}

// Logs in with the stored token. Refused means that the player has to sign in anew: no file, an
// unreadable or expired one, a failed platform sign-in or a "fail" from the backend. Fail is left
// for a request that got no usable answer, and the token file is kept then.
void QuorServer::LoginToken(Callback Success, Callback Refused, Callback Fail) {
    const std::string path = quorTokenPath();
    std::error_code error;
    // With the error_code overload, a path that cannot be examined gives false instead of
    // throwing, and is treated like a missing file.
    if (!std::filesystem::exists(path, error)) {
        Call(Refused, TokenNotExist);
        return;
    }
    QuorLoginToken token;
    const std::optional<std::string> cipher = AtomicFile::ReadAll(path);
    // An unreadable file and a failed decryption both end as an empty text, and so in the branch
    // below.
    const std::optional<std::string> text = cipher ? Crypt::Decrypt(*cipher, cryptKey) : std::nullopt;
    if (!text || !FromJson(*text, token)) {
        // A token of another key or a damaged file can never log in: the player signs in again.
        Debug::LogWarning("QuorServer: the login token could not be read; it is deleted");
        std::filesystem::remove(path, error);
        Call(Refused, TokenNotExist);
        return;
    }
    if (token.CheckExpired()) {
        // Removed so that the next start reports a missing token and does not check the expired
        // one again.
        std::filesystem::remove(path, error);
        Call(Refused, TokenExpired);
        return;
    }
    // The period is renewed before the backend has answered, so a login that fails for lack of a
    // connection still extends it: a token with one day left has seven again after this line.
    token.expriedTime = ServerManager::ServerTime() + TokenLifetime;
    WriteToken(token);
    const FederationType type = FederationConvert(token.logintype);
    // Only a Google login stored without a password needs a new platform sign-in. Other types, and
    // Google with a password, are sent as stored.
    if (type != FederationType::Google || !token.pw.empty()) {
        LoginToServer(token.id, token.pw, type, std::move(Success), std::move(Refused), std::move(Fail));
        return;
    }
    // The backend takes a platform login only with the ticket of a sign-in it has just checked.
    auto login = [id = token.id, Success, Refused, Fail] {
        // The ticket is found only if the sign-in was checked for this same id; see
        // TakeFederationTicket.
        LoginToServer(id, "", FederationType::Google, Success, Refused, Fail);
    };
    Federation::SignInForLogin(std::move(login), [Refused] { Call(Refused, NoPlatformSignIn); });
}

// Uses the login path with the type "none", but passes the raw reply on without OnLoginReply: no
// session, identity or token file is set, so the player still has to be logged in afterwards. It
// shares the path with LoginToServer and is dropped while such a login is in flight.
void QuorServer::MakeID(const std::string& userId, const std::string& userPw, Callback Success, Callback Fail) {
    Post(login, {{"validId", ValidId()}, {"userId", userId}, {"userPw", userPw}, {"userLoginType", "none"}},
         std::move(Success), std::move(Fail));
}

// Builds the reply and error handlers that both platform checks use. On success the caller gets
// the id, and the ticket that proves the check is put aside for the login or account link that
// follows.
std::pair<Callback, Callback> QuorServer::TokenCheckHandlers(Callback Success, Callback Fail) {
    Callback onReply = [Success, Fail](const std::string& reply) {
        Debug::Log("Success");
        const auto json = ReplyJson::Parse(reply);
        if (!json) {
            Call(Fail, UnreadableReply);
        } else if (ReplyJson::Has(*json, "fail")) {
            Call(Fail, ReplyJson::Text(*json, "fail"));
        } else {
            const std::string id = ReplyJson::Text(*json, "result");
            const std::string ticket = ReplyJson::Text(*json, "ticket");
            // It goes into a header as it came, so only plain token characters are taken.
            federationTicket = IsSessionToken(ticket) ? FederationTicket{id, ticket} : FederationTicket{};
            Call(Success, id);
        }
    };
    Callback onError = [Fail](const std::string& error) {
        Debug::LogWarning("error " + ForLog(error));
        Call(Fail, error);
    };
    return {std::move(onReply), std::move(onError)};
}

void QuorServer::GpgsTokenCheck(const std::string& token, Callback Success, Callback Fail) {
    auto [onReply, onError] = TokenCheckHandlers(std::move(Success), std::move(Fail));
    Post(gpgsTokenCheck, {{"validId", ValidId()}, {"token", token}}, std::move(onReply), std::move(onError));
}

void QuorServer::AppleTokenCheck(const std::string& token, Callback Success, Callback Fail) {
    // Same handlers as for the other platform check, and the same single ticket slot: the later of
    // two checks replaces the ticket of the earlier one.
    auto [onReply, onError] = TokenCheckHandlers(std::move(Success), std::move(Fail));
    Post(appleTokenCheck, {{"validId", ValidId()}, {"token", token}}, std::move(onReply), std::move(onError));
}

void QuorServer::CheckNIck(const std::string& nick, Callback Success, Callback Fail) {
    Post(checknick, {{"validId", ValidId()}, {"userNick", nick}}, std::move(Success), std::move(Fail));
}

// userNickname is not changed here; it keeps the name from the login until something else sets it.
void QuorServer::ChangeNick(const std::string& nick, Callback Success, Callback Fail) {
    Post(changenick, {{"validId", ValidId()}, {"userNick", nick}, {"userUUID", userUUID}}, std::move(Success),
         std::move(Fail));
}

void QuorServer::LoadUserData(const std::string& collectName, Callback Success, Callback Fail) {
    LoadUserData(collectName, userUUID, std::move(Success), std::move(Fail));
}

void QuorServer::LoadUserData(const std::string& collectName, const std::string& targetUUID, Callback Success,
                              Callback Fail) {
    // Waits for its turn: loading several collections in a row uses one path, and without waiting
    // all but the first would be dropped.
    Post(loaduserdata, {{"validId", ValidId()}, {"collectName", collectName}, {"userUUID", targetUUID}},
         std::move(Success), std::move(Fail), true);
}

void QuorServer::GetShopList(Callback Success, Callback Fail) {
    Post(
        getShopList, {{"validId", ValidId()}},
        [Success = std::move(Success)](const std::string& reply) {
            // The shop data is set before Success, so the callback can already read the packages
            // from QuorShopPackage.
            QuorShopPackage::SetData(reply);
            Call(Success, reply);
        },
        std::move(Fail));
}

void QuorServer::SaveUserData(const std::string& collectName, const std::string& userData, Callback Success,
                              Callback Fail) {
    // Saves wait in line, so a second one made during the first is still sent, in start order. The
    // data is the text given at call time: two queued saves send two snapshots, the newer one
    // last.
    Post(saveuserdata,
         {{"validId", ValidId()}, {"collectName", collectName}, {"userUUID", userUUID}, {"data", userData}},
         std::move(Success), std::move(Fail), true);
}

void QuorServer::SetUserLevel(Callback Success, Callback Fail) {
    Post(
        setUserLevel,
        {{"validId", ValidId()}, {"userUUID", userUUID}, {"level", std::to_string(Data::pbData.newUserInfo.userLevel)}},
        std::move(Success), std::move(Fail), true);
}

void QuorServer::ChangnFederation(const std::string& id, FederationType type, Callback Success, Callback Fail) {
    // The ticket is taken now and travels with the queued request, so a later platform check
    // cannot replace it during the wait.
    Post(changnFederation,
         {{"validId", ValidId()}, {"userUUID", userUUID}, {"logintype", FederationConvert(type)}, {"id", id}},
         std::move(Success), std::move(Fail), true, TakeFederationTicket(id));
}

void QuorServer::CheckBanPeriod(Callback Success, Callback Fail) {
    Post(
        checkbanperiod, {{"validId", ValidId()}, {"userUUID", userUUID}},
        [Success, Fail](const std::string& reply) {
            const auto json = ReplyJson::Parse(reply);
            // Only an explicit "False" lets the player through. A ban, an unreadable reply and an
            // unknown result all go to Fail with the raw reply, while a transport error reaches
            // Fail with its error text; the caller has to expect both forms.
            if (json && ReplyJson::Text(*json, "result") == "False") {
                Call(Success, reply);
            } else {
                Call(Fail, reply);
            }
        },
        Fail, true);
}

void QuorServer::Setban(Callback, Callback) {
    const DateTime now = DateTime::Now();
    Post(
        setban,
        {{"validId", ValidId()},
         {"userUUID", userUUID},
         {"banstart", now.ToInvariantString()},
         {"banend", (now + TimeSpan::FromDays(7)).ToInvariantString()},
         {"banreason", "test"}},
        [](const std::string& reply) { Debug::Log("Setban : " + reply); },
        [](const std::string& error) { Debug::Log("Setban : " + ForLog(error)); }, true);
}

void QuorServer::ValidWhite(Action Success, Action Fail) {
    Post(
        validwhite, {{"userUUID", userUUID}},
        [Success](const std::string& reply) {
            // "yes" anywhere in the reply is enough. The flag decides which path RecordPurchase
            // uses; if the request fails it keeps its earlier value.
            isWhite = reply.find("yes") != std::string::npos;
            Call(Success);
        },
        [Fail](const std::string&) { Call(Fail); });
}

// Concerns the backend account only. The token file and the static identity and session stay until
// something else clears them, DeleteToken in the case of the file.
void QuorServer::DeleteUser(Callback Success, Callback Fail) {
    Post(
        deleteUser, {{"validId", ValidId()}, {"userUUID", userUUID}},
        [Success](const std::string& reply) {
            Debug::Log("DeleteUser : " + reply);
            Call(Success, reply);
        },
        std::move(Fail));
}

void QuorServer::DeleteToken() {
    std::error_code error;
    // Removing a file that does not exist is no error, and with the error_code overload a failure
    // does not throw either.
    std::filesystem::remove(quorTokenPath(), error);
}

// ---- Log, error and settings calls ----

void QuorServer::LoginLog(Callback Success, Callback Fail) {
    Post(loginlog,
         {{"validId", ValidId()},
          {"userUUID", userUUID},
          {"loginDay", std::to_string(Data::pbData.newUserInfo.loginDay)}},
         std::move(Success), std::move(Fail));
}

void QuorServer::GetItemLog(ItemInfoType type, int64_t count, ItemRoute route,
                            const std::optional<std::string>& itemindex, Callback Success, Callback Fail) {
    // A single entry is sent as a list of one, so the backend and the watch see one format only.
    GetItemLog(std::vector<ItemLogData>{ItemLogData(type, count, route, itemindex)}, std::move(Success),
               std::move(Fail));
}

void QuorServer::GetItemLog(const std::vector<ItemLogData>& data, Callback Success, Callback Fail) {
    // The watch is told at once, before the request is sent and whether or not it succeeds. Since
    // the request waits for its turn, entries logged in quick succession are not dropped.
    WatchItemLog(true, data);
    Post(getItemLog, {{"validId", ValidId()}, {"data", ToJson(data)}}, std::move(Success), std::move(Fail), true);
}

void QuorServer::UseItemLog(ItemInfoType type, int64_t count, ItemRoute route,
                            const std::optional<std::string>& itemindex, Callback Success, Callback Fail) {
    UseItemLog(std::vector<ItemLogData>{ItemLogData(type, count, route, itemindex)}, std::move(Success),
               std::move(Fail));
}

void QuorServer::UseItemLog(const std::vector<ItemLogData>& data, Callback Success, Callback Fail) {
    // The same path of events as for gained items, with false marking them as used. The two logs
    // have separate paths, so their requests may overtake each other.
    WatchItemLog(false, data);
    Post(useItemLog, {{"validId", ValidId()}, {"data", ToJson(data)}}, std::move(Success), std::move(Fail), true);
}

void QuorServer::SaveErrorReport(const std::string& errorjson, Callback Success, Callback Fail) {
    // Does not wait: while one report is in flight, further ones are dropped. A burst of errors
    // therefore does not pile up requests.
    Post(saveErrorReport, {{"validId", ValidId()}, {"userUUID", userUUID}, {"errorjson", errorjson}},
         std::move(Success), std::move(Fail));
}

void QuorServer::SaveCustomReport(const std::string& errorname, const std::string& error, Callback Success,
                                  Callback Fail) {
    Post(saveCustomReport, {{"validId", ValidId()}, {"userUUID", userUUID}, {"errorname", errorname}, {"error", error}},
         std::move(Success), std::move(Fail));
}

void QuorServer::GetSetting(Callback Success, Callback Fail) {
    const std::string os = DeviceInfo::operatingSystem();
    Debug::Log("OS CHECK : " + os);
    Post(
        getSetting, {{"validId", ValidId()}, {"version", ENV::now().appVersion}, {"os", os}},
        [Success, Fail](const std::string& reply) {
            // The settings are applied before Success runs. A reply that SetData turns down
            // becomes a failure with UnreadableReply, although the request itself succeeded.
            if (QuorSettings::SetData(reply)) {
                Call(Success, reply);
            } else {
                Call(Fail, UnreadableReply);
            }
        },
        Fail);
}

void QuorServer::GetGameData(Callback Success, Callback Fail) {
    Post(getGameData, {{"validId", ValidId()}}, std::move(Success), std::move(Fail));
}

// ---- Purchases, mail and chat histories ----

void QuorServer::RecordSubscription(const std::string& reciept, const std::string& productId, const std::string& price,
                                    const std::string& currency, const std::string& type, const std::string& value,
                                    const std::string& modelname, Callback Success, Callback Fail) {
    Post(recordSubscription,
         {{"validId", ValidId()},
          {"uuid", userUUID},
          {"reciept", reciept},
          {"productId", productId},
          {"price", price},
          {"currency", currency},
          {"type", type},
          {"value", value},
          {"modelname", modelname}},
         std::move(Success), std::move(Fail));
}

void QuorServer::RecordPurchase(const std::string& reciept, const std::string& productId, const std::string& price,
                                const std::string& currency, const std::string& type, const std::string& value,
                                Callback Success, Callback Fail) {
    // Purchases of accounts that ValidWhite has marked go to a path of their own with the same
    // form. ValidWhite must have answered before, or isWhite still holds its earlier value.
    Post(isWhite ? recordPurchaseWhite : recordPurchase,
         {{"validId", ValidId()},
          {"uuid", userUUID},
          {"reciept", reciept},
          {"productId", productId},
          {"price", price},
          {"currency", currency},
          {"type", type},
          {"value", value}},
         std::move(Success), std::move(Fail));
}

namespace {
// A whole decimal integer, as a number or as text.
std::optional<int32_t> MailInteger(const nlohmann::ordered_json& entry, const char* key) {
    // Entries come straight from the reply's array and may be numbers, texts or null, which have
    // no keys to look up.
    if (!entry.is_object()) return std::nullopt;
    const std::string text = ReplyJson::Text(entry, key);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" gives 12 and "-5" gives -5, while "12a", "1.5", "+5",
    // an empty text and "3000000000", which does not fit 32 bits, give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

// nullopt means that the reply is no JSON array; an empty array is a valid answer and gives an
// empty list. Broken entries inside the array are skipped one by one, so a single bad mail does
// not cost the player the others.
std::optional<std::vector<MailData>> QuorServer::ReadMails(const std::string& reply) {
    const auto parsed = ReplyJson::Parse(reply);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    // Taken once, so that the mails of one reply share the same arrival time.
    const std::string now = DateText::ToText(SystemClock::Now());
    std::vector<MailData> mails;
    for (const auto& element : *parsed) {
        if (!element.is_object()) {
            Debug::LogWarning("a mail that is no JSON object was skipped");
            continue;
        }
        MailData mail;
        mail.title = ReplyJson::Text(element, "title");
        mail.content = ReplyJson::Text(element, "contents");
        mail.sentDate = ReplyJson::Text(element, "sentDate");
        mail.expirationDate = ReplyJson::Text(element, "expirationDate");
        mail.receivableDate = ReplyJson::Text(element, "receivableDate");
        mail.nickname = ReplyJson::Text(element, "nickname");
        mail.author = mail.nickname;
        // The arrival and reservation dates come from the local clock, unlike the sent, expiration
        // and receivable dates, which are kept as the backend wrote them.
        mail.inDate = now;
        mail.reservationDate = now;
        mail.isNew = true;
        mail.isRecieved = false;
        // A mail whose "items" is missing or no array is still kept, without attachments.
        const auto items = element.find("items");
        if (items != element.end() && items->is_array()) {
            for (const auto& entry : *items) {
                const auto type = MailInteger(entry, "itemType");
                const auto count = MailInteger(entry, "itemCount");
                const auto index = MailInteger(entry, "itemIndex");
                // An attachment needs all three numbers. Of three attachments with one bad count,
                // the other two stay in the mail.
                if (type && count && index) {
                    mail.items.push_back(MailItem{*type, *count, *index});
                } else {
                    Debug::LogWarning("an unreadable mail attachment was skipped: " + entry.dump());
                }
            }
        }
        mails.push_back(std::move(mail));
    }
    return mails;
}

void QuorServer::GetMail(Callback Success, Callback Fail) {
    Post(
        getMail,
        {{"validId", ValidId()},
         {"uuid", userUUID},
         {"createTick", std::to_string(Data::pbData.newUserInfo.signintime)}},
        [Success, Fail](const std::string& reply) {
            // The whole reply is read before the player's list is touched, so an unreadable reply
            // leaves the kept mails unchanged.
            std::optional<std::vector<MailData>> mails = ReadMails(reply);
            if (!mails) {
                Debug::LogError("the mail reply could not be read");
                return Call(Fail, UnreadableReply);
            }
            std::vector<MailData>& kept = Data::pbData.newUserInfo.mailDataList;
            // New mails go behind the earlier ones without a check for duplicates, which relies on
            // the backend giving out each mail once.
            for (MailData& mail : *mails) kept.push_back(std::move(mail));
            // The backend hands out a mail once: it is written at once.
            Data::SaveLocalAtOnce();
            Call(Success, reply);
        },
        Fail);
}

// Shared by the two sending calls. As the in-flight check goes by path, a mail to one player and a
// mail to all can be under way together, but a second one of the same kind is dropped until the
// first has finished.
void QuorServer::PostMail(const std::string& uri, const MailDataQuorServer& mail, Callback Success, Callback Fail) {
    Post(
        uri, {{"validId", ValidId()}, {"data", ToJson(mail)}},
        [Success, Fail](const std::string& reply) {
            const auto parsed = ReplyJson::Parse(reply);
            // Only the result "success" counts. In other cases Fail gets the backend's raw reply,
            // not an error text.
            if (parsed && ReplyJson::Text(*parsed, "result") == "success") {
                Call(Success, reply);
            } else {
                Call(Fail, reply);
            }
        },
        Fail);
}

void QuorServer::SendMail(const MailDataQuorServer& mail, Callback Success, Callback Fail) {
    PostMail(sendMail, mail, std::move(Success), std::move(Fail));
}

void QuorServer::SendAllMail(const MailDataQuorServer& mail, Callback Success, Callback Fail) {
    PostMail(sendAllMail, mail, std::move(Success), std::move(Fail));
}

void QuorServer::GetPublicChat(Callback Success, Callback Fail) {
    Post(getPublicChat, {{"validId", ValidId()}}, std::move(Success), std::move(Fail));
}

void QuorServer::GetPrivateChatList(Callback Success, Callback Fail) {
    Post(getPrivateChat, {{"validId", ValidId()}, {"uuid", userUUID}}, std::move(Success), std::move(Fail));
}

void QuorServer::GetPrivateChatDetail(const std::string& targetUUID, Callback Success, Callback Fail) {
    Post(getPrivateChatDetail, {{"validId", ValidId()}, {"uuid", userUUID}, {"fromuuid", targetUUID}},
         std::move(Success), std::move(Fail));
}

// ---- Remote settings: event schedule, notices, coupons, subscription ----

void QuorServer::CheckSubscription(const std::string& modelname, Action Success, Callback Fail) {
    Post(
        validSubscription, {{"validId", ValidId()}, {"uuid", userUUID}, {"modelname", modelname}},
        [Success](const std::string& reply) {
            // "true" anywhere in the reply counts, in lower case only. On a failed request the
            // flag is left as it was, so a lost connection does not end a known subscription.
            Data::pbData.newUserInfo.isPuppyclub = reply.find("true") != std::string::npos;
            Call(Success);
        },
        std::move(Fail));
}

void QuorServer::GetEventSetting(Callback Success, Callback Fail) {
    Post(
        getEventsetting, {{"validId", ValidId()}},
        [Success](const std::string& reply) {
            // The event settings are filled before Success, so the callback can use them at once.
            EventSettings::SetData(reply);
            Call(Success, reply);
        },
        std::move(Fail));
}

void QuorServer::GetNotice(Callback Success, Callback Fail) {
    Post(
        getnotice, {{"validId", ValidId()}},
        [Success, Fail](const std::string& reply) {
            // The list is taken over by ReadNoticeList first; when it cannot read the reply, Fail
            // runs with UnreadableReply in place of the reply text.
            if (Notice::ReadNoticeList(reply)) {
                Call(Success, reply);
            } else {
                Call(Fail, UnreadableReply);
            }
        },
        Fail);
}

void QuorServer::AddNotice(const Notice& notice, Callback Success, Callback Fail) {
    Post(addnotice, {{"validId", ValidId()}, {"data", ToJson(notice)}}, std::move(Success), std::move(Fail));
}

void QuorServer::UseCoupon(const std::string& coupon, Callback Success, Callback Fail) {
    // The reply goes to Success unread, so the caller has to find out from its text whether the
    // coupon was accepted.
    Post(useCoupon, {{"validId", ValidId()}, {"uuid", userUUID}, {"coupon", coupon}}, std::move(Success),
         std::move(Fail));
}

// ---- Lifecycle ----

QuorServer::~QuorServer() {
    // The sinks are members of this object, so the global pointers to them must be gone before it
    // is. This repeats OnDestroy for an object that is destroyed without it; a second run finds
    // nothing to remove.
    UninstallSinks();
}

void QuorServer::Awake() {
    // Moving an object into the scene it is already in would lose it, and the loading object may carry both.
    GameObject& object = gameObject();
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
    // Requests are refused by Running until this exists. A client that is already there is kept,
    // along with the requests it may have under way.
    if (!http) http = std::make_unique<HttpClient>();
    // From here on, item logs and data calls made through the sink interfaces reach this instance.
    // Installing replaces an earlier instance's sinks.
    ItemLogSink::Install(&itemLogSink);
    DataBackend::Install(&dataBackend);
    // The source captures nothing and reads a static, so it stays valid after this component is
    // gone and needs no removal. Before a login it reports no user, not an empty id.
    CurrentUserId::SetSource([]() -> std::optional<std::string> {
        if (userUUID.empty()) return std::nullopt;
        return userUUID;
    });
}

void QuorServer::Update() {
    // At most one queued action runs per Update, so ten actions take ten updates, in which other
    // work gets its turn.
    ServerActionQueue::Action action = serverAction.TryDequeue();
    if (!action) return;
    // The action has already left the queue, so one that throws is logged and not tried again, and
    // the next Update goes on with the one behind it.
    try {
        action();
    } catch (const std::exception& error) {
        Debug::LogError(std::string("QuorServer: a server action failed: ") + error.what());
    } catch (...) {
        Debug::LogError("QuorServer: a server action failed");
    }
}

void QuorServer::OnDestroy() {
    UninstallSinks();
}

void QuorServer::UninstallSinks() {
    // Only this object's own sinks are removed. If a newer instance has installed its sinks in the
    // meantime, the end of the old one must not disconnect it.
    if (ItemLogSink::Installed() == &itemLogSink) ItemLogSink::Install(nullptr);
    if (DataBackend::Installed() == &dataBackend) DataBackend::Install(nullptr);
}

// Puts the static state back, as it would otherwise carry over from one test to the next. The
// component, its client and its installed sinks are left alone.
void QuorServer::ResetForTests() {
    QuorServerSocket::ResetForTests();
    userUUID.clear();
    userNickname.clear();
    userLoginType.clear();
    isWhite = false;
    cryptKey.clear();
    serverState.clear();
    isInit = false;
    isSuccess = false;
    serverAction.Clear();
    // Routines still in flight lose their entry here, so their paths count as free at once;
    // InFlight copes with the missing entry when they end.
    processingList.clear();
    sessionToken.clear();
    federationTicket = {};
}
