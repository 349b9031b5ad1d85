/*
 * Checks how UserTutorialData pads its two lists to the tutorial table and how it is written to
 * and read from JSON.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataFixture.h"
#include "data/Data.h"
#include "data/UserTutorialData.h"
#include "engine/json/Json.h"

namespace {
class UserTutorialDataTest : public DataFixture {};
}  // namespace

TEST_F(UserTutorialDataTest, PadsBothListsByWhatValueListLacks) {
    struct Case {
        int rows;
        std::vector<int32_t> values, rewarded, valuesAfter, rewardedAfter;
    };
    // With 3 rows and one value, two entries are missing, so both lists gain two zeros. A rewarded
    // list of three ones therefore grows to five, and an empty one reaches just two. With more
    // values than rows, nothing is added.
    const Case cases[] = {
        {4, {}, {}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {4, {3, 1}, {1, 0}, {3, 1, 0, 0}, {1, 0, 0, 0}},
        // The count comes from valueList alone.
        {3, {3}, {}, {3, 0, 0}, {0, 0}},
        {3, {3}, {1, 1, 1}, {3, 0, 0}, {1, 1, 1, 0, 0}},
        {2, {1, 2, 3}, {1}, {1, 2, 3}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.values.size() << " values");
        store.tutorialDataList.assign(c.rows, TutorialData{});
        // A reference, so the assignment below replaces the live record's own data and SetDefault
        // works on it.
        UserTutorialData& live = Data::pbData.userTutorialData;
        live = UserTutorialData(6, c.values, c.rewarded);
        int calls = 0;
        live.SetDefault([&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(live.Index, 6);
        EXPECT_EQ(live.valueList, c.valuesAfter);
        EXPECT_EQ(live.isRewardedList, c.rewardedAfter);
    }
}

TEST_F(UserTutorialDataTest, TheIndexIsWrittenFirstAndReadBack) {
    const UserTutorialData data(5, {1}, {0});
    EXPECT_EQ(ToJson(data), R"({"Index":5,"valueList":[1],"isRewardedList":[0]})");
    UserTutorialData back;
    // The keys come in another order and valueList is absent, which leaves that list empty.
    ASSERT_TRUE(FromJson(R"({"isRewardedList":[1],"Index":8})", back));
    EXPECT_EQ(back.Index, 8);
    EXPECT_TRUE(back.valueList.empty());
    EXPECT_EQ(back.isRewardedList, std::vector<int32_t>{1});
}
