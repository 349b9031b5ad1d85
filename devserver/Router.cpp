/*
 * Wraps each registered route in one fixed sequence and hangs it on the HTTP server. A POST is
 * read under a size cap, parsed into a form, checked for overlong fields, offered to the test
 * hooks, then admitted and handed to its handler; a GET starts at the hooks with an empty form.
 * The first step that refuses writes the reply and ends the request. The server's callbacks hold
 * the router's this pointer and a reference to their table row, so both must outlive the serving.
 */
#include "devserver/Router.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <iostream>

#include "devserver/FederationTickets.h"
#include "devserver/Sessions.h"
#include "devserver/SocketPeer.h"
#include "devserver/TestHooks.h"

namespace {
// Compared whole with the registered path, so a save route registered under another path falls
// back to the 64 KiB cap unless this list follows it.
constexpr std::string_view LargeBodyPaths[] = {"/api/user/saveuserdata", "/test/reply"};
// The fields that carry a JSON record, a list or a report's text: only their body's cap bounds them.
constexpr std::string_view LongFields[] = {"data", "errorjson", "uuidList", "error", "body", "payload"};

// The fault of a field too long for what it carries, or empty; checked before any route reads the form.
std::string OverlongField(const Form& form) {
    for (const auto& [name, value] : form.Fields()) {
        if (name.size() > Router::NameBytes) return "a field name is too long";
        // Matched by exact name: 5000 bytes in "data" pass, while 5000 in "validId" exceed the
        // 4096 of FieldBytes and are refused.
        const bool isLong = std::find(std::begin(LongFields), std::end(LongFields), name) != std::end(LongFields);
        if (!isLong && value.size() > Router::FieldBytes) return "field " + name + " is too long";
    }
    return {};
}

// What the Content-Length header says, or 0.
size_t DeclaredLength(const httplib::Request& request) {
    const std::string text = request.get_header_value("Content-Length");
    size_t length = 0;
    // Without leading digits, or on a number too large for size_t, from_chars leaves length at 0.
    // That is harmless, as the value only sizes a reservation and never decides how much is read.
    std::from_chars(text.data(), text.data() + text.size(), length);
    return length;
}

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
}

ApiCall::Credentials CredentialsOf(const httplib::Request& request) {
    // The values fill Credentials by position and are all strings, so a swapped pair would still
    // compile. An absent header gives an empty string.
    return {request.get_header_value(Sessions::Header), request.get_header_value(Sessions::OperatorHeader),
            request.get_header_value(SocketPeer::SecretHeader), request.get_header_value(FederationTickets::Header),
            request.get_header_value(TestHooks::KeyHeader)};
}

// Whether the caller may call the route at all; a refusal is answered.
bool Admitted(ApiCall& call, const std::string& path, const Access& access, IdField id, httplib::Response& response) {
    // A /test/ path needs the key whatever its row says.
    if (path.rfind(TestHooks::PathPrefix, 0) == 0) call.CheckTestHook();
    if (id == IdField::ValidId) call.CheckValidId("validId");
    if (id == IdField::Id) call.CheckValidId("id");
    call.Admit(access);
    if (call.Ok()) return true;
    // Refusals for want of a session or key are worth an operator's eye; the fault text names no secret.
    if (call.FaultStatus() == 401) std::cerr << "devserver: refused " << path << ": " << call.FaultText() << "\n";
    Answer(response, call.FaultStatus(), ApiCall::Dump({{"error", call.FaultText()}}));
    return false;
}

// The handler runs only after admission. A fault wins over a reply the handler has already set,
// and a handler that leaves neither is answered with 500, so the client gets JSON in each case.
void Run(const RouteTable::Route& route, const Router::Handler& handler, const Form& form, ServerContext& context,
         ApiCall::Credentials credentials, IdField id, httplib::Response& response) {
    ApiCall call(form, context, std::move(credentials));
    if (!Admitted(call, route.path, route.access, id, response)) return;
    handler(call);
    if (!call.Ok())
        Answer(response, call.FaultStatus(), ApiCall::Dump({{"error", call.FaultText()}}));
    else if (!call.Replied())
        Answer(response, 500, ApiCall::Dump({{"error", "no reply"}}));
    else
        Answer(response, call.Status(), call.Body());
}
}  // namespace

