/*
 * Holds two outlined text widgets to the same rules through their shared base class. Text, size
 * and alpha set on the widget must reach both the visible text and its outline at once, while a
 * direct write to the visible text is carried over by the next step. SetUp makes one widget of
 * each kind under a common parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/UiTween.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/CTmp.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
// Both outlined widgets keep their two texts in step the same way.
class OutlinedTextTest : public GameUiFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp runs; the tests here need just the parent and the two widgets.
        buildUi = false;
        GameUiFixture::SetUp();
        parent = &GameObject::Create("Caption");
        // The order matters: the translating test casts the front widget to
        // TextMeshPro_OutlineObject.
        widgets = {&TextMeshPro_OutlineObject::Create("stageText", *parent), &CTmp::Create("speedText", *parent)};
    }

    GameObject* parent = nullptr;
    std::vector<OutlinedText*> widgets;
};
}  // namespace

TEST_F(OutlinedTextTest, TextAndSizeReachBothTexts) {
    for (OutlinedText* widget : widgets) {
        widget->SetText("STAGE 3-7");
        widget->SetSize(48.0f);
        EXPECT_EQ(widget->text->text, "STAGE 3-7");
        EXPECT_EQ(widget->outline->text, "STAGE 3-7");
        EXPECT_FLOAT_EQ(widget->outline->fontSize, 48.0f);
        EXPECT_FLOAT_EQ(widget->text->fontSize, 48.0f);
        EXPECT_EQ(widget->gameObject().children().front(), &widget->outline->gameObject()) << "outline behind";
    }
}

// A panel's translation step writes the visible text alone; the outline must not keep drawing the English key.
TEST_F(OutlinedTextTest, AVisibleTextWrittenAloneReachesTheOutlineBeforeTheNextDraw) {
    for (OutlinedText* widget : widgets) {
        widget->SetText("Dungeon");
        Step(1);
        widget->text->text = "던전";
        // The direct write bypasses the widget, so the outline still holds the old text until a
        // step copies it.
        EXPECT_EQ(widget->outline->text, "Dungeon");
        Step(1);
        EXPECT_EQ(widget->outline->text, "던전");
    }
}

TEST_F(OutlinedTextTest, ColourKeepsTheOutlineHueAndSharesOnlyTheAlpha) {
    for (OutlinedText* widget : widgets) {
        widget->SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
        EXPECT_EQ(widget->GetColor(), Color(1.0f, 0.0f, 0.0f, 0.5f));
        // Red at half alpha leaves the outline black and passes on the 0.5 alone.
        EXPECT_EQ(widget->outline->color, Color(0.0f, 0.0f, 0.0f, 0.5f));
    }
}

TEST_F(OutlinedTextTest, AFadeThroughSetColorFadesTextAndOutlineTogether) {
    OutlinedText* widget = widgets.front();
    Tween::To([widget] { return widget->GetColor().a; },
              [widget](float alpha) { widget->SetColor(widget->GetColor().WithAlpha(alpha)); }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    // A step lasts 0.1 s by default, so five steps are half of the one-second linear fade from 1
    // to 0.
    Step(5);
    EXPECT_NEAR(widget->text->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(widget->outline->color.a, 0.5f, 1e-4);
    Step(5);
    EXPECT_FLOAT_EQ(widget->outline->color.a, 0.0f);
}

TEST_F(OutlinedTextTest, TranslatingSetterShowsATextThatIsNoKeyAsItIs) {
    auto* widget = static_cast<TextMeshPro_OutlineObject*>(widgets.front());
    widget->SetTextTR("<color=#34BE8A>+120</color>");
    EXPECT_EQ(widget->text->text, "<color=#34BE8A>+120</color>");
    EXPECT_EQ(widget->outline->text, "<color=#34BE8A>+120</color>");
}
