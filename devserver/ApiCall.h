#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "devserver/Form.h"
#include "devserver/ServerContext.h"

// One backend request on its way through a route: field checks and the reply. An accessor that finds its field
// missing or of the wrong type notes the first fault and returns an empty value; the handler stops when !Ok()
// and the router answers 400 with the fault.
class ApiCall {
public:
    ApiCall(const Form& form, ServerContext& context) : form(form), context(context) {}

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
    std::string fault;
    int faultStatus = 400;
    bool replied = false;
    int status = 200;
    std::string body;

    const std::string* Field(std::string_view name);
};
