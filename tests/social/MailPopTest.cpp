/*
 * Drives the mailbox popup through its rows and buttons and checks what reaches the player's data.
 * Open puts mails into the shared user data, shows the popup and binds one row per mail; the tests
 * then tap or call the row handlers and look at the balances, the mail flags and the panels. The
 * server clock set in SetUp decides which mails can still be received and which have expired, so
 * tests move it to change the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UiInput.h"
#include "social/MailList.h"
#include "social/MailPop.h"
#include "social/MailRewardList.h"
#include "tests/ui/HudFixture.h"
#include "ui/Reward_instance_panel.h"

namespace {
// The mailbox over the game scene's UI, the server clock at 10 March 2026, 09:00 UTC. Without a backend the mail
// request fails, so a test binds the kept mails itself, as the request's success does.
class MailPopTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        MailPop::ResetForTests();
        GameObject& server = GameObject::Create("ServerManager");
        clock = &server.AddComponent<ServerManager>();
        // Switched off before the first Step, so the start routine does not run in a test that
        // needs nothing but the clock.
        clock->runsStartRoutine = false;
        clock->servertime = DateTime(2026, 3, 10, 9, 0, 0);
        Step();
        pop = registry->Get<MailPop>(MailPop::PopupName);
        ASSERT_NE(pop, nullptr);
    }
    void TearDown() override {
        // Static state such as getAllList outlives the popup, so it is cleared on both sides of a
        // test.
        MailPop::ResetForTests();
        HudFixture::TearDown();
    }

    // The receivable date is a deadline: with the clock at 09:00, a mail dated 08:00 can no longer
    // be received and one dated 09:30 still can. The expiration date is separate and lies ten days
    // ahead, so mails made here stay in the list unless a test changes it.
    static MailData Mail(const std::string& title, std::vector<MailItem> items, const std::string& receivable = "") {
        MailData mail;
        mail.title = title;
        mail.content = title + " text";
        mail.expirationDate = "2026-03-20T00:00:00.000Z";
        mail.receivableDate = receivable;
        mail.items = std::move(items);
        mail.isNew = true;
        return mail;
    }
    void Open(std::vector<MailData> mails) {
        user().mailDataList = std::move(mails);
        // Showing and stepping already drops expired mails from the user data. BindList has to
        // come after that, so that the rows match the mails that are left.
        pop->Show(MailPop::SortOrder);
        Step();
        pop->BindList();
    }
    // The shown rows' titles from the top.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        // The child order of the content is the order on screen. Hidden rows stay among the
        // children and are skipped.
        for (GameObject* child : pop->mailListParent->content->gameObject().children())
            if (child->activeSelf()) titles.push_back(child->GetComponent<MailList>()->titleText->text->text);
        return titles;
    }
    // Counts by the mail's place in mailDataList, not by its place on screen: the mail at the top
    // of the list can be Row(4).
    MailList& Row(std::size_t i) const { return *pop->mailLists[i].Get(); }
    std::string GetAllSprite() const { return pop->getAllButton->gameObject().GetComponent<Image>()->sprite; }
    bool RewardShown() const { return Reward_instance_panel::Instance()->gameObject().activeSelf(); }
    static NewUserInfo& user() { return Data::pbData.newUserInfo; }

    ServerManager* clock = nullptr;
    MailPop* pop = nullptr;
};

// The mails not yet received come in reverse order, the last one on top, and the received one goes
// to the bottom although it was second in the data.
TEST_F(MailPopTest, RowsListTheMailsNotReceivedFirstWithTheButtonTheyAllow) {
    MailData received = Mail("received", {{0, 10, 0}});
    received.isRecieved = true;
    received.isNew = false;
    Open({Mail("open", {{0, 100, 0}}), received, Mail("late", {{1, 5, 0}}, "2026-03-10T08:00:00.000Z"),
          Mail("letter", {}), Mail("due", {{1, 5, 0}}, "2026-03-10T09:30:00.000Z")});

    EXPECT_EQ(Titles(), (std::vector<std::string>{"due", "letter", "late", "open", "received"}));
    struct Case {
        std::size_t row;
        bool receive, dot, mark;
    };
    // Rows follow the data order: open, received, late, letter, due. Late has passed its 08:00
    // deadline and the letter has nothing attached, so both offer reading instead of receiving,
    // yet they keep the dot because they are unread.
    const Case cases[] = {
        {0, true, true, false},  {1, false, false, true}, {2, false, true, false},
        {3, false, true, false}, {4, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MailList& row = Row(c.row);
        EXPECT_EQ(row.getButton->gameObject().activeSelf(), c.receive);
        EXPECT_EQ(row.readButton->gameObject().activeSelf(), !c.receive);
        EXPECT_EQ(row.newDot->activeSelf(), c.dot);
        EXPECT_EQ(row.recievedMark->activeSelf(), c.mark);
    }
    // Picture 0 means at least one mail can be received, picture 1 that none can.
    EXPECT_EQ(GetAllSprite(), pop->getAllSprite[0]);
    EXPECT_TRUE(Row(3).emptyImage->activeSelf()) << "a letter shows no attachment";
    EXPECT_EQ(Row(0).expireText->text->text.empty(), false);
}

TEST_F(MailPopTest, AMailWithTwoAttachmentsShowsTheGiftThenEachInTheReadView) {
    Open({Mail("pair", {{1, 300, 0}, {6, 10, 2}})});
    EXPECT_EQ(Row(0).itemImage->sprite, MailList::GiftSprite);
    // The gift picture stands for the whole mail, but the count beside it is the first
    // attachment's, 300 here.
    EXPECT_EQ(Row(0).itemCountText->text->text, "300");

    Row(0)._OnClickRead();
    EXPECT_TRUE(pop->readPanel->activeSelf());
    EXPECT_FALSE(user().mailDataList[0].isNew);
    EXPECT_FALSE(Row(0).newDot->activeSelf());
    EXPECT_EQ(pop->readTitle->text->text, "pair");
    EXPECT_EQ(pop->readContent->text->text, "pair text");
    ASSERT_EQ(pop->rewardLists.size(), 2u);
    EXPECT_EQ(pop->rewardLists[0]->itemImage->sprite, "goods_1");
    EXPECT_EQ(pop->rewardLists[1]->itemImage->sprite, "summon_ticket_2");
    EXPECT_EQ(pop->rewardLists[1]->countText->text->text, "10");
    EXPECT_EQ(user().diamond, 0) << "reading grants nothing";
}

TEST_F(MailPopTest, ReceivingGrantsEveryAttachmentOnceAndTheNextTapReads) {
    Open({Mail("gift", {{0, 500, 0}, {1, 30, 0}})});
    // Gold is compared with its value before the tap, while the diamonds are expected to start at
    // 0.
    const int64_t gold = user().gold;
    ASSERT_TRUE(UiInput::TapButton("mailPop/panel/mailList/content/mailRow/getButton"));
    EXPECT_EQ(user().gold, gold + 500);
    EXPECT_EQ(user().diamond, 30);
    EXPECT_TRUE(user().mailDataList[0].isRecieved);
    EXPECT_FALSE(user().mailDataList[0].isNew);
    EXPECT_TRUE(RewardShown());
    EXPECT_TRUE(Row(0).recievedMark->activeSelf());
    EXPECT_TRUE(Row(0).readButton->gameObject().activeSelf());
    EXPECT_EQ(GetAllSprite(), pop->getAllSprite[1]);

    // Called directly because the row now offers its read button. The handler itself has to notice
    // the received flag and open the read view instead of paying again.
    Row(0)._OnClickGet();
    EXPECT_EQ(user().gold, gold + 500) << "a received mail grants nothing again";
    EXPECT_EQ(user().diamond, 30);
    EXPECT_TRUE(pop->readPanel->activeSelf());

    // Reopened, the received mail still pays nothing.
    pop->Hide();
    Step();
    pop->Show(MailPop::SortOrder);
    Step();
    pop->BindList();
    // Receive all must pass over the received mail as well, which leaves its list empty.
    pop->_OnClickGetAll();
    EXPECT_EQ(user().diamond, 30);
    EXPECT_TRUE(MailPop::getAllList.empty());
}

// The row was bound at 09:00 with its receive button showing, and nothing binds it again after the
// clock moves to 10:00. The handler therefore has to check the 09:30 deadline at the tap and not
// rely on the button.
TEST_F(MailPopTest, AMailThatTurnedUnreceivableWhileOpenIsReadInstead) {
    Open({Mail("soon", {{1, 50, 0}}, "2026-03-10T09:30:00.000Z")});
    ASSERT_TRUE(Row(0).getButton->gameObject().activeSelf());
    clock->servertime = DateTime(2026, 3, 10, 10, 0, 0);
    Row(0)._OnClickGet();
    EXPECT_EQ(user().diamond, 0);
    EXPECT_FALSE(user().mailDataList[0].isRecieved);
    EXPECT_TRUE(pop->readPanel->activeSelf());
}

// Mails 0 and 4 pay: 10 + 20 diamonds and 3 digs. The received mail would add 1000 and the late
// one 40, so a total of 30 shows that both were passed over.
TEST_F(MailPopTest, ReceiveAllGrantsEveryReceivableMailIntoOneList) {
    MailData received = Mail("old", {{1, 1000, 0}});
    received.isRecieved = true;
    Open({Mail("a", {{1, 10, 0}, {1, 20, 0}}), Mail("letter", {}), received,
          Mail("late", {{1, 40, 0}}, "2026-03-09T00:00:00.000Z"), Mail("b", {{9, 3, 0}})});
    const int32_t digs = user().digCount;
    pop->_OnClickGetAll();
    EXPECT_EQ(user().diamond, 30);
    EXPECT_EQ(user().digCount, digs + 3);
    // There is one entry per attachment, in mail order; the two diamond attachments of the first
    // mail are not merged. Entry 2 is therefore the dig count, mail kind 9 shown as kind 10.
    ASSERT_EQ(MailPop::getAllList.size(), 3u);
    EXPECT_EQ(MailPop::getAllList[2].itemType, 10) << "the dig count's display kind";
    EXPECT_TRUE(RewardShown());
    for (std::size_t i : {0u, 4u}) EXPECT_TRUE(user().mailDataList[i].isRecieved) << i;
    EXPECT_FALSE(user().mailDataList[3].isRecieved);
    EXPECT_EQ(GetAllSprite(), pop->getAllSprite[1]);
}

TEST_F(MailPopTest, ReceiveAllWithNothingToReceiveShowsNoReward) {
    Open({Mail("letter", {}), Mail("late", {{1, 40, 0}}, "2026-03-09T00:00:00.000Z")});
    EXPECT_EQ(GetAllSprite(), pop->getAllSprite[1]);
    pop->_OnClickGetAll();
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(user().diamond, 0);
}

TEST_F(MailPopTest, ClosingPlaysTheExitThenHidesAndReopeningHidesTheReadView) {
    Open({Mail("one", {})});
    Row(0)._OnClickRead();
    ASSERT_TRUE(UiInput::TapButton("mailPop/panel/closeButton"));
    // The popup reaches Hide once its exit has played, so the state is read after a second and not
    // right after the tap.
    Seconds(1);
    EXPECT_EQ(pop->state, PopupState::Hide);
    pop->Show(MailPop::SortOrder);
    Step();
    EXPECT_TRUE(pop->panel->activeSelf());
    EXPECT_FALSE(pop->readPanel->activeSelf());
}

TEST_F(MailPopTest, OpeningDropsMailExpiredByTheServerClockInUtcWhateverTheDeviceZone) {
    // This zone is nine hours ahead of UTC, so 09:00 on the server is 18:00 on the device.
    // Comparing the 09:30 expiry with local time, or reading it as local time, would drop the kept
    // mail too.
    ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
    MailData never = Mail("never", {{1, 5, 0}});
    never.expirationDate = "";
    MailData gone = Mail("gone", {{1, 5, 0}});
    gone.expirationDate = "2026-03-10T08:30:00.000Z";
    MailData kept = Mail("kept", {{1, 5, 0}});
    kept.expirationDate = "2026-03-10T09:30:00.000Z";
    Open({never, gone, kept});
    // The device zone is put back before the ASSERT below, which would leave the test at once if
    // it failed.
    SystemClock::Reset();
    ASSERT_EQ(user().mailDataList.size(), 2u);
    EXPECT_EQ(user().mailDataList[0].title, "never");
    EXPECT_EQ(user().mailDataList[1].title, "kept");
    EXPECT_TRUE(Row(0).expireText->text->text.empty()) << "no countdown for a mail that never expires";
}
TEST_F(MailPopTest, AMailExpiresOnceTheSteppedServerClockPassesItsUtcTime) {
    ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
    MailData soon = Mail("soon", {{1, 5, 0}});
    soon.expirationDate = "2026-03-10T09:01:00.000Z";
    Open({soon});
    ASSERT_EQ(user().mailDataList.size(), 1u) << "a minute left";
    pop->Hide();
    // A step is 0.1 s, so 590 steps bring the clock to about 09:00:59, just short of the expiry at
    // 09:01:00. The 20 steps further down add two seconds and pass it.
    Step(590);
    pop->Show(MailPop::SortOrder);
    Step();
    EXPECT_EQ(user().mailDataList.size(), 1u) << "59 s into its last minute";
    pop->Hide();
    Step(20);
    pop->Show(MailPop::SortOrder);
    Step();
    SystemClock::Reset();
    EXPECT_TRUE(user().mailDataList.empty());
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 0) << "an expired mail pays nothing";
}
}  // namespace
