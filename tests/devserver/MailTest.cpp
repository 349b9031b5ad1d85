/*
 * Sends mails as a white-listed operator and downloads them as the players. Mail builds the
 * message, Send posts it under a chosen session and Download fetches what waits for one player. A
 * download also uses the mails up, so each test can count on a mail showing once, and an empty
 * download after a refused call shows that nothing was delivered.
 */
#include <thread>

#include "devserver/Database.h"
#include "tests/devserver/DevServerTest.h"

namespace {
using nlohmann::json;

struct MailTest : DevServerTest {
    std::string sender, first, second;

    void SetUp() override {
        DevServerTest::SetUp();
        sender = Guest("mail-operator");
        first = Guest("mail-first");
        second = Guest("mail-second");
        std::string error;
        // The operator is white-listed by writing to the server's own database file while it runs.
        // Sending needs this row: without it sendMail answers 403. Exec runs only if the file
        // could be opened.
        auto db = Database::Open(server.DbPath(), error);
        ASSERT_TRUE(db && db->Exec("INSERT INTO whitelist (uuid) VALUES (?)", {sender})) << error;
    }

    // The uuid inside the mail is the claimed sender, apart from the session that posts it; the
    // refusal cases play the two against each other. Null receivers go with sendAllMail.
    json Mail(const json& receivers,
              const json& items = json::array({{{"itemType", 1}, {"itemCount", 50}, {"itemIndex", 0}}})) const {
        return {{"title", "Welcome"},
                {"content", "A gift"},
                {"nickname", "Pup Team"},
                {"uuid", sender},
                {"items", items},
                {"r_list", receivers},
                {"receivableDate", nullptr},
                {"expirationDate", "2030-01-01T00:00:00.000Z"},
                {"sentDate", "2024-05-01T09:30:00.000Z"}};
    }

    // The sender's uuid sits inside the data text, where SessionOf cannot see it, so the session
    // is chosen here; an empty name means the operator.
    json Send(const std::string& path, const json& mail, int status = 200, const std::string& as = "") {
        return CallAs(as.empty() ? sender : as, path, {{"validId", ValidId}, {"data", mail.dump()}}, status);
    }

    json Download(const std::string& uuid) {
        return Call("/api/mail/getMail", {{"validId", ValidId}, {"uuid", uuid}, {"createTick", "0"}});
    }
};

TEST_F(MailTest, EachReceiverGetsAMailOnce) {
    EXPECT_EQ(Send("/api/mail/sendMail", Mail({first}))["result"], "success");
    const json mails = Download(first);
    ASSERT_EQ(mails.size(), 1u) << mails;
    // The reply is not the sent object: content comes back as contents, the null receivableDate as
    // an empty text, and the sender's uuid and the receiver list are left out.
    EXPECT_EQ(mails[0], (json{{"title", "Welcome"},
                              {"contents", "A gift"},
                              {"nickname", "Pup Team"},
                              {"sentDate", "2024-05-01T09:30:00.000Z"},
                              {"expirationDate", "2030-01-01T00:00:00.000Z"},
                              {"receivableDate", ""},
                              {"items", json::array({{{"itemType", 1}, {"itemCount", 50}, {"itemIndex", 0}}})}}));
    EXPECT_EQ(Download(first), json::array()) << "answered once";
    EXPECT_EQ(Download(second), json::array()) << "not a receiver";

    EXPECT_EQ(Send("/api/mail/sendAllMail", Mail(nullptr))["result"], "success");
    // The operator gets the mail to all as well. The first player has one and not two, as his
    // earlier mail was used up.
    for (const std::string* uuid : {&sender, &first, &second}) EXPECT_EQ(Download(*uuid).size(), 1u);
}

TEST_F(MailTest, DownloadsAtOnceDeliverAMailToOneOfThem) {
    Send("/api/mail/sendMail", Mail({first}));
    std::vector<std::size_t> counts(6);
    std::vector<std::thread> threads;
    // Each thread writes its own element, and the vector is not resized while they run, so no lock
    // is needed. The reference stays valid after its loop step because it refers to the element.
    for (std::size_t& count : counts)
        threads.emplace_back([&] {
            const auto reply = server.Post(
                "/api/mail/getMail", {{"validId", ValidId}, {"uuid", first}, {"createTick", "0"}}, Session(first));
            // A lost reply counts as 99, which matches neither of the two expected counts.
            count = reply ? json::parse(reply->body, nullptr, false).size() : 99;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1u), 1);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 0u), 5);
}

TEST_F(MailTest, BadMailIsRefusedAndDeliversNothing) {
    const auto item = [](int type, int count) {
        return json::array({{{"itemType", type}, {"itemCount", count}, {"itemIndex", 0}}});
    };
    struct Case {
        const char* what;
        json mail;
        int status;
        std::string as;
    };
    // The first two cases differ in who is claimed: a player sending under his own uuid passes the
    // session check and lacks the white-list entry, 403, while one claiming the operator's uuid
    // fails the session check, 401. An unknown receiver refuses the mail for the valid one beside
    // him too.
    const Case cases[] = {
        {"not white-listed",
         [&] {
             json m = Mail({first});
             m["uuid"] = first;
             return m;
         }(),
         403, first},
        {"another's name",
         [&] {
             json m = Mail({first});
             m["uuid"] = sender;
             return m;
         }(),
         401, first},
        {"unknown type", Mail({first}, item(15, 1)), 400, ""},
        {"type None", Mail({first}, item(-1, 1)), 400, ""},
        {"count 0", Mail({first}, item(1, 0)), 400, ""},
        {"negative count", Mail({first}, item(1, -5)), 400, ""},
        {"count as text", Mail({first}, json::array({{{"itemType", 1}, {"itemCount", "5"}, {"itemIndex", 0}}})), 400,
         ""},
        {"no receivers", Mail(json::array()), 400, ""},
        {"unknown receiver", Mail({first, "no-such-user"}), 400, ""},
        {"no sender",
         [&] {
             json m = Mail({first});
             m.erase("uuid");
             return m;
         }(),
         400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Send("/api/mail/sendMail", c.mail, c.status, c.as);
    }
    // This is valid JSON, but the mail is a list and not an object.
    CallAs(sender, "/api/mail/sendMail", {{"validId", ValidId}, {"data", "[1]"}}, 400);
    // One look at the end covers all the cases, since a mail delivered by one of them would still
    // be waiting.
    EXPECT_EQ(Download(first), json::array());
}

TEST_F(MailTest, DownloadNeedsThePlayersSession) {
    Send("/api/mail/sendMail", Mail({first}));
    // The session is a valid one, but of another player than the form names.
    CallAs(second, "/api/mail/getMail", {{"validId", ValidId}, {"uuid", first}, {"createTick", "0"}}, 401);
    EXPECT_EQ(Download(first).size(), 1u) << "the refused call delivered nothing";
}

}  // namespace
