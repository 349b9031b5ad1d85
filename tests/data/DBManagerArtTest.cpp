/*
 * Checks how a DBManager picks picture names and colours by position, unit id and grade, and how
 * SpriteLists parses the rows behind such lists. The fixture fills a store with small lists and
 * gathers logged errors, so a test can tell a quiet fallback from a reported failure. A test that
 * needs other data changes the store before it calls the getters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/SpriteLists.h"
#include "engine/core/Debug.h"

namespace {
// A store with short picture lists and four puppies of grades 0, 2, 1, 3 (ids 100 to 103).
class DBManagerArtTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        // The callback writes to this fixture's errors, so TearDown has to remove it before the
        // fixture is destroyed.
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
        // The three lengths differ (2, 3 and 1), so position 2 is valid for armor but past the end
        // for weapons.
        store.weaponSpriteList = {"w0", "w1"};
        store.armorSpriteList = {"a0", "a1", "a2"};
        store.accessorySpriteList = {"c0"};
        store.profilePuppySpriteList = {"p0", "p1", "p2", "p3"};
        store.profilePuppySpriteListSpecial = {"s0", "s1", "s2", "s3"};
        store.profileGradeSpriteList = {"g0", "g1", "g2", "g3", "g4"};
        store.gradeColor = {Color(0, 0, 0), Color(0.1f, 0, 0), Color(0.2f, 0, 0), Color(0.3f, 0, 0)};
        // Positions 1 and 2 have grades 2 and 1, so a getter that took the position for the grade
        // would return the wrong frame there.
        const int grades[] = {0, 2, 1, 3};
        for (int i = 0; i < 4; ++i) {
            store.puppyInfoList.emplace_back(100 + i, i + 1);
            store.puppyInfoList.back().gradeIndex = grades[i];
        }
    }
    void TearDown() override {
        Debug::RemoveHandler(handler);
        Debug::ResetForTests();
    }

    DBManager store;
    std::vector<std::string> errors;
    int handler = 0;
};
}  // namespace

TEST_F(DBManagerArtTest, EquipmentPicturesByTypeAndPositionWithTheFirstForAPositionOutsideTheList) {
    struct Case {
        int type, position;
        std::string sprite;
    };
    const Case cases[] = {
        {0, 1, "w1"},
        {1, 2, "a2"},
        {2, 0, "c0"},
        // Outside the list: the first entry, not a read past its end.
        {0, 2, "w0"},
        {1, -1, "a0"},
        {2, 20, "c0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.GetEquipmentSprite(c.type, c.position), c.sprite) << c.type << c.position;
    EXPECT_TRUE(errors.empty());

    // Unlike a bad position, an unknown type is logged, and it gives an empty name instead of a
    // first entry.
    EXPECT_EQ(store.GetEquipmentSprite(3, 0), "");
    EXPECT_EQ(errors, std::vector<std::string>{"GetEquipmentSprite Error"});
}

TEST_F(DBManagerArtTest, PortraitFrameAndColourFollowThePuppyOrTheSpecialEntry) {
    struct Case {
        int index;
        bool convert;
        std::string picture, frame;
        float red;
    };
    // 103 is the row at position 3, so it gives p3. 10000 matches no row and stays special even
    // with convert set. 10004 asks for special entry 4 of a list that ends at 3, so the portrait
    // falls back while frame and colour stay at entry 3.
    const Case cases[] = {
        {1, false, "p1", "g2", 0.2f},
        {2, false, "p2", "g1", 0.1f},
        // Ids convert to their list position.
        {103, true, "p3", "g3", 0.3f},
        {100, true, "p0", "g0", 0.0f},
        // Special portraits: id - 10000 in their own list; frame and colour entry 3.
        {10003, false, "s3", "g3", 0.3f},
        {10000, true, "s0", "g3", 0.3f},
        // Failures: the first portrait, frame 0, colour 0.
        {10004, false, "p0", "g3", 0.3f},
        {4, false, "p0", "g0", 0.0f},
        {-1, false, "p0", "g0", 0.0f},
        {999, true, "p0", "g0", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetProfileSprite(c.index, c.convert), c.picture) << c.index;
        EXPECT_EQ(store.GetProfileGradeSprite(c.index, c.convert), c.frame) << c.index;
        EXPECT_FLOAT_EQ(store.GetGradeColor(c.index, c.convert).r, c.red) << c.index;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(DBManagerArtTest, AGradeWithoutAnEntryFallsBackToTheFirst) {
    // 7 is past both the five frames and the four colours.
    store.puppyInfoList[1].gradeIndex = 7;
    EXPECT_EQ(store.GetProfileGradeSprite(1, false), "g0");
    EXPECT_FLOAT_EQ(store.GetGradeColor(1, false).r, 0.0f);
    // Special portraits use entry 3, which these shorter lists no longer have, so they too get the
    // first entry.
    store.profileGradeSpriteList = {"g0", "g1"};
    store.gradeColor = {Color(0.5f, 0, 0)};
    EXPECT_EQ(store.GetProfileGradeSprite(10000, false), "g0");
    EXPECT_FLOAT_EQ(store.GetGradeColor(10000, false).r, 0.5f);
}

TEST_F(DBManagerArtTest, EmptyListsGiveNoPicture) {
    store.weaponSpriteList.clear();
    store.profilePuppySpriteList.clear();
    store.profileGradeSpriteList.clear();
    store.gradeColor.clear();
    EXPECT_EQ(store.GetEquipmentSprite(0, 0), "");
    EXPECT_EQ(store.GetProfileSprite(1, false), "");
    // A special portrait past its list falls back to the ordinary list, which is empty here.
    EXPECT_EQ(store.GetProfileSprite(10009, false), "");
    EXPECT_EQ(store.GetProfileGradeSprite(1, false), "");
    EXPECT_EQ(store.GetGradeColor(1, false), Color::white());
}

TEST_F(DBManagerArtTest, SpriteListRowsOutOfOrderOrMalformedAreLoggedAndLeftOut) {
    // A refused row does not move the expected position: after w2 is turned away at position 2, w1
    // is still accepted at position 1.
    const SpriteLists lists = SpriteLists::Parse(
        "# comment\n"
        "weapon\t0\tw0\n"
        "weapon\t2\tw2\n"
        "weapon\t1\tw1\n"
        "armor\t0\n"
        "armor\tx\ta0\n"
        "armor\t0\ta0\textra\n"
        "armor\t0\ta0\n",
        "lists");
    EXPECT_EQ(lists.List("weapon"), (std::vector<std::string>{"w0", "w1"}));
    EXPECT_EQ(lists.List("armor"), std::vector<std::string>{"a0"});
    EXPECT_TRUE(lists.List("none").empty());
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "lists line 3: position 2 of weapon is not the next one (1)");
}

TEST_F(DBManagerArtTest, ANewStoreHoldsTheBuiltInLists) {
    const DBManager fresh;
    EXPECT_EQ(fresh.weaponSpriteList, SpriteLists::BuiltIn().List("weaponSpriteList"));
    EXPECT_FALSE(fresh.weaponSpriteList.empty());
    // Special portraits read entry 3, so four entries are the least that avoid the fallback.
    EXPECT_GE(fresh.profileGradeSpriteList.size(), 4u);
    EXPECT_GE(fresh.gradeColor.size(), 4u);
    EXPECT_TRUE(errors.empty());
}
