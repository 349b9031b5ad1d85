#pragma once
#include <string>

class Database;
class Router;

// The game tables: "/api/gamedata/getData" announces the table version and the workbook's file name (the
// server values "tableVersion" and "tableFile"), and GET "/tables/<file name>" serves the workbook's bytes from
// workbookPath, read at each request so a rebuilt workbook is served at once.
class TableRoutes {
public:
    static constexpr const char* FilePrefix = "/tables/";

    static bool Prepare(Database& db);
    static void Register(Router& router, const std::string& workbookPath);
};
