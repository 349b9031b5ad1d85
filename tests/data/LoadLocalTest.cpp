/*
 * Runs Data::LoadLocal against real encrypted files in a temporary folder and checks what ends up
 * in the loaded copies, in the kept entries of other users, on disk and in the log. A file maps
 * user ids to record texts, so damage can hit the whole file or a single entry, and the two are
 * handled differently. Several tests then copy the loaded record into the live one and call
 * SaveLocal, to see that a later save neither loses other accounts nor touches what was set aside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/crypto/Crypt.h"
#include "engine/json/Json.h"
#include "tests/data/LocalSaveFixture.h"

namespace {
class LoadLocal : public LocalSaveFixture {
protected:
    // The files are encrypted with the data folder's path, so a file made under another path does
    // not decrypt here, and the path must not show up in a log.
    std::string Key() const { return folder.string(); }

    // Decrypts and parses a file independently of LoadLocal, so a save is checked by what is on
    // disk. FileText waits for the pending write first. A failed step is reported and falls back
    // to empty text, so the test goes on without throwing.
    LocalSave::Dic ReadFile(std::string_view fileName) const {
        LocalSave::Dic dic;
        const auto cipher = FileText(fileName);
        EXPECT_TRUE(cipher.has_value());
        const auto text = Crypt::Decrypt(cipher.value_or(""), Key());
        EXPECT_TRUE(text.has_value()) << "the key is the data folder's path";
        EXPECT_TRUE(FromJson(text.value_or(""), dic));
        return dic;
    }
};

TEST_F(LoadLocal, MissingFilesGiveNewCopiesQuietly) {
    bool done = false;
    Data::LoadLocal([&] { done = true; });
    EXPECT_TRUE(done);
    ASSERT_TRUE(Data::pbDataLocal && Data::prDataLocal);
    EXPECT_EQ(ToJson(*Data::pbDataLocal), ToJson(PublicData()));
    EXPECT_EQ(ToJson(*Data::prDataLocal), ToJson(PrivateData()));
    EXPECT_TRUE(logged.empty());
}

// The game goes on with a new public copy, so the backend's wins; the private file still counts. The bad file
// is kept under a new name, never overwritten, and the warning names the file but not the key.
TEST_F(LoadLocal, AFileThatDoesNotDecryptOrReadIsSetAsideAndANewCopyStarts) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A valid private entry is present in each row; version 4 coming back shows that a bad public
    // file does not drag the private one down.
    const std::string privateEntry = R"({"serverIndate":null,"version":4,"bTime":0})";
    // Each row gets one step further before it fails: Base64, decryption, JSON parsing, and last
    // the shape, where the entry is an object instead of a text.
    const Case cases[] = {
        {"no Base64", "!!not a save!!"},
        {"another folder's key", Crypt::Encrypt(R"({"user-A":"{}"})", "/home/someone/else")},
        {"no JSON inside", Crypt::Encrypt("plain words", Key())},
        {"no map of texts", Crypt::Encrypt(R"({"user-A":{"version":3}})", Key())},
    };
    // The name is built from the clock, which stands still in these tests, so every row asks for
    // the same stem.
    const std::string stem = "pbdata.bad-" + std::to_string(FixedNow.Ticks());
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        ASSERT_TRUE(LocalSave::Write(LocalSave::privateFile, {{UserA, privateEntry}}));
        ASSERT_TRUE(AtomicFile::Write(PathOf(LocalSave::publicFile), c.bytes));
        // A leftover entry from an earlier load must not survive, or the next save would write it
        // into the new file.
        Data::pbDic = {{"stale", "{}"}};

        Data::LoadLocal();
        ASSERT_TRUE(Data::pbDataLocal && Data::prDataLocal);
        EXPECT_EQ(ToJson(*Data::pbDataLocal), ToJson(PublicData()));
        EXPECT_EQ(Data::prDataLocal->version, 4);
        EXPECT_TRUE(Data::pbDic.empty());

        // The first row takes the plain stem; later ones find it in use and get a number, so the
        // second ends in "-2" and the fourth in "-4".
        const std::string aside = row == 0 ? stem : stem + "-" + std::to_string(row + 1);
        EXPECT_FALSE(std::filesystem::exists(PathOf(LocalSave::publicFile)));
        EXPECT_EQ(FileText("/" + aside), c.bytes);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].first, LogType::Warning);
        EXPECT_NE(logged[0].second.find("pbdata"), std::string::npos);
        EXPECT_NE(logged[0].second.find(aside), std::string::npos);
        EXPECT_EQ(logged[0].second.find(Key()), std::string::npos);

        // SaveLocal writes the live record, so the loaded copy is put there by hand; no choice
        // between local and backend copies is made here.
        Data::pbData = *Data::pbDataLocal;
        Data::SaveLocal();
        EXPECT_EQ(ReadFile(LocalSave::publicFile).count(UserA), 1u) << "a new file is written";
        EXPECT_EQ(FileText("/" + aside), c.bytes) << "the bad file stays";
        ASSERT_TRUE(std::filesystem::remove(PathOf(LocalSave::publicFile)));
        ++row;
    }
    // One file per row shows that no set-aside file replaced an earlier one.
    EXPECT_EQ(FilesStartingWith("pbdata.bad-").size(), std::size(cases));
    EXPECT_TRUE(FilesStartingWith("prdata.bad-").empty());
}

// Only the signed-in user's entry is lost: the file stays in use with the other accounts, a copy keeps the whole
// of it, and the next file written holds the others unchanged.
TEST_F(LoadLocal, AnUnreadableEntryOfThisUserKeepsTheOtherAccounts) {
    // This text leaves out most members, so reading it into a record and writing it back would
    // change it. Finding it unaltered later proves that other users' entries are carried as raw
    // text.
    const std::string theirs = R"({"version":30,"newUserInfo":{"gold":55}})";
    const std::string third = R"({"version":2})";
    // The file itself is sound; only UserA's entry fails, since its version is a word where a
    // number belongs.
    ASSERT_TRUE(LocalSave::Write(LocalSave::publicFile,
                                 {{UserA, R"({"version":"three"})"}, {"user-B", theirs}, {"user-C", third}}));
    const auto original = FileText(LocalSave::publicFile);

    Data::LoadLocal();
    ASSERT_TRUE(Data::pbDataLocal);
    EXPECT_EQ(ToJson(*Data::pbDataLocal), ToJson(PublicData()));
    // The unreadable entry is dropped from the map while the others stay, ready to be written
    // again beside UserA's new one.
    EXPECT_EQ(Data::pbDic, (LocalSave::Dic{{"user-B", theirs}, {"user-C", third}}));
    EXPECT_EQ(FileText(LocalSave::publicFile), original) << "a kill before the next save loses nobody";
    const std::string aside = "pbdata.bad-" + std::to_string(FixedNow.Ticks());
    EXPECT_EQ(FileText("/" + aside), original);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, LogType::Warning);
    EXPECT_NE(logged[0].second.find("a copy is kept as " + aside), std::string::npos) << logged[0].second;
    EXPECT_EQ(logged[0].second.find(folder.filename().string()), std::string::npos) << "the key stays out";

    Data::pbData = *Data::pbDataLocal;
    Data::pbData.newUserInfo.gold = 7;
    Data::SaveLocal();
    const LocalSave::Dic written = ReadFile(LocalSave::publicFile);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written.at("user-B"), theirs);
    EXPECT_EQ(written.at("user-C"), third);
    // With its old entry gone, the user starts from a new record, so version 0 is written as 0 and
    // not raised.
    PublicData mine;
    mine.newUserInfo.gold = 7;
    EXPECT_EQ(written.at(UserA), ToJson(mine)) << "a new record, its version unchanged";
}

TEST_F(LoadLocal, TheOtherUsersEntrySurvivesASaveUnchanged) {
    PublicData mine;
    mine.version = 5;
    mine.newUserInfo.gold = 1;
    const std::string theirs = R"({"version":30,"newUserInfo":{"gold":55}})";
    ASSERT_TRUE(LocalSave::Write(LocalSave::publicFile, {{UserA, ToJson(mine)}, {"user-B", theirs}}));
    // The private file exists but has no entry for UserA, which has to give a new record without
    // disturbing user-B.
    ASSERT_TRUE(LocalSave::Write(LocalSave::privateFile, {{"user-B", R"({"version":31})"}}));

    Data::LoadLocal();
    EXPECT_EQ(Data::pbDataLocal->newUserInfo.gold, 1) << "the signed-in user's entry";
    EXPECT_EQ(Data::prDataLocal->version, 0) << "no private entry of this user yet";

    Data::pbData = *Data::pbDataLocal;
    Data::pbData.newUserInfo.gold = 9;
    Data::prData.version = 2;
    Data::SaveLocal();
    const LocalSave::Dic pb = ReadFile(LocalSave::publicFile);
    const LocalSave::Dic pr = ReadFile(LocalSave::privateFile);
    ASSERT_EQ(pb.size(), 2u);
    EXPECT_EQ(pb.at("user-B"), theirs);
    // UserA already had a public entry, so the save raises its version from 5 to 6. The private
    // record had none, and its version 2 is written as it is.
    mine.version = 6;
    mine.newUserInfo.gold = 9;
    EXPECT_EQ(pb.at(UserA), ToJson(mine));
    ASSERT_EQ(pr.size(), 2u);
    EXPECT_EQ(pr.at("user-B"), R"({"version":31})");
    EXPECT_EQ(pr.at(UserA), R"({"serverIndate":null,"version":2,"bTime":0})") << "first private save keeps it";
}
}  // namespace
