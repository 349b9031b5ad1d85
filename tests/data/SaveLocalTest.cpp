#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/json/Json.h"
#include "tests/data/LocalSaveFixture.h"

namespace {
class SaveLocal : public LocalSaveFixture {
protected:
    void SetUp() override {
        LocalSaveFixture::SetUp();
        LocalSaveWriter::SetFileWriterForTests([this](const std::string& path, std::string_view bytes) {
            ++filesWritten;
            return !failing && AtomicFile::Write(path, bytes);
        });
    }
    void TearDown() override {
        failing = false;
        LocalSaveFixture::TearDown();
        LocalSaveWriter::SetFileWriterForTests({});
    }

    // The signed-in user's public record as the disk holds it once the pending save has landed.
    PublicData Saved() {
        LocalSave::Dic dic;
        EXPECT_EQ(LocalSave::Read(LocalSave::publicFile, dic), LocalSave::Outcome::Read);
        PublicData record;
        EXPECT_TRUE(FromJson(dic[UserA], record));
        return record;
    }

    std::atomic<bool> failing = false;
    std::atomic<int> filesWritten = 0;
};

// Each call raises the versions at once, as the purchase journal expects; ten calls make one write of the newest
// records, and every done runs after it.
TEST_F(SaveLocal, VersionsRiseAtTheCallAndTheDonesWaitForTheOneWrite) {
    Data::SaveLocal();
    LocalSaveWriter::Flush();
    const int32_t first = Data::pbData.version;
    filesWritten = 0;
    int dones = 0;
    for (int call = 1; call <= 10; ++call) {
        ++Data::pbData.newUserInfo.gold;
        Data::SaveLocal([&] { ++dones; });
        EXPECT_EQ(Data::pbData.version, first + call);
        EXPECT_EQ(Data::prData.version, first + call);
    }
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(Saved().version, first + 10);
    EXPECT_EQ(Saved().newUserInfo.gold, 10);
    EXPECT_EQ(dones, 10);
    EXPECT_EQ(filesWritten, 2) << "one write of both files";
}

// A save that does not reach the disk runs no done (the purchase waiting on it is not finished); the state is kept
// and its done runs once a retry has written it.
TEST_F(SaveLocal, ADoneWaitsOutAFailedWrite) {
    bool done = false;
    failing = true;
    Data::pbData.newUserInfo.gold = 42;
    Data::SaveLocal([&] { done = true; });
    EXPECT_FALSE(LocalSaveWriter::Flush());
    for (int frame = 0; frame < 10; ++frame) Engine::Step(1.0 / 60.0);
    EXPECT_FALSE(done);
    EXPECT_TRUE(FilesStartingWith("pbdata").empty()) << "nothing written";
    EXPECT_EQ(logged.size(), 1u) << "the failure is logged once";

    failing = false;
    EXPECT_EQ(Saved().newUserInfo.gold, 42);
    EXPECT_TRUE(done);
}
}  // namespace
