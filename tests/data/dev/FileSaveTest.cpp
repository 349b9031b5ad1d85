/*
 * Checks how FileSave writes the live record as a snapshot, keeps a list of snapshots per user and
 * loads one back into the live record. SaveToFile names a snapshot after the clock's ticks and
 * adds it to the user's stored list; LoadFileList rebuilds the shown list from that file. An
 * entry's Load reads its snapshot and then runs the callback, even when nothing could be loaded.
 * The clock is fixed so that names and times are known in advance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/dev/FileSave.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "tests/data/dev/DevToolsFixture.h"

namespace {
class FileSaveTest : public DevToolsFixture {
protected:
    void SetUp() override {
        DevToolsFixture::SetUp();
        // The time zone is fixed as well, because an entry's time text would otherwise depend on
        // the machine.
        SystemClock::SetTimeZone("UTC0");
        SystemClock::SetFixedUtc(taken);
    }
    void TearDown() override {
        SystemClock::Reset();
        DevToolsFixture::TearDown();
    }

    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const FileSave::SaveList& entry : FileSave::saveList) labels.push_back(entry.name);
        return labels;
    }
    static PublicData RecordWithGold(int64_t gold) {
        PublicData record;
        record.newUserInfo.gold = gold;
        return record;
    }
    // Counts the callback, so a test can tell that it ran exactly once per load.
    static void Load(const FileSave::SaveList& entry, int& done) {
        entry.Load([&done] { ++done; });
    }

    const DateTime taken{2024, 5, 6, 7, 8, 9};
};
}  // namespace

TEST_F(FileSaveTest, SnapshotsAreWrittenListedAndLoadBack) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.bestChapter = 3;
    user.bestStage = 7;
    user.gold = 123;
    ASSERT_TRUE(FileSave::SaveToFile());
    user.gold = 456;
    ASSERT_TRUE(FileSave::SaveToFile()) << "a second snapshot in the same tick";

    const std::string first = "save" + std::to_string(taken.Ticks());
    // The clock stands still between the two saves, so the second name takes the next tick instead
    // of overwriting the first file.
    const std::string second = "save" + std::to_string(taken.Ticks() + 1);
    EXPECT_TRUE(ReadFile(first));
    EXPECT_TRUE(ReadFile(second));
    ASSERT_TRUE(ReadFile("savelistuser-a"));

    // Both the record and the list are wiped, so the values checked below must come from the
    // files.
    user.gold = 0;
    FileSave::saveList.clear();
    FileSave::LoadFileList();
    // The entry for the loaded record comes first, followed by the two snapshots in the order they
    // were taken.
    ASSERT_EQ(FileSave::saveList.size(), 3u);
    const FileSave::SaveList& snapshot = FileSave::saveList[1];
    EXPECT_EQ(snapshot.filename, first);
    EXPECT_EQ(snapshot.name, "챕터3-7");
    EXPECT_EQ(snapshot.time, "2024-05-06 07:08:09");
    EXPECT_EQ(FileSave::saveList[2].filename, second);

    int done = 0;
    Load(snapshot, done);
    EXPECT_EQ(user.gold, 123);
    Load(FileSave::saveList[2], done);
    EXPECT_EQ(user.gold, 456);
    EXPECT_EQ(done, 2);
}

TEST_F(FileSaveTest, TheListDropsRecentEntriesAndStartsWithTheLoadedRecord) {
    FileSave::LoadFileList();
    EXPECT_EQ(Labels(), std::vector<std::string>{"가장 최근 플레이한 위치"}) << "no stored list";

    // Both stored names that contain "최근" are dropped, including the old first entry. A new first
    // entry is then put in front, so four stored entries become three.
    WriteFile("savelistuser-a", ToJson(std::vector<FileSave::SaveList>{
                                    {"", "가장 최근 플레이한 위치", ""},
                                    {"save100", "챕터1-1", "2024-01-01 00:00:00"},
                                    {"save200", "최근 보스", "2024-01-02 00:00:00"},
                                    {"save300", "챕터2-5", "2024-01-03 00:00:00"},
                                }));
    FileSave::LoadFileList();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"가장 최근 플레이한 위치", "챕터1-1", "챕터2-5"}));
    EXPECT_EQ(FileSave::saveList[0].filename, "");
    EXPECT_EQ(FileSave::saveList[0].time, "");
}

TEST_F(FileSaveTest, ASnapshotJoinsTheStoredListOfItsOwnUser) {
    ASSERT_TRUE(FileSave::SaveToFile());
    QuorServer::userUUID = "user-b";
    FileSave::LoadFileList();
    ASSERT_TRUE(FileSave::SaveToFile()) << "user-b's list is written after user-a's was shown";
    QuorServer::userUUID = "user-a";
    FileSave::saveList.clear();
    // One second later, so this snapshot's name differs from those already written.
    SystemClock::SetFixedUtc(taken.AddSeconds(1));
    ASSERT_TRUE(FileSave::SaveToFile()) << "without the list read first";

    FileSave::LoadFileList();
    // user-a's new snapshot joined the stored list even though the list in memory was empty, and
    // user-b's snapshot is not among the entries.
    EXPECT_EQ(FileSave::saveList.size(), 3u) << "the fresh entry and user-a's two snapshots";
    QuorServer::userUUID = "user-b";
    FileSave::LoadFileList();
    EXPECT_EQ(FileSave::saveList.size(), 2u);
}

TEST_F(FileSaveTest, OnlySnapshotNamesOfTheDataFolderAreLoaded) {
    // The folder's own name lets one of the paths below lead back to the existing pbcopy file, so
    // a load that followed it would set gold to 999.
    const std::string folder = std::filesystem::path(DataPath::Get()).filename().string();
    WriteFile("pbcopy", ToJson(RecordWithGold(999)));
    WriteFile("save1x", ToJson(RecordWithGold(999)));
    Data::pbData.newUserInfo.gold = 5;
    // Each name differs from "save" followed by digits: another prefix, a path, a trailing letter,
    // no digits or a capital letter.
    const std::vector<std::string> names = {"pbcopy",        "../" + folder + "/pbcopy", "save1x", "save", "Save1",
                                            "save/../pbcopy"};
    for (const std::string& name : names) {
        int done = 0;
        Load({name, "챕터1-1", ""}, done);
        EXPECT_EQ(Data::pbData.newUserInfo.gold, 5) << name;
        EXPECT_EQ(done, 1) << name;
        EXPECT_FALSE(FileSave::IsSnapshotName(name)) << name;
    }
    EXPECT_TRUE(FileSave::IsSnapshotName("save638505000000000000"));
}

TEST_F(FileSaveTest, AMissingOrBrokenSnapshotKeepsTheRecordAndGoesOn) {
    // This text ends in the middle of an object, so it cannot be parsed; save8 in the loop does
    // not exist at all.
    WriteFile("save7", "{\"newUserInfo\": ");
    Data::pbData.newUserInfo.gold = 5;
    for (const char* name : {"save7", "save8"}) {
        int done = 0;
        Load({name, "챕터1-1", ""}, done);
        EXPECT_EQ(Data::pbData.newUserInfo.gold, 5) << name;
        EXPECT_EQ(done, 1) << name;
    }
}
