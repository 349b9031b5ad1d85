/*
 * Gives the chat peer its two internal routes, one to learn a player's nickname and one to store
 * relayed chat, and adds hooks that let tests steer the peer. The handlers read the form through
 * the call, which remembers a bad field, so each must test Ok before it acts on what it read. The
 * hooks reach the peer through Forward, except ShopPack, which writes a row first and then pushes.
 */
#include "devserver/SocketRoutes.h"

#include "devserver/ChatRoutes.h"
#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"
#include "devserver/ShopPackageRoutes.h"
#include "devserver/SocketPeer.h"

namespace {
using Json = nlohmann::ordered_json;

void Identity(ApiCall& call) {
    const std::string uuid = call.Player("uuid");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query("SELECT nickname FROM users WHERE uuid = ?", {uuid});
    if (!rows || rows->empty()) return call.DatabaseError();
    call.Reply({{"uuid", uuid}, {"nickname", Database::Text(rows->front()[0])}});
}

void StoreChat(ApiCall& call) {
    call.CheckPeer();
    const std::string event = call.NonEmpty("event");
    const std::string from = call.User("fromUUID");
    const std::string nick = call.Text("nick");
    const std::string rank = call.Text("rank");
    const int64_t profile = call.Integer("profile");
    const std::string chat = call.Text("chat");
    if (!call.Ok()) return;
    const bool isPrivate = event == "privatechat";
    // Unknown events are refused before the boast and private branches, so whatever reaches Store
    // is public or private chat.
    if (!isPrivate && event != "publicchat" && event != "publicbrag") return call.Fault("unknown chat event");
    // A boast is news of the moment: relayed live, kept out of the public history.
    if (event == "publicbrag") return call.Reply({{"result", "success"}});
    // The receiver is read for private chat alone, as public chat has none and is stored with an
    // empty one. This read can fail after the first Ok, hence the second test.
    const std::string to = isPrivate ? call.User("toUUID") : std::string();
    if (!call.Ok()) return;
    if (!ChatRoutes::Store(call.context.db, from, to, nick, rank, profile, chat, call.context.clock.Now().Ticks()))
        return call.DatabaseError();
    call.Reply({{"result", "success"}});
}

// The peer's answer as this hook's.
void Forward(ApiCall& call, const std::string& path, const Json& body) {
    // 503 means that this server has no peer at all, 502 that the peer is there but gave no usable
    // answer.
    if (!call.context.socketPeer) return call.Fault("the server runs no chat socket", 503);
    // A null body becomes an empty text, which Control sends as GET; anything else is posted as
    // JSON.
    const auto reply = call.context.socketPeer->Control(path, body.is_null() ? std::string() : body.dump());
    if (!reply) return call.Fault("the socket peer did not answer", 502);
    const Json answer = Json::parse(reply->body, nullptr, false);
    if (answer.is_discarded()) return call.Fault("the socket peer answered no JSON", 502);
    // The peer's own status is passed on, so a refusal by the peer reaches the test unchanged.
    call.Reply(answer, reply->status);
}

void Push(ApiCall& call) {
    Json body = {{"event", call.NonEmpty("event")}};
    if (!call.Ok()) return;
    // The payload stays the text it came as and is put in the body as a JSON string, without being
    // parsed here.
    if (const std::string* payload = call.form.Find("payload")) body["payload"] = *payload;
    if (const std::string* uuid = call.form.Find("uuid")) body["uuid"] = *uuid;
    Forward(call, "push", body);
}

void Restart(ApiCall& call) {
    const int64_t downMs = call.form.Find("downMs") ? call.Integer("downMs") : 0;
    // The range is tested only when the number was read properly, so a malformed field keeps its
    // own fault. 0 and 60000 pass, 60001 is refused.
    if (call.Ok() && (downMs < 0 || downMs > 60'000)) call.Fault("downMs must lie in 0..60000");
    if (!call.Ok()) return;
    Forward(call, "restart", {{"downMs", downMs}});
}

void Freeze(ApiCall& call) {
    // Starts as an empty object, not null: with no uuid it must still go out as a POST of "{}",
    // while null would turn it into a GET.
    Json body = Json::object();
    if (const std::string* uuid = call.form.Find("uuid")) body["uuid"] = *uuid;
    Forward(call, "freeze", body);
}

void ShopPack(ApiCall& call) {
    const std::optional<int64_t> id =
        call.form.Find("id") ? std::optional<int64_t>(call.Integer("id")) : std::optional<int64_t>();
    const std::string ios = call.Text("ios");
    const std::string android = call.Text("android");
    const int64_t show = call.Integer("show");
    const int64_t sale = call.Integer("sale");
    if (!call.Ok()) return;
    // Tested before Put so that a server without a peer refuses the call with nothing written.
    if (!call.context.socketPeer) return call.Fault("the server runs no chat socket", 503);
    const std::optional<int64_t> written = ShopPackageRoutes::Put(call.context.db, id, ios, android, show, sale);
    if (!written) return call.DatabaseError();
    // Pushed after the write, so a client that fetches the list on this event finds the new row.
    // With no uuid it goes to every link. If the push fails the row stays, and the fault says so.
    const auto pushed = call.context.socketPeer->Control("push", Json{{"event", "refreshPackage"}}.dump());
    if (!pushed || pushed->status != 200) return call.Fault("the row is written but the socket peer did not push", 502);
    call.Reply({{"result", "ok"}, {"id", *written}});
}
}  // namespace

void SocketRoutes::Register(Router& router) {
    router.Post(IdentityPath, Access::Player({"uuid"}), Identity, IdField::None);
    router.Post(ChatPath, Access::Peer(), StoreChat, IdField::None);
}

void SocketRoutes::RegisterTestHooks(Router& router) {
    router.Post("/test/socket/push", Access::TestHook(), Push, IdField::None);
    router.Post("/test/socket/restart", Access::TestHook(), Restart, IdField::None);
    router.Post("/test/socket/freeze", Access::TestHook(), Freeze, IdField::None);
    // The nullptr becomes a null body, which makes Forward ask with GET.
    router.Get("/test/socket/events", Access::TestHook(), [](ApiCall& call) { Forward(call, "events", nullptr); });
    router.Post("/test/shoppack", Access::TestHook(), ShopPack, IdField::None);
}
