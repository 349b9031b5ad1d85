/*
 * Reads a request's form fields, checks who is calling and holds the one reply. Nothing here
 * throws to refuse: a failed check records a fault and hands back an empty or zero value, so a
 * handler may read several fields in a row and must test Ok() before acting on them. Field checks
 * give 400, missing sessions or keys 401, a failed query 500. The session checks do nothing once a
 * fault is recorded, so a bad field is reported as such and not as a missing login.
 */
#include "devserver/ApiCall.h"

#include <algorithm>
#include <charconv>

#include "devserver/Database.h"
#include "devserver/Secrets.h"
#include "devserver/Sessions.h"
#include "engine/json/JsonReader.h"

namespace {
constexpr int Unauthorized = 401;
}  // namespace

const std::string* ApiCall::Field(std::string_view name) {
    const std::string* value = form.Find(name);
    if (!value) Fault("missing field " + std::string(name));
    return value;
}

std::string ApiCall::Text(std::string_view name) {
    const std::string* value = Field(name);
    return value ? *value : std::string();
}

// An absent field and an empty one give different faults, both 400; either way the caller gets an
// empty string.
std::string ApiCall::NonEmpty(std::string_view name) {
    const std::string* value = Field(name);
    if (value && value->empty()) Fault("empty field " + std::string(name));
    return value ? *value : std::string();
}

int64_t ApiCall::Integer(std::string_view name) {
    const std::string* value = Field(name);
    if (!value) return 0;
    int64_t number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, ec] = std::from_chars(value->data(), end, number);
    // The whole text must be the number: "-7" passes, while "", "12x", "+5" and " 5" do not. A
    // value beyond 64 bits fails through ec rather than wrapping. The 0 returned on failure looks
    // like a real 0, so only Ok() tells them apart.
    if (value->empty() || ec != std::errc() || stop != end) {
        Fault("field " + std::string(name) + " is not an integer");
        return 0;
    }
    return number;
}

double ApiCall::Number(std::string_view name) {
    const std::string* value = Field(name);
    if (!value) return 0;
    double number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, ec] = std::from_chars(value->data(), end, number);
    // Same whole-text rule as Integer, but fractions and exponents count: "1.5e2" reads as 150.
    if (value->empty() || ec != std::errc() || stop != end) {
        Fault("field " + std::string(name) + " is not a number");
        return 0;
    }
    return number;
}

std::string ApiCall::User(std::string_view name) {
    const std::string uuid = NonEmpty(name);
    if (!Ok()) return {};
    const auto rows = context.db.Query("SELECT 1 FROM users WHERE uuid = ?", {uuid});
    if (!rows) {
        DatabaseError();
        return {};
    }
    // The unknown uuid is still returned along with the fault, so a non-empty result does not
    // prove that the user exists.
    if (rows->empty()) Fault("no such user");
    return uuid;
}

std::string ApiCall::UserOrNobody(std::string_view name) {
    const std::string* value = form.Find(name);
    // Only a field that is present and empty means nobody; an absent one goes on to User and
    // faults there.
    if (value && value->empty()) return {};
    return User(name);
}

std::string ApiCall::Player(std::string_view name) {
    std::string uuid = User(name);
    // Does nothing if User has faulted, so an unknown player answers 400 and the session is not
    // looked up.
    ActsFor(uuid);
    return uuid;
}

std::string ApiCall::PlayerOrOperator(std::string_view name) {
    std::string uuid = User(name);
    if (!IsOperator()) ActsFor(uuid);
    return uuid;
}

void ApiCall::ActsFor(const std::string& uuid) {
    if (!Ok()) return;
    switch (Sessions::Matches(context.db, uuid, credentials.session)) {
        case Sessions::Check::Match:
            return;
        case Sessions::Check::NoMatch:
            return Fault("the call does not carry a session of this player", Unauthorized);
        case Sessions::Check::Failed:
            return DatabaseError();
    }
}

// A session that fits both players acts as the first, since the second is looked at only after the
// first fails to match. The first mismatch is no fault in itself; the 401 comes from ActsFor on
// the second.
std::string ApiCall::ActsForOneOf(const std::string& first, const std::string& second) {
    if (!Ok()) return {};
    switch (Sessions::Matches(context.db, first, credentials.session)) {
        case Sessions::Check::Match:
            return first;
        case Sessions::Check::NoMatch:
            ActsFor(second);
            return Ok() ? second : std::string();
        case Sessions::Check::Failed:
            DatabaseError();
            return {};
    }
    return {};
}

