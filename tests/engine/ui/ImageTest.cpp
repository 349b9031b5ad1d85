/*
 * Checks an Image's fill clamping and its sizing from the sprite table, and that adding it leaves
 * one RectTransform on the object.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using ImageTest = UiFixture;
}

TEST_F(ImageTest, FillIsClampedAndNativeSizeComesFromTheSpriteTable) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    Image& image = *MakeImage("Icon", canvas, 0, 0, 10, 10).GetComponent<Image>();
    EXPECT_EQ(image.gameObject().GetComponents<RectTransform>().size(), 1u) << "the UI component reused the rect";

    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0.0f);

    // The size is looked up by sprite name, so it has to be registered before SetNativeSize can
    // find it.
    SpriteSizes::Register("gold_icon", {64, 48});
    image.sprite = "gold_icon";
    EXPECT_TRUE(image.SetNativeSize());
    EXPECT_EQ(image.rectTransform().rect().size(), Vector2(64, 48));

    image.sprite = "no_such_sprite";
    // An unknown sprite is reported by the return value, and the rect keeps its last size instead
    // of shrinking to nothing.
    EXPECT_FALSE(image.SetNativeSize());
    EXPECT_EQ(image.rectTransform().rect().size(), Vector2(64, 48));
}
