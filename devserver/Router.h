#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/ApiCall.h"
#include "devserver/RouteTable.h"

namespace httplib {
class Server;
}
class TestHooks;

// Which form field carries the package id: most calls send "validId", the server-info calls "id", a few none.
enum class IdField { ValidId, Id, None };

// Registers routes that take a form, check the package id, admit the caller by the route's access and answer
// JSON; each route gets a row in the table, which counts its calls. With test hooks, each request is offered to
// them first.
class Router {
public:
    using Handler = std::function<void(ApiCall&)>;
    // The bytes of the file named by the rest of the path, or nothing for 404.
    using FileHandler = std::function<std::optional<std::string>(ServerContext&, const std::string& name)>;
    // A save record, or a canned reply standing in for one, is the largest body the game sends: a whole save
    // encoded is well under this. Every other call fits the small cap.
    static constexpr size_t LargeBodyBytes = 2 * 1024 * 1024;
    static constexpr size_t BodyBytes = 64 * 1024;
    // A field that carries a record or a report may fill its body; names, ids, nicknames, tokens and receipts are
    // far shorter than these.
    static constexpr size_t FieldBytes = 4096;
    static constexpr size_t NameBytes = 64;

    // The largest body taken on a path; a longer one is refused with 413 before it is read.
    static size_t BodyCap(std::string_view path);

    Router(httplib::Server& server, ServerContext& context, TestHooks* hooks, RouteTable& table)
        : server(server), context(context), hooks(hooks), table(table) {}

    void Post(const std::string& path, Access access, Handler handler, IdField id = IdField::ValidId);
    void Get(const std::string& path, Access access, Handler handler);
    // A GET of a file under prefix (which ends with '/'), answered with its bytes as contentType.
    void GetFile(const std::string& prefix, Access access, FileHandler handler, std::string contentType);

private:
    httplib::Server& server;
    ServerContext& context;
    TestHooks* hooks;
    RouteTable& table;
};
