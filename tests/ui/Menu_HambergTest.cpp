#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiInput.h"
#include "events/EventPop.h"
#include "social/NoticePopup.h"
#include "social/RankPop.h"
#include "tests/ui/HudFixture.h"
#include "tests/ui/TestPopups.h"
#include "ui/PopupRegistry.h"
#include "ui/PowerSavePop.h"

namespace {
// The power-save screen is the game's own.
// The event hub is the game's own too; the other screens stand in where no file of theirs registered them.
constexpr const char* Screens[] = {"configPop", "mailPop", "monthAttendPop", "friendPanelV2"};

// The side menu, opened from the top bar, over stand-in screens.
class Menu_HambergTest : public HudFixture {
protected:
    void SetUp() override {
        for (const char* name : Screens)
            if (!PopupRegistry::Find(name) && PopupRegistry::Register(name, TestPopup::Template)) standIns.push_back(name);
        HudFixture::SetUp();
        // The two numbers come back in the locked notice: 2 and 5 read as "STAGE 2 - 5".
        UnlockData::SetRowForTests(UnlockContentType::MonthAttend, 2, 5);
        UnlockData::SetRowForTests(UnlockContentType::Ranking, 3, 1);
        UnlockData::SetRowForTests(UnlockContentType::Collection, 4, 7);
        UnlockLine::CloseLine.AddListener([this](UnlockContentType type) { lines.push_back(static_cast<int>(type)); });
        Frames(1);
        ASSERT_TRUE(UiInput::TapButton("Top_panel/HBMenuButton"));
        menu = registry->Get<Menu_Hamberg>("hambergerMenu");
    }
    void TearDown() override {
        HudFixture::TearDown();
        // Runs after the base TearDown, so the names stay registered while the HUD is taken down.
        for (const char* name : standIns) PopupRegistry::Unregister(name);
    }

    bool MenuOpen() const { return menu->gameObject().activeInHierarchy(); }
    // Existing creates nothing, so asking about a screen that was never made simply gives false.
    bool Open(const char* pop) const {
        Popups* shown = registry->Existing(pop);
        return shown && shown->gameObject().activeInHierarchy();
    }
    float PanelX() const { return RectTransform::Of(*menu->menuPanel).anchoredPosition.x; }

    // What the stand-in screens were asked to do.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        // The hub keeps its tab after it is hidden, so the tab counts just while the hub is open.
        if (const auto* hub = dynamic_cast<const EventPop*>(registry->Existing("eventPop")); hub && Open("eventPop"))
            calls.push_back("event tab " + std::to_string(static_cast<int>(hub->etype)));
        if (const auto* board = dynamic_cast<const NoticePopup*>(registry->Existing("noticePop"));
            board && Open("noticePop")) {
            // Lists each active tab, so two tabs shown at once would break the comparison.
            for (std::size_t tab = 0; tab < board->tabs.size(); ++tab)
                if (board->tabs[tab]->activeSelf()) calls.push_back("notice tab " + std::to_string(tab));
        }
        if (RankPop::setups) calls.push_back("rank " + std::to_string(RankPop::lastSetupType));
        return calls;
    }
    // The hub was last left on its monthly tab.
    void ClearCalls() {
        // Get makes the hub if it does not exist yet, so even its first opening starts from a
        // known tab and the tapped entry has to choose its own.
        if (auto* hub = registry->Get<EventPop>("eventPop")) hub->etype = EventPopType::Month;
        RankPop::ResetForTests();
    }

    Menu_Hamberg* menu = nullptr;
    std::vector<int> lines;
    std::vector<const char*> standIns;
};
}  // namespace

