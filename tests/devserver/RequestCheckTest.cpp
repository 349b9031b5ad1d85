#include "tests/devserver/DevServerTest.h"

using DevServerRequestCheck = DevServerTest;

// Every bad request of a signed-in player gets 400 with a JSON error naming the fault, and changes nothing.
TEST_F(DevServerRequestCheck, BadRequestsGet400WithAJsonError) {
    const std::string user = Guest("checker");
    const std::string other = "00000000-0000-4000-8000-000000000000";
    struct Case {
        const char* path;
        DevServerProcess::Fields fields;
    };
    const Case cases[] = {
        {"/api/user/login",
         {{"validId", "com.other.game"}, {"userId", "a"}, {"userPw", "b"}, {"userLoginType", "guest"}}},
        {"/api/user/login", {{"userId", "a"}, {"userPw", "b"}, {"userLoginType", "guest"}}},
        {"/api/user/login", {{"validId", ValidId}, {"userId", "a"}, {"userLoginType", "guest"}}},
        {"/api/user/login", {{"validId", ValidId}, {"userId", ""}, {"userPw", "b"}, {"userLoginType", "guest"}}},
        {"/api/user/login", {{"validId", ValidId}, {"userId", "a"}, {"userPw", "b"}, {"userLoginType", "steam"}}},
        {"/certi", {{"id", "com.other.game"}}},
        {"/api/server/serverstate", {{"validId", ValidId}}},
        {"/api/server/version", {{"id", ""}}},
        {"/api/user/checknick", {{"validId", ValidId}}},
        {"/api/user/changenick", {{"validId", ValidId}, {"userNick", "Rex"}, {"userUUID", other}}},
        {"/api/user/loaduserdata", {{"validId", ValidId}, {"collectName", "data_user_secret"}, {"userUUID", user}}},
        {"/api/user/loaduserdata", {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", other}}},
        {"/api/user/saveuserdata",
         {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", user}, {"data", "[1,2]"}}},
        {"/api/user/saveuserdata",
         {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", user}, {"data", "{\"a\":"}}},
        {"/api/user/setUserLevel", {{"validId", ValidId}, {"userUUID", user}, {"level", "ten"}}},
        {"/api/user/setUserLevel", {{"validId", ValidId}, {"userUUID", user}, {"level", "-1"}}},
        {"/api/user/setban",
         {{"validId", ValidId},
          {"userUUID", user},
          {"banstart", "yesterday"},
          {"banend", "01/08/2030 00:00:00"},
          {"banreason", "test"}}},
        {"/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", ""}}},
        {"/api/user/changefederation", {{"validId", ValidId}, {"userUUID", user}, {"logintype", "google"}}},
        {"/api/whitelist/validwhite", {{"userUUID", other}}},
        {"/api/user/deleteUser", {{"validId", ValidId}, {"userUUID", other}}},
        {"/api/user/loginlog", {{"validId", ValidId}, {"userUUID", user}, {"loginDay", "1.5"}}},
        {"/api/inven/getitem", {{"validId", ValidId}, {"data", R"({"uuid":"x"})"}}},
        {"/api/inven/getitem",
         {{"validId", ValidId},
          {"data",
           R"([{"uuid":")" + user + R"(","type":22,"count":"5","routetype":0,"itemtype":"Bone","route":"Mail"}])"}}},
        {"/api/inven/useitem",
         {{"validId", ValidId},
          {"data",
           R"([{"uuid":")" + other + R"(","type":22,"count":5,"routetype":0,"itemtype":"Bone","route":"Mail"}])"}}},
        {"/api/errorlog/saveErrorLog",
         {{"validId", ValidId}, {"userUUID", user}, {"errorjson", R"({"stackTrace":"","condition":"x"})"}}},
        {"/api/errorlog/saveCustomLog", {{"validId", ValidId}, {"userUUID", user}, {"errorname", "LoadCheck"}}},
        {"/api/setting/getSetting", {{"validId", ValidId}, {"os", "Android"}}},
    };
    for (const Case& c : cases) {
        const nlohmann::json reply = CallAs(user, c.path, c.fields, 400);
        EXPECT_TRUE(reply.is_object() && reply["error"].is_string()) << c.path << ": " << reply;
    }
    EXPECT_EQ(CallAs(user, "/api/inven/getitem", {{"validId", ValidId}, {"data", "[]"}})["count"], 0)
        << "the server is still fine after the faults";
}

TEST(DevServerValidId, OnlyThePackageIdGivenOnTheCommandLineIsValid) {
    DevServerProcess server({"--valid-id", "com.other.game"});
    ASSERT_TRUE(server.Running()) << server.StartError();
    auto login = [&](const char* validId) {
        return server.Post("/api/user/login",
                           {{"validId", validId}, {"userId", "a"}, {"userPw", "b"}, {"userLoginType", "guest"}});
    };
    EXPECT_EQ(login("com.other.game")->status, 200);
    EXPECT_EQ(login("com.puppyidle.game")->status, 400);
}

TEST(DevServerCommandLine, BadOptionsStopTheServerBeforeItListens) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--port", "http"}, {"--port", "70000"}, {"--verbose"}, {"--valid-id"}, {"--operator-key"}}) {
        DevServerProcess server(args);
        EXPECT_FALSE(server.Running()) << args[0];
    }
}
