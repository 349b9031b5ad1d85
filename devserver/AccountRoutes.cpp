/*
 * Serves the account calls of the development server: login, nickname, level, platform linking,
 * bans, whitelist and deletion. Register binds each path to an access rule and a handler. A
 * handler reads its form fields first, stops if call.Ok() is false, and then works on the
 * database. In the transactions of this code, false from the body means a failure, while a refusal
 * returns true and leaves its text for the reply sent afterwards. Platform accounts take two
 * calls: GpgsCheck issues a ticket for a known token, and Login or ChangeFederation spends it.
 */
#include "devserver/AccountRoutes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "devserver/Database.h"
#include "devserver/FederationTickets.h"
#include "devserver/Router.h"
#include "devserver/Secrets.h"
#include "devserver/ServerClock.h"
#include "devserver/Sessions.h"

namespace {
// Accounts of these types sign in with an id and a password.
constexpr std::array<std::string_view, 2> PasswordTypes = {"guest", "none"};
// Accounts of these types sign in with the id of a platform sign-in whose token this server has just checked: the
// call carries the one-time ticket of that check.
constexpr std::array<std::string_view, 3> PlatformTypes = {"google", "apple", "facebook"};
// Account linking treats any reply containing "ok" as done, so no refusal may hold those letters.
constexpr const char* UnverifiedRefusal = "this platform sign-in was not verified";
// The word token itself contains the letters ok, so a refusal that can reach account linking must
// not use it.
constexpr const char* TokenRefusal = "the sign-in is not valid";
constexpr const char* TakenRefusal = "that platform id is in use by another account";

// Spends the call's ticket; true when it was a live one of this platform id. failed: the database failed.
bool IsVerified(ApiCall& call, const std::string& type, const std::string& id, bool& failed) {
    // The ticket is checked against both type and id, so one issued for a google id does not match
    // another platform or another id. False covers a refusal as well as a database failure, so
    // callers must look at failed to tell them apart.
    const FederationTickets::Check check =
        FederationTickets::Spend(call.context.db, call.FederationTicket(), type, id, call.context.clock.Now().Ticks());
    failed = check == FederationTickets::Check::Failed;
    return check == FederationTickets::Check::Match;
}

// The comparison is exact and case-sensitive: google is found, Google is not.
bool IsOneOf(std::string_view text, const auto& names) {
    return std::find(names.begin(), names.end(), text) != names.end();
}

// The login type names the client sends; anything else is a bad request.
std::string LoginType(ApiCall& call, std::string_view field) {
    const std::string type = call.NonEmpty(field);
    // Ok is tested first, so a missing field is not also reported as an unknown type. The text is
    // returned even after a fault, so callers must check Ok before they use it.
    if (call.Ok() && !IsOneOf(type, PasswordTypes) && !IsOneOf(type, PlatformTypes))
        call.Fault("unknown login type " + type);
    return type;
}

// Finds the account of this id and type, or makes it; a wrong password gets a reply with "fail".
void Login(ApiCall& call) {
    const std::string userId = call.NonEmpty("userId");
    const std::string password = call.Text("userPw");
    const std::string type = LoginType(call, "userLoginType");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    const bool platform = IsOneOf(type, PlatformTypes);

    nlohmann::ordered_json reply;
    const int64_t now = call.context.clock.Now().Ticks();
    const bool done = db.Transaction([&] {
        if (platform) {
            bool failed = false;
            if (!IsVerified(call, type, userId, failed)) {
                reply = {{"fail", UnverifiedRefusal}};
                // A refused ticket returns true, so the fail reply above is sent; only a database
                // failure returns false and ends in DatabaseError.
                return !failed;
            }
        }
        // Type and id together name the account, so the same id under guest and under google means
        // two different accounts.
        const auto rows =
            db.Query("SELECT uuid, salt, password_hash, nickname FROM users WHERE login_type = ? AND login_id = ?",
                     {type, userId});
        if (!rows) return false;
        if (!rows->empty()) {
            const Database::Row& user = rows->front();
            // A checked platform sign-in is the proof; such accounts keep no password.
            if (!platform && !Secrets::PasswordMatches(Database::Text(user[1]), password, Database::Text(user[2]))) {
                reply = {{"fail", "wrong password"}};
                return true;
            }
            const std::string uuid = Database::Text(user[0]);
            const auto session = Sessions::Open(db, uuid, now);
            if (!session) return false;
            // isNew is sent as the text true or false, not as a JSON boolean. Every successful
            // login, to an old or a new account, opens a session and returns its token.
            reply = {{"uuid", uuid},
                     {"nickname", Database::Text(user[3])},
                     {"logintype", type},
                     {"isNew", "false"},
                     {"sessionToken", *session}};
            return true;
        }
        const std::string uuid = Secrets::NewUuid();
        const std::string salt = Secrets::NewSalt();
        // For a platform account the password sent by the client is ignored and the hash of an
        // empty one is stored, which fills the column; Login never compares it for these types.
        if (!db.Exec("INSERT INTO users (uuid, login_type, login_id, salt, password_hash, created_ticks) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     {uuid, type, userId, salt, Secrets::HashPassword(salt, platform ? "" : password), now}))
            return false;
        const auto session = Sessions::Open(db, uuid, now);
        if (!session) return false;
        reply = {{"uuid", uuid}, {"nickname", ""}, {"logintype", type}, {"isNew", "true"}, {"sessionToken", *session}};
        return true;
    });
    // The reply is sent only after the transaction has succeeded, so the client never gets a uuid
    // or session token from work that failed.
    if (!done) return call.DatabaseError();
    call.Reply(reply);
}

// The answer reserves nothing: another player may take the name before the rename, so ChangeNick
// decides again by itself. A name the caller already holds also counts as duplicate, since the
// query does not leave anyone out.
void CheckNick(ApiCall& call) {
    const std::string nick = call.NonEmpty("userNick");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query("SELECT 1 FROM users WHERE nickname = ?", {nick});
    if (!rows) return call.DatabaseError();
    call.Reply({{"result", rows->empty() ? "ok" : "duplicate"}});
}

void ChangeNick(ApiCall& call) {
    const std::string nick = call.NonEmpty("userNick");
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    bool taken = false;
    const bool done = db.Transaction([&] {
        if (!db.Exec("UPDATE users SET nickname = ? WHERE uuid = ?", {nick, uuid})) {
            // Asked right after the failed update, before another statement can replace the last
            // error. A constraint failure here is taken to mean that the name is in use.
            taken = db.LastWasConstraint();
            return false;
        }
        // A rename carries into the leaderboards, which show each player by his current name.
        return db.Exec("UPDATE rankings SET nickname = ? WHERE uuid = ?", {nick, uuid});
    });
    // There are three outcomes: both updates done gives ok, a constraint on the first gives
    // duplicate, and any other failure, including one in the rankings update, is a database error.
    if (!done && !taken) return call.DatabaseError();
    call.Reply({{"result", taken ? "duplicate" : "ok"}});
}

void SetUserLevel(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    const int64_t level = call.Integer("level");
    // Level 0 is accepted. The range is tested only while the call is still in order, so an
    // earlier fault is not followed by a second one about the level.
    if (call.Ok() && level < 0) call.Fault("level must not be negative");
    if (!call.Ok()) return;
    if (!call.context.db.Exec("UPDATE users SET level = ? WHERE uuid = ?", {level, uuid})) return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}

// The platform's sign-in token, as the sign-in of the device gives it: known tokens name their platform id, which
// the reply carries with a one-time ticket for the login or link that follows.
void GpgsCheck(ApiCall& call) {
    const std::string token = call.NonEmpty("token");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    std::string platformId;
    std::optional<std::string> ticket;
    const bool done = db.Transaction([&] {
        const auto rows =
            db.Query("SELECT platform_id FROM signin_tokens WHERE platform = 'google' AND token = ?", {token});
        if (!rows) return false;
        // An unknown token is an answer, not a failure: platformId stays empty and no ticket is
        // issued. The query asks for google only, so a token stored for apple or facebook counts
        // as unknown here.
        if (rows->empty()) return true;
        platformId = Database::Text(rows->front()[0]);
        ticket = FederationTickets::Issue(db, "google", platformId, call.context.clock.Now().Ticks());
        return ticket.has_value();
    });
    if (!done) return call.DatabaseError();
    // An empty platformId marks the unknown token. Past this line the ticket is set, because a
    // ticket that could not be issued made the transaction return false.
    if (platformId.empty()) return call.Reply({{"fail", TokenRefusal}});
    call.Reply({{"result", platformId}, {"ticket", *ticket}});
}

// Turns the account into a platform account of a just checked platform id that no other account holds.
void ChangeFederation(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    const std::string type = LoginType(call, "logintype");
    const std::string id = call.NonEmpty("id");
    if (!call.Ok()) return;
    // LoginType also lets guest and none through. An account can only be turned into a platform
    // account, so these are refused before a ticket is looked at.
    if (!IsOneOf(type, PlatformTypes)) return call.Reply({{"result", "refused"}, {"fail", UnverifiedRefusal}});
    Database& db = call.context.db;
    const char* refusal = nullptr;
    const bool done = db.Transaction([&] {
        bool failed = false;
        if (!IsVerified(call, type, id, failed)) {
            refusal = UnverifiedRefusal;
            return !failed;
        }
        // The caller's own row is left out, so linking the same platform id to the same account
        // again is not refused as taken.
        const auto holders =
            db.Query("SELECT uuid FROM users WHERE login_type = ? AND login_id = ? AND uuid <> ?", {type, id, uuid});
        if (!holders) return false;
        if (!holders->empty()) {
            refusal = TakenRefusal;
            return true;
        }
        const std::string salt = Secrets::NewSalt();
        // Type and id are replaced, so the old login id no longer finds this account. The new salt
        // and the hash of an empty password overwrite the old pair, as Login asks platform
        // accounts for a ticket and not for a password.
        return db.Exec("UPDATE users SET login_type = ?, login_id = ?, salt = ?, password_hash = ? WHERE uuid = ?",
                       {type, id, salt, Secrets::HashPassword(salt, ""), uuid});
    });
    if (!done) return call.DatabaseError();
    // A null refusal means the link was made; otherwise it points to one of the constant texts
    // above.
    if (refusal) return call.Reply({{"result", "refused"}, {"fail", refusal}});
    call.Reply({{"result", "ok"}});
}

void CheckBanPeriod(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query("SELECT ban_start, ban_end, ban_reason FROM users WHERE uuid = ?", {uuid});
    // A player without a row gets the same reply as a failed query, so front() below always has a
    // row to read.
    if (!rows || rows->empty()) return call.DatabaseError();
    const Database::Row& ban = rows->front();
    const int64_t now = call.context.clock.Now().Ticks();
    // The start belongs to the ban and the end does not: from 100 to 200 ticks, a player is banned
    // at 100 and at 199 but no longer at 200. A null start means no ban was set, and testing it
    // first keeps the other comparisons from running.
    const bool banned =
        !Database::IsNull(ban[0]) && Database::Integer(ban[0]) <= now && now < Database::Integer(ban[1]);
    // The client compares the text "False", as its platform writes a false boolean.
    if (!banned) return call.Reply({{"result", "False"}});
    call.Reply({{"result", "True"},
                {"banstart", DateTime(Database::Integer(ban[0])).ToInvariantString()},
                {"banend", DateTime(Database::Integer(ban[1])).ToInvariantString()},
                {"banreason", Database::Text(ban[2])}});
}

void SetBan(ApiCall& call) {
    const std::string uuid = call.PlayerOrOperator("userUUID");
    const std::optional<DateTime> start = DateTime::ParseInvariant(call.NonEmpty("banstart"));
    const std::optional<DateTime> end = DateTime::ParseInvariant(call.NonEmpty("banend"));
    const std::string reason = call.Text("banreason");
    // Both dates must have parsed before the next check dereferences them; a fault here turns Ok
    // false and so skips that check.
    if (call.Ok() && (!start || !end)) call.Fault("banstart and banend must be MM/dd/yyyy HH:mm:ss");
    // Equal times are refused too, because CheckBanPeriod leaves out the end and such a ban would
    // cover no moment.
    if (call.Ok() && *end <= *start) call.Fault("banend must come after banstart");
    if (!call.Ok()) return;
    // A user row holds one ban, so a new one replaces the start, end and reason of the one before.
    if (!call.context.db.Exec("UPDATE users SET ban_start = ?, ban_end = ?, ban_reason = ? WHERE uuid = ?",
                              {start->Ticks(), end->Ticks(), reason, uuid}))
        return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}

void ValidWhite(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query("SELECT 1 FROM whitelist WHERE uuid = ?", {uuid});
    if (!rows) return call.DatabaseError();
    call.Reply({{"result", rows->empty() ? "no" : "yes"}});
}

// The player leaves no trace others see: his profile, friendships both ways, requests, points and ranks go too.
void DeleteUser(ApiCall& call) {
    const std::string uuid = call.PlayerOrOperator("userUUID");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    const bool done = db.Transaction([&] {
        // The chain stops at the first step that fails and the body then returns false, so ok is
        // sent only after all nine steps went through. A new table that stores player ids needs
        // its own step here.
        return db.Exec("DELETE FROM public_profiles WHERE uuid = ?", {uuid}) &&
               db.Exec("DELETE FROM friends WHERE uuid = ? OR friend_uuid = ?", {uuid, uuid}) &&
               db.Exec("DELETE FROM friend_requests WHERE from_uuid = ? OR to_uuid = ?", {uuid, uuid}) &&
               db.Exec("DELETE FROM friend_points WHERE from_uuid = ? OR to_uuid = ?", {uuid, uuid}) &&
               db.Exec("DELETE FROM rankings WHERE uuid = ?", {uuid}) &&
               db.Exec("DELETE FROM saves WHERE uuid = ?", {uuid}) &&
               db.Exec("DELETE FROM whitelist WHERE uuid = ?", {uuid}) && Sessions::Forget(db, uuid) &&
               db.Exec("DELETE FROM users WHERE uuid = ?", {uuid});
    });
    if (!done) return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}
}  // namespace

// The field named in an access rule must be the one its handler reads, here userUUID, and the kind
// of rule must fit too: handlers that call PlayerOrOperator are registered with the rule of that
// name. Both login paths lead to the same handler.
void AccountRoutes::Register(Router& router) {
    router.Post("/api/user/login", Access::Open("signs in: the session comes from its reply"), Login);
    router.Post("/api/user/customlogin", Access::Open("signs in: the session comes from its reply"), Login);
    router.Post("/api/user/gpgscheck", Access::Open("checks a platform sign-in before there is a session"), GpgsCheck);
    router.Post("/api/user/checknick",
                Access::Open("tells only whether a nickname is free, before the account has one"), CheckNick);
    router.Post("/api/user/changenick", Access::Player({"userUUID"}), ChangeNick);
    router.Post("/api/user/setUserLevel", Access::Player({"userUUID"}), SetUserLevel);
    router.Post("/api/user/changefederation", Access::Player({"userUUID"}), ChangeFederation);
    router.Post("/api/user/checkbanperiod", Access::Player({"userUUID"}), CheckBanPeriod);
    router.Post("/api/user/setban", Access::PlayerOrOperator("userUUID"), SetBan);
    router.Post("/api/whitelist/validwhite", Access::Player({"userUUID"}), ValidWhite, IdField::None);
    router.Post("/api/user/deleteUser", Access::PlayerOrOperator("userUUID"), DeleteUser);
}

// Must run before the first sign-in check, which reads signin_tokens and writes a ticket. It can
// be repeated on an existing database, since the table is created only if it is not there.
bool AccountRoutes::Prepare(Database& db) {
    return db.Exec(
               "CREATE TABLE IF NOT EXISTS signin_tokens (token TEXT PRIMARY KEY, platform TEXT NOT NULL, "
               "platform_id TEXT NOT NULL)") &&
           FederationTickets::Prepare(db);
}

// Stores a token for GpgsCheck to find later. Register does not add this path, so a server has it
// only if this is called as well.
void AccountRoutes::RegisterTestHooks(Router& router) {
    router.Post(
        "/test/signin", Access::TestHook(),
        [](ApiCall& call) {
            const std::string token = call.NonEmpty("token");
            const std::string id = call.NonEmpty("id");
            const std::string* platform = call.form.Find("platform");
            // A call without a platform means google, the one platform whose tokens GpgsCheck
            // looks up.
            const std::string type = platform ? *platform : "google";
            if (call.Ok() && !IsOneOf(type, PlatformTypes)) call.Fault("unknown platform " + type);
            if (!call.Ok()) return;
            // The token is the primary key, so sending it again moves it to the new platform and
            // id instead of failing.
            if (!call.context.db.Exec(
                    "INSERT OR REPLACE INTO signin_tokens (token, platform, platform_id) VALUES (?, ?, ?)",
                    {token, type, id}))
                return call.DatabaseError();
            call.Reply({{"result", "ok"}});
        },
        IdField::None);
}
