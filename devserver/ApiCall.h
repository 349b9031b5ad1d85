#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/Form.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"

// One backend request on its way through a route: field checks and the reply. An accessor that finds its field
// missing or of the wrong type notes the first fault and returns an empty value; the handler stops when !Ok()
// and the router answers 400 with the fault.
class ApiCall {
public:
    // What the request's headers claim: the session token, the operator key, the peer's secret, a platform
    // sign-in's ticket and the test-hook key, each possibly empty.
    struct Credentials {
        std::string session;
        std::string operatorKey;
        std::string peerSecret;
        std::string federationTicket;
        std::string testHookKey;
    };

    ApiCall(const Form& form, ServerContext& context, Credentials credentials = {})
        : form(form), context(context), credentials(std::move(credentials)) {}

    const Form& form;
    ServerContext& context;

    // Present; may be empty.
    std::string Text(std::string_view name);
    std::string NonEmpty(std::string_view name);
    // Decimal integer text.
    int64_t Integer(std::string_view name);
    double Number(std::string_view name);
    // The uuid of an existing user.
    std::string User(std::string_view name);
    // As User, but empty passes too: reports may come before the login.
    std::string UserOrNobody(std::string_view name);
    // As User, and the call must carry a session of that player: the uuid names who acts.
    std::string Player(std::string_view name);
    // As Player, but the operator key stands in for the player's session.
    std::string PlayerOrOperator(std::string_view name);
    // Refuses with 401 unless the call carries a session of this player.
    void ActsFor(const std::string& uuid);
    // Refuses with 401 unless the call carries a session of one of the two; which one acts is returned.
    std::string ActsForOneOf(const std::string& first, const std::string& second);
    // Refuses with 401 unless the call carries this server's operator key; a server without one refuses always.
    void CheckOperator();
    bool IsOperator() const;
    // Refuses with 401 a call the route's access does not admit; 400 when a field naming who acts is missing or
    // names no player.
    void Admit(const Access& access);
    // Refuses with 401 unless the call carries the secret this server handed its socket peer.
    void CheckPeer();
    // Refuses with 401 unless the call carries this server's test-hook key; a server without one refuses always.
    void CheckTestHook();
    // The ticket of a platform sign-in the call carries; empty when none.
    const std::string& FederationTicket() const { return credentials.federationTicket; }
    // The field read as JSON by the game's bounded reader: a text nested too deep is refused before it is built.
    std::optional<nlohmann::ordered_json> JsonField(std::string_view name);
    // The field must hold this server's package id.
    void CheckValidId(std::string_view name);
    // The first fault wins; 400 is a bad request, 500 a fault of the server's own.
    void Fault(std::string message, int code = 400);
    bool Ok() const { return fault.empty(); }
    const std::string& FaultText() const { return fault; }
    int FaultStatus() const { return faultStatus; }

    void Reply(const nlohmann::ordered_json& body, int status = 200);
    // A reply already written as JSON text (a stored save is passed on byte for byte).
    void ReplyText(std::string jsonText);
    void DatabaseError() { Fault("database error", 500); }

    bool Replied() const { return replied; }
    int Status() const { return status; }
    const std::string& Body() const { return body; }

    // Text that came in as bytes is not always UTF-8; it goes out with replacement characters, never a throw.
    static std::string Dump(const nlohmann::ordered_json& value);

private:
    Credentials credentials;
    std::string fault;
    int faultStatus = 400;
    bool replied = false;
    int status = 200;
    std::string body;

    const std::string* Field(std::string_view name);
    void AdmitPlayer(const Access& access);
    // The server's key is set and the header sent it; compared in constant time.
    static bool Carries(const std::string& sent, const std::string& key);
};
