/*
 * Checks the hint that suggests an upgrade: when its panel appears, what it shows for an index and
 * where its two buttons lead. The fixture builds the full party and HUD, then puts a camera of its
 * own in the manager, so a test decides when the main camera counts as active. Showing and closing
 * take time, so game time is stepped before the outcome is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiInput.h"
#include "growth/UpgradeTutorialPop.h"
#include "tests/growth/UpgradeFixture.h"
#include "ui/Bottom_panel.h"

namespace {
class UpgradeTutorialPopTest : public UpgradeFixture {
protected:
    void SetUp() override {
        UpgradeFixture::SetUp();
        Build();
        camera = &GameObject::Create("MainCamera");
        // Inactive from the start, so a hint stays back until the test turns the camera on.
        camera->SetActive(false);
        manager->mainCamera = camera;
        hint = UpgradeTutorialPop::Get();
        ASSERT_NE(hint, nullptr);
    }

    bool PanelShown() const { return hint->panelBG->activeInHierarchy(); }
    bool Open() const { return hint->gameObject().activeInHierarchy(); }

    GameObject* camera = nullptr;
    UpgradeTutorialPop* hint = nullptr;
};
}  // namespace

TEST_F(UpgradeTutorialPopTest, TheHintWaitsForTheMainCameraAndClosesAfterLater) {
    hint->Initialize(2);
    // The hint object is active at once while its panel still waits, which is why the two are
    // checked apart.
    EXPECT_TRUE(Open());
    EXPECT_EQ(hint->infoText->text,
              "There's an equipment that can be stronger!\nLet's do <size=110><color=white>Upgrade</color></size>!");
    EXPECT_EQ(hint->exampleImage->sprite, hint->exampleSpriteList[2]);
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown());

    camera->SetActive(true);
    StepSeconds(0.6);
    EXPECT_TRUE(PanelShown());
    ASSERT_TRUE(UiInput::TapButton("upgradeTutorialPop/panelBG/laterButton"));
    StepSeconds(0.5);
    EXPECT_FALSE(Open());
    EXPECT_EQ(UIManager::lastLibraryPanel, 0);
}

TEST_F(UpgradeTutorialPopTest, YesLightsTheLibraryButtonAndPicksTheScreenOfTheHint) {
    camera->SetActive(true);
    const std::pair<int, int> cases[] = {{3, 1}, {0, 0}};
    for (const auto& [index, library] : cases) {
        SCOPED_TRACE(index);
        // 4 is neither of the expected screens, so a button that leaves the value alone fails in
        // both cases.
        UIManager::lastLibraryPanel = 4;
        hint->Initialize(index);
        StepSeconds(0.6);
        ASSERT_TRUE(UiInput::TapButton("upgradeTutorialPop/panelBG/yesButton"));
        EXPECT_EQ(UIManager::lastLibraryPanel, library);
        // The hint must have closed before the next round initializes the same object again.
        StepSeconds(0.5);
        EXPECT_FALSE(Open());
    }
}
