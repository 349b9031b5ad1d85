#include "devserver/PurchaseRoutes.h"

#include "devserver/Router.h"

namespace {
// "validId", "uuid", "modelname": {"result": "false"}; the client looks for "true" anywhere in the reply.
void ValidSubscription(ApiCall& call) {
    call.Player("uuid");
    call.NonEmpty("modelname");
    if (!call.Ok()) return;
    call.Reply({{"result", "false"}});
}
}  // namespace

void PurchaseRoutes::Register(Router& router) {
    router.Post("/api/purchase/validSubscription", ValidSubscription);
}
