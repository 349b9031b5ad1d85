/*
 * Saves and loads user records through a running server and checks what comes back: an empty
 * object before the first save, then the newest record exactly as sent, and nothing of it for
 * another user. Both helpers build their form fields from uuid, which SetUp fills with a fresh
 * guest, so a test that assigns another id to it switches every later load and save to that
 * player.
 */
#include "tests/devserver/DevServerTest.h"

namespace {
struct DevServerSave : DevServerTest {
    std::string uuid;
    void SetUp() override {
        DevServerTest::SetUp();
        uuid = Guest("saver");
    }

    DevServerProcess::Fields Load(const std::string& collection) {
        return {{"validId", ValidId}, {"collectName", collection}, {"userUUID", uuid}};
    }
    DevServerProcess::Fields Save(const std::string& collection, const std::string& data) {
        return {{"validId", ValidId}, {"collectName", collection}, {"userUUID", uuid}, {"data", data}};
    }
};
}  // namespace

TEST_F(DevServerSave, NothingStoredYetLoadsAsAnEmptyObject) {
    for (const char* collection : {"data_user_public", "data_user_private"}) {
        const nlohmann::json reply = Call("/api/user/loaduserdata", Load(collection));
        ASSERT_TRUE(reply["result"]["data"].is_object()) << reply;
        EXPECT_EQ(reply["result"]["data"].dump(), "{}");
    }
}

// The client reads "result"."data" as an object and repairs 64-bit numbers by their digits, so the record
// comes back exactly as it was sent, member order and number text included.
TEST_F(DevServerSave, SavedRecordLoadsBackDigitForDigit) {
    const std::string record =
        R"({"version":7,"newUserInfo":{"exp":3000000000,"gold":1.50,"nickname":"\u00e9clair","dungeonBestRecordList":[1,2]}})";
    Call("/api/user/saveuserdata", Save("data_user_public", record));
    Call("/api/user/saveuserdata", Save("data_user_private", R"({"version":3})"));

    const auto reply = server.Post("/api/user/loaduserdata", Load("data_user_public"), Session(uuid));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, R"({"result":{"data":)" + record + "}}");
    EXPECT_EQ(Call("/api/user/loaduserdata", Load("data_user_private"))["result"]["data"]["version"], 3);
}

TEST_F(DevServerSave, ALaterSaveReplacesTheRecordOfThatUserOnly) {
    Call("/api/user/saveuserdata", Save("data_user_public", R"({"version":1})"));
    Call("/api/user/saveuserdata", Save("data_user_public", R"({"version":2})"));
    EXPECT_EQ(Call("/api/user/loaduserdata", Load("data_user_public"))["result"]["data"]["version"], 2);

    // From here Load asks for the new guest's record; a store that ignored the user would answer
    // with version 2 instead of {}.
    uuid = Guest("someone-else");
    EXPECT_EQ(Call("/api/user/loaduserdata", Load("data_user_public"))["result"]["data"].dump(), "{}");
}

// A played account's record runs to hundreds of kilobytes, far past the HTTP library's default form limit.
TEST_F(DevServerSave, LargeRecordsAreStoredWhole) {
    nlohmann::ordered_json record = {{"version", 1}, {"pad", std::string(600'000, 'x')}};
    Call("/api/user/saveuserdata", Save("data_user_public", record.dump()));
    EXPECT_EQ(
        Call("/api/user/loaduserdata", Load("data_user_public"))["result"]["data"]["pad"].get<std::string>().size(),
        600'000u);
}
