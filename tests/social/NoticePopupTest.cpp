/*
 * Exercises the notice board: its tabs, the banners that depend on language, events and offers,
 * the lists of posts and the shortcuts to other screens. Open shows the board and asks for a tab,
 * as its callers do, and the helpers read back which tabs and banners are active. Events, posts
 * and opened web pages are static and are reset after each test, while offers and the opt-out flag
 * live in the shared user data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/EventSettings.h"
#include "backend/Notice.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/WebPage.h"
#include "engine/ui/UiInput.h"
#include "events/EventPop.h"
#include "social/MailPop.h"
#include "social/NoticeList.h"
#include "social/NoticePopup.h"
#include "tests/ui/HudFixture.h"

namespace {
// The notice board over the game scene's UI.
class NoticePopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        GameObject& server = GameObject::Create("ServerManager");
        ServerManager& clock = server.AddComponent<ServerManager>();
        // Set before any frame runs, so the routine does not start and the clock begins at the
        // time given below.
        clock.runsStartRoutine = false;
        clock.servertime = DateTime(2026, 3, 10, 9, 0, 0);
        board = NoticePopup::inst();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        ::Notice::ResetForTests();
        EventSettings::ResetForTests();
        WebPage::ResetForTests();
        HudFixture::TearDown();
    }
    void Open(int tab = 1) {
        board->Show(NoticePopup::SortOrder);
        // The tab is asked for after Show and before the frame. On the board's first opening the
        // request is overridden and the events tab 0 comes up.
        board->_OnClickTab(tab);
        Frames(1);
    }
    // The tabs shown, by index.
    std::vector<int> ShownTabs() const {
        std::vector<int> shown;
        // Collects all active tabs instead of stopping at the first, so two tabs showing at once
        // fail the comparison.
        for (std::size_t i = 0; i < board->tabs.size(); ++i)
            if (board->tabs[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    bool BannerShown(int i) const {
        return board->eventImageList[static_cast<std::size_t>(i)]->gameObject().activeSelf();
    }
    static void OpenEvents(const std::vector<std::string>& names) {
        // Builds a JSON array by hand. The text is longer than one character once an entry has
        // been added, which is when a comma is needed. The names go in unescaped, so they must not
        // hold quotes.
        std::string json = "[";
        for (const std::string& name : names) {
            if (json.size() > 1) json += ",";
            // The period runs from 2000 to 2100 and so contains the fixture's clock; whether an
            // event runs depends on its name being in the list.
            json += R"({"eventname":")" + name +
                    R"(","starttime":"2000-01-01T00:00:00Z","endtime":"2100-01-01T00:00:00Z","onoff":"on"})";
        }
        EventSettings::SetData(json + "]");
    }
    static ::Notice Posted(::Notice::NoticeType type, const std::string& title, const DateTime& date) {
        ::Notice notice;
        notice.noticeType = type;
        notice.title = title;
        notice.contents = title + " in full";
        notice.postingDate = date;
        return notice;
    }

    NoticePopup* board = nullptr;
};

TEST_F(NoticePopupTest, TheFirstOpeningShowsTheEventsAndLaterOnesTheOpenersTab) {
    Open(1);
    EXPECT_EQ(ShownTabs(), std::vector<int>{0});
    // Sprite 0 marks the chosen tab's button and sprite 1 the others.
    EXPECT_EQ(board->tapButtonImageList[0]->sprite, board->tapButtonSpriteList[0]);
    EXPECT_EQ(board->tapButtonImageList[1]->sprite, board->tapButtonSpriteList[1]);
    board->Hide();
    Open(1);
    EXPECT_EQ(ShownTabs(), std::vector<int>{1});
    EXPECT_EQ(board->tapButtonImageList[1]->sprite, board->tapButtonSpriteList[0]);
}

TEST_F(NoticePopupTest, BannersTakeThePicturesOfTheLanguage) {
    struct Case {
        int language;
        const char* event;
        const char* notice;
    };
    // Languages 10 and 20 both use the English pictures. The number at the end of a name is the
    // banner's position, so banner 3 takes the picture ending in 3.
    const Case cases[] = {{10, "notice_event_en_3", "notice_notice_en_0"},
                          {20, "notice_event_en_3", "notice_notice_en_0"},
                          {23, "notice_event_ko_3", "notice_notice_ko_0"},
                          {41, "notice_event_zh_3", "notice_notice_zh_0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        PlayerPrefs::Instance().SetInt("Language", c.language);
        // The pictures are chosen on opening, so the board has to be closed and opened again after
        // the language changes.
        board->Hide();
        Open();
        EXPECT_EQ(board->eventImageList[3]->sprite, c.event);
        EXPECT_EQ(board->noticeImageList[0]->sprite, c.notice);
    }
}

TEST_F(NoticePopupTest, EventBannersShowWhileTheirEventOrOfferRuns) {
    auto& offers = Data::pbData.newUserInfo.packagePopList;
    Open();
    // Banners 0 and 1 are the shortcuts to attendance and mail and show without any event or
    // offer, so the check for hidden ones starts at 2.
    for (int i = 2; i < NoticePopup::EventBannerCount; ++i) EXPECT_FALSE(BannerShown(i)) << i;
    EXPECT_TRUE(BannerShown(0));
    EXPECT_TRUE(BannerShown(1));

    // The puzzle and the two timed packages also need their content open.
    OpenEvents({"open_coin", "puzzle_daily", "pickup_detective"});
    offers = {1, 1, 1, 1};
    // New events and offers do not reach the banners by themselves here; this call applies them.
    // The offers variable is a reference, so assigning it changes the user data the check reads.
    board->EventActivateCheck();
    // Three events run and all four offers are at 1, yet just banners 2, 3, 5 and 9 join the two
    // shortcuts, because the other three still wait for their content.
    const bool lockedContent[] = {true, true, true, true, false, true, false, false, false, true, false};
    for (int i = 0; i < NoticePopup::EventBannerCount; ++i) EXPECT_EQ(BannerShown(i), lockedContent[i]) << i;

    for (UnlockContentType type :
         {UnlockContentType::HardTimeBtn, UnlockContentType::SuperTimeBtn, UnlockContentType::OperationEvent})
        UnlockPop::UnlockForTests(type);
    offers = {2, 1, 0, 1};
    board->EventActivateCheck();
    // With the contents open, banners 4 and 7 come on. Two offers went from 1 to 2 and 0, which
    // takes banner 3 away; 2, 5 and 9 stay as they were.
    const bool open[] = {true, true, true, false, true, true, false, true, false, true, false};
    for (int i = 0; i < NoticePopup::EventBannerCount; ++i) EXPECT_EQ(BannerShown(i), open[i]) << i;
}

TEST_F(NoticePopupTest, NoticeAndUpdateListsShareOneRowPoolAndARowOpensItsDetail) {
    ::Notice::noticeList[::Notice::NoticeType::Notice] = {
        Posted(::Notice::NoticeType::Notice, "Maintenance", DateTime(2026, 3, 9, 10, 0, 0)),
        Posted(::Notice::NoticeType::Notice, "New puppies", DateTime(2026, 3, 10, 0, 0, 0)),
        Posted(::Notice::NoticeType::Notice, "Event", DateTime(2026, 12, 31, 23, 0, 0))};
    ::Notice::noticeList[::Notice::NoticeType::Update] = {
        Posted(::Notice::NoticeType::Update, "Version 1.1", DateTime(2026, 4, 1, 0, 0, 0))};
    Open();
    // Asked for again because the first opening has put the events tab up, and the banner tapped
    // next is on tab 1.
    board->_OnClickTab(1);
    ASSERT_TRUE(UiInput::TapButton("tab1/bannerList/content/banner0"));
    EXPECT_EQ(ShownTabs(), std::vector<int>{NoticePopup::NoticeTab});
    ASSERT_EQ(NoticePopup::noticeObjectList.size(), 3u);
    // Rows are moved between the two lists by changing their parent, so the parent shows which
    // list they serve at the moment.
    for (const ObjectRef<NoticeList>& row : NoticePopup::noticeObjectList) {
        EXPECT_TRUE(row->gameObject().activeSelf());
        EXPECT_EQ(row->gameObject().parent(), board->noticeParent.Get());
    }
    EXPECT_EQ(NoticePopup::noticeObjectList[1]->title->text->text, "New puppies");
    EXPECT_EQ(NoticePopup::noticeObjectList[1]->time->text->text, "2026.03.10");

    board->_OnClickTab(NoticePopup::UpdateTab);
    // The update list has one post, so row 0 is filled anew and rows 1 and 2 are hidden but kept.
    // Had they stayed active, old notices would stand among the updates.
    ASSERT_EQ(NoticePopup::noticeObjectList.size(), 3u) << "the rows are reused";
    const NoticeList& update = *NoticePopup::noticeObjectList[0];
    EXPECT_EQ(update.gameObject().parent(), board->updateParent.Get());
    EXPECT_EQ(update.title->text->text, "Version 1.1");
    EXPECT_FALSE(NoticePopup::noticeObjectList[1]->gameObject().activeSelf());
    EXPECT_FALSE(NoticePopup::noticeObjectList[2]->gameObject().activeSelf());

    // The tap has to open the post the row holds now. A row still tied to its earlier post would
    // show Maintenance in the detail.
    ASSERT_TRUE(UiInput::TapButton("tab3/list/content/noticeList"));
    EXPECT_EQ(ShownTabs(), std::vector<int>{NoticePopup::DetailTab});
    EXPECT_EQ(board->title_n->text->text, "Version 1.1");
    EXPECT_EQ(board->contents_n->text->text, "Version 1.1 in full");
}

TEST_F(NoticePopupTest, ShortcutsOpenTheirScreensAndTheSupportPage) {
    Open();
    board->_OnClickTab(0);
    ASSERT_TRUE(UiInput::TapButton("tab0/bannerList/content/banner0"));
    const auto* hub = dynamic_cast<const EventPop*>(registry->Existing(EventPop::PopupName));
    // A null here means that the tap did not bring the popup up at all; the state and the page are
    // checked after that.
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->state, PopupState::Show);
    EXPECT_EQ(hub->etype, EventPopType::Attendance);

    ASSERT_TRUE(UiInput::TapButton("tab0/bannerList/content/banner1"));
    const Popups* mail = registry->Existing(MailPop::PopupName);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->state, PopupState::Show);

    board->_OnClickTab(1);
    ASSERT_TRUE(UiInput::TapButton("tab1/bannerList/content/banner2"));
    ASSERT_EQ(WebPage::Opened().size(), 1u);
    EXPECT_EQ(WebPage::Opened()[0], NoticePopup::GetCsLink(10));
}

TEST_F(NoticePopupTest, TheToggleKeepsTheBoardFromOpeningAtGameStart) {
    struct Case {
        int64_t loginDay;
        bool tapToggle;
        bool opens;
    };
    // The order matters: the first case is also the board's first opening, so Open in the second
    // case lands on tab 1, where the toggle is. The last case shows that on login day 1 the board
    // stays closed even without the toggle.
    const Case cases[] = {{2, false, true}, {2, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loginDay) + (c.tapToggle ? " toggled" : ""));
        Data::pbData.newUserInfo.loginDay = c.loginDay;
        // Cleared for each case, since the toggle tapped in the second one would otherwise keep
        // the board closed in the third as well.
        Data::pbData.userEventAttendanceData.isNotice = false;
        if (c.tapToggle) {
            Open();
            ASSERT_TRUE(UiInput::TapButton("tab1/toDayToggle"));
            EXPECT_TRUE(Data::pbData.userEventAttendanceData.isNotice);
        }
        // The toggle case has left the board open. It is closed first, so that a shown board can
        // only come from NoticePop.
        Popups::CloseAll();
        Frames(1);
        manager->StartCoroutine(manager->NoticePop(35));
        // The two waits stand on either side of the 1.5 s delay: 1.4 s is too early, and 1.4 + 0.2
        // = 1.6 s is just past it.
        Seconds(1.4);
        EXPECT_NE(board->state, PopupState::Show) << "not before 1.5 s";
        Seconds(0.2);
        EXPECT_EQ(board->state == PopupState::Show, c.opens);
        if (c.opens) {
            EXPECT_EQ(ShownTabs(), std::vector<int>{1});
        }
    }
}
}  // namespace
