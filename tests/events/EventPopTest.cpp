/*
 * Tests the event hub: which tabs it offers, that one sub-screen is open at a time, that the last
 * tab is remembered, and that its mail button opens the mailbox. The fixture fills in screens that
 * nobody has registered, fixes the server clock and records each unlock line that closes. A test
 * sets the schedule and the unlock state first and shows the hub afterwards, then reads the result
 * from which screens and buttons are active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "engine/ui/UiInput.h"
#include "social/MailPop.h"
#include "tests/events/EventsFixture.h"
#include "ui/PopupRegistry.h"

namespace {
// The coin and puzzle screens, where their own files have not registered them.
constexpr const char* OtherScreens[] = {"openEventPop", "puzzleEventPop"};

// A bare pop-up that gives the hub something real to show and hide under a screen's name. It
// borrows the attendance panel's layout, so it needs no layout entry of its own.
class StandInScreen final : public Popups {
public:
    static void Template(GameObject& root) {
        root.AddComponent<StandInScreen>();
        UiLayout::Place(RectTransform::Of(root), "AttendanceEventPanel.panel");
    }
};

class EventPopTest : public EventsFixture {
protected:
    void SetUp() override {
        // A name is taken only if it is still free, and only names registered here are remembered,
        // so TearDown cannot remove a real screen's entry.
        for (const char* name : OtherScreens)
            if (!PopupRegistry::Find(name) && PopupRegistry::Register(name, StandInScreen::Template))
                standIns.push_back(name);
        EventsFixture::SetUp();
        GameObject& server = GameObject::Create("ServerManager");
        clock = &server.AddComponent<ServerManager>();
        clock->runsStartRoutine = false;
        // This moment lies inside the period that Schedule writes, January to December 2026, so
        // the onoff switch alone decides whether an event runs.
        clock->servertime = DateTime(2026, 3, 10, 9, 0, 0);
        // Types are kept as numbers in order of arrival, so a test can compare the whole sequence
        // and notice a second closing.
        UnlockLine::CloseLine.AddListener([this](UnlockContentType type) { lines.push_back(static_cast<int>(type)); });
        hub = Pop<EventPop>(EventPop::PopupName);
        ASSERT_NE(hub, nullptr);
    }
    void TearDown() override {
        EventSettings::ResetForTests();
        EventsFixture::TearDown();
        for (const char* name : standIns) PopupRegistry::Unregister(name);
    }
    void Schedule(bool coin, bool puzzle) {
        const auto entry = [](const char* name, bool on) {
            return std::string(R"({"eventname":")") + name +
                   R"(","starttime":"2026-01-01T00:00:00Z","endtime":"2026-12-31T00:00:00Z","onoff":")" +
                   (on ? "on" : "off") + R"("})";
        };
        EventSettings::SetData("[" + entry("open_coin", coin) + "," + entry("puzzle_daily", puzzle) + "]");
    }
    // The sub-screens shown, by tab number.
    std::vector<int> ShownTabs() const {
        std::vector<int> tabs;
        // The order is the tab order: tab n is screens[n - 1], so the coin screen is tab 2 and the
        // puzzle screen tab 4.
        const char* screens[] = {AttendanceEventPanel::PopupName, "openEventPop", MonthAttendPop::PopupName,
                                 "puzzleEventPop"};
        for (int tab = 1; tab <= 4; ++tab)
            if (Shown(screens[tab - 1])) tabs.push_back(tab);
        return tabs;
    }
    bool TabVisible(int tab) const {
        return hub->offBtns[static_cast<std::size_t>(tab - 1)]->gameObject().activeSelf();
    }
    // Gives the first tab whose "on" button is active, counted from 1, or 0 if none is.
    int Selected() const {
        for (std::size_t i = 0; i < hub->onBtns.size(); ++i)
            if (hub->onBtns[i]->gameObject().activeSelf()) return static_cast<int>(i) + 1;
        return 0;
    }

    std::vector<const char*> standIns;
    ServerManager* clock = nullptr;
    EventPop* hub = nullptr;
    std::vector<int> lines;
};

TEST_F(EventPopTest, TheCoinAndPuzzleTabsShowWhileTheirEventsRun) {
    struct Case {
        bool coin, puzzle, operationUnlocked;
        bool coinTab, puzzleTab;
    };
    // The coin tab follows its switch alone. The puzzle tab also needs OperationEvent unlocked:
    // with both switches on but the content locked, the third case shows coin and no puzzle.
    const Case cases[] = {
        {false, false, true, false, false}, {true, false, false, true, false}, {true, true, false, true, false},
        {false, true, true, false, true},   {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coin) + std::to_string(c.puzzle) + std::to_string(c.operationUnlocked));
        Schedule(c.coin, c.puzzle);
        // The unlock state is set both ways, since it would otherwise carry over from the case
        // before.
        if (c.operationUnlocked) {
            UnlockPop::UnlockForTests(UnlockContentType::OperationEvent);
        } else {
            UnlockPop::LockForTests(UnlockContentType::OperationEvent);
        }
        hub->Hide();
        hub->Show(50);
        EXPECT_EQ(TabVisible(2), c.coinTab);
        EXPECT_EQ(TabVisible(4), c.puzzleTab);
        // The attendance and monthly tabs depend on neither switch nor lock.
        EXPECT_TRUE(TabVisible(1));
        EXPECT_TRUE(TabVisible(3));
    }
    // A hidden tab's screen still opens when another screen asks for it.
    Schedule(false, false);
    hub->_OnClickBtn(2);
    EXPECT_EQ(ShownTabs(), (std::vector<int>{2}));
}

TEST_F(EventPopTest, OneSubScreenAtATimeAndTheLastTabIsKeptWhileClosed) {
    Schedule(true, true);
    UnlockPop::UnlockForTests(UnlockContentType::OperationEvent);
    hub->Show(50);
    EXPECT_EQ(ShownTabs(), (std::vector<int>{1})) << "first the attendance";
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(lines, (std::vector<int>{40})) << "the event icon's unlock line closes";
    // No tab is tapped while it is already open, and the round ends on 3 rather than the starting
    // tab 1, so the reopening below can tell a remembered tab from the default.
    for (int tab : {3, 2, 4, 1, 3}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(UiInput::TapButton("eventPop/tabBar/tab" + std::to_string(tab)));
        EXPECT_EQ(ShownTabs(), (std::vector<int>{tab}));
        EXPECT_EQ(Selected(), tab);
        // The enum values must stay equal to the tab numbers for this cast to hold.
        EXPECT_EQ(hub->etype, static_cast<EventPopType>(tab));
    }
    ASSERT_TRUE(UiInput::TapButton("eventPop/tabBar/closeButton"));
    EXPECT_TRUE(ShownTabs().empty()) << "closing the hub closes its screen";
    EXPECT_FALSE(Shown(EventPop::PopupName));
    hub->Show(50);
    EXPECT_EQ(ShownTabs(), (std::vector<int>{3})) << "the hub opens on the tab left last";
}

// The mailbox opens over the hub; opening it without new mail leaves the save as it was.
TEST_F(EventPopTest, TheMailButtonOpensTheMailbox) {
    hub->Show(50);
    MailPop::ResetForTests();
    // Taken after the hub is shown, so only a change made by opening the mailbox would count.
    const std::string before = SaveText();
    ASSERT_TRUE(UiInput::TapButton("eventPop/tabBar/mailButton"));
    EXPECT_TRUE(Shown(MailPop::PopupName));
    EXPECT_EQ(MailPop::opens, 0) << "the registered mailbox, not the fallback";
    EXPECT_EQ(SaveText(), before);
    EXPECT_TRUE(Shown(EventPop::PopupName));
}
}  // namespace
