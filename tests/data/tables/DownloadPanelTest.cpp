/*
 * Tests the panel that ExcelLoadForService shows during a download: its bar, percent, title and
 * closing. The bar follows the static counters now and max and the service's own count of seconds,
 * fake, while showprogress is on. A test builds the panel's objects with MakeService, lets them
 * start with a step of no length, sets the counters by hand and then steps the engine to see what
 * the panel shows. Much of this state is static, so it is reset around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/SheetProgress.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"

namespace {
// The download panel alone: the progress counters are set by hand, as the download and the converter set them.
class DownloadPanel : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        ExcelReader::ResetForTests();
        ExcelLoadForService::ResetForTests();
        // The process id and the test's name keep the folders of tests that run at the same time
        // apart.
        folder =
            std::filesystem::temp_directory_path() / ("puppy-panel-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The path is set before the preferences are reset, so that their next instance is made
        // with this test's folder in place.
        DataPath::Set(folder.string());
        PlayerPrefs::ResetInstanceForTests();
    }

    void TearDown() override {
        // The game objects go first, while the reader, the preferences and the data path are still
        // there, and the folder goes last.
        Engine::Reset();
        ExcelReader::ResetForTests();
        ExcelLoadForService::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        DataPath::ResetForTests();
        std::filesystem::remove_all(folder);
    }

    // Wires the service's fields by hand and hides the panel at the end, so that a test can see
    // what shows it. The fixture's panel pointer follows the latest call, and it and the returned
    // reference hold only until the next Engine::Reset.
    ExcelLoadForService& MakeService() {
        GameObject& object = GameObject::Create("ExcelLoadForService");
        panel = &GameObject::Create("cdnPanel", &object);
        ExcelLoadForService& made = object.AddComponent<ExcelLoadForService>();
        made.cdnPanel = panel;
        made.gauge = &GameObject::Create("gauge", panel).AddComponent<Image>();
        made.gaugetext = &GameObject::Create("gaugetext", panel).AddComponent<Text>();
        made.gaugetitletext = &GameObject::Create("gaugetitletext", panel).AddComponent<Text>();
        panel->SetActive(false);
        return made;
    }

    // What the download does when its request goes out.
    static void DownloadStarts() {
        // The service is reached through inst(), so MakeService must have run before this. With
        // now at 0 and max at 1 the sheets' half of the bar starts empty.
        ExcelLoadForService::inst()->ShowPanel();
        ExcelLoadForService::showprogress = true;
        ExcelLoadForService::max = 1;
        ExcelLoadForService::now = 0;
    }

    static std::string Percent(const ExcelLoadForService& service) { return service.gaugetext->text; }
    static float Fill(const ExcelLoadForService& service) { return service.gauge->fillAmount(); }

    std::filesystem::path folder;
    GameObject* panel = nullptr;
};
}  // namespace

// The bar is fake / 60 plus half of now / max, with fake going up to 30. So 7.5 seconds and 45 of
// 60 sheets give 0.125 + 0.375 = 0.5, and 30 seconds with 998 of 1000 give 0.5 + 0.499 = 0.999,
// which is cut to 99%.
TEST_F(DownloadPanel, HalfTheBarIsTimeAndHalfIsSheetsAndThePercentTruncates) {
    struct Case {
        float fake;
        int now, max;
        const char* percent;
        float fill;
    };
    const Case cases[] = {
        {0, 0, 1, "0%", 0.0f},
        {15, 0, 1, "25%", 0.25f},
        {30, 0, 1, "50%", 0.5f},
        {30, 30, 60, "75%", 0.75f},
        {7.5f, 45, 60, "50%", 0.5f},
        // 0.999 of the bar reads ninety-nine, never one hundred.
        {30, 998, 1000, "99%", 0.999f},
    };
    ExcelLoadForService& service = MakeService();
    Engine::Step(0.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        ExcelLoadForService::showprogress = true;
        service.fake = c.fake;
        ExcelLoadForService::now = c.now;
        ExcelLoadForService::max = c.max;
        // A step of no length redraws the bar without adding to the fake seconds set above. No
        // case here fills the bar, so showprogress has to stay on.
        Engine::Step(0.0);
        EXPECT_EQ(Percent(service), c.percent);
        EXPECT_FLOAT_EQ(Fill(service), c.fill);
        EXPECT_FLOAT_EQ(ExcelLoadForService::progress, c.fill);
        EXPECT_TRUE(ExcelLoadForService::showprogress);
    }
}

TEST_F(DownloadPanel, TheTimeHalfFillsInThirtySecondsAndStaysFull) {
    ExcelLoadForService& service = MakeService();
    Engine::Step(0.0);
    DownloadStarts();
    EXPECT_TRUE(panel->activeSelf()) << "the download shows the panel";
    // Thirty frames of half a second are 15 seconds, a quarter of the bar. The next thirty reach
    // the limit, and the sixty after that must change nothing.
    for (int frame = 0; frame < 30; ++frame) Engine::Step(0.5);
    EXPECT_EQ(Percent(service), "25%");
    for (int frame = 0; frame < 30; ++frame) Engine::Step(0.5);
    EXPECT_EQ(Percent(service), "50%");
    for (int frame = 0; frame < 60; ++frame) Engine::Step(0.5);
    EXPECT_EQ(Percent(service), "50%") << "from 30 seconds on the bar reads at least half";
    // The counter itself stops at 30, not just the bar drawn from it.
    EXPECT_FLOAT_EQ(service.fake, 30.0f);
}

TEST_F(DownloadPanel, TheLastSheetFillsTheBarAndThePanelClosesASecondLater) {
    // max is the number of sheets minus one, so the last sheet is reached when now equals max.
    struct Case {
        const char* what;
        int now, max;
    };
    // A one-sheet workbook has max 0: the bar is full as soon as the conversion starts.
    const Case cases[] = {{"62 sheets", 61, 61}, {"one sheet", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the test and not for each case, so the objects of the case before
        // are cleared here.
        Engine::Reset();
        ExcelLoadForService& service = MakeService();
        Engine::Step(0.0);
        DownloadStarts();
        Engine::Step(0.5);
        ExcelLoadForService::max = c.max;
        ExcelLoadForService::now = c.now;
        Engine::Step(0.5);
        // Only a second has passed, so time and sheets added up would give little more than half.
        // Reaching the last sheet fills the bar at once, even where now and max are both 0 and
        // their quotient has no value.
        EXPECT_EQ(Percent(service), "100%");
        EXPECT_FLOAT_EQ(Fill(service), 1.0f);
        EXPECT_FLOAT_EQ(ExcelLoadForService::progress, 1.0f);
        EXPECT_FALSE(ExcelLoadForService::showprogress);
        // The closing delay counts from the full bar: after 0.5 seconds the panel is still open,
        // and after 1.1 it is closed.
        Engine::Step(0.5);
        EXPECT_TRUE(panel->activeSelf());
        Engine::Step(0.6);
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST_F(DownloadPanel, TheTitleIsInThePlayersLanguage) {
    struct Case {
        int language;
        const char* title;
    };
    // Two language numbers have a title of their own; the other two both give the English one.
    const Case cases[] = {
        {41, "數據初始化"}, {23, "데이터 초기화"}, {10, "Data Initializing"}, {20, "Data Initializing"}};
    for (const Case& c : cases) {
        Engine::Reset();
        // The language has to be stored before the service starts, because the title is already
        // expected after the first step.
        PlayerPrefs::Instance().SetInt("Language", c.language);
        ExcelLoadForService& service = MakeService();
        Engine::Step(0.0);
        EXPECT_EQ(service.gaugetitletext->text, c.title) << c.language;
    }
}
