#pragma once
#include <functional>
#include <optional>
#include <string>

#include "devserver/ApiCall.h"

namespace httplib {
class Server;
}
class TestHooks;

// Which form field carries the package id: most calls send "validId", the server-info calls "id", a few none.
enum class IdField { ValidId, Id, None };

// Registers routes that take a form, check the package id and answer JSON. With test hooks, each request is
// offered to them first.
class Router {
public:
    using Handler = std::function<void(ApiCall&)>;
    // The bytes of the file named by the rest of the path, or nothing for 404.
    using FileHandler = std::function<std::optional<std::string>(ServerContext&, const std::string& name)>;
    static constexpr size_t MaxBodyBytes = 32 * 1024 * 1024;

    Router(httplib::Server& server, ServerContext& context, TestHooks* hooks)
        : server(server), context(context), hooks(hooks) {}

    void Post(const std::string& path, Handler handler, IdField id = IdField::ValidId);
    void Get(const std::string& path, Handler handler);
    // A GET of a file under prefix (which ends with '/'), answered with its bytes as contentType.
    void GetFile(const std::string& prefix, FileHandler handler, std::string contentType);

private:
    httplib::Server& server;
    ServerContext& context;
    TestHooks* hooks;
};
