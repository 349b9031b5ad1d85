#pragma once

class Router;

// "/api/user/saveuserdata" and "/api/user/loaduserdata": one JSON text per user and collection.
class SaveRoutes {
public:
    static void Register(Router& router);
};
