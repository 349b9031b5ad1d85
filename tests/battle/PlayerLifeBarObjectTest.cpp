/*
 * Checks a life bar made of a front rect showing the current share and a trail rect behind it that
 * follows losses over several frames. SetLifeGuage sets the front width at once, and the trail
 * catches up as steps run, so the trail is read after a Step.
 */
#include <gtest/gtest.h>

#include "tests/battle/PartyFixture.h"

namespace {
RectTransform& BarRect(GameObject& parent, float width) {
    GameObject& object = GameObject::Create("rect", &parent);
    RectTransform& rect = RectTransform::Of(object);
    rect.sizeDelta = {width, 10.0f};
    return rect;
}
class PlayerLifeBarObjectTest : public PartyFixture {};
}  // namespace

TEST_F(PlayerLifeBarObjectTest, LifeBarHidesAtZeroJumpsUpOnHealsAndTrailsLossesSmoothly) {
    BuildParty({-1.35f, 0.5f, 0.0f});
    GameObject& object = GameObject::Create("life bar");
    PlayerLifeBarObject& bar = object.AddComponent<PlayerLifeBarObject>();
    bar.sizeParent = &BarRect(object, 120.0f);
    bar.leftRect = &BarRect(object, 10.0f);
    bar.rightRect = &BarRect(object, 10.0f);
    bar.hpRect = &BarRect(object, 100.0f);
    GameObject& back = GameObject::Create("back", &object);
    bar.backSizeParent = &RectTransform::Of(back);
    bar.clearSize = &BarRect(back, 100.0f);
    bar.moveClearTime = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(object.position().y, 0.5f - 0.2f) << "it hangs under the party";

    // The full width is 100, so a share of 0.4 is 40 wide.
    bar.SetLifeGuage(0.4);
    EXPECT_FLOAT_EQ(bar.hpRect->sizeDelta.x, 40.0f);
    Step();
    const float afterOne = bar.clearSize->sizeDelta.x;
    EXPECT_GT(afterOne, 40.0f) << "a loss trails behind";
    EXPECT_LT(afterOne, 100.0f);
    Step(120);
    EXPECT_NEAR(bar.clearSize->sizeDelta.x, 40.0f, 0.5f);

    bar.SetLifeGuage(0.9);
    Step();
    EXPECT_FLOAT_EQ(bar.clearSize->sizeDelta.x, 90.0f) << "a heal widens the trail at once";

    // A share below zero is held at width 0, and the whole bar is hidden through sizeParent.
    bar.SetLifeGuage(-0.5);
    EXPECT_FLOAT_EQ(bar.hpRect->sizeDelta.x, 0.0f);
    EXPECT_FALSE(bar.sizeParent->gameObject().activeSelf());
}
