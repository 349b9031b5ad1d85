/*
 * Tests the lucky box page: opening ten boxes, being short of boxes, and the pop-up that lists the
 * chances. The fixture replaces the table with a single row that pays 50 gold, so each draw has a
 * known result and totals can be checked exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "events/LuckyBoxChancePop.h"
#include "events/LuckyBoxData.h"
#include "events/LuckyBoxPanel.h"
#include "tests/events/EventShopFixture.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"

namespace {
class LuckyBoxPanelTest : public EventShopFixture {
protected:
    void SetUp() override {
        EventShopFixture::SetUp();
        LuckyBoxData gold;
        gold.idx = "LB_001";
        gold.chance = 100;
        gold.rewardytpe = 0;
        gold.equiptype = -1;
        gold.value = 50;
        LuckyBoxData::rewardList = {gold};
        // The lists are filled by hand, not by Read, so the weight list must be kept in step with
        // the rows.
        LuckyBoxData::chanceList = {gold.chance};
        panel = &LuckyBoxPanel::Build(GameObject::Create("luckybox", &holder->gameObject()));
        Step();
    }

    // Text left in a hidden notice does not count: the image must be active for it to be read.
    std::string Notice() const {
        const GameObject* image = root->simpleNoticeImage.Get();
        return image && image->activeInHierarchy() ? root->simpleNoticeText->text : std::string();
    }

    LuckyBoxPanel* panel = nullptr;
};

TEST_F(LuckyBoxPanelTest, AShortageOnlyTellsSo) {
    // Three boxes are fewer than the ten asked for, and none of them is opened.
    User().luckybox = 3;
    const int64_t gold = User().gold;
    panel->_OnClickGotcha(10);
    Step();
    EXPECT_EQ(User().luckybox, 3);
    EXPECT_EQ(User().gold, gold);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Notice(), "There is a shortage of Lucky Boxes.");
}

// Every box is a draw of its own, even when two draws give the same row; the boxes go with the pay in one save.
TEST_F(LuckyBoxPanelTest, EveryBoxIsADrawOfItsOwn) {
    User().luckybox = 12;
    const int64_t gold = User().gold;
    panel->_OnClickGotcha(10);
    EXPECT_EQ(User().luckybox, 2);
    // Ten draws of 50 each; merging equal rows would pay less.
    EXPECT_EQ(User().gold - gold, 500);
    EXPECT_TRUE(Saved("\"luckybox\":2"));
    EXPECT_TRUE(RewardShown());
    // The save and the reward are checked before this frame, the page's count after it.
    Step();
    EXPECT_EQ(panel->countText->text->text, "2") << "the page shows the boxes left";
}

TEST_F(LuckyBoxPanelTest, ChancesShowOneDecimalAndAPercentSign) {
    // Values are rounded, not cut, to one decimal, so 0.05 shows as 0.1%.
    const std::pair<float, const char*> cases[] = {{12.5f, "12.5%"}, {3.0f, "3.0%"}, {0.05f, "0.1%"}, {0, "0.0%"}};
    for (const auto& [chance, text] : cases) EXPECT_EQ(LuckyBoxChancePop::ChanceText(chance), text);
    panel->On_Click_probability();
    Step();
    LuckyBoxChancePop* pop = LuckyBoxChancePop::Instance();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->state, PopupState::Show);
    ASSERT_EQ(pop->chances.size(), 1u);
    EXPECT_EQ(pop->chances[0]->text->text, "100.0%");
}
}  // namespace
