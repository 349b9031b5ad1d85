/*
 * Exercises mail download, mail sending and the expiry purge against the local backend. The
 * download and send tests sign in, usually script a reply for one path, make the call and then
 * compare what the callbacks received. Download tests also check the live list in Data and the
 * save file, since a reply can reach one without the other. The purge test needs no request: it
 * sets the server time, fills the list by hand and looks at what is left.
 */
#include <nlohmann/json.hpp>

#include "backend/BackendMailFunc.h"
#include "data/Data.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using nlohmann::json;

class BackendMailTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        // BackendFixture's set-up resets the clock and Data, so these settings have to come after
        // the base call.
        ASSERT_TRUE(SystemClock::SetTimeZone("UTC0"));
        SystemClock::SetFixedUtc(DateTime(2024, 5, 1, 9, 30, 0));
        Data::allowSave = true;
    }

    static std::vector<MailData>& Kept() { return Data::pbData.newUserInfo.mailDataList; }
    // The mail list of the local save file.
    static std::size_t SavedMails() {
        // LoadLocal fills pbDataLocal and leaves the live list alone, so a test can hold two mails
        // in memory while this returns 1. No save at all and a save without mail both give 0.
        Data::LoadLocal();
        return Data::pbDataLocal ? Data::pbDataLocal->newUserInfo.mailDataList.size() : 0;
    }
};

TEST_F(BackendMailTest, DownloadedMailIsAppendedInOrderAndSaved) {
    SignIn("mailbox-reader");
    MailData old;
    old.title = "kept";
    Kept().push_back(old);
    // The attachments cover plain numbers, numbers written as strings, and a count that is no
    // number. The second mail leaves out its dates and items.
    const json reply =
        json::array({{{"title", "Welcome"},
                      {"contents", "A gift"},
                      {"nickname", "Pup Team"},
                      {"sentDate", "2024-05-01T09:00:00.000Z"},
                      {"expirationDate", "2024-06-01T00:00:00.000Z"},
                      {"receivableDate", ""},
                      {"items", json::array({{{"itemType", 2}, {"itemCount", 3}, {"itemIndex", 12}},
                                             {{"itemType", "1"}, {"itemCount", "50"}, {"itemIndex", "0"}},
                                             {{"itemType", 1}, {"itemCount", "lots"}, {"itemIndex", 0}}})}},
                     {{"title", "Second"}, {"contents", ""}, {"nickname", "Rex"}}});
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, reply.dump()));
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetMail(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.successes, std::vector<std::string>{reply.dump()});

    ASSERT_EQ(Kept().size(), 3u);
    EXPECT_EQ(Kept()[0].title, "kept") << "nothing is compared with the kept mail";
    const MailData& mail = Kept()[1];
    EXPECT_EQ(mail.title, "Welcome");
    EXPECT_EQ(mail.content, "A gift");
    EXPECT_EQ(mail.nickname, "Pup Team");
    EXPECT_EQ(mail.author, "Pup Team");
    EXPECT_EQ(mail.sentDate, "2024-05-01T09:00:00.000Z");
    EXPECT_EQ(mail.expirationDate, "2024-06-01T00:00:00.000Z");
    EXPECT_EQ(mail.receivableDate, "");
    // The arrival date comes from the fixed clock, 09:30, and not from the sentDate of 09:00.
    EXPECT_EQ(mail.inDate, "2024-05-01T09:30:00.000Z");
    EXPECT_EQ(mail.reservationDate, mail.inDate);
    EXPECT_TRUE(mail.isNew);
    EXPECT_FALSE(mail.isRecieved);
    ASSERT_EQ(mail.items.size(), 2u) << "the unreadable attachment is skipped";
    EXPECT_EQ((std::tuple{mail.items[0].itemType, mail.items[0].itemCount, mail.items[0].itemIndex}),
              (std::tuple{2, 3, 12}));
    EXPECT_EQ((std::tuple{mail.items[1].itemType, mail.items[1].itemCount, mail.items[1].itemIndex}),
              (std::tuple{1, 50, 0}));
    EXPECT_EQ(Kept()[2].title, "Second");
    // The field is optional, and an absent value would not equal an empty string, so this also
    // pins down how a missing date is stored.
    EXPECT_EQ(Kept()[2].expirationDate, "") << "a missing date reads as none";
    EXPECT_EQ(SavedMails(), 3u);
}

