#include "devserver/Router.h"

#include <httplib.h>

#include <iostream>

#include "devserver/FederationTickets.h"
#include "devserver/Sessions.h"
#include "devserver/SocketPeer.h"
#include "devserver/TestHooks.h"

namespace {
void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, "application/json");
}

ApiCall::Credentials CredentialsOf(const httplib::Request& request) {
    return {request.get_header_value(Sessions::Header), request.get_header_value(Sessions::OperatorHeader),
            request.get_header_value(SocketPeer::SecretHeader), request.get_header_value(FederationTickets::Header),
            request.get_header_value(TestHooks::KeyHeader)};
}

void Run(const std::string& path, const Router::Handler& handler, const Form& form, ServerContext& context,
         ApiCall::Credentials credentials, IdField id, httplib::Response& response) {
    ApiCall call(form, context, std::move(credentials));
    if (path.rfind(TestHooks::PathPrefix, 0) == 0) call.CheckTestHook();
    if (id == IdField::ValidId) call.CheckValidId("validId");
    if (id == IdField::Id) call.CheckValidId("id");
    if (call.Ok()) handler(call);
    // Refusals for want of a session or key are worth an operator's eye; the fault text names no secret.
    if (!call.Ok() && call.FaultStatus() == 401)
        std::cerr << "devserver: refused " << path << ": " << call.FaultText() << "\n";
    if (!call.Ok())
        Answer(response, call.FaultStatus(), ApiCall::Dump({{"error", call.FaultText()}}));
    else if (!call.Replied())
        Answer(response, 500, ApiCall::Dump({{"error", "no reply"}}));
    else
        Answer(response, call.Status(), call.Body());
}
}  // namespace

void Router::Post(const std::string& path, Handler handler, IdField id) {
    // Read through a content reader: the library's own read refuses form bodies over 8 KB, and saves are larger.
    server.Post(
        path, [this, path, handler = std::move(handler), id](
                  const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
            std::string body;
            const bool whole = reader([&](const char* data, size_t length) {
                body.append(data, length);
                return body.size() <= MaxBodyBytes;
            });
            if (!whole) return Answer(response, 413, ApiCall::Dump({{"error", "body too large or cut short"}}));
            const std::optional<Form> form = Form::Parse(body);
            if (!form) return Answer(response, 400, ApiCall::Dump({{"error", "malformed form"}}));
            if (hooks && hooks->Intercept(path, *form, request.has_header(Sessions::Header), response)) return;
            Run(path, handler, *form, context, CredentialsOf(request), id, response);
        });
}

void Router::Get(const std::string& path, Handler handler) {
    server.Get(
        path, [this, path, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            const Form none;
            if (hooks && hooks->Intercept(path, none, request.has_header(Sessions::Header), response)) return;
            Run(path, handler, none, context, CredentialsOf(request), IdField::None, response);
        });
}

void Router::GetFile(const std::string& prefix, FileHandler handler, std::string contentType) {
    server.Get(prefix + "([^/]+)", [this, handler = std::move(handler), contentType = std::move(contentType)](
                                       const httplib::Request& request, httplib::Response& response) {
        const Form none;
        if (hooks && hooks->Intercept(request.path, none, request.has_header(Sessions::Header), response)) return;
        const std::optional<std::string> bytes = handler(context, request.matches[1].str());
        if (!bytes) return Answer(response, 404, ApiCall::Dump({{"error", "no such file"}}));
        response.status = 200;
        response.set_content(*bytes, contentType);
    });
}
