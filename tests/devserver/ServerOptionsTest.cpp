#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/ServerOptions.h"

// The socket's ping values: milliseconds in their range, or the start is refused with the reason.
TEST(ServerOptions, SocketPingValuesAreMillisecondsInTheirRange) {
    struct Case {
        std::vector<std::string> args;
        bool read;
        int interval;
        int timeout;
    };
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
