/*
 * Hands argument lists to ServerOptions::Parse, without starting a server, and checks the options
 * it reads or its refusal. A refusal is an empty optional with the reason in the error string
 * passed in. Environment values reach Parse through a lookup function, so a test can supply a map
 * and leave the process environment untouched.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "devserver/ServerOptions.h"

// The socket's ping values: milliseconds in their range, or the start is refused with the reason.
TEST(ServerOptions, SocketPingValuesAreMillisecondsInTheirRange) {
    // The two numbers count only where read is true; a refused row leaves them at 0, since the
    // loop goes on to the next case before comparing them.
    struct Case {
        std::vector<std::string> args;
        bool read;
        int interval;
        int timeout;
    };
    // A time-out of 600000 is read and 600001 refused. An option left out keeps its default, so
    // the third row expects 25000 beside its own 600000. The last row names an option but gives no
    // value.
    const Case cases[] = {
        {{}, true, 25000, 20000},
        {{"--socket-ping-interval", "300", "--socket-ping-timeout", "400"}, true, 300, 400},
        {{"--socket-ping-timeout", "600000"}, true, 25000, 600000},
        {{"--socket-ping-interval", "49"}, false, 0, 0},
        {{"--socket-ping-timeout", "600001"}, false, 0, 0},
        {{"--socket-ping-interval", "1s"}, false, 0, 0},
        {{"--socket-ping-interval", "-300"}, false, 0, 0},
        {{"--socket-ping-timeout"}, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ServerOptions::Parse(c.args, error);
        // The first row has no arguments, and back() on an empty vector is undefined, so it gets a
        // name of its own.
        SCOPED_TRACE(c.args.empty() ? "defaults" : c.args.back());
        ASSERT_EQ(options.has_value(), c.read) << error;
        if (!options) {
            EXPECT_NE(error.find("socket-ping"), std::string::npos) << "the reason names the option: " << error;
            continue;
        }
        EXPECT_EQ(options->socketPingIntervalMs, c.interval);
        EXPECT_EQ(options->socketPingTimeoutMs, c.timeout);
    }
}

// The database path and the keys come from the environment, which no process list shows; an option given on the
// command line still wins.
TEST(ServerOptions, PathAndKeysComeFromTheEnvironmentUnlessAnOptionGivesThem) {
    const std::map<std::string, std::string> environment = {{"DEVSERVER_DB", "/home/u/.local/share/mine.backend.db"},
                                                            {"DEVSERVER_OPERATOR_KEY", "operator"},
                                                            {"DEVSERVER_RECEIPT_KEY", "receipt"},
                                                            {"DEVSERVER_TEST_HOOK_KEY", "hooks"}};
    // A null result stands for an unset variable. The pointers handed out stay valid because the
    // map is const and outlives the lookup.
    const ServerOptions::Environment lookup = [&](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    std::string error;
    const auto fromEnvironment = ServerOptions::Parse({"--test-mode"}, error, lookup);
    ASSERT_TRUE(fromEnvironment) << error;
    EXPECT_EQ(fromEnvironment->dbPath, "/home/u/.local/share/mine.backend.db");
    EXPECT_EQ(fromEnvironment->operatorKey, "operator");
    EXPECT_EQ(fromEnvironment->receiptKey, "receipt");
    EXPECT_EQ(fromEnvironment->testHookKey, "hooks");

    const auto fromOptions =
        ServerOptions::Parse({"--db", "given.db", "--operator-key", "op2", "--receipt-key", "rk2"}, error, lookup);
    ASSERT_TRUE(fromOptions) << error;
    EXPECT_EQ(fromOptions->dbPath, "given.db");
    EXPECT_EQ(fromOptions->operatorKey, "op2");
    EXPECT_EQ(fromOptions->receiptKey, "rk2");

    EXPECT_EQ(ServerOptions::Parse({}, error)->dbPath, "devserver.db") << "the default without either";
}

TEST(ServerOptions, TheClockSeedIsAWholeNumberOfZeroOrMore) {
    std::string error;
    // Without the option the seed is empty rather than 0, so no seed can be told apart from seed
    // 0.
    EXPECT_FALSE(ServerOptions::Parse({}, error)->clockSeed);
    EXPECT_EQ(ServerOptions::Parse({"--clock-seed", "42"}, error)->clockSeed, 42);
    for (const char* bad : {"-1", "4.5", "soon", ""}) {
        EXPECT_FALSE(ServerOptions::Parse({"--clock-seed", bad}, error)) << bad;
        EXPECT_NE(error.find("seed"), std::string::npos) << error;
    }
}
