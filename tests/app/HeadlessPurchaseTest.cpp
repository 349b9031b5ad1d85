/*
 * Runs the game twice on one data folder against a development server, with two unfinished store
 * transactions passed in as settings, and reads the grants from the printed output. The runs share
 * their arguments, so only what the first one stored can keep the second from granting again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/app/GameRun.h"
#include "tests/support/DevServerProcess.h"

namespace {
constexpr const char* ReceiptKey = "headless-purchase-key";

std::string RunGame(const std::string& args) {
    return GameRun::Run(args).out;
}
}  // namespace

// Transactions the settings hold are granted once the save is loaded, a second report of one finds it granted,
// and the next start grants none of them again.
TEST(HeadlessPurchase, UnfinishedTransactionsOfTheSettingsAreGrantedOnce) {
    DevServerProcess devserver({"--receipt-key", ReceiptKey});
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    std::string pattern = "/tmp/puppyidle-purchase-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it needs a modifiable string.
    const std::string dir = mkdtemp(pattern.data());
    const std::string args =
        "--headless --fast --seconds 100 --data-dir " + dir + " --backend " + devserver.BaseUrl() +
        " --setting store.receiptKey=" + ReceiptKey +
        R"( --setting 'platform.store.unfinished=[{"productId":"package.2","transactionId":"H-1"},)"
        R"({"productId":"pass.1","transactionId":"H-2"}]')";

    const std::string first = RunGame(args + " --setting platform.store.deliveries=2");
    const size_t scene = first.find("scene GameScene");
    ASSERT_NE(scene, std::string::npos) << first;
    EXPECT_NE(first.find("purchase package.2 granted", scene), std::string::npos) << first;
    EXPECT_NE(first.find("purchase package.2 already granted", scene), std::string::npos) << first;
    EXPECT_NE(first.find("purchase pass.1 granted", scene), std::string::npos) << first;
    // Two transactions delivered twice make four lines: " granted" also matches inside "already
    // granted", so each transaction counts once for either wording.
    EXPECT_EQ(GameRun::Count(first, " granted"), 4u) << first;

    const std::string second = RunGame(args);
    EXPECT_NE(second.find("scene GameScene"), std::string::npos) << second;
    // Stricter than looking for a grant: even an "already granted" line would fail here.
    EXPECT_EQ(second.find("purchase "), std::string::npos) << second;
    std::system(("rm -rf " + dir).c_str());
}
