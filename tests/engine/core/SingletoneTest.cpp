/*
 * Checks which component inst() returns as managers are created, destroyed, deactivated and
 * carried across scene loads. The newest one wins at first; once it is destroyed, a search over
 * the remaining active ones picks the latest. Destroy takes effect for inst() at once, without a
 * Step.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Singletone.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using SingletoneTest = EngineFixture;

// Each type passes itself as the template argument, so each has its own instance.
struct Manager : Singletone<Manager> {};
struct OtherManager : Singletone<OtherManager> {};

Manager& MakeManager(const char* name, bool active = true) {
    GameObject& object = GameObject::Create(name);
    // Deactivated before the component is added, so Manager joins an object that is already
    // inactive.
    object.SetActive(active);
    return object.AddComponent<Manager>();
}
}  // namespace

TEST_F(SingletoneTest, LastCreatedWinsAndTheLatestSurvivorTakesOver) {
    EXPECT_EQ(Manager::inst(), nullptr);
    Manager& first = MakeManager("First");
    Manager& second = MakeManager("Second");
    Manager& third = MakeManager("Third");
    EXPECT_EQ(Manager::inst(), &third);
    EXPECT_EQ(OtherManager::inst(), nullptr) << "one instance per type";

    Object::Destroy(third.gameObject());
    EXPECT_EQ(Manager::inst(), &second) << "a destroyed one counts as missing from the mark on";
    // Destroys only the component; its object stays.
    Object::Destroy(second);
    EXPECT_EQ(Manager::inst(), &first);
    Step();
    Object::Destroy(first.gameObject());
    EXPECT_EQ(Manager::inst(), nullptr);
}

TEST_F(SingletoneTest, InactiveObjectsCountOnlyAsTheLastCreated) {
    Manager& active = MakeManager("Active");
    Manager& parked = MakeManager("Parked", false);
    EXPECT_EQ(Manager::inst(), &parked) << "registered on creation, active or not";
    Manager& newest = MakeManager("Newest");
    // Parked is newer than Active, yet the search passes over it.
    Object::Destroy(newest);
    EXPECT_EQ(Manager::inst(), &active) << "the search skips inactive objects";
}

TEST_F(SingletoneTest, KeptManagerLosesToTheOneTheNewSceneBrings) {
    Manager& kept = MakeManager("Kept");
    Object::DontDestroyOnLoad(kept.gameObject());
    // Overwritten by each load, so it points at the latest scene's manager.
    Manager* fromScene = nullptr;
    SceneManager::Register("GameScene", [&](Scene&) { fromScene = &MakeManager("FromScene"); });
    ASSERT_TRUE(SceneManager::LoadScene("GameScene"));
    EXPECT_EQ(Manager::inst(), fromScene);
    ASSERT_TRUE(SceneManager::LoadScene("GameScene"));
    // Without this, two null pointers would satisfy the next check.
    EXPECT_NE(Manager::inst(), nullptr);
    EXPECT_EQ(Manager::inst(), fromScene) << "the newer scene's manager";
    Object::Destroy(fromScene->gameObject());
    EXPECT_EQ(Manager::inst(), &kept);
}
