/*
 * Checks the shared message box: opening with its texts, shrinking closed, running button actions
 * and asking the application to quit from one scene. SetVisiblePanel with 1 opens the box and with
 * 0 starts the close, while Step moves the animation on, so a test has to step before it looks at
 * the final scale or the active flag. The tests use the box under the fixture's root, except the
 * scene test, which builds its own after a reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/SoundManager.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class Pubilc_popup_panelTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        box = root->public_popup_panel.Get();
    }

    std::string Title() const { return box->titleText->text->text; }
    std::string Info() const { return box->infoText->text->text; }
    Vector3 PanelScale() const { return RectTransform::Of(*box->mainPanel).localScale; }
    bool Open() const { return box->gameObject().activeSelf(); }
    bool Click() { return UiInput::TapButton("public_popup_panel/mainPanel/button"); }

    Pubilc_popup_panel* box = nullptr;
};
}  // namespace

TEST_F(Pubilc_popup_panelTest, OpensWithItsTextsAndClosesAfterTheShrink) {
    EXPECT_FALSE(Open());
    box->SetVisiblePanel(1, "The network connection is unstable.", "System Message");
    EXPECT_TRUE(Open());
    EXPECT_EQ(Title(), "System Message");
    EXPECT_EQ(Info(), "The network connection is unstable.");
    EXPECT_EQ(box->titleText->outline->text, "System Message") << "outline in step";
    EXPECT_EQ(PanelScale(), Vector3(0.3f, 0.3f, 0.0f));
    Step(5);
    EXPECT_EQ(PanelScale(), Vector3(1.0f, 1.0f, 1.0f));

    // The recording backend and the SoundManager are put in place after the opening, so the single
    // "button_click" counted below can come only from the closing call.
    SilentAudioBackend& audio = AudioService::UseSilentBackend();
    GameObject::Create("SoundManager").AddComponent<SoundManager>();
    box->SetVisiblePanel(0, "", "");
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Info(), "");
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_EQ(audio.Played().front().clip, "button_click");
    // The shrink needs three steps. After two the object must still be active, and the third one
    // deactivates it.
    Step(2);
    EXPECT_TRUE(Open()) << "still shrinking";
    Step(1);
    EXPECT_FALSE(Open());
}

TEST_F(Pubilc_popup_panelTest, TheButtonClosesFirstThenRunsEveryActionAddedSince) {
    box->SetVisiblePanel(1, "Coupon used", "Coupon");
    Step();
    std::vector<std::string> ran;
    // The action reads the title at the moment it runs. Closing empties the texts at once, so an
    // empty title here proves that the closing listener ran before this one.
    box->SetButtonAction([&] { ran.push_back("a, title '" + Title() + "'"); });
    EXPECT_TRUE(Click());
    EXPECT_EQ(ran, std::vector<std::string>{"a, title ''"}) << "the closing step ran first";
    Step(3);
    EXPECT_FALSE(Open());

    ran.clear();
    box->SetVisiblePanel(1, "Coupon used", "Coupon");
    // SetButtonAction adds to the listeners and does not replace them, so the "a" action from the
    // first opening runs again ahead of "b".
    box->SetButtonAction([&] { ran.push_back("b"); });
    Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"a, title ''", "b"})) << "a stays until ClearButtonAction";

    ran.clear();
    Step(3);
    box->SetVisiblePanel(1, "Coupon used", "Coupon");
    // Clearing removes the box's own closing listener along with the added actions. That is why
    // the box is still open after the click and ten more steps.
    box->ClearButtonAction();
    Click();
    Step(10);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(Open()) << "with every listener gone the button does nothing";
}

TEST_F(Pubilc_popup_panelTest, ClosingQuitsOnlyInTheLoadingScene) {
    struct Case {
        const char* scene;
        bool quits;
    };
    for (const Case c : {Case{"LoadingScene", true}, Case{"GameScene", false}}) {
        // The first case leaves a quit request behind and the second expects none, so global state
        // is reset for each case. The content root has to be set again after that, and box from
        // SetUp is not used past this point.
        ResetAll();
        Resources::SetRoot(GAME_CONTENT_DIR);
        Pubilc_popup_panel* sceneBox = nullptr;
        // The builder stores the new box through the captured reference, so it must be registered
        // before LoadScene, and sceneBox is null until the load has run it.
        SceneManager::Register(c.scene, [&sceneBox](Scene&) {
            GameObject& made = GameObject::Instantiate(Pubilc_popup_panel::Template);
            sceneBox = made.GetComponent<Pubilc_popup_panel>();
        });
        ASSERT_TRUE(SceneManager::LoadScene(c.scene));
        sceneBox->SetVisiblePanel(1, "The version is too low.", "UPDATE");
        Step();
        UiInput::TapButton("mainPanel/button");
        Step(2);
        EXPECT_FALSE(Application::IsQuitRequested()) << c.scene << ": not before 0.3 seconds";
        Step();
        EXPECT_FALSE(sceneBox->gameObject().activeSelf()) << c.scene;
        EXPECT_EQ(Application::IsQuitRequested(), c.quits) << c.scene;
    }
}

TEST_F(Pubilc_popup_panelTest, AnimatesWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    root->SetVisibleErrorWindow("Purchase failed");
    EXPECT_EQ(Title(), "Error");
    EXPECT_EQ(Info(), "Purchase failed");
    Step(5);
    EXPECT_EQ(PanelScale(), Vector3(1.0f, 1.0f, 1.0f));
    box->SetVisiblePanel(0, "", "");
    Step(3);
    EXPECT_FALSE(Open());
}
