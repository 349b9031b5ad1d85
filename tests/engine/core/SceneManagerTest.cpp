/*
 * Loads scenes by name and checks what each load builds, destroys and keeps. SetUp registers two
 * builders, and each one puts a single HookRecorder object into the new scene, so the log of hook
 * calls shows when scenes come and go. LoadScene switches at once, while LoadSceneAsync moves on
 * with Step and activates inside a frame. TakeLog empties the log it returns, so a comparison
 * covers just the calls since the previous TakeLog.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
class SceneManagerTest : public EngineFixture {
protected:
    // Counts builder runs over both scenes, which shows whether a load has reached activation.
    int builds = 0;
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"LoadingScene", "GameScene"}) {
            // The name is captured by value and points at a string literal, so it outlives the
            // loop. Capturing this ties the builders to the fixture's lifetime.
            SceneManager::Register(name, [this, name](Scene& scene) {
                ++builds;
                // The switch comes before the build, so objects created here land in the new
                // scene.
                EXPECT_EQ(&scene, &SceneManager::GetActiveScene());
                GameObject::Create(std::string(name) + "Object").AddComponent<HookRecorder>();
            });
        }
    }
};
}  // namespace

TEST_F(SceneManagerTest, LoadSceneBuildsTheNewSceneAndDestroysTheOldOnesObjects) {
    GameObject::Create("Loose").AddComponent<HookRecorder>();
    // Lets Loose get past its own start-up hooks, so the log below holds only what the load
    // causes.
    Step();
    TakeLog();

    ASSERT_TRUE(SceneManager::LoadScene("LoadingScene"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "LoadingScene");
    // Awake and OnEnable run inside LoadScene itself; Start waits for the next frame.
    EXPECT_EQ(TakeLog(), (Log{"LoadingSceneObject.Awake", "LoadingSceneObject.OnEnable"}));
    EXPECT_EQ(GameObject::Find("Loose"), nullptr) << "gone for finds at once";
    Step();
    // Loose gets no Update in this frame, and its OnDisable and OnDestroy come after the new
    // scene's LateUpdate.
    EXPECT_EQ(TakeLog(), (Log{"LoadingSceneObject.Start", "LoadingSceneObject.Update", "LoadingSceneObject.LateUpdate",
                              "Loose.OnDisable", "Loose.OnDestroy"}));

    ASSERT_TRUE(SceneManager::LoadScene("GameScene"));
    // Read before another Step, so the new scene must list only its own object even while the old
    // one's teardown is pending.
    const auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name, "GameSceneObject");
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedAndLeavesTheActiveOne) {
    ASSERT_TRUE(SceneManager::LoadScene("GameScene"));
    // No builder has this name. Both kinds of load refuse it up front, and the asynchronous one
    // queues nothing, so IsLoading stays false.
    EXPECT_FALSE(SceneManager::LoadScene("ComicScene"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("ComicScene"), nullptr);
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GameScene");
    EXPECT_NE(GameObject::Find("GameSceneObject"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsActivationUntilAllowed) {
    ASSERT_TRUE(SceneManager::LoadScene("LoadingScene"));
    auto load = SceneManager::LoadSceneAsync("GameScene");
    ASSERT_NE(load, nullptr);
    // Set before the first Step, so the load cannot activate before the hold is in place.
    load->allowSceneActivation = false;
    Step();
    TakeLog();

    // Readings from the second Step on, as the first is used up above. Progress stops at 0.9 for
    // as long as activation is held.
    const double expected[] = {0.6, 0.9, 0.9, 0.9, 0.9, 0.9};
    for (double progress : expected) {
        Step();
        EXPECT_NEAR(load->progress(), progress, 1e-9);
        EXPECT_FALSE(load->isDone());
        EXPECT_EQ(TakeLog(), (Log{"LoadingSceneObject.Update", "LoadingSceneObject.LateUpdate"}))
            << "the old scene runs on while the new one loads";
    }
    // The tolerance above would accept a value a hair below 0.9; this comparison does not.
    EXPECT_GE(load->progress(), 0.9) << "the double threshold a caller writes holds";
    // The one build is LoadingScene's: a held load has not run its builder yet.
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(SceneManager::IsLoading());

    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GameScene");
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(TakeLog(), (Log{"GameSceneObject.Awake", "GameSceneObject.OnEnable", "GameSceneObject.Start",
                              "GameSceneObject.Update", "GameSceneObject.LateUpdate", "LoadingSceneObject.OnDisable",
                              "LoadingSceneObject.OnDestroy"}))
        << "activation comes before the Start pass, so the new scene runs in that same frame";
}

TEST_F(SceneManagerTest, BackgroundLoadsQueueInOrder) {
    auto first = SceneManager::LoadSceneAsync("LoadingScene");
    auto second = SceneManager::LoadSceneAsync("GameScene");
    // One load needs at most AsyncLoadFrames + 1 steps. The second still reads 0.0 then, so the
    // loads run one after the other and not side by side.
    Step(SceneManager::AsyncLoadFrames + 1);
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(second->progress(), 0.0);
    Step(SceneManager::AsyncLoadFrames + 1);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GameScene");
}

TEST_F(SceneManagerTest, DontDestroyOnLoadKeepsRootsWithTheirChildren) {
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject::Create("KeeperChild", &keeper).AddComponent<HookRecorder>();
    GameObject& holder = GameObject::Create("Holder");
    GameObject& childOnly = GameObject::Create("ChildOnly", &holder);
    Object::DontDestroyOnLoad(keeper);
    Object::DontDestroyOnLoad(childOnly);
    // Two components of one object may both ask; the second ask changes nothing.
    for (int i = 0; i < 8; ++i) Object::DontDestroyOnLoad(GameObject::Create("Kept" + std::to_string(i)));
    // The extra Kept roots give the list an order to compare. A second ask that moved Keeper to
    // the end would change it, which a list of one could not show.
    const auto keptRoots = keeper.scene().GetRootGameObjects();
    Object::DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper.scene().GetRootGameObjects(), keptRoots);
    EXPECT_EQ(keeper.scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(&childOnly.scene(), &holder.scene()) << "refused for a child";

    // The first load takes Holder and its child away with their scene; the second shows that kept
    // objects outlast more than one load.
    for (const char* scene : {"LoadingScene", "GameScene"}) {
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Step();
    }
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
    EXPECT_NE(GameObject::Find("KeeperChild"), nullptr);
    EXPECT_EQ(GameObject::Find("ChildOnly"), nullptr);
    EXPECT_EQ(GameObject::Find("LoadingSceneObject"), nullptr);
    GameObject& later = GameObject::Create("Later", &keeper);
    EXPECT_EQ(&later.scene(), &keeper.scene()) << "children join their parent's scene";
}