void ApiCall::Admit(const Access& access) {
    switch (access.kind) {
        case Access::Kind::Player:
            return AdmitPlayer(access);
        case Access::Kind::Operator:
            return CheckOperator();
        case Access::Kind::Peer:
            return CheckPeer();
        case Access::Kind::TestHook:
            return CheckTestHook();
        case Access::Kind::Open:
            return;
    }
}

void ApiCall::AdmitPlayer(const Access& access) {
    // A route that names no acting field takes a session of any player.
    if (access.actors.empty()) {
        switch (Sessions::Holds(context.db, credentials.session)) {
            case Sessions::Check::Match:
                return;
            case Sessions::Check::NoMatch:
                return Fault("the call does not carry a player's session", Unauthorized);
            case Sessions::Check::Failed:
                return DatabaseError();
        }
    }
    // Applies only when all the acting fields are absent or empty. With one filled and another
    // empty, the check below faults on the empty one with 400.
    const bool nobody = access.nobodyToo && std::all_of(access.actors.begin(), access.actors.end(), [&](auto& name) {
                            const std::string* value = form.Find(name);
                            return !value || value->empty();
                        });
    if (nobody) return;
    std::vector<std::string> players;
    // Each named player must exist, even if one session would be enough. This runs before the
    // operator test, so the operator key does not excuse a missing or unknown player.
    for (const std::string& name : access.actors) players.push_back(User(name));
    if (!Ok() || (access.operatorToo && IsOperator())) return;
    for (const std::string& uuid : players) {
        switch (Sessions::Matches(context.db, uuid, credentials.session)) {
            case Sessions::Check::Match:
                return;
            // One match among the named players is enough, so a mismatch moves on to the next and
            // the 401 comes after the last.
            case Sessions::Check::NoMatch:
                continue;
            case Sessions::Check::Failed:
                return DatabaseError();
        }
    }
    Fault("the call does not carry a session of this player", Unauthorized);
}

void ApiCall::CheckOperator() {
    if (Ok() && !IsOperator()) Fault("the call does not carry the operator key", Unauthorized);
}

void ApiCall::CheckPeer() {
    if (Ok() && !Carries(credentials.peerSecret, context.peerSecret))
        Fault("the call does not come from the socket peer", Unauthorized);
}

void ApiCall::CheckTestHook() {
    if (Ok() && !Carries(credentials.testHookKey, context.testHookKey))
        Fault("the call does not carry the test-hook key", Unauthorized);
}

bool ApiCall::IsOperator() const {
    return Carries(credentials.operatorKey, context.operatorKey);
}

bool ApiCall::Carries(const std::string& sent, const std::string& key) {
    // An unset key must refuse before the comparison: an empty header would otherwise equal an
    // empty key and let the call in.
    return !key.empty() && Secrets::SameText(sent, key);
}

std::optional<nlohmann::ordered_json> ApiCall::JsonField(std::string_view name) {
    // A refused call is not worth reading a large text for.
    if (!Ok()) return std::nullopt;
    const std::string* value = Field(name);
    if (!value) return std::nullopt;
    std::string error;
    std::optional<nlohmann::ordered_json> json = JsonReader::Parse(*value, &error);
    if (!json) Fault("field " + std::string(name) + " is not readable JSON: " + error);
    return json;
}

void ApiCall::CheckValidId(std::string_view name) {
    const std::string* value = Field(name);
    if (value && *value != context.validId) Fault("field " + std::string(name) + " is not this game's package id");
}

void ApiCall::Fault(std::string message, int code) {
    // Later faults are dropped because they often follow from the first. An empty fault text is
    // what Ok() reads as success, so a message must never be empty.
    if (!fault.empty()) return;
    fault = std::move(message);
    faultStatus = code;
}

void ApiCall::Reply(const nlohmann::ordered_json& reply, int code) {
    ReplyText(Dump(reply));
    // Set after ReplyText, which puts the status back to 200; in the other order a reply with code
    // 404 would go out as 200.
    status = code;
}

void ApiCall::ReplyText(std::string jsonText) {
    body = std::move(jsonText);
    status = 200;
    replied = true;
}

std::string ApiCall::Dump(const nlohmann::ordered_json& value) {
    // The -1 writes compact JSON on one line, and the false leaves non-ASCII text unescaped.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
