/*
 * Loads the five relic tables through their static parsers and checks that the values fit together
 * across tables: rates, option values and enchant costs. The parsed data is static, so the fixture
 * clears it after each test.
 */
#include <functional>
#include <string>

#include "data/RelicAdditionalOptionRate.h"
#include "data/RelicAddtionalData.h"
#include "data/RelicData.h"
#include "data/RelicEnchantData.h"
#include "data/RelicStatData.h"
#include "tests/content/ContentFixture.h"

namespace {
class RelicContentTest : public ContentFixture {
protected:
    void TearDown() override {
        RelicData::ResetForTests();
        RelicEnchantData::ResetForTests();
        RelicStatData::ResetForTests();
        RelicAddtionalData::ResetForTests();
        RelicAdditionalOptionRate::ResetForTests();
        ContentFixture::TearDown();
    }
};

TEST_F(RelicContentTest, TheFiveRelicTablesLoadAsTheStartRoutineReadsThem) {
    store->LoadRelicSprite();
    int done = 0;
    // Each parser calls this when it is done. The total is read straight after the last call, so a
    // parser that stops early or finishes later leaves it below 5.
    const auto count = [&] { ++done; };
    RelicEnchantData::ParseRelicEnchant(count);
    RelicStatData::ParseRelicStatData(count);
    RelicAddtionalData::ParseRelicAddtionalData(count);
    RelicAdditionalOptionRate::ParseRelicAdditionalOptionRate(count);
    RelicData::ParseRelicData(count);
    ASSERT_EQ(done, 5) << TableStep::LastError();

    EXPECT_GE(RelicData::data.size(), 12u);
    // The rates of all value types must share 100; the float comparison tolerates small rounding
    // in the sum.
    float rates = 0;
    for (std::size_t t = 0; t < RelicNames::ValueTypes.size(); ++t) {
        const auto type = static_cast<RelicOptionValueType>(t);
        rates += RelicAdditionalOptionRate::GetSuccessRate(type);
        EXPECT_GT(RelicAddtionalData::GetValue(RelicAddtionalData::FirstLevel, type), 0) << t;
    }
    EXPECT_FLOAT_EQ(rates, 100);
    // Every relic's own option has a value at its grade, and each grade's enchant steps grow dearer.
    for (const auto& [idx, relic] : RelicData::data) {
        EXPECT_GT(RelicStatData::GetValue(RelicStatType::Origin, relic.grade, relic.optionType), 0) << idx;
        // Starts at 2 because each level is compared with the one below, up to 10 against 9.
        for (int level = 2; level <= 10; ++level)
            EXPECT_GT(RelicEnchantData::GetCost(relic.grade, level), RelicEnchantData::GetCost(relic.grade, level - 1));
    }
}
}  // namespace
