/*
 * Raises application events and checks which behaviours hear them. AppHooks writes them to the
 * fixture's log under its object's name, next to the lines HookRecorder writes. Quit is separate
 * from raising the event: it sets a flag, which Engine::Reset clears.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using ApplicationTest = EngineFixture;

struct AppHooks : HookRecorder {
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }
};
}  // namespace

TEST_F(ApplicationTest, EventsReachEveryActiveEnabledLiveBehaviour) {
    GameObject::Create("A").AddComponent<AppHooks>();
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.AddComponent<AppHooks>();
    inactive.SetActive(false);
    GameObject::Create("Disabled").AddComponent<AppHooks>().SetEnabled(false);
    // Destroy just marks: with no frame stepped since, the component is still allocated, yet it
    // must be skipped.
    Object::Destroy(GameObject::Create("Destroyed").AddComponent<AppHooks>());
    GameObject::Create("B").AddComponent<AppHooks>();

    struct Case {
        std::function<void()> raise;
        const char* hook;
    };
    const Case cases[] = {
        {[] { Application::RaisePause(true); }, "Pause(true)"},
        {[] { Application::RaisePause(false); }, "Pause(false)"},
        {[] { Application::RaiseFocus(false); }, "Focus(false)"},
        {[] { Application::RaiseQuit(); }, "Quit"},
    };
    for (const Case& c : cases) {
        // Empties the log first, as creating the objects wrote lines of its own.
        TakeLog();
        c.raise();
        // A comes before B, in the order of creation, and the three other objects add nothing.
        EXPECT_EQ(TakeLog(), (Log{std::string("A.") + c.hook, std::string("B.") + c.hook}));
    }
}

TEST_F(ApplicationTest, QuitIsARequestForTheRunner) {
    GameObject::Create("A").AddComponent<AppHooks>();
    TakeLog();
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(TakeLog().empty()) << "the runner raises the quit event";
    Engine::Reset();
    EXPECT_FALSE(Application::IsQuitRequested());
}
