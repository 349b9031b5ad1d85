/*
 * Drives a LatestFileWriter through a HeldDisk that stalls or fails writes on demand. Put hands
 * bytes over, Flush tells whether they landed, and the file is read back for the outcome. Tests
 * that hold the disk wait for a write to arrive there before putting more, so their results don't
 * hang on thread timing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <string>

#include "engine/io/AtomicFile.h"
#include "engine/io/LatestFileWriter.h"
#include "tests/engine/io/HeldDisk.h"
#include "tests/engine/io/TempFolder.h"

namespace {
struct LatestFileWriterTest : testing::Test {
    TempFolder folder;
    std::string file = folder.File("prefs.json");
    HeldDisk disk;
    std::optional<LatestFileWriter> writer;

    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        writer.emplace(file, [this](const std::string& path, std::string_view bytes) { return disk.Write(path, bytes); });
    }
    void TearDown() override {
        // A test that ended early may leave the disk held. Releasing it first lets the writer
        // finish, as its end waits for what was put.
        disk.Release();
        writer.reset();
    }
    std::string OnDisk() const { return AtomicFile::ReadAll(file).value_or("(none)"); }
};
}  // namespace

TEST_F(LatestFileWriterTest, PutsDuringAWriteFoldIntoOneWriteOfTheNewest) {
    disk.Hold();
    writer->Put("0");
    disk.WaitForHeldWrite();
    for (int i = 1; i <= 10; ++i) writer->Put(std::to_string(i));
    EXPECT_EQ(OnDisk(), "(none)") << "Put returns before the disk is written";
    disk.Release();
    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(OnDisk(), "10");
    EXPECT_EQ(disk.Finished(), 2) << "the one in flight and one of the ten";
}

TEST_F(LatestFileWriterTest, AFailedWriteIsKeptUntilWrittenAgainOrNewerBytesComeInstead) {
    disk.FailNext(2);
    writer->Put("first");
    EXPECT_FALSE(writer->Flush()) << "the write and the flush's second try both failed";
    EXPECT_TRUE(writer->Failed());
    EXPECT_EQ(OnDisk(), "(none)");
    EXPECT_TRUE(writer->Flush()) << "the kept bytes are tried again";
    EXPECT_EQ(OnDisk(), "first");

    disk.FailNext(2);
    writer->Put("second");
    EXPECT_FALSE(writer->Flush());
    writer->Put("third");
    EXPECT_TRUE(writer->Flush());
    EXPECT_FALSE(writer->Failed());
    EXPECT_EQ(OnDisk(), "third");
    EXPECT_EQ(disk.Finished(), 6) << "first three times, second twice and not again after the third";
}

TEST_F(LatestFileWriterTest, TheEndWaitsForWhatWasPut) {
    disk.Hold();
    writer->Put("a");
    disk.WaitForHeldWrite();
    writer->Put("b");
    // The release needs its own thread, because reset blocks this one until both "a" and "b" are
    // through.
    std::thread release([this] { disk.Release(); });
    writer.reset();
    release.join();
    EXPECT_EQ(OnDisk(), "b");
}