// The path must match exactly: "/api/user/saveuserdata" gets 2097152 bytes,
// "/api/user/loaduserdata" 65536.
size_t Router::BodyCap(std::string_view path) {
    const bool large =
        std::find(std::begin(LargeBodyPaths), std::end(LargeBodyPaths), path) != std::end(LargeBodyPaths);
    return large ? LargeBodyBytes : BodyBytes;
}

void Router::Post(const std::string& path, Access access, Handler handler, IdField id) {
    // The callback below keeps this reference, so the row must stay where it is while later routes
    // are added.
    RouteTable::Route& route = table.Add("POST", path, std::move(access));
    // Read through a content reader: the library's own read refuses form bodies over 8 KB, and saves are larger.
    server.Post(
        path, [this, &route, path, handler = std::move(handler), id](
                  const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
            // Counted before any check, so refused and intercepted requests count too.
            ++route.calls;
            const size_t cap = BodyCap(path);
            std::string body;
            // The declared length is the client's word; capping it keeps a claim of 1 GB on a
            // small route from reserving more than 65536 bytes.
            body.reserve(std::min(DeclaredLength(request), cap));
            // Returning false stops the transfer. The size is tested after the append, so a body
            // of exactly cap bytes passes and a longer one overshoots by one chunk at most. The
            // reader also gives false when the connection fails, hence the double wording of the
            // 413.
            const bool whole = reader([&](const char* data, size_t length) {
                body.append(data, length);
                return body.size() <= cap;
            });
            if (!whole) return Answer(response, 413, ApiCall::Dump({{"error", "body too large or cut short"}}));
            std::string error;
            const std::optional<Form> form = Form::Parse(body, &error);
            if (!form) return Answer(response, 400, ApiCall::Dump({{"error", "malformed form: " + error}}));
            // The body is no longer needed; the form holds its own copy.
            std::string().swap(body);
            if (const std::string fault = OverlongField(*form); !fault.empty())
                return Answer(response, 400, ApiCall::Dump({{"error", fault}}));
            // The hooks come after the size and form checks but before admission. When Intercept
            // returns true the request is finished and its response stands as the hooks left it;
            // they learn only whether a session header is present, not its value.
            if (hooks && hooks->Intercept(path, *form, request.has_header(Sessions::Header), response)) return;
            Run(route, handler, *form, context, CredentialsOf(request), id, response);
        });
}

// No package id is checked, and the handler sees an empty form, so a query string does not reach
// it through the form.
void Router::Get(const std::string& path, Access access, Handler handler) {
    RouteTable::Route& route = table.Add("GET", path, std::move(access));
    server.Get(path, [this, &route, path, handler = std::move(handler)](const httplib::Request& request,
                                                                        httplib::Response& response) {
        ++route.calls;
        const Form none;
        if (hooks && hooks->Intercept(path, none, request.has_header(Sessions::Header), response)) return;
        Run(route, handler, none, context, CredentialsOf(request), IdField::None, response);
    });
}

void Router::GetFile(const std::string& prefix, Access access, FileHandler handler, std::string contentType) {
    RouteTable::Route& route = table.Add("GET", prefix, std::move(access));
    // The pattern is a regular expression, so special characters in prefix would act as such. The
    // group takes one path segment: with the prefix "/files/", "/files/a.bin" yields "a.bin" and
    // "/files/a/b" does not match.
    server.Get(prefix + "([^/]+)", [this, &route, handler = std::move(handler), contentType = std::move(contentType)](
                                       const httplib::Request& request, httplib::Response& response) {
        ++route.calls;
        const Form none;
        // The hooks get the full request path here, which tells one file from another, while the
        // table row counts all files under the prefix together.
        if (hooks && hooks->Intercept(request.path, none, request.has_header(Sessions::Header), response)) return;
        // This call serves admission alone; the file handler gets just the context and the name,
        // and reports failure by returning nothing.
        ApiCall call(none, context, CredentialsOf(request));
        if (!Admitted(call, route.path, route.access, IdField::None, response)) return;
        const std::optional<std::string> bytes = handler(context, request.matches[1].str());
        if (!bytes) return Answer(response, 404, ApiCall::Dump({{"error", "no such file"}}));
        response.status = 200;
        response.set_content(*bytes, contentType);
    });
}
