/*
 * Fills a reward cell through its two entry points and checks which pictures, words and effects
 * are left showing. InitializeObjectByReward serves rewards with an amount and returns false for a
 * grade it doesn't know; InitializeObjectBySummon serves summon results and can play an
 * appearance. One cell is filled again and again, so whatever a fill doesn't set stays from the
 * one before, and several tests depend on that order. The unit pictures and grade letters come
 * from the test tables that SetUp loads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/RewardTestTables.h"
#include "ui/Item_Object.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
// The helpers read an object's own active flag, so they tell what the fill switched on or off on
// that object.
class Item_ObjectTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        FillRewardTestTables(store);
        cell = &Item_Object::Create("cell", root->gameObject());
    }

    static bool Shown(const GameObject& object) { return object.activeSelf(); }
    bool ItemShown() const { return Shown(cell->itemImage->gameObject()); }
    bool PuppyShown() const { return Shown(cell->puppyImage->gameObject()); }
    bool GradeShown() const { return Shown(cell->gradeText->gameObject()); }
    // The box is drawn in two layers, behind and in front of the picture, and counts as shown when
    // both are on.
    bool BoxesShown() const {
        return Shown(cell->backgroundSpine->gameObject()) && Shown(cell->forgroundSpine->gameObject());
    }
    std::string GradeWord() const { return cell->gradeText->text->text; }
    std::string Stock() const { return cell->stockText->text->text; }

    DBManager store;
    Item_Object* cell = nullptr;
};
}  // namespace

TEST_F(Item_ObjectTest, EachRewardKindShowsItsPictureGradeWordAndAmount) {
    struct Case {
        int itemType, equipmentType, itemIndex;
        // Empty: the picture is hidden.
        const char* item;
        const char* puppy;
        // Empty: the grade word is hidden.
        const char* grade;
        bool exp;
    };
    // The grade passed in is 1 in every row, so the letters can't come from it: puppy 5 is "B" and
    // mate 5 is "A" because their table rows say so. Equipment type picks the picture for types 4
    // and 8, the item index for type 6. Types 12 and 42 have no picture, yet the fill still
    // succeeds.
    const Case cases[] = {
        {0, -1, 0, "goods_0", "", "", false},
        {1, -1, 0, "goods_1", "", "", false},
        {2, -1, 5, "", "puppy_1", "B", false},
        {3, -1, 5, "mate_1", "", "A", false},
        {4, 0, 10, "weapon_1", "", "S", false},
        {4, 1, 11, "armor_1", "", "A", false},
        {4, 2, 12, "accessory_1", "", "B", false},
        {5, -1, 300, "skill_1", "", "SS", false},
        {6, -1, 2, "summon_ticket_2", "", "", false},
        {7, -1, 0, "", "", "", true},
        {8, 3, 0, "dungeon_ticket_3", "", "", false},
        {9, -1, 0, "mystery_piece", "", "", false},
        {10, -1, 0, "goods_2", "", "", false},
        {12, -1, 0, "", "", "", false},
        {16, -1, 0, "lucky_box", "", "", false},
        {17, -1, 0, "super_puppy_box", "", "", false},
        {18, -1, 0, "roulette_ticket", "", "", false},
        // The puppy club's portrait, a special profile.
        {19, -1, 10000, "profilePuppySpriteListSpecial_0", "", "", false},
        {42, -1, 0, "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemType);
        SCOPED_TRACE(c.equipmentType);
        // A puppy first, so every kind must clear what the previous fill showed.
        ASSERT_TRUE(cell->InitializeObjectByReward(2, -1, 1, 5, 1, true, std::nullopt));
        ASSERT_TRUE(
            cell->InitializeObjectByReward(c.itemType, c.equipmentType, 1, c.itemIndex, 12345, false, std::nullopt));
        // An empty expected name means hidden; the sprite is compared only for a visible picture,
        // as a hidden image may keep an old one.
        EXPECT_EQ(ItemShown(), *c.item != '\0');
        if (*c.item) {
            EXPECT_EQ(cell->itemImage->sprite, c.item);
        }
        EXPECT_EQ(PuppyShown(), *c.puppy != '\0');
        if (*c.puppy) {
            EXPECT_EQ(cell->puppyImage->sprite, c.puppy);
        }
        EXPECT_EQ(GradeShown(), *c.grade != '\0');
        if (*c.grade) {
            EXPECT_EQ(GradeWord(), c.grade);
        }
        EXPECT_EQ(Shown(*cell->expText), c.exp);
        // The amount is written with a thousands separator and appears for unknown types too.
        EXPECT_EQ(Stock(), "12,345");
        EXPECT_EQ(cell->background_image->sprite, "grade_bg_1");
        // The puppy fill before was marked as new, so this also shows that the mark is taken away
        // again.
        EXPECT_FALSE(Shown(cell->new_image->gameObject()));
        EXPECT_TRUE(Shown(cell->rewardSpine->gameObject()));
    }
}

TEST_F(Item_ObjectTest, GradeSetsTheWordColourAndTheBoxes) {
    struct Case {
        int grade;
        const char* colour;
        bool boxes;
        const char* skin;
    };
    // Boxes start at grade 2, with a skin one below the grade: 2 has skin "1", 3 has skin "2". The
    // order matters, since the steps after the loop start from the boxes that grade 3 left.
    const Case cases[] = {
        {0, "#DDDDDD", false, ""}, {1, "#73ECCB", false, ""}, {2, "#9970DB", true, "1"}, {3, "#FFD963", true, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        ASSERT_TRUE(cell->InitializeObjectByReward(2, -1, c.grade, 5, 1, true, std::nullopt));
        EXPECT_EQ(cell->gradeText->GetColor(), *Color::Parse(c.colour));
        EXPECT_EQ(BoxesShown(), c.boxes);
        EXPECT_TRUE(Shown(cell->new_image->gameObject()));
        // Skin and animations are set for the boxes, so there is nothing to compare for grades 0
        // and 1.
        if (!c.boxes) continue;
        EXPECT_EQ(cell->backgroundSpine->skin, c.skin);
        EXPECT_EQ(cell->forgroundSpine->CurrentAnimationName(), "shop_box_main");
        EXPECT_EQ(cell->backgroundSpine->CurrentAnimationName(), "shop_box_back");
        EXPECT_TRUE(cell->forgroundSpine->GetCurrent(0)->loop);
    }
    // Grade 4 leaves the boxes of the last fill; a summon of grade 4 shows them with skin 3.
    ASSERT_TRUE(cell->InitializeObjectByReward(2, -1, 4, 5, 1, false, std::nullopt));
    EXPECT_TRUE(BoxesShown());
    // Still the skin of grade 3, while the word colour below is already that of grade 4.
    EXPECT_EQ(cell->backgroundSpine->skin, "2");
    EXPECT_EQ(cell->gradeText->GetColor(), *Color::Parse("#FF5D59"));
    cell->InitializeObjectBySummon(0, -1, 4, 5, 99, false);
    EXPECT_EQ(cell->backgroundSpine->skin, "3");
    // The reward fill before it had an amount of 1; the summon form empties the stock text.
    EXPECT_EQ(Stock(), "");
    EXPECT_FALSE(cell->InitializeObjectByReward(0, -1, 5, 0, 1, false, std::nullopt)) << "no sixth grade";
}

TEST_F(Item_ObjectTest, KeepsThePreviousPictureForAnUnknownEquipmentTypeAndTakesAGivenSprite) {
    // Sets up weapon 10 with its letter "S". The next fill has the unknown equipment type 7 and
    // returns true as well, but leaves picture and letter alone.
    ASSERT_TRUE(cell->InitializeObjectByReward(4, 0, 1, 10, 1, false, std::nullopt));
    ASSERT_TRUE(cell->InitializeObjectByReward(4, 7, 1, 10, 1, false, std::nullopt));
    EXPECT_TRUE(ItemShown());
    EXPECT_EQ(cell->itemImage->sprite, "weapon_1");
    EXPECT_TRUE(GradeShown());
    EXPECT_EQ(GradeWord(), "S");

    // A puppy normally goes into the puppy image. With a sprite given, that name goes into the
    // item image instead and the puppy image is hidden.
    ASSERT_TRUE(cell->InitializeObjectByReward(2, -1, 1, 5, 1, false, std::string("event_coin")));
    EXPECT_TRUE(ItemShown());
    EXPECT_EQ(cell->itemImage->sprite, "event_coin");
    EXPECT_FALSE(PuppyShown());
}

TEST_F(Item_ObjectTest, BoxesKeepTheirPaceWhileTheGameIsPaused) {
    GameManager::pauseClaim = true;
    // The pause slows the game's time scale, so an animation that followed it would fall behind
    // the half second expected below.
    Time::SetTimeScale(GameManager::PAUSED_TIME_SCALE);
    // Grade 2 is the lowest that shows the boxes, whose animation is measured here.
    ASSERT_TRUE(cell->InitializeObjectByReward(2, -1, 2, 5, 1, false, std::nullopt));
    Step(5);
    // Five frames of the default step make half a second, the same as without a pause.
    EXPECT_NEAR(cell->forgroundSpine->GetCurrent(0)->TrackTime(), 0.5f, 0.01f);
}

TEST_F(Item_ObjectTest, TheSummonFormPlaysItsAppearanceOnlyWhenTheCellIsActive) {
    // The summon form numbers its kinds differently: 1 is a mate here, while the reward form uses
    // 3 for it.
    cell->InitializeObjectBySummon(1, -1, 0, 5, 5, true);
    // A reward fill switches this effect on; the summon form has its own and leaves it off.
    EXPECT_FALSE(Shown(cell->rewardSpine->gameObject()));
    EXPECT_EQ(cell->itemImage->sprite, "mate_1");
    EXPECT_TRUE(Shown(*cell->lockGo));
    EXPECT_EQ(cell->sg_appearence->CurrentAnimationName(), "appearance");
    // Four frames are enough for the appearance to end. The lock then goes away and the leave
    // animation takes over.
    Step(4);
    EXPECT_FALSE(Shown(*cell->lockGo));
    EXPECT_TRUE(Shown(cell->sg_leave->gameObject()));
    EXPECT_EQ(cell->sg_leave->CurrentAnimationName(), "leave");

    Item_Object& hidden = Item_Object::Create("hidden", root->gameObject());
    // The cell must be inactive before it is filled, because the fill is the moment at which it
    // decides whether to play. A hidden cell gets no lock, so it doesn't wait for an animation
    // that never ran.
    hidden.gameObject().SetActive(false);
    hidden.InitializeObjectBySummon(1, -1, 0, 5, 5, true);
    EXPECT_FALSE(Shown(*hidden.lockGo));
    EXPECT_FALSE(Shown(hidden.sg_appearence->gameObject()));
}
