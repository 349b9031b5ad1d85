/*
 * Checks that a reward keeps its JSON text through a round trip, with no picture written as null,
 * and that adding to it changes the amount in place.
 */
#include <gtest/gtest.h>

#include "data/ItemObjectInfo.h"
#include "engine/json/Json.h"

TEST(ItemObjectInfo, ASavedRewardCarriesNoPicture) {
    // 10000000000 does not fit in 32 bits, so the value has to stay 64 bits wide both ways.
    const ItemObjectInfo reward(4, 1, 3, 12, 10000000000, true, std::nullopt);
    const char* text =
        R"({"itemType":4,"equipmentType":1,"gradeIndex":3,"itemIndex":12,"value":10000000000,"isNew":true,)"
        R"("sprite":null})";
    EXPECT_EQ(ToJson(reward), text);
    ItemObjectInfo back;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(ToJson(back), text);
    EXPECT_EQ(ToJson(ItemObjectInfo()),
              R"({"itemType":0,"equipmentType":0,"gradeIndex":0,"itemIndex":0,"value":0,"isNew":false,"sprite":null})");
}

TEST(ItemObjectInfo, AddValueMergesAnEqualReward) {
    ItemObjectInfo reward(0, -1, 0, 0, 100, false, "bone_big");
    // Amounts may be negative: 100 - 30 + 5 leaves 75, and the picture stays.
    reward.AddValue(-30);
    reward.AddValue(5);
    EXPECT_EQ(reward.value, 75);
    EXPECT_EQ(reward.sprite, "bone_big");
}
