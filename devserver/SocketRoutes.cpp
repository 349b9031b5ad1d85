#include "devserver/SocketRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"

namespace {
void Identity(ApiCall& call) {
    const std::string uuid = call.Player("uuid");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query("SELECT nickname FROM users WHERE uuid = ?", {uuid});
    if (!rows || rows->empty()) return call.DatabaseError();
    call.Reply({{"uuid", uuid}, {"nickname", Database::Text(rows->front()[0])}});
}
}  // namespace

void SocketRoutes::Register(Router& router) {
    router.Post(IdentityPath, Identity, IdField::None);
}
