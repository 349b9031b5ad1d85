/*
 * Follows the result panel as it reveals one row after another on a timer and then, after a pause,
 * offers its close button. InitializePanel starts a run, and the tests advance the clock with
 * Seconds and count the active rows. The panel keeps its rows between calls, so the length of the
 * list and the number of shown rows are checked separately. The last test leaves the timing aside
 * and refills a single row to check its pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiInput.h"
#include "tests/ui/HudFixture.h"

namespace {
class ReinforceResultPanelTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Frames(1);
    }

    // Row i carries grade i % 5, index i and the levels i + 1 and i + 11, so rows can be told
    // apart. Row 4, for example, has levels 5 and 15, which is the text expected of the fifth row.
    static std::vector<ReinforceResultInfo> Results(int count) {
        std::vector<ReinforceResultInfo> list;
        for (int i = 0; i < count; ++i) list.emplace_back(0, 0, i % 5, i, i + 1, i + 11);
        return list;
    }
    int ShownRows() const {
        int shown = 0;
        for (const auto& row : result->reinforceResultObjectList) shown += row->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    bool CloseShown() const { return result->button->gameObject().activeSelf(); }
};
}  // namespace

TEST_F(ReinforceResultPanelTest, RowsShowFiftyMillisecondsApartAndCloseComesHalfASecondAfterTheLast) {
    result->InitializePanel(Results(5));
    EXPECT_TRUE(result->gameObject().activeSelf());
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_FALSE(CloseShown());
    for (int shown = 2; shown <= 5; ++shown) {
        Seconds(0.05);
        EXPECT_EQ(ShownRows(), shown);
    }
    EXPECT_EQ(result->reinforceResultObjectList[4]->levelText->text, "5    <color=#34BE8A>   15</color>");
    // The close button is due 0.05 + 0.5 = 0.55 seconds after the fifth row appears. Half a second
    // is therefore too early, and the further 0.06 brings the total to 0.56, just past it.
    Seconds(0.5);
    EXPECT_FALSE(CloseShown()) << "the wait after the last row starts 50 ms after it";
    Seconds(0.06);
    EXPECT_TRUE(CloseShown());

    ASSERT_TRUE(UiInput::TapButton("ReinforceResultPanel/button"));
    EXPECT_FALSE(result->gameObject().activeSelf());
}

TEST_F(ReinforceResultPanelTest, LaterCallsReuseRowsHideExtrasAndAddMissingOnes) {
    result->InitializePanel(Results(4));
    Seconds(1);
    // The address is kept to show that row 0 is still the same object after the list has shrunk in
    // use to 2 and grown to 6.
    const ReinforceResultObject* first = result->reinforceResultObjectList[0].Get();

    result->InitializePanel(Results(2));
    Seconds(1);
    EXPECT_EQ(result->reinforceResultObjectList.size(), 4u);
    EXPECT_EQ(ShownRows(), 2);

    result->InitializePanel(Results(6));
    Seconds(1);
    EXPECT_EQ(result->reinforceResultObjectList.size(), 6u);
    EXPECT_EQ(result->reinforceResultObjectList[0].Get(), first);
    EXPECT_EQ(ShownRows(), 6);
}

TEST_F(ReinforceResultPanelTest, RowPicturesFollowTheKindOfUnit) {
    struct Case {
        int itemType, equipmentType, grade, index;
        std::string grade_sprite, item_sprite;
    };
    const Case cases[] = {
        {0, 0, 2, 7, "grade_sprite_list_2", "puppySpriteList_7"},
        {1, 0, 1, 3, "grade_sprite_list_1", "mateSpriteList_3"},
        {2, 0, 4, 5, "grade_sprite_list_4", "weaponSpriteList_5"},
        {2, 1, 0, 6, "grade_sprite_list_0", "armorSpriteList_6"},
        {2, 2, 3, 8, "grade_sprite_list_3", "accessorySpriteList_8"},
        {2, 3, 3, 9, "grade_sprite_list_3", "(unchanged)"},
        {3, 0, 0, 2, "grade_sprite_list_0", "skillSpriteList_2"},
    };
    result->InitializePanel({ReinforceResultInfo(0, 0, 0, 0, 1, 2)});
    ReinforceResultObject& row = *result->reinforceResultObjectList[0];
    for (const Case& c : cases) {
        // The marker makes a skipped assignment visible. Without it, itemType 2 with equipmentType
        // 3, which leaves the item picture alone, would show the sprite of the case before.
        row.itemImage->sprite = "(unchanged)";
        row.InitializeObject(c.itemType, c.equipmentType, c.grade, c.index, 1, 2);
        EXPECT_EQ(row.gradeImage->sprite, c.grade_sprite);
        EXPECT_EQ(row.itemImage->sprite, c.item_sprite);
    }
}
