/*
 * Drives the loading bar and the loading scene's controller inside the test process, stepping the
 * engine by hand at 60 frames a second. The bar test wires a loading screen together, sets its
 * step count and reads the percentage text. The controller test runs until the expected scene is
 * active, then measures the wait between the ready load and the switch.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/LoadingManager.h"
#include "app/LoadingSceneController.h"
#include "backend/ServerManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {
class LoadingScene : public testing::Test {
protected:
    // Resets run on both sides of a test because these classes keep static state, which would
    // otherwise carry into the next test.
    void SetUp() override {
        Engine::Reset();
        LoadingManager::ResetForTests();
        ServerManager::ResetForTests();
    }
    void TearDown() override {
        Engine::Reset();
        LoadingManager::ResetForTests();
        ServerManager::ResetForTests();
    }
};
}  // namespace

TEST_F(LoadingScene, BarFillsAtSixtySixStepsAndShowsItsPercentage) {
    struct Case {
        float count;
        std::string text;
    };
    // The text is count / 66 as a percentage: 33 / 66 gives 50.00%, and 88 is held at 100.00%
    // instead of showing 133.33%.
    const Case cases[] = {{33.0f, "50.00%"}, {66.0f, "100.00%"}, {88.0f, "100.00%"}};
    for (const Case& c : cases) {
        Engine::Reset();
        LoadingManager::ResetForTests();
        GameObject& screen = GameObject::Create("LoadingManager");
        // Kept inactive until the bar and text are assigned, since waking already counts a step.
        screen.SetActive(false);
        LoadingManager& loading = screen.AddComponent<LoadingManager>();
        Image& bar = GameObject::Create("bar", &screen).AddComponent<Image>();
        Text& text = GameObject::Create("text", &screen).AddComponent<Text>();
        loading.loading_bar = &bar;
        loading.loading_text = &text;
        screen.SetActive(true);
        // Waking counts the first step.
        LoadingManager::loading_bar_setting(c.count - 1.0f);
        for (int frame = 0; frame < 600; ++frame) Engine::Step(1.0 / 60.0);
        EXPECT_EQ(text.text, c.text) << c.count;
    }
}

TEST_F(LoadingScene, ControllerPicksTheSceneAndWaitsASecondAfterTheLoadIsReady) {
    struct Case {
        bool isNew;
        std::string scene;
    };
    for (const Case& c : {Case{true, "ComicScene"}, Case{false, "GameScene"}}) {
        Engine::Reset();
        SceneManager::Register("ComicScene", [](Scene&) {});
        SceneManager::Register("GameScene", [](Scene&) {});
        GameObject& server = GameObject::Create("ServerManager");
        ServerManager& manager = server.AddComponent<ServerManager>();
        manager.user_new = c.isNew;
        GameObject& object = GameObject::Create("LoadingSceneController");
        object.SetActive(false);
        object.AddComponent<LoadingSceneController>();
        object.SetActive(true);

        double readyAt = -1.0;
        // The five-second limit ends the loop if the scene never opens, so the assert below fails
        // instead of the test hanging.
        while (SceneManager::GetActiveScene().name() != c.scene && Time::time() < 5.0) {
            Engine::Step(1.0 / 60.0);
            // Only the first matching frame is kept, as the delay counts from there.
            if (readyAt < 0 && manager.currentSceneName == c.scene) readyAt = Time::time();
        }
        ASSERT_EQ(SceneManager::GetActiveScene().name(), c.scene);
        EXPECT_GE(Time::time() - readyAt, LoadingSceneController::ActivationDelaySeconds);
        // The 0.2 seconds of slack are twelve frames at this step.
        EXPECT_LT(Time::time() - readyAt, LoadingSceneController::ActivationDelaySeconds + 0.2);
    }
}
