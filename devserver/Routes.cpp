/*
 * Joins the separate route groups into two steps: Prepare sets up what they keep in the database,
 * and Register attaches their handlers to a router. A new group has to be added here to be
 * reachable, and to both lists if it keeps tables of its own.
 */
#include "devserver/Routes.h"

#include "devserver/AccountRoutes.h"
#include "devserver/ChatRoutes.h"
#include "devserver/CouponRoutes.h"
#include "devserver/EventSettingRoutes.h"
#include "devserver/FriendRoutes.h"
#include "devserver/LogRoutes.h"
#include "devserver/MailRoutes.h"
#include "devserver/NoticeRoutes.h"
#include "devserver/ProfileRoutes.h"
#include "devserver/PurchaseRoutes.h"
#include "devserver/RankRoutes.h"
#include "devserver/SaveRoutes.h"
#include "devserver/ServerRoutes.h"
#include "devserver/Sessions.h"
#include "devserver/SettingRoutes.h"
#include "devserver/ShopPackageRoutes.h"
#include "devserver/SocketRoutes.h"
#include "devserver/TableRoutes.h"

// The chain stops at the first group that fails; later groups are not tried, and what earlier ones
// did is not undone here. Sessions has a step here but registers no routes.
bool Routes::Prepare(Database& db) {
    return ServerRoutes::Prepare(db) && AccountRoutes::Prepare(db) && SettingRoutes::Prepare(db) &&
           EventSettingRoutes::Prepare(db) && NoticeRoutes::Prepare(db) && CouponRoutes::Prepare(db) &&
           ProfileRoutes::Prepare(db) && TableRoutes::Prepare(db) && Sessions::Prepare(db) &&
           FriendRoutes::Prepare(db) && RankRoutes::Prepare(db) &&
           // Purchases, mail, chat histories and the shop list.
           PurchaseRoutes::Prepare(db) && MailRoutes::Prepare(db) && ChatRoutes::Prepare(db) &&
           ShopPackageRoutes::Prepare(db);
}

// The HTTP library tries handlers in the order they were registered, so if two patterns match the
// same path, the group listed earlier answers it.
void Routes::Register(Router& router, const std::string& tablesPath) {
    ServerRoutes::Register(router);
    AccountRoutes::Register(router);
    SaveRoutes::Register(router);
    LogRoutes::Register(router);
    PurchaseRoutes::Register(router);
    SettingRoutes::Register(router);
    EventSettingRoutes::Register(router);
    NoticeRoutes::Register(router);
    CouponRoutes::Register(router);
    ProfileRoutes::Register(router);
    SocketRoutes::Register(router);
    TableRoutes::Register(router, tablesPath);
    // Friends and rankings
    FriendRoutes::Register(router);
    RankRoutes::Register(router);
    // Mail, chat histories and the shop list.
    MailRoutes::Register(router);
    ChatRoutes::Register(router);
    ShopPackageRoutes::Register(router);
}
