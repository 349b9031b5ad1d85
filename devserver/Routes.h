#pragma once
#include <string>

class Database;
class Router;

// Every API route of the local backend: the tables they keep and their registration on a router.
class Routes {
public:
    // Creates the tables and seeded rows every route needs; false when the database fails.
    static bool Prepare(Database& db);
    // tablesPath is the workbook the table download serves.
    static void Register(Router& router, const std::string& tablesPath);
};
