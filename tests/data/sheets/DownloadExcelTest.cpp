/*
 * Downloads workbooks through ExcelReader from a local HTTP server and checks what ends up in its
 * tables, flags, progress and log. A coroutine on a Loader component drives each download while
 * the test steps the engine frame by frame, and the server answers on its own thread. The first
 * test follows a good download through conversion into tsvData; the second runs through the ways
 * it can fail. ExcelReader's state is static, so it is reset between failure cases and at the end.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/SheetProgress.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/data/sheets/SheetStoreFixture.h"

namespace {
using namespace std::chrono_literals;

// Has no behaviour of its own: it is the component on which the tests start the download
// coroutine.
struct Loader : Behaviour {};

// A real HTTP server that serves a workbook, an empty body, a missing page and an error page.
class DownloadExcelTest : public SheetStoreFixture {
protected:
    void SetUp() override {
        SheetStoreFixture::SetUp();
        const std::string source = File("source.xlsx");
        // The number 1.0 is there to check how numbers are converted: it must arrive as "1" in the
        // table text.
        WriteWorkbook(source, {{"036.Unlock", {{"idx", "chapter"}, {"UNL1", 1.0}}}, {"003.Translate", {{"Index"}}}});
        std::ifstream file(source, std::ios::binary);
        // Stream buffer iterators copy every byte; formatted input would skip bytes that look like
        // white space and damage the workbook.
        workbook.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());

        // Runs on the server's thread. The workbook string is filled before that thread starts and
        // is not changed afterwards, so it needs no lock.
        server.Get("/tables.xlsx", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(workbook, "application/octet-stream");
        });
        server.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("", "application/octet-stream");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        server.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            // The status is left as a success, so the download itself goes through and the failure
            // comes later, when this page is converted as a workbook.
            res.set_content("<html>Try again later</html>", "text/html");
        });
        // The system picks a free port, so test runs do not collide. Binding comes before the
        // thread starts, which makes the port known to Url from then on.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        loader = &GameObject::Create("Loader").AddComponent<Loader>();
        GameObject& service = GameObject::Create("ExcelLoadForService");
        panel = &GameObject::Create("cdnPanel", &service);
        panel->SetActive(false);
        service.AddComponent<ExcelLoadForService>().cdnPanel = panel;
    }

    void TearDown() override {
        // The client goes first, so no reply is on its way when the server stops.
        ExcelReader::ResetForTests();
        // stop ends the listening loop that the thread runs; joining before it would wait forever.
        // The joinable check covers a SetUp that gave up before it started the thread.
        server.stop();
        if (serverThread.joinable()) serverThread.join();
        SheetStoreFixture::TearDown();
        ExcelLoadForService::ResetForTests();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Frames run until done; the download takes real time, so each frame also waits a moment for the network.
    static bool StepUntil(const std::function<bool()>& done) {
        // 5000 frames with a pause of at least 1 ms each allow five seconds or more before the
        // wait is given up. The condition is tested once more after the last frame.
        for (int frame = 0; frame < 5000; ++frame) {
            if (done()) return true;
            Engine::Step(FrameSeconds);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    std::string workbook;
    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    Loader* loader = nullptr;
    // The download panel of the loading scene.
    GameObject* panel = nullptr;
};

TEST_F(DownloadExcelTest, DownloadedWorkbookIsConvertedIntoTheStore) {
    // The configured address leads to a missing page, so the test would fail if the address passed
    // to DownloadExcel were not preferred.
    ExcelReader::urls[ExcelReader::Xl1] = Url("/missing");
    int actions = 0;

    loader->StartCoroutine(ExcelReader::DownloadExcel([&actions] { ++actions; }, Url("/tables.xlsx"), true));
    EXPECT_TRUE(panel->activeSelf()) << "the panel shows when the request goes out";
    EXPECT_TRUE(SheetProgress::showprogress);
    EXPECT_EQ(SheetProgress::max, 1);
    EXPECT_EQ(SheetProgress::now, 0);
    // Waiting for either flag lets a failed conversion end the loop at once instead of after all
    // the frames. WaitForConversions then runs before the tables are read.
    ASSERT_TRUE(StepUntil([] { return ExcelReader::isInitializeData.load() || ExcelReader::isConvertFailed.load(); }));
    ExcelReader::WaitForConversions();

    // The action is called on failure, not on completion, so a good download must leave the count
    // at 0.
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(ExcelReader::tsvData["XL1_036.Unlock"], "idx\tchapter\t\vUNL1\t1\t\v") << "dbUrl wins over urls";
    EXPECT_EQ(ExcelReader::tsvData["XL1_003.Translate"], "Index\t\v");
    EXPECT_EQ(SheetProgress::max, 1);
    EXPECT_EQ(SheetProgress::now, 1);
    EXPECT_FALSE(std::filesystem::exists(File("XL1"))) << "the downloaded file is deleted after conversion";
    EXPECT_TRUE(Logged("파일다운시작"));
    EXPECT_TRUE(Logged("파일다운완료"));
    EXPECT_FALSE(Logged("127.0.0.1")) << "the address is a setting and stays out of the log";
}

// Each failure runs the action once, converts nothing and leaves isInitializeData unset.
TEST_F(DownloadExcelTest, AFailedDownloadRunsTheActionAndConvertsNothing) {
    struct Case {
        std::string path;
        std::string logged;
        // Tells a failed download from a failed conversion. Of the cases below, "/busy" alone gets
        // as far as converting.
        bool conversionStarted;
        bool folderInTheWay = false;  // a non-empty folder where the download is written
    };
    const Case cases[] = {
        {"/empty", "ddd", false},
        {"/missing", "the download of workbook XL1 failed: HTTP 404", false},
        {"/busy", "workbook XL1 was not converted", true},
        {"http://127.0.0.1:1/tables.xlsx", "the download of workbook XL1 failed: no answer", false},
        {"/tables.xlsx", "could not write the download of workbook XL1 to XL1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // All cases share one fixture, so the reader, the panel, the log and whatever lies at the
        // XL1 path are put back before each one.
        ExcelReader::ResetForTests();
        panel->SetActive(false);
        logs.clear();
        std::filesystem::remove_all(File("XL1"));
        if (c.folderInTheWay) std::filesystem::create_directories(File("XL1/inside"));
        // A case with a full address is used as it is, here for a port where no server is expected
        // to answer. The others are paths on the test server.
        ExcelReader::urls[ExcelReader::Xl1] = c.path.starts_with("http") ? c.path : Url(c.path);
        int actions = 0;

        // An empty address makes DownloadExcel fall back to the entry in urls, and the last
        // argument, false, keeps the panel hidden.
        loader->StartCoroutine(ExcelReader::DownloadExcel([&actions] { ++actions; }, "", false));
        ASSERT_TRUE(StepUntil([&actions] { return actions > 0; }));
        ExcelReader::WaitForConversions();
        // One more frame after the conversions have finished gives a second call of the action the
        // chance to show up in the count.
        Engine::Step(FrameSeconds);

        EXPECT_EQ(actions, 1);
        EXPECT_TRUE(ExcelReader::isConvertFailed);
        EXPECT_FALSE(ExcelReader::isInitializeData);
        EXPECT_TRUE(ExcelReader::tsvData.empty());
        EXPECT_TRUE(ExcelReader::completeList.empty());
        EXPECT_TRUE(Logged(c.logged)) << testing::PrintToString(logs);
        EXPECT_EQ(Logged("was not converted"), c.conversionStarted);
        EXPECT_FALSE(Logged("127.0.0.1")) << "no address in the log";
        EXPECT_FALSE(Logged(folder.filename().string())) << "the data folder is the save key";
        EXPECT_FALSE(panel->activeSelf()) << "not for service: no panel";
    }
}
}  // namespace
