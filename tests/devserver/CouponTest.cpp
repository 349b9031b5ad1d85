/*
 * Redeems coupons through the dev server's coupon route, one after another, from several threads
 * at once and with malformed requests. A grant comes back as a JSON array of items and a refused
 * code as a JSON string, and the tests tell the outcomes apart by that.
 */
#include <thread>

#include "tests/devserver/DevServerTest.h"

namespace {
using CouponTest = DevServerTest;

TEST_F(CouponTest, EachAccountRedeemsACodeOnce) {
    const std::string first = Guest("coupon-a");
    const std::string second = Guest("coupon-b");
    const auto redeem = [this](const std::string& uuid, const std::string& code) {
        return Call("/api/coupon/usecoupon", {{"validId", ValidId}, {"uuid", uuid}, {"coupon", code}});
    };
    const nlohmann::json items = nlohmann::json::parse(
        R"([{"itemIndex":0,"itemCount":1000,"itemType":0},{"itemIndex":0,"itemCount":100,"itemType":1}])");
    struct Case {
        const std::string* uuid;
        std::string code;
        nlohmann::json reply;
    };
    // The rows run in order and build on each other: the second fails because the first used the
    // code, while the third succeeds because use is counted per account.
    const Case cases[] = {
        {&first, "1NPUPPYWELCOME01", items},
        {&first, "1NPUPPYWELCOME01", "Already used"},
        {&second, "1NPUPPYWELCOME01", items},
        {&second, "1NPUPPYWELCOME01", "Already used"},
        {&first, "1NPUPPYEXPIRED01", "Expired"},
        {&first, "1NNOSUCHCOUPON00", "Invalid coupon"},
        // Codes are kept as the client sends them: upper case, without hyphens.
        {&first, "1npuppywelcome01", "Invalid coupon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(redeem(*c.uuid, c.code), c.reply);
    }
}

TEST_F(CouponTest, RequestsRedeemingAtOnceGrantOnlyOne) {
    const std::string uuid = Guest("coupon-race");
    // Sized before the threads start, so the elements never move and each thread writes its own
    // without a lock.
    std::vector<std::string> replies(8);
    std::vector<std::thread> threads;
    // The capture of reply refers to the vector element itself, so it stays valid after the loop
    // has moved on.
    for (std::string& reply : replies)
        threads.emplace_back([&] {
            const auto answer =
                server.Post("/api/coupon/usecoupon",
                            {{"validId", ValidId}, {"uuid", uuid}, {"coupon", "1NPUPPYWELCOME01"}}, Session(uuid));
            // A request without an answer leaves an empty text that neither count below accepts,
            // so it fails the test.
            reply = answer ? answer->body : "";
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(std::count_if(replies.begin(), replies.end(), [](const std::string& r) { return r.starts_with("[{"); }),
              1);
    // The bodies are compared as raw text, so the quotes of the JSON string belong to the match.
    // One grant and seven refusals account for all eight requests.
    EXPECT_EQ(std::count(replies.begin(), replies.end(), R"("Already used")"), 7);
}

TEST_F(CouponTest, BadRequestsAreRefused) {
    const std::string uuid = Guest("coupon-bad");
    // In turn: an unknown account, an empty code, no code at all and a foreign validId.
    const DevServerProcess::Fields bad[] = {
        {{"validId", ValidId}, {"uuid", "no-such-user"}, {"coupon", "1NPUPPYWELCOME01"}},
        {{"validId", ValidId}, {"uuid", uuid}, {"coupon", ""}},
        {{"validId", ValidId}, {"uuid", uuid}},
        {{"validId", "other.game"}, {"uuid", uuid}, {"coupon", "1NPUPPYWELCOME01"}},
    };
    for (const auto& fields : bad) Call("/api/coupon/usecoupon", fields, 400);
    // None of them used the coupon up.
    EXPECT_TRUE(Call("/api/coupon/usecoupon", {{"validId", ValidId}, {"uuid", uuid}, {"coupon", "1NPUPPYWELCOME01"}})
                    .is_array());
}
}  // namespace
