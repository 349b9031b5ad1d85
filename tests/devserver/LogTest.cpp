/*
 * Sends item logs, error reports and a login log to a running server. The item lists are checked
 * by the count in the reply; for the reports, the status and JSON checks inside Call are the whole
 * test.
 */
#include "tests/devserver/DevServerTest.h"

using DevServerLog = DevServerTest;

TEST_F(DevServerLog, ItemLogListsAreStoredWhole) {
    const std::string uuid = Guest("spender");
    nlohmann::json records = nlohmann::json::array();
    // The list has to survive as one form field, and each count of 9,000,000,000 is beyond 32
    // bits, whose unsigned limit is 4,294,967,295. A reply count of 40 means no record was
    // dropped.
    for (int i = 0; i < 40; ++i)
        records.push_back({{"uuid", uuid},
                           {"type", 17},
                           {"count", 9'000'000'000LL},
                           {"routetype", 0},
                           {"itemtype", "Puppy" + std::to_string(i)},
                           {"route", "Mail"}});
    for (const char* path : {"/api/inven/getitem", "/api/inven/useitem"}) {
        const nlohmann::json reply = CallAs(uuid, path, {{"validId", ValidId}, {"data", records.dump()}});
        EXPECT_EQ(reply.value("result", ""), "ok");
        EXPECT_EQ(reply.value("count", 0), 40);
    }
}

// The log hook can report an error before anyone has logged in: an empty userUUID is allowed there.
TEST_F(DevServerLog, ReportsAndLoginLogsAreAccepted) {
    const std::string uuid = Guest("reporter");
    const std::string report = R"({"stackTrace":"at Start","condition":"NullReference","type":"Exception"})";
    Call("/api/errorlog/saveErrorLog", {{"validId", ValidId}, {"userUUID", ""}, {"errorjson", report}});
    Call("/api/errorlog/saveErrorLog", {{"validId", ValidId}, {"userUUID", uuid}, {"errorjson", report}});
    Call("/api/errorlog/saveCustomLog",
         {{"validId", ValidId}, {"userUUID", uuid}, {"errorname", "LoadCheck"}, {"error", "BeforeExcelLoad"}});
    Call("/api/user/loginlog", {{"validId", ValidId}, {"userUUID", uuid}, {"loginDay", "3"}});
}
