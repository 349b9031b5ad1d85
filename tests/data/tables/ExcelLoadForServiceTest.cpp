/*
 * Tests where ExcelLoadForService takes the tables from: the built-in resource set, the encrypted
 * cache in the data folder or a workbook downloaded from the test server. A test arranges the
 * settings, the announced version and any cached files, calls Load and then looks at the store,
 * the cache, the saved version, the requests made and the number of Success calls. When a try
 * fails, the message box must appear, and its button must start another try that can succeed.
 * Tests with several cases start each one from a clean state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tests/data/tables/TableSourceFixture.h"

namespace {
using Store = std::map<std::string, std::string>;

// A cache whose texts no table set has, so a test sees where the store came from.
const Store CachedMarker = {{"XL1_003.Translate", "Index\t\v1\tcached\t\t\t\v"}, {"XL1_036.Unlock", "cached\t\v"}};

// Adds to the table source fixture what a test with several cases needs: a way to start over and a
// cache from an earlier download.
class ExcelLoadForServiceTest : public TableSourceFixture {
protected:
    // Between cases of one test: the backend's hooks and log, the store, the files and the preferences start over.
    void Fresh() {
        ASSERT_TRUE(devserver.Reset());
        ExcelReader::ResetForTests();
        ExcelLoadForService::ResetForTests();
        QuorSettings::ResetForTests();
        std::filesystem::remove(CachePath());
        // The file is deleted before the instance is reset, so that the next instance cannot read
        // the version an earlier case saved.
        std::filesystem::remove(folder / "prefs.json");
        PlayerPrefs::ResetInstanceForTests();
        successes = 0;
    }

    // A cache of an earlier download with its version.
    void Cached(int version) {
        // The cache and its version belong together: a version without a cache file leads to a
        // download, whatever its number.
        WriteCache(Encrypted(CachedMarker));
        Prefs().SetInt(ExcelLoadForService::VersionKey, version);
    }

    bool DownloadFile() const { return std::filesystem::exists(folder / ExcelReader::Xl1); }
};
}  // namespace

// The cdn setting comes first: unless it is true, or the text "True", the built-in set is used.
// Next, a missing cache file means a download. Otherwise the versions decide: the cache is read if
// its version is at least the announced one, and is downloaded again if it is older. With 7 saved
// and 5 announced the cache is read and the saved number becomes 5; with 4 saved the workbook is
// fetched. The announced number may be a JSON number or a quoted one.
TEST_F(ExcelLoadForServiceTest, ChoosesTheBuiltInSetTheCacheOrADownload) {
    enum class Source { BuiltIn, Cache, Download };
    struct Case {
        const char* what;
        // The remote settings reply.
        const char* settings;
        bool cached;
        std::optional<int> version;
        // The announced "no", as JSON.
        const char* announced;
        Source source;
        std::optional<int> versionAfter;
    };
    const Case cases[] = {
        {"an equal version reads the cache", R"({"cdn":true})", true, 5, "5", Source::Cache, 5},
        {"a newer cache is read, and takes the announced number", R"({"cdn":"True"})", true, 7, R"("5")", Source::Cache,
         5},
        {"an older cache is downloaded again", R"({"cdn":true})", true, 4, "5", Source::Download, 5},
        {"no cache file downloads, whatever the preference", R"({"cdn":true})", false, 9, "5", Source::Download, 5},
        {"no cache and no preference downloads", R"({"cdn":true})", false, std::nullopt, R"("12")", Source::Download,
         12},
        {"cdn false uses the built-in set even beside a newer cache", R"({"cdn":false})", true, 3, "5", Source::BuiltIn,
         3},
        {"no cdn setting counts as false", R"({"coupon":false})", true, 3, "5", Source::BuiltIn, 3},
    };
    const Store packed = PackedStore();
    // Each case below expects this sheet in the store, so the built-in set must have it to begin
    // with.
    ASSERT_TRUE(packed.contains(Translate));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        RemoteSettings(c.settings);
        if (c.cached) WriteCache(Encrypted(CachedMarker));
        if (c.version) Prefs().SetInt(ExcelLoadForService::VersionKey, *c.version);
        // Read before Load, so that the built-in and cache cases can show that the file was not
        // touched.
        const std::optional<std::string> cacheBefore = CacheText();
        Announce(c.announced);

        Load();
        ASSERT_EQ(successes, 1);
        // The extra steps give a second Success call the time to show itself.
        StepAWhile(5);
        EXPECT_EQ(successes, 1) << "Success runs once";
        EXPECT_FALSE(MessageShown());
        EXPECT_EQ(CacheVersion(), c.versionAfter);
        EXPECT_TRUE(ExcelLoadForService::isStoreReady);
        EXPECT_TRUE(ExcelReader::IsComplete(Translate));

        switch (c.source) {
            case Source::BuiltIn:
                EXPECT_EQ(ExcelReader::Snapshot(), packed);
                // The built-in set is used without even asking the server for the current version.
                EXPECT_EQ(Requests(GameDataPath), 0);
                EXPECT_EQ(CacheText(), cacheBefore) << "the cache stays as it was";
                break;
            case Source::Cache:
                EXPECT_EQ(ExcelReader::Snapshot(), CachedMarker);
                EXPECT_EQ(Requests(WorkbookPath), 0);
                EXPECT_EQ(CacheText(), cacheBefore);
                break;
            case Source::Download:
                EXPECT_EQ(Requests(WorkbookPath), 1);
                EXPECT_EQ(ExcelReader::Snapshot(), packed) << "the workbook holds what the built-in set holds";
                EXPECT_EQ(CachedStore(), packed) << "the cache is rewritten";
                EXPECT_TRUE(ExcelLoadForService::isComplete);
                EXPECT_FALSE(DownloadFile()) << "the converter deletes the downloaded workbook";
                EXPECT_EQ(ExcelLoadForService::url, devserver.BaseUrl() + WorkbookPath);
                break;
        }
    }
}

// A bad download must leave no trace: no new cache, no new version, no workbook file and nothing
// in the store. The old cache is older than the announced version, so it is kept on disk but not
// used in place of the failed download.
TEST_F(ExcelLoadForServiceTest, ABadDownloadShowsTheNetworkMessageKeepsTheOldCacheAndTheButtonTriesAgain) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The empty body and the error page arrive as replies and not as an error status, so they can
    // only be refused by looking at what was received.
    const Case cases[] = {
        {"an error status", [&] { ASSERT_TRUE(devserver.SetStatus(WorkbookPath, 500)); }},
        {"an empty body", [&] { ASSERT_TRUE(devserver.SetReply(WorkbookPath, "")); }},
        {"an error page", [&] { ASSERT_TRUE(devserver.SetReply(WorkbookPath, "<html>Service busy</html>")); }},
        {"a file the server does not have",
         [&] { ASSERT_TRUE(devserver.SetReply(GameDataPath, R"({"no":5,"filename1":"old.xlsx"})")); }},
    };
    const Store packed = PackedStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        RemoteSettings(R"({"cdn":true})");
        Cached(1);
        const std::optional<std::string> cacheBefore = CacheText();
        Announce("5");
        // This has to follow Announce, because the last case replaces the announced reply with one
        // that names another workbook.
        c.arrange();
        // Log lines from earlier cases would otherwise satisfy the check below.
        logs.clear();

        Load();
        ASSERT_TRUE(MessageShown());
        StepAWhile(10);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(CacheText(), cacheBefore) << "no cache is written from a bad download";
        // The saved version may only change together with the cache. If it became 5 here, the next
        // start would take the old cache for a current one.
        EXPECT_EQ(CacheVersion(), 1);
        EXPECT_FALSE(DownloadFile());
        EXPECT_FALSE(ExcelReader::isInitializeData);
        EXPECT_FALSE(ExcelReader::IsComplete(Translate)) << "nothing of the bad download is in the store";
        EXPECT_TRUE(Logged(LogType::Log, "다운로드실패"));

        // The backend recovers; the player taps the button.
        ASSERT_TRUE(devserver.Reset());
        Announce("5");
        ASSERT_TRUE(ClickMessageButton());
        EXPECT_FALSE(box->gameObject().activeSelf());
        ASSERT_TRUE(StepUntil([this] { return successes > 0; }));
        // Success has already run; these steps leave time for a second call or a late request to
        // quit.
        StepAWhile(40);
        EXPECT_EQ(successes, 1);
        EXPECT_FALSE(Application::IsQuitRequested()) << "trying again is not closing the loading scene's box";
        EXPECT_EQ(CachedStore(), packed);
        EXPECT_EQ(CacheVersion(), 5);
        EXPECT_EQ(ExcelReader::Snapshot(), packed);
    }
}

TEST_F(ExcelLoadForServiceTest, ACacheThatDoesNotDecryptIsRemovedAndDownloadedAgain) {
    struct Case {
        const char* what;
        std::string cache;
    };
    // The three fail at different points: the first is not encrypted at all, the second has the
    // right content under a key other than the source address, and the third decrypts with the
    // right key but holds a JSON array where a store is expected.
    const Case cases[] = {
        {"text that is no cipher", "this is not what the game wrote"},
        {"a cipher under another key", Crypt::Encrypt(ExcelReader::StoreToJson(CachedMarker), "another address")},
        {"a cipher of something that is no store", Crypt::Encrypt("[1,2,3]", ExcelReader::SourceAddress())},
    };
    const Store packed = PackedStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        RemoteSettings(R"({"cdn":true})");
        WriteCache(c.cache);
        // The saved version equals the announced one, so by the numbers alone the cache would be
        // read. Only the failed reading of it leads to the download.
        Prefs().SetInt(ExcelLoadForService::VersionKey, 5);
        Announce("5");
        logs.clear();

        Load();
        ASSERT_EQ(successes, 1);
        EXPECT_TRUE(Logged(LogType::Warning, "does not decrypt"));
        EXPECT_EQ(Requests(WorkbookPath), 1);
        EXPECT_EQ(CachedStore(), packed);
        EXPECT_EQ(CacheVersion(), 5);
        EXPECT_EQ(ExcelReader::Snapshot(), packed);
    }
}

// Without an announced version the service cannot tell whether the cache is current, so it neither
// reads the cache nor downloads the workbook; it shows the message and waits for the button.
TEST_F(ExcelLoadForServiceTest, AFailedOrUnreadableVersionReplyShowsTheNetworkMessageUntilATryWorks) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // A quoted number is accepted as a version elsewhere in these tests, but a word such as "five"
    // is not.
    const Case cases[] = {
        {"the request fails", [&] { ASSERT_TRUE(devserver.SetStatus(GameDataPath, 500)); }},
        {"a reply without a version", [&] { ASSERT_TRUE(devserver.SetReply(GameDataPath, R"({"filename1":"a"})")); }},
        {"a version that is no integer",
         [&] { ASSERT_TRUE(devserver.SetReply(GameDataPath, R"({"no":"five","filename1":"tables.xlsx"})")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        RemoteSettings(R"({"cdn":true})");
        Cached(1);
        c.arrange();

        Load();
        ASSERT_TRUE(MessageShown());
        StepAWhile(5);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(Requests(WorkbookPath), 0);

        ASSERT_TRUE(devserver.Reset());
        // This is the version the cache already has, so the second try needs no workbook.
        Announce("1");
        ASSERT_TRUE(ClickMessageButton());
        ASSERT_TRUE(StepUntil([this] { return successes > 0; }));
        EXPECT_EQ(ExcelReader::Snapshot(), CachedMarker) << "the second try finds the cache current";
        EXPECT_FALSE(Application::IsQuitRequested());
    }
}

TEST_F(ExcelLoadForServiceTest, AMissingBuiltInSetShowsTheNetworkMessageAndLeavesTheStoreEmpty) {
    RemoteSettings(R"({"cdn":false})");
    const std::filesystem::path empty = folder / "no-resources";
    std::filesystem::create_directories(empty);
    // An existing folder without files becomes the resource root, so dt_crbin cannot be found
    // there.
    Resources::SetRoot(empty.string());

    Load();
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(ExcelReader::Snapshot().empty());
    EXPECT_FALSE(ExcelLoadForService::isStoreReady);
    EXPECT_TRUE(Logged(LogType::Error, "dt_crbin"));

    // With the usual root back, the same button can now succeed. No step runs between the click
    // and the check of successes, so the built-in set has to load within the click itself.
    Resources::ResetForTests();
    StepAWhile(2);
    ASSERT_TRUE(ClickMessageButton());
    EXPECT_EQ(successes, 1) << "the built-in set needs no waiting";
    EXPECT_EQ(ExcelReader::Snapshot(), PackedStore());
}
