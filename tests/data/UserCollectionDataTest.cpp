/*
 * Checks that UserCollectionData::SetDefault brings the four level lists of the live record up to
 * the length of their store tables and runs its callback once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataFixture.h"
#include "data/Data.h"
#include "data/UserCollectionData.h"

namespace {
class UserCollectionDataTest : public DataFixture {};

// The rows differ in id, but the test depends on their count alone.
std::vector<CollectionData> Sets(int count) {
    std::vector<CollectionData> sets;
    for (int i = 0; i < count; ++i) sets.push_back({100 + i});
    return sets;
}
}  // namespace

TEST_F(UserCollectionDataTest, ShortListsArePaddedWithZerosAndLongerOnesAreNeverShortened) {
    store.puppyCollectionDataList = Sets(3);
    store.mateCollectionDataList = Sets(2);
    store.equipmentCollectionDataList = Sets(4);
    store.skillCollectionDataList = Sets(1);
    // Puppy has 1 level for 3 rows and gains two zeros; mate has 3 levels for 2 rows and keeps all
    // three.
    Data::pbData.userCollectionData = UserCollectionData({5}, {1, 2, 3}, {}, {7});
    int calls = 0;
    UserCollectionData::SetDefault([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    const UserCollectionData& live = Data::pbData.userCollectionData;
    EXPECT_EQ(live.puppyLevelList, (std::vector<int32_t>{5, 0, 0}));
    EXPECT_EQ(live.mateLevelList, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(live.equipmentLevelList, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(live.skillLevelList, (std::vector<int32_t>{7}));
}
