/*
 * Checks how often the notice board is fetched, how a reply is split by type into
 * Notice::noticeList, and how an added notice comes back. GetNoticeList applies the time limit,
 * while GetNotice downloads directly and reports success or failure to the Outcome that Run
 * returns. Both end in the static noticeList, which Titles reads and TearDown resets, so one
 * test's board does not reach the next.
 */
#include "backend/Notice.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// The server is started with this key and the operator's post carries it in a header, so both uses
// must share one value.
constexpr const char* OperatorKey = "notice-test-operator-key";

class NoticeTest : public DevServerFixture {
protected:
    NoticeTest() : DevServerFixture({"--operator-key", OperatorKey}) {}

    void TearDown() override {
        Notice::ResetForTests();
        DevServerFixture::TearDown();
    }

    // Keeps the order of the board, so comparisons check the order of notices as well as their
    // titles.
    static std::vector<std::string> Titles(Notice::NoticeType type) {
        std::vector<std::string> titles;
        for (const Notice& notice : Notice::noticeList.at(type)) titles.push_back(notice.title);
        return titles;
    }
};

TEST_F(NoticeTest, BoardFetchesAtMostOnceEveryTenSecondsOfTheDeviceClock) {
    const DateTime start(2025, 6, 1, 12, 0, 0);
    struct Open {
        double secondsAfterStart;
        size_t requestsSoFar;
    };
    // The limit counts from the last fetch, not from the start: 11 fetches again, 20.5 is only 9.5
    // seconds later and does not, 21.5 is 10.5 seconds later and does.
    const Open opens[] = {{0, 1}, {9, 1}, {11, 2}, {20.5, 2}, {21.5, 3}};
    for (const Open& open : opens) {
        SCOPED_TRACE(open.secondsAfterStart);
        SystemClock::SetFixedUtc(start + TimeSpan::FromSeconds(open.secondsAfterStart));
        Notice::GetNoticeList();
        // A request still under way would blur the count for the next opening; when none was sent,
        // this holds at once.
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::getnotice); }));
        EXPECT_EQ(Sent(QuorServer::getnotice).size(), open.requestsSoFar);
    }
    // The backend's welcome notice is on the board.
    EXPECT_EQ(Titles(Notice::NoticeType::Notice), (std::vector<std::string>{"Welcome"}));
    EXPECT_TRUE(Notice::noticeList.at(Notice::NoticeType::Notice)[0].isPublic);
}

TEST_F(NoticeTest, EachDownloadRefillsBothListsByType) {
    Notice stale;
    stale.title = "stale";
    // Old entries in both lists would survive if a download appended instead of replacing.
    Notice::noticeList[Notice::NoticeType::Notice] = {stale, stale};
    Notice::noticeList[Notice::NoticeType::Update] = {stale};
    // The entries vary on purpose: noticeType comes as a number and as text, isPublic as the text
    // "True", and several fields are absent.
    ASSERT_TRUE(devserver.SetReply(
        QuorServer::getnotice,
        R"([{"noticeType":1,"title":"A","contents":"a","postingDate":"2025-05-01T09:30:00.000Z","linkUrl":"http://x"},)"
        R"({"noticeType":"2","title":"B","contents":"b","postingDate":"2025-05-02T00:00:00.000Z","isPublic":"True"},)"
        R"({"noticeType":1,"title":"C","contents":"c","postingDate":"2025-05-03T00:00:00.000Z","author":"ops"}])"));
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetNotice(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.successes.size(), 1u);
    // C follows A although B stood between them in the reply: each type keeps the reply's order.
    EXPECT_EQ(Titles(Notice::NoticeType::Notice), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Titles(Notice::NoticeType::Update), (std::vector<std::string>{"B"}));
    const Notice& a = Notice::noticeList.at(Notice::NoticeType::Notice)[0];
    EXPECT_EQ(a.linkUrl, "http://x");
    // An absent imageKey reads as empty text and an absent isPublic as false.
    EXPECT_EQ(a.imageKey, "");
    EXPECT_FALSE(a.isPublic);
    // The reply's time is UTC, while the notice holds the device's local time.
    EXPECT_EQ(a.postingDate, SystemClock::ToLocal(DateTime(2025, 5, 1, 9, 30, 0)));
    EXPECT_TRUE(Notice::noticeList.at(Notice::NoticeType::Update)[0].isPublic);

    // A reply that is no list leaves the board as it was.
    ASSERT_TRUE(devserver.SetReply(QuorServer::getnotice, R"({"error":"busy"})"));
    const Outcome broken = Run([](Outcome& o) { QuorServer::GetNotice(o.Success(), o.Fail()); });
    EXPECT_EQ(broken.failures.size(), 1u);
    // Still A and C, so the lists are not emptied before the reply has proved to be a list.
    EXPECT_EQ(Titles(Notice::NoticeType::Notice).size(), 2u);
}

TEST_F(NoticeTest, AddedNoticeComesBackWithTheNextDownload) {
    Notice update;
    update.noticeType = Notice::NoticeType::Update;
    update.title = "Version 1.1";
    update.contents = "New dungeon";
    update.postingDate = DateTime(2025, 7, 1);
    update.linkButtonName = "Store";
    // Posting to every player is the operator's: the game holds no operator key, so its own call is refused,
    // and the operator sends the very form the game made.
    const Outcome added = Run([&](Outcome& o) { QuorServer::AddNotice(update, o.Success(), o.Fail()); });
    EXPECT_TRUE(added.successes.empty());
    ASSERT_EQ(added.failures.size(), 1u);
    // The refused call still left its form in the record, so it can be posted again unchanged with
    // only the key header added.
    const auto forms = Sent(QuorServer::addnotice);
    ASSERT_EQ(forms.size(), 1u);
    const auto posted = devserver.Post(QuorServer::addnotice, forms[0], {{"X-Operator-Key", OperatorKey}});
    ASSERT_TRUE(posted);
    ASSERT_EQ(posted->status, 200) << posted->body;
    Run([](Outcome& o) { QuorServer::GetNotice(o.Success(), o.Fail()); });
    ASSERT_EQ(Titles(Notice::NoticeType::Update), (std::vector<std::string>{"Version 1.1"}));
    const Notice& read = Notice::noticeList.at(Notice::NoticeType::Update)[0];
    EXPECT_EQ(read.contents, "New dungeon");
    EXPECT_EQ(read.linkButtonName, "Store");
    // The date is written into the form and converted again on reading, so equality shows that the
    // round trip does not shift it.
    EXPECT_EQ(read.postingDate, update.postingDate);
}
}  // namespace
