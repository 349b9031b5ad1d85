/*
 * Pins the JSON form of PrivateData: a new record against a golden file, a filled one through a
 * write and a read, and an older save that lacks members.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "data/PrivateData.h"
#include "engine/json/Json.h"

namespace {
class PrivateDataTest : public DataFixture {};
}  // namespace

TEST_F(PrivateDataTest, ANewRecordWritesTheNewPlayersSave) {
    EXPECT_EQ(ToJson(PrivateData()), Golden("PrivateData.new.json"));
}

TEST_F(PrivateDataTest, RoundTripsAndKeepsTheNewValuesOfMissingMembers) {
    PrivateData filled;
    filled.serverIndate = "2024-05-01";
    filled.version = 12;
    // Too large for 32 bits, so a narrowed value would not survive the trip.
    filled.bTime = 10000000000;
    const std::string text = ToJson(filled);
    EXPECT_EQ(text, R"({"serverIndate":"2024-05-01","version":12,"bTime":10000000000})");
    PrivateData back;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(ToJson(back), text);

    PrivateData older;
    // The unknown extra must not fail the read.
    ASSERT_TRUE(FromJson(R"({"version":3,"extra":1})", older));
    EXPECT_EQ(ToJson(older), R"({"serverIndate":null,"version":3,"bTime":0})");
}
