/*
 * Runs sequences of local and backend saves and checks the version each side ends with and which
 * copy loading then picks. A table row signs in its own user, saves, may replace the backend's
 * records with another device's, loads both sides and lets ChooseLoadedRecords fill the live
 * records. The public and private records carry separate versions, so one can come from the device
 * and the other from the backend. The remaining tests cover the allowSave switch, the requests of
 * a backend save and the nickname copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/data/SaveFixture.h"

namespace {
class SaveVersion : public SaveFixture {};

// pb is the public record's version and pr the private one's. The zeros are also what the table
// expects of a backend that has received nothing.
struct Versions {
    int32_t pb = 0;
    int32_t pr = 0;
};

enum class From { Device, Backend };

// The live records start at public 7 and private 3, marked 1 (gold, bTime); another device's records are
// marked 2, so the choice shows which side each record came from.
TEST_F(SaveVersion, SavesRaiseVersionsAndTheHigherCopyWinsEachRecordApart) {
    struct Case {
        const char* what;
        std::string saves;  // L: SaveLocal, S: SaveServer, in order
        std::optional<Versions> otherDevice;
        Versions device, backend;
        From pb, pr;
    };
    // The numbers follow from the start at 7 and 3. For "LS" the public version stays 7 on the
    // first local save, is uploaded as 8 and ends as 9 on the device; "S" alone ends as 8 on both
    // sides.
    const Case cases[] = {
        {"the first local save keeps the versions", "L", {}, {7, 3}, {0, 0}, From::Device, From::Device},
        {"each later local save raises both", "LLL", {}, {9, 5}, {0, 0}, From::Device, From::Device},
        {"a backend save after a local one leaves the device one above",
         "LS",
         {},
         {9, 5},
         {8, 4},
         From::Device,
         From::Device},
        {"a backend save as the first save leaves both equal", "S", {}, {8, 4}, {8, 4}, From::Backend, From::Backend},
        {"a tie goes to the backend", "L", Versions{7, 3}, {7, 3}, {7, 3}, From::Backend, From::Backend},
        {"public from the device, private from the backend",
         "L",
         Versions{5, 6},
         {7, 3},
         {5, 6},
         From::Device,
         From::Backend},
        {"public from the backend, private from the device",
         "L",
         Versions{8, 2},
         {7, 3},
         {8, 2},
         From::Backend,
         From::Device},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row's files and static data have to go first, or this row's first save
        // would no longer count as a first one. The row number in the user id keeps the backend
        // records apart too.
        std::filesystem::remove(LocalSave::PathOf(LocalSave::publicFile));
        std::filesystem::remove(LocalSave::PathOf(LocalSave::privateFile));
        Data::Reset();
        SignIn("versions" + std::to_string(row++));
        Data::allowSave = true;
        Data::pbData.version = 7;
        Data::pbData.newUserInfo.gold = 1;
        Data::prData.version = 3;
        Data::prData.bTime = 1;

        for (char save : c.saves) {
            if (save == 'L') {
                Data::SaveLocal();
            } else {
                ASSERT_TRUE(RunSaveServer());
            }
        }
        // Stored after the saves, so these records replace what an "S" or nothing left on the
        // backend for this user.
        if (c.otherDevice) {
            PublicData pb;
            pb.version = c.otherDevice->pb;
            pb.newUserInfo.gold = 2;
            PrivateData pr;
            pr.version = c.otherDevice->pr;
            pr.bTime = 2;
            StoreOnBackend(Data::pbtable, ToJson(pb));
            StoreOnBackend(Data::prtable, ToJson(pr));
        }

        // With the in-memory maps emptied, the device versions checked below have to come from the
        // files that SaveLocal wrote.
        Data::pbDic.clear();
        Data::prDic.clear();
        Data::LoadLocal();
        ASSERT_EQ(RunLoadServer(), Load::Success);
        EXPECT_EQ(Data::pbDataLocal->version, c.device.pb);
        EXPECT_EQ(Data::prDataLocal->version, c.device.pr);
        EXPECT_EQ(Data::pbDataServer->version, c.backend.pb);
        EXPECT_EQ(Data::prDataServer->version, c.backend.pr);

        ASSERT_TRUE(Data::ChooseLoadedRecords());
        // Without another device, a backend copy was uploaded by this row's own save and still
        // carries mark 1.
        const int64_t otherMark = c.otherDevice ? 2 : 1;
        EXPECT_EQ(Data::pbData.version, c.pb == From::Device ? c.device.pb : c.backend.pb);
        EXPECT_EQ(Data::pbData.newUserInfo.gold, c.pb == From::Device ? 1 : otherMark);
        EXPECT_EQ(Data::prData.version, c.pr == From::Device ? c.device.pr : c.backend.pr);
        EXPECT_EQ(Data::prData.bTime, c.pr == From::Device ? 1 : otherMark);
    }
}

TEST_F(SaveVersion, NothingIsSavedOrCalledBeforeSavingIsAllowed) {
    SignIn("notallowed1");
    bool called = false;
    Data::pbData.version = 7;
    Data::SaveLocal([&] { called = true; });
    Data::SaveServer([&] { called = true; });
    // Gives a request that was wrongly started time to reach the server before the checks look for
    // it.
    StepAWhile();
    EXPECT_FALSE(called);
    EXPECT_EQ(Data::pbData.version, 7);
    EXPECT_FALSE(std::filesystem::exists(LocalSave::PathOf(LocalSave::publicFile)));
    EXPECT_TRUE(Sent(QuorServer::saveuserdata).empty());
}

// The private upload goes out after the public one, then the level; a failed upload is only logged and the
// raised versions stay.
TEST_F(SaveVersion, BackendSaveSendsPublicPrivateThenLevelAndAFailureOnlyLogs) {
    SignIn("uploads1");
    Data::allowSave = true;
    Data::pbData.newUserInfo.userLevel = 12;
    ASSERT_TRUE(RunSaveServer());
    const auto saves = Sent(QuorServer::saveuserdata);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0][1].second, Data::pbtable);
    EXPECT_EQ(saves[1][1].second, Data::prtable);
    // One raise from a new record's version 0 gives 1 in the uploaded text.
    EXPECT_EQ(saves[1][3].second, R"({"serverIndate":null,"version":1,"bTime":0})");
    const auto levels = Sent(QuorServer::setUserLevel);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0][2].second, "12");

    ASSERT_TRUE(devserver.SetStatus(QuorServer::saveuserdata, 500));
    EXPECT_FALSE(RunSaveServer());
    // Both versions go from 1 to 2 before the upload is answered, so the private one is raised
    // although its request is not sent.
    EXPECT_EQ(Data::pbData.version, 2) << "the failed upload keeps its raise";
    EXPECT_EQ(Data::prData.version, 2);
    StepAWhile();
    // Two uploads from the successful save plus the one public upload that failed.
    EXPECT_EQ(Sent(QuorServer::saveuserdata).size(), 3u) << "the private record is not sent after a failure";
}

TEST_F(SaveVersion, NickCheckerCopiesTheBackendNicknameAndSaves) {
    SignIn("nick1");
    QuorServer::userNickname = "Biscuit";
    Data::allowSave = true;
    Data::NickChecker();
    EXPECT_EQ(Data::pbData.newUserInfo.nickname, "Biscuit");
    // Clearing the map makes LoadLocal show whether NickChecker also stored the name on the
    // device.
    Data::pbDic.clear();
    Data::LoadLocal();
    EXPECT_EQ(Data::pbDataLocal->newUserInfo.nickname, "Biscuit");
}
}  // namespace