TEST_F(Menu_HambergTest, SlidesOpenOnRealTimeWhilePausedWithTheTesterEntriesHidden) {
    // SetUp has opened the menu but its slide is still running. From here game time stands still,
    // so finishing within a quarter of a second shows that the slide follows real time.
    Pause(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(MenuOpen());
    EXPECT_FALSE(menu->isComplete);
    Seconds(0.25);
    EXPECT_TRUE(menu->isComplete);
    EXPECT_FLOAT_EQ(PanelX(), menu->startpos->anchoredPosition.x);
    for (const auto& entry :
         {menu->speedTester, menu->nextdayTester, menu->whattime, menu->filesave, menu->getdumpling})
        EXPECT_FALSE(entry->activeSelf());
}

TEST_F(Menu_HambergTest, EntriesOpenTheirScreenAndCloseTheMenuOrLeaveItOpen) {
    // The locked test leaves this step out, and there the same three entries are refused.
    for (UnlockContentType type :
         {UnlockContentType::MonthAttend, UnlockContentType::Ranking, UnlockContentType::Collection})
        UnlockPop::UnlockForTests(type);
    // Slides: still open right after the tap, gone a quarter of a second later. AtOnce: already
    // gone after the tap. Stays: open at both checks.
    enum Close { Slides, AtOnce, Stays };
    struct Case {
        const char* entry;
        const char* screen;
        Close close;
        std::vector<std::string> calls;
        std::vector<int> lines;
    };
    // The board's very first opening shows its events whatever its opener chose; that one is behind us here.
    if (Popups* board = registry->GetPopup("noticePop")) {
        board->Show(50);
        Frames(1);
        board->Hide();
    }
    const Case cases[] = {
        {"settingButton", "configPop", Slides, {}, {}},
        {"postButton", "mailPop", Slides, {}, {}},
        {"eventButton", "eventPop", Slides, {"event tab 3"}, {40}},
        {"attendanceButton", "eventPop", Slides, {"event tab 1"}, {40}},
        {"monthAttendButton", "monthAttendPop", Slides, {}, {37}},
        {"rankingButton", "rankPop", Slides, {"rank 2"}, {28}},
        {"collectionButton", "collectionPanel", Stays, {}, {24}},
        {"friendButton", "friendPanelV2", AtOnce, {}, {25}},
        {"noticeButton", "noticePop", Stays, {"notice tab 1"}, {}},
        {"powersaveButton", "powerSavePop", Stays, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Popups::CloseAll();
        // The rank record, the hub's tab and lines outlive a case, so they are reset before the
        // next tap.
        ClearCalls();
        lines.clear();
        menu->Show(50);
        // Lets the menu finish sliding in before an entry is tapped.
        Seconds(0.25);
        ASSERT_TRUE(UiInput::TapButton(std::string("Menu_Hamberg/menuPanel/") + c.entry));
        if (c.screen) {
            EXPECT_TRUE(Open(c.screen));
        }
        EXPECT_EQ(MenuOpen(), c.close != AtOnce);
        Seconds(0.25);
        EXPECT_EQ(MenuOpen(), c.close == Stays);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_NE(dynamic_cast<PowerSavePop*>(registry->Existing("powerSavePop")), nullptr);
}

TEST_F(Menu_HambergTest, LockedEntriesNameTheirOpeningStageAndKeepTheMenuOpen) {
    struct Case {
        const char* entry;
        std::string notice;
    };
    const Case cases[] = {
        {"monthAttendButton", "This content opens after STAGE 2 - 5"},
        {"rankingButton", "This content opens after STAGE 3 - 1"},
        {"collectionButton", "This content opens after STAGE 4 - 7"},
    };
    Seconds(0.25);
    for (const Case& c : cases) {
        ASSERT_TRUE(UiInput::TapButton(std::string("Menu_Hamberg/menuPanel/") + c.entry));
        EXPECT_EQ(Notice(), c.notice);
        // Waits as long as a slide out would take; checking at once could not tell a closing menu
        // from one that stays.
        Seconds(0.25);
        EXPECT_TRUE(MenuOpen());
    }
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(lines.empty());
    // Calls does not report this screen, so it is checked by itself.
    EXPECT_FALSE(Open("monthAttendPop"));
}