TEST_F(BackendMailTest, AnEmptyReplyStillSavesAndAnUnreadableOneChangesNothing) {
    SignIn("mailbox-empty");
    EXPECT_EQ(SavedMails(), 0u);
    MailData old;
    Kept().push_back(old);
    // No reply is scripted here, so the local backend gives its own answer, an empty array.
    const Outcome empty = Run([](Outcome& o) { QuorServer::GetMail(o.Success(), o.Fail()); });
    EXPECT_EQ(empty.successes, std::vector<std::string>{"[]"});
    EXPECT_EQ(SavedMails(), 1u) << "saved although nothing came";

    // This second mail exists only in memory. If a bad reply caused a save, the file would hold 2
    // mails instead of 1.
    Kept().push_back(old);
    // One reply is valid JSON but an object instead of an array, the other is not JSON; both must
    // end in Fail.
    for (const char* bad : {R"({"result":"fail"})", "not json"}) {
        ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, bad));
        const Outcome outcome = Run([](Outcome& o) { QuorServer::GetMail(o.Success(), o.Fail()); });
        EXPECT_EQ(outcome.failures.size(), 1u) << bad;
        EXPECT_EQ(Kept().size(), 2u);
        EXPECT_EQ(SavedMails(), 1u) << bad;
    }
}

TEST_F(BackendMailTest, ASecondDownloadWhileOneIsInFlightIsDropped) {
    SignIn("mailbox-twice");
    ASSERT_TRUE(devserver.SetReply(QuorServer::getMail, R"([{"title":"once"}])"));
    // The delay keeps the first request open while the second call is made.
    ASSERT_TRUE(devserver.SetDelay(QuorServer::getMail, 0.3));
    Outcome first, second;
    QuorServer::GetMail(first.Success(), first.Fail());
    QuorServer::GetMail(second.Success(), second.Fail());
    ASSERT_TRUE(StepUntil([&] { return first.Done(); }));
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty(); }));
    EXPECT_EQ(first.successes.size(), 1u);
    // A dropped call runs neither callback, so its caller must not wait for one.
    EXPECT_FALSE(second.Done());
    EXPECT_EQ(Sent(QuorServer::getMail).size(), 1u);
    EXPECT_EQ(Kept().size(), 1u);
}

// Sending succeeds only on a "result" of "success"; every other reply goes to Fail whole.
TEST_F(BackendMailTest, SendingSucceedsOnlyOnASuccessResult) {
    SignIn("mailbox-sender");
    MailDataQuorServer mail;
    mail.title = "For you";
    mail.uuid = QuorServer::userUUID;
    mail.r_list = std::vector<std::string>{QuorServer::userUUID};
    const Outcome refused = Run([&](Outcome& o) { QuorServer::SendMail(mail, o.Success(), o.Fail()); });
    EXPECT_EQ(refused.failures.size(), 1u) << "the local backend takes mail from white-listed players only";
    struct Case {
        std::string reply;
        bool success;
    };
    // The match is exact and case-sensitive, and an array has no "result" to read.
    const Case cases[] = {{R"({"result":"success"})", true},
                          {R"({"result":"Success"})", false},
                          {R"({"result":"fail"})", false},
                          {R"(["success"])", false}};
    for (const Case& c : cases) {
        for (const std::string* path : {&QuorServer::sendMail, &QuorServer::sendAllMail}) {
            SCOPED_TRACE(*path + " " + c.reply);
            ASSERT_TRUE(devserver.SetReply(*path, c.reply));
            const Outcome outcome = Run([&](Outcome& o) {
                // The address of the path, not its text, selects the call, so the loop must hold
                // pointers to the QuorServer members themselves.
                if (path == &QuorServer::sendMail) {
                    QuorServer::SendMail(mail, o.Success(), o.Fail());
                } else {
                    QuorServer::SendAllMail(mail, o.Success(), o.Fail());
                }
            });
            EXPECT_EQ(outcome.successes, c.success ? std::vector<std::string>{c.reply} : std::vector<std::string>{});
            EXPECT_EQ(outcome.failures, c.success ? std::vector<std::string>{} : std::vector<std::string>{c.reply});
        }
    }
}

// By server time: yesterday's expiry goes, a missing one never expires, an unreadable one stays.
TEST_F(BackendMailTest, ExpiredMailIsPurgedAndAnUnreadableDateKeepsIt) {
    manager->servertime = DateTime(2024, 5, 1, 12, 0, 0);
    const auto Mail = [](const char* title, std::optional<std::string> expiry) {
        MailData mail;
        mail.title = title;
        mail.expirationDate = std::move(expiry);
        return mail;
    };
    // Against noon on 1 May, "expired" lies 24 hours back and "tomorrow" 24 hours ahead. The
    // unreadable date comes first, so the purge has to carry on past it to reach the expired mail.
    Kept() = {Mail("unreadable", "sometime soon"), Mail("expired", "2024-04-30T12:00:00.000Z"),
              Mail("tomorrow", "2024-05-02T12:00:00.000Z"), Mail("none", std::nullopt), Mail("empty", "")};
    BackendMailFunc::CheckExpiring();
    std::vector<std::string> titles;
    for (const MailData& mail : Kept()) titles.push_back(mail.title.value_or(""));
    // The remaining mails also keep their order.
    EXPECT_EQ(titles, (std::vector<std::string>{"unreadable", "tomorrow", "none", "empty"}));
    EXPECT_TRUE(Logged(LogType::Warning, "mail: expiration date \"sometime soon\" cannot be read; the mail is kept"));
}
}  // namespace
