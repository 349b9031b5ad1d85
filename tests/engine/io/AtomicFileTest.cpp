/*
 * Checks that a file write either replaces the whole content or leaves the old file as it was.
 * Write goes through a temporary file in the same folder and a final rename, so the tests compare
 * both the target's content and the list of names in the folder. Failures are provoked for real,
 * with file size limits, permissions, a folder in the way and a killed child process.
 * RemoveLeftovers then clears what a killed writer left, and WriteAll is held to the same rules
 * for many files at once.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "tests/engine/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {
struct AtomicFileTest : testing::Test {
    // Declared before target, whose initializer uses it.
    TempFolder folder;
    std::string target = folder.File("pbdata");

    void SetUp() override {
        // Keeps expected failures off the console; TearDown resets Debug for the next test.
        Debug::SetConsole(false);
        ASSERT_FALSE(folder.path.empty());
        ASSERT_TRUE(AtomicFile::Write(target, std::string_view("old save")));
    }
    void TearDown() override { Debug::ResetForTests(); }

    // Lists folders and links too, but does not descend, so a stray temporary file shows up by
    // name.
    std::set<std::string> FolderContent() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path)) names.insert(entry.path().filename().string());
        return names;
    }
};

// The process may write at most a few bytes to any file: a disk that fills up in the middle of a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        // Ignored before the limit drops: a write past the limit then fails with an error instead
        // of killing the test process.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        // Only the soft limit is lowered. The hard one stays, so an unprivileged process can raise
        // the limit again afterwards.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Limit and signal handler belong to the whole process, so both must be put back before other
    // code writes files.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit previous{};
    void (*oldHandler)(int) = nullptr;
};
}  // namespace

TEST_F(AtomicFileTest, ReplacesTheWholeContentAndLeavesNothingElse) {
    // Covers an empty text, bytes with zeros at both ends, whose length must be given as 11, and 3
    // MiB of text.
    const std::string contents[] = {"", "new save", std::string("\0\x01\xff binary\0", 11), std::string(3 << 20, 'x')};
    for (const std::string& content : contents) {
        ASSERT_TRUE(AtomicFile::Write(target, content));
        EXPECT_EQ(AtomicFile::ReadAll(target), content);
        EXPECT_EQ(FolderContent(), std::set<std::string>{"pbdata"});
    }
}

TEST_F(AtomicFileTest, WriteThatFailsHalfWayKeepsTheOldFile) {
    {
        // 16 of the 1000 bytes fit, so the write breaks off part way. The block ends the limit
        // before the checks.
        FileSizeLimit limit(16);
        EXPECT_FALSE(AtomicFile::Write(target, std::string(1000, 'n')));
    }
    EXPECT_EQ(AtomicFile::ReadAll(target), "old save");
    EXPECT_EQ(FolderContent(), std::set<std::string>{"pbdata"});
}

TEST_F(AtomicFileTest, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // Without write permission on the folder no new name can be created in it, so the temporary
    // file cannot come into being.
    fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(AtomicFile::Write(target, std::string_view("new save")));
    // Given back before the checks, so the folder can be emptied and removed afterwards.
    fs::permissions(folder.path, fs::perms::owner_all);
    EXPECT_EQ(AtomicFile::ReadAll(target), "old save");
    EXPECT_EQ(FolderContent(), std::set<std::string>{"pbdata"});
}

// A folder where the file should be makes the final rename fail after the temporary file was written.
TEST_F(AtomicFileTest, FailedRenameRemovesTheTemporaryFile) {
    fs::create_directory(folder.File("prdata"));
    EXPECT_FALSE(AtomicFile::Write(folder.File("prdata"), std::string_view("new save")));
    EXPECT_TRUE(fs::is_directory(folder.File("prdata")));
    EXPECT_EQ(FolderContent(), (std::set<std::string>{"pbdata", "prdata"}));
}

TEST_F(AtomicFileTest, MissingFolderFailsAndCreatesNothing) {
    EXPECT_FALSE(AtomicFile::Write(folder.File("missing/pbdata"), std::string_view("new save")));
    EXPECT_EQ(FolderContent(), std::set<std::string>{"pbdata"});
}

TEST_F(AtomicFileTest, ReadAllRefusesWhatIsNotAFile) {
    fs::create_directory(folder.File("sub"));
    // A missing file gives nullopt and not an empty string, which is the valid content of an empty
    // file.
    EXPECT_EQ(AtomicFile::ReadAll(folder.File("absent")), std::nullopt);
    EXPECT_EQ(AtomicFile::ReadAll(folder.File("sub")), std::nullopt);
}

// The child dies inside write(): past its file size limit the kernel kills it with SIGXFSZ, as a kill in the
// middle of a save would, before the rename and before any clean-up.
TEST_F(AtomicFileTest, KilledWriteLeavesATemporaryFileThatTheNextStartRemoves) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The kill would otherwise be able to leave a core file behind.
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // With the signal ignored, the write would merely fail and could clean up after itself.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // 1 MiB against a limit of 4096 bytes, so the child should die in here. If it survives,
        // _exit ends it without running the fixture's destructors on the shared folder, and the
        // parent's signal check fails.
        AtomicFile::Write(target, std::string(1 << 20, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    std::set<std::string> left = FolderContent();
    ASSERT_EQ(left.size(), 2u);
    left.erase("pbdata");
    // The name carries the target's name and the writer's PID, followed by a further part and
    // .tmp.
    EXPECT_TRUE(left.begin()->starts_with("pbdata." + std::to_string(child) + ".")) << *left.begin();
    EXPECT_TRUE(left.begin()->ends_with(".tmp")) << *left.begin();

    // The start-up's own PID may be the one a dead writer had.
    const std::string ownPid = "prdata." + std::to_string(::getpid()) + ".7.tmp";
    // Near misses of the pattern name.number.number.tmp: a number missing or not all digits, an
    // empty name, or a wrong ending. These must stay.
    const std::set<std::string> others = {"notes.tmp",       "pbdata.tmp",      "pbdata.12.tmp",
                                          "pbdata.x.3.tmp",  ".12.3.tmp",       "pbdata.12.3.tmp~",
                                          "pbdata.1a.3.tmp", "pbdata.12.3.TMP", "pbdata.12.3"};
    for (const std::string& name : others) std::ofstream(folder.File(name)) << "kept";
    std::ofstream(folder.File(ownPid)) << "half";
    // Right names, but a folder and two symbolic links, one of them dangling. Only regular files
    // may go.
    fs::create_directory(folder.File("cache.12.3.tmp"));
    fs::create_symlink(folder.File("pbdata"), folder.File("link.12.3.tmp"));
    fs::create_symlink(folder.File("gone"), folder.File("dangling.12.3.tmp"));

    // The dead child's file and the one with this process's own PID.
    EXPECT_EQ(AtomicFile::RemoveLeftovers(folder.path), 2);

    std::set<std::string> expected = others;
    expected.insert({"pbdata", "cache.12.3.tmp", "link.12.3.tmp", "dangling.12.3.tmp"});
    EXPECT_EQ(FolderContent(), expected);
    EXPECT_EQ(AtomicFile::ReadAll(target), "old save");
    // A missing folder counts as nothing to remove, not as an error.
    EXPECT_EQ(AtomicFile::RemoveLeftovers(folder.File("missing")), 0);
}

TEST_F(AtomicFileTest, ManyFilesAtOnceEachReplaceTheirOldContentOrKeepItFlushedOrNot) {
    for (const AtomicFile::Flush flush : {AtomicFile::Flush::Yes, AtomicFile::Flush::No}) {
        SCOPED_TRACE(flush == AtomicFile::Flush::Yes ? "flushed" : "not flushed");
        std::vector<std::string> texts;
        std::vector<AtomicFile::File> files;
        // Lengths grow by about 100 bytes per file, from almost nothing to nearly 10000.
        for (int i = 0; i < 100; ++i) texts.push_back("sheet " + std::to_string(i) + std::string(i * 100, 'x'));
        for (int i = 0; i < 100; ++i) files.push_back({folder.File("s" + std::to_string(i) + ".txt"), texts[i]});
        // Differs per round, so the second cannot pass on what the first left in the target.
        const std::string save = flush == AtomicFile::Flush::Yes ? "new save" : "newer save";
        files.push_back({target, save});
        // One that cannot be written among them: the others still are.
        files.push_back({folder.File("missing/s.txt"), "lost"});
        // Results come in the order of the files: 0 to 99 are the sheets, 100 is the target and
        // 101 the one in the missing folder.
        const std::vector<bool> written = AtomicFile::WriteAll(files, flush);
        ASSERT_EQ(written.size(), files.size());
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(written[i]) << i;
            EXPECT_EQ(AtomicFile::ReadAll(files[i].path), texts[i]) << i;
        }
        EXPECT_TRUE(written[100]);
        EXPECT_EQ(AtomicFile::ReadAll(target), save);
        EXPECT_FALSE(written[101]);
        // 100 sheets and pbdata.
        EXPECT_EQ(FolderContent().size(), 101u) << "no temporary file is left";
    }
}
