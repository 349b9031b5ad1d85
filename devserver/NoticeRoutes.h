#pragma once

class Database;
class Router;

// "/api/notice/getNotice" answers every stored notice, oldest first; "/api/notice/addNotice" stores one from the
// JSON of a notice record. Only notices (type 1) and updates (type 2) are taken. One welcome notice is seeded.
class NoticeRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
