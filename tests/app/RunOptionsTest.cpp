#include <gtest/gtest.h>

#include "app/RunOptions.h"

TEST(RunOptions, ReadsEachOptionAndRefusesBadOnes) {
    std::string error;
    auto options = RunOptions::Parse(
        {"--fast", "--seconds", "12.5", "--data-dir", "/tmp/x", "--headless", "--backend", "http://127.0.0.1:9"},
        &error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->fast);
    EXPECT_TRUE(options->headless);
    EXPECT_DOUBLE_EQ(*options->seconds, 12.5);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->backendUrl, "http://127.0.0.1:9");

    const std::vector<std::vector<std::string>> bad = {{"--seconds"},  {"--seconds", "soon"}, {"--seconds", "-1"},
                                                       {"--data-dir"}, {"--data-dir", ""},    {"--window"},
                                                       {"--backend"}};
    for (const auto& args : bad) EXPECT_FALSE(RunOptions::Parse(args, &error)) << args[0];
}
