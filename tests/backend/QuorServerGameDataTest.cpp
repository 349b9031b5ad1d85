/*
 * Checks the table-version request and the workbook it announces. GetGameData is tested through
 * its callbacks, while the devserver is asked directly where the HTTP status or the raw body
 * matters.
 */
#include <fstream>
#include <iterator>

#include "engine/io/Resources.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using QuorServerGameData = DevServerFixture;

TEST_F(QuorServerGameData, AsksForTheTableVersionWithThePackageId) {
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetGameData(o.Success(), o.Fail()); });
    ASSERT_EQ(outcome.successes.size(), 1u);
    const auto reply = nlohmann::json::parse(outcome.successes[0]);
    // Parsed before comparing, so spacing and key order are free but an extra key fails.
    EXPECT_EQ(reply, nlohmann::json::parse(R"({"no":1,"filename1":"tables.xlsx"})"));
    const auto sent = Sent(QuorServer::getGameData);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (QuorServer::Form{{"validId", "com.puppyidle.game"}}));
}

TEST_F(QuorServerGameData, AFailedRequestGoesToFail) {
    ASSERT_TRUE(devserver.SetStatus(QuorServer::getGameData, 503));
    const Outcome outcome = Run([](Outcome& o) { QuorServer::GetGameData(o.Success(), o.Fail()); });
    EXPECT_TRUE(outcome.successes.empty());
    EXPECT_EQ(outcome.failures.size(), 1u);
}

// The announced file is the built workbook, byte for byte, under the content path; no other name is served.
TEST_F(QuorServerGameData, TheBackendServesTheAnnouncedWorkbook) {
    std::ifstream file(Resources::Root() + "/tables.xlsx", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. A file that cannot be opened gives an empty string, which the next check
    // catches.
    const std::string workbook((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(workbook.empty());
    const auto served = devserver.Get("/tables/tables.xlsx");
    ASSERT_TRUE(served.has_value());
    EXPECT_EQ(served->status, 200);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two binary files.
    EXPECT_TRUE(served->body == workbook);
    // The second name decodes to "../settings.json", so decoding the slash must not lead out of
    // the tables folder.
    for (const char* other : {"/tables/other.xlsx", "/tables/..%2Fsettings.json"}) {
        const auto missing = devserver.Get(other);
        ASSERT_TRUE(missing.has_value()) << other;
        EXPECT_EQ(missing->status, 404) << other;
    }
}

TEST_F(QuorServerGameData, AWrongPackageIdIsRefused) {
    // Posted directly, because the client would fill in its own package id.
    const auto reply = devserver.Post(QuorServer::getGameData, {{"validId", "other.game"}});
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, 400);
}
}  // namespace
