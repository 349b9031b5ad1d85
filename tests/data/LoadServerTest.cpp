#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonWriter.h"
#include "tests/data/SaveFixture.h"

namespace {
class LoadServer : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        SignIn("loader1");
    }

    static std::string PublicText(int32_t version, int64_t gold) {
        PublicData record;
        record.version = version;
        record.newUserInfo.gold = gold;
        return ToJson(record);
    }
};

// The canned reply answers both loads, so a shape that holds a version gives it to both records.
TEST_F(LoadServer, ReadsEachReplyShape) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int32_t pbVersion;
        int64_t gold;
        int32_t prVersion;
    };
    const Case cases[] = {
        {"nothing stored: new records", [] {}, 0, 0, 0},
        {"{} in the reply: new records",
         [&] { ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, R"({"result":{"data":{}}})")); }, 0, 0, 0},
        {"the stored records as objects",
         [&] {
             StoreOnBackend(Data::pbtable, PublicText(5, 77));
             StoreOnBackend(Data::prtable, R"({"serverIndate":null,"version":6,"bTime":0})");
         },
         5, 77, 6},
        {"a string holding the record's text",
         [&] {
             ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata,
                                            R"({"result":{"data":"{\"version\":9,\"newUserInfo\":{\"gold\":5}}"}})"));
         },
         9, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(devserver.Reset());
        Data::pbDataServer.reset();
        Data::prDataServer.reset();
        c.arrange();
        ASSERT_EQ(RunLoadServer(), Load::Success);
        ASSERT_TRUE(Data::pbDataServer && Data::prDataServer);
        EXPECT_EQ(Data::pbDataServer->version, c.pbVersion);
        EXPECT_EQ(Data::pbDataServer->newUserInfo.gold, c.gold);
        EXPECT_EQ(Data::pbDataServer->newUserInfo.digCount, 20) << "members the reply lacks keep their defaults";
        EXPECT_EQ(Data::prDataServer->version, c.prVersion);
        const auto loads = Sent(QuorServer::loaduserdata);
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_EQ(loads[0][1].second, Data::pbtable);
        EXPECT_EQ(loads[1][1].second, Data::prtable);
    }
}

// An older save holds the experience and the first two dungeon records as integers too wide for 32 bits.
TEST_F(LoadServer, GivesTheThreeWideNumbersAFractionAndLeavesEverythingElse) {
    auto record = ToJsonNode(PublicData());
    auto& user = record["newUserInfo"];
    user["exp"] = 3000000000;
    user["dungeonBestRecordList"] = nlohmann::ordered_json::parse("[3000000000,-3000000000,2500000000.5]");
    user["gold"] = 3000000000;
    user["bossBestRewardGold"] = 3000000000;
    StoreOnBackend(Data::pbtable, JsonWriter::Write(record));

    ASSERT_EQ(RunLoadServer(), Load::Success);
    const NewUserInfo& read = Data::pbDataServer->newUserInfo;
    EXPECT_DOUBLE_EQ(read.exp, 3000000000.001);
    EXPECT_EQ(read.dungeonBestRecordList, (std::vector<double>{3000000000.001, -3000000000.001, 2500000000.5}));
    EXPECT_EQ(read.gold, 3000000000);
    EXPECT_EQ(read.bossBestRewardGold, 3000000000);
}

// The start routine then shows its network message and lets the player try again.
TEST_F(LoadServer, FailsWhenACallFailsOrARecordCannotBeRead) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool publicRead;
    };
    const Case cases[] = {
        {"the backend answers 500", [&] { ASSERT_TRUE(devserver.SetStatus(QuorServer::loaduserdata, 500)); }, false},
        {"a reply that is no JSON", [&] { ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, "<html>")); },
         false},
        {"a reply without result.data",
         [&] { ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, R"({"result":"ok"})")); }, false},
        {"data that is neither record nor text",
         [&] { ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, R"({"result":{"data":[1]}})")); }, false},
        {"a string that holds no record",
         [&] { ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, R"({"result":{"data":"12:00"}})")); }, false},
        {"a wide integer the repair does not cover",
         [&] {
             auto record = ToJsonNode(PublicData());
             record["newUserInfo"]["dungeonBestRecordList"][2] = 3000000000;
             StoreOnBackend(Data::pbtable, JsonWriter::Write(record));
         },
         false},
        {"a private record that does not read",
         [&] {
             StoreOnBackend(Data::pbtable, PublicText(4, 1));
             StoreOnBackend(Data::prtable, R"({"version":"four"})");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(devserver.Reset());
        Data::pbDataServer.reset();
        Data::prDataServer.reset();
        Data::LoadLocal();
        c.arrange();
        EXPECT_EQ(RunLoadServer(), Load::Fail);
        EXPECT_EQ(Data::pbDataServer.has_value(), c.publicRead);
        EXPECT_FALSE(Data::prDataServer.has_value());
        EXPECT_FALSE(Data::ChooseLoadedRecords()) << "no copy is chosen";
    }
}
}  // namespace
