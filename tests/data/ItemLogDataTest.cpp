/*
 * Checks the item log record: its JSON text, how the item text is joined from kind and index, when
 * the user id is read, and the names behind the two enums. The fixture supplies a set user id
 * through CurrentUserId for the tests that build records; the name test needs no user and runs
 * without it. JSON is compared as whole text, so the order of the members counts as much as their
 * values.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/CurrentUserId.h"
#include "data/ItemLogData.h"
#include "engine/json/Json.h"

namespace {
class ItemLogDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source outlives the test object, so TearDown clears it; otherwise a later test in
        // the same process would still see this user.
        CurrentUserId::SetSource([] { return std::optional<std::string>("user-7f3a"); });
    }
    void TearDown() override { CurrentUserId::SetSource({}); }
};
}  // namespace

TEST_F(ItemLogDataTest, CarriesTheKindAndRouteAsIntegerAndTextWithRouteTypeAlwaysNone) {
    const ItemLogData log(ItemInfoType::MeatPaid, 30, ItemRoute::SummonPuppy, std::nullopt);
    EXPECT_EQ(ToJson(log),
              R"({"uuid":"user-7f3a","type":28,"count":30,"routetype":0,"itemtype":"MeatPaid","route":"SummonPuppy"})");
}

TEST_F(ItemLogDataTest, TheItemIndexFollowsTheKindsName) {
    struct Case {
        ItemInfoType type;
        std::optional<std::string> index;
        const char* itemtype;
    };
    // The index is appended straight to the name: Puppy with "12" gives "Puppy12". An empty index
    // and an absent one both add nothing. 40 has no name, so its number stands in and "3" follows
    // it, giving "403".
    const Case cases[] = {
        {ItemInfoType::Puppy, "12", "Puppy12"},
        {ItemInfoType::Weapon, "", "Weapon"},
        {ItemInfoType::Bone, std::nullopt, "Bone"},
        {static_cast<ItemInfoType>(40), "3", "403"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemLogData(c.type, 1, ItemRoute::Mail, c.index).itemtype, c.itemtype);
    }
}

TEST_F(ItemLogDataTest, TheUserIdIsTakenAtConstruction) {
    const ItemLogData before(ItemInfoType::Meat, 5, ItemRoute::None, std::nullopt);
    CurrentUserId::SetSource({});
    // Same arguments as before, but with the source cleared the id is absent and is written as
    // null, while the earlier record keeps the id it took.
    const ItemLogData after(ItemInfoType::Meat, 5, ItemRoute::None, std::nullopt);
    EXPECT_EQ(before.uuid, "user-7f3a");
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(ToJson(after).rfind(R"({"uuid":null,)", 0), 0u);
    // The backend takes a list of them.
    EXPECT_EQ(ToJson(std::vector<ItemLogData>{after}),
              R"([{"uuid":null,"type":23,"count":5,"routetype":0,"itemtype":"Meat","route":"None"}])");
}

TEST(ItemNames, AreTheMemberNamesLetterForLetter) {
    EXPECT_EQ(ItemInfoTypeName(ItemInfoType::None), "None");
    EXPECT_EQ(ItemInfoTypeName(ItemInfoType::SPuppyRand), "SPuppyRand");
    EXPECT_EQ(ItemInfoTypeName(ItemInfoType::Srand), "Srand");
    EXPECT_EQ(ItemInfoTypeName(ItemInfoType::RulletTicket), "RulletTicket");
    EXPECT_EQ(ItemInfoTypeName(ItemInfoType::BuffUnlimited), "BuffUnlimited");
    // The log carries the kind as a number too, so a member inserted ahead of this one would shift
    // what gets written.
    EXPECT_EQ(static_cast<int>(ItemInfoType::BuffUnlimited), 34);
    EXPECT_EQ(ItemRouteName(ItemRoute::Shop_Meat), "Shop_Meat");
    EXPECT_EQ(ItemRouteName(ItemRoute::ResetProfilestat), "ResetProfilestat");
    EXPECT_EQ(ItemRouteName(ItemRoute::EventAttendace), "EventAttendace");
    EXPECT_EQ(ItemRouteName(ItemRoute::Pvpshop), "Pvpshop");
    EXPECT_EQ(ItemRouteName(ItemRoute::StartMission), "StartMission");
    EXPECT_EQ(static_cast<int>(ItemRoute::StartMission), 38);
    // A value without a name is written as its number, as the log has always shown it.
    EXPECT_EQ(ItemRouteName(static_cast<ItemRoute>(39)), "39");
    EXPECT_EQ(ItemInfoTypeName(static_cast<ItemInfoType>(-1)), "-1");
}
