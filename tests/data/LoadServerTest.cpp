/*
 * Drives the load of the public and private records from a local backend and checks the resulting
 * server copies, the requests sent, the files set aside and the log. Replies come either from
 * records stored on that backend or from a canned text that answers both requests alike. The tests
 * separate three outcomes: a record that is read, a failed call that ends the load with Fail, and
 * an unreadable record that is kept on disk and replaced by a new one. The last test follows the
 * load through the choice of copies and a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/json/JsonWriter.h"
#include "tests/data/SaveFixture.h"

namespace {
class LoadServer : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        SignIn("loader1");
    }

    // Starts from a new record and sets just these two members, so a loaded copy can be recognised
    // by its version and gold.
    static std::string PublicText(int32_t version, int64_t gold) {
        PublicData record;
        record.version = version;
        record.newUserInfo.gold = gold;
        return ToJson(record);
    }

    // directory_iterator gives no particular order, so callers use the number of names, or the
    // name itself once they know there is just one.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename());
        return names;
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
    // Each row ends with the expected public version, gold and private version. Stored records
    // differ (5 and 6), which shows that each goes to its own copy; the canned string gives 9 to
    // both. In that last row data is a text that has to be parsed a second time.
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
        // Clears the replies and records of the row before; the server copies are emptied as well,
        // so a value seen below must come from this load.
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
        // One request per record, the public one first; the second parameter of each names the
        // collection.
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_EQ(loads[0][1].second, Data::pbtable);
        EXPECT_EQ(loads[1][1].second, Data::prtable);
    }
}

// An older save holds the experience and the first two dungeon records as integers too wide for 32 bits.
TEST_F(LoadServer, GivesTheThreeWideNumbersAFractionAndLeavesEverythingElse) {
    auto record = ToJsonNode(PublicData());
    auto& user = record["newUserInfo"];
    // As a whole number this is too wide for 32 bits, and the load gives it a small fraction
    // before reading: 3000000000 becomes 3000000000.001. Negative values move away from zero, so
    // -3000000000 becomes -3000000000.001.
    user["exp"] = 3000000000;
    // The third entry already has a fraction and comes back unchanged.
    user["dungeonBestRecordList"] = nlohmann::ordered_json::parse("[3000000000,-3000000000,2500000000.5]");
    // Gold and the boss reward are just as wide but are 64-bit integers, so they must come back
    // exact.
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
TEST_F(LoadServer, FailsWhenACallFailsOrTheReplyHoldsNoRecord) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"the backend answers 500", [&] { ASSERT_TRUE(devserver.SetStatus(QuorServer::loaduserdata, 500)); }},
        {"a reply without result.data",
         [&] { ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, R"({"result":"ok"})")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(devserver.Reset());
        Data::pbDataServer.reset();
        Data::prDataServer.reset();
        // Local copies are present, so ChooseLoadedRecords below can refuse only because the
        // server copies are absent.
        Data::LoadLocal();
        c.arrange();
        // Neither copy is set on failure, so a retry starts clean and no half-loaded pair can be
        // chosen.
        EXPECT_EQ(RunLoadServer(), Load::Fail);
        EXPECT_FALSE(Data::pbDataServer.has_value());
        EXPECT_FALSE(Data::prDataServer.has_value());
        EXPECT_FALSE(Data::ChooseLoadedRecords()) << "no copy is chosen";
    }
    EXPECT_TRUE(FilesStartingWith("data_user_").empty()) << "nothing to keep";
}

// A record that does not read would not read on a retry either: the reply is kept as it came, the record counts
// as missing and the start goes on.
TEST_F(LoadServer, ARecordThatDoesNotReadIsKeptAsideAndCountsAsMissing) {
    struct Case {
        const char* what;
        std::string collection;  // the record that does not read
        std::string stored;      // its text on the backend, or empty for a canned reply
        std::string reply;       // what the backend answers, kept as it came
    };
    // 600 open brackets and 600 closing ones: well-formed JSON, but nested too deeply for the
    // reader, and its version 9 must not get through.
    const std::string deep = R"({"version":9,"x":)" + std::string(600, '[') + std::string(600, ']') + "}";
    auto wide = ToJsonNode(PublicData());
    // The repair of wide integers covers the first two entries of this list; a whole number in the
    // third one stays as it is and makes the record unreadable.
    wide["newUserInfo"]["dungeonBestRecordList"][2] = 3000000000;
    // Wraps a record in the reply's outer shape, to compare with the kept file, which holds the
    // whole reply and not just the record.
    const auto stored = [](const std::string& record) { return R"({"result":{"data":)" + record + "}}"; };
    const Case cases[] = {
        {"a reply that is no JSON", Data::pbtable, "", "<html>"},
        // The local backend refuses to store such a record, so another backend's reply stands in for it.
        {"a record nested past the reader's bound", Data::pbtable, "", stored(deep)},
        {"data that is neither record nor text", Data::pbtable, "", R"({"result":{"data":[1]}})"},
        {"a string that holds no record", Data::pbtable, "", R"({"result":{"data":"12:00"}})"},
        {"a wide integer the repair does not cover", Data::pbtable, JsonWriter::Write(wide),
         stored(JsonWriter::Write(wide))},
        {"a private record of wrong types", Data::prtable, R"({"version":"four"})", stored(R"({"version":"four"})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(devserver.Reset());
        // Files from the row before would otherwise be counted again below.
        for (const std::string& name : FilesStartingWith("data_user_")) std::filesystem::remove(folder / name);
        logs.clear();
        Data::pbDataServer.reset();
        Data::prDataServer.reset();
        if (c.stored.empty()) {
            ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, c.reply));
        } else {
            // The private row needs a public record that reads; its version 4 then shows that only
            // the private one was replaced.
            if (c.collection == Data::prtable) StoreOnBackend(Data::pbtable, PublicText(4, 1));
            StoreOnBackend(c.collection, c.stored);
        }
        ASSERT_EQ(RunLoadServer(), Load::Success);
        ASSERT_TRUE(Data::pbDataServer && Data::prDataServer);

        const bool publicKept = c.collection == Data::pbtable;
        // An unreadable public record counts as missing and gives version 0.
        EXPECT_EQ(Data::pbDataServer->version, publicKept ? 0 : 4);
        EXPECT_EQ(ToJson(*Data::prDataServer), ToJson(PrivateData())) << "a new record, or the stored none";
        const std::vector<std::string> kept = FilesStartingWith(c.collection + ".bad-");
        ASSERT_EQ(kept.size(), 1u);
        // A canned reply is unreadable for both collections, so both are set aside; a stored
        // record spoils only its own load.
        EXPECT_EQ(FilesStartingWith("data_user_").size(), c.stored.empty() ? 2u : 1u)
            << "only that record is kept; a canned reply answers both loads";
        EXPECT_EQ(AtomicFile::ReadAll((folder / kept[0]).string()), c.reply);
        EXPECT_TRUE(Logged(LogType::Warning, "LoadServer: the backend's " + c.collection + " does not read"));
        EXPECT_TRUE(Logged(LogType::Warning, "it is kept as " + kept[0] + " and counts as missing"));
        EXPECT_FALSE(Logged(LogType::Error, "LoadServer")) << "an error would be reported to the backend";
        EXPECT_FALSE(Logged(LogType::Warning, folder.filename().string())) << "the data folder is the save key";
    }
}

// The planted record no longer stops the start: the local copy wins the choice and the next save replaces it.
TEST_F(LoadServer, TheNextSaveReplacesARecordThatDidNotRead) {
    // Version 50 is far above the local 3, so the local copy could not win if this number were
    // taken into account.
    const std::string deep = R"({"version":50,"x":)" + std::string(600, '[') + std::string(600, ']') + "}";
    ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, R"({"result":{"data":)" + deep + "}}"));
    PublicData local;
    local.version = 3;
    local.newUserInfo.gold = 123;
    // Entries are stored under the user's id, so it has to be the signed-in one for LoadLocal to
    // find the record.
    ASSERT_TRUE(LocalSave::Write(LocalSave::publicFile, {{QuorServer::userUUID, ToJson(local)}}));
    Data::LoadLocal();
    ASSERT_EQ(RunLoadServer(), Load::Success);
    // The canned reply would go on answering loads and hide what the save stored, so it goes
    // before the second load.
    ASSERT_TRUE(devserver.ClearReply(QuorServer::loaduserdata));
    ASSERT_TRUE(Data::ChooseLoadedRecords());
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 123);
    Data::allowSave = true;

    ASSERT_TRUE(RunSaveServer());
    Data::pbDataServer.reset();
    ASSERT_EQ(RunLoadServer(), Load::Success);
    // The save raised the local version 3 to 4, and the planted 50 is gone from the backend.
    EXPECT_EQ(Data::pbDataServer->version, 4);
    EXPECT_EQ(Data::pbDataServer->newUserInfo.gold, 123);
}
}  // namespace
