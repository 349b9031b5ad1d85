/*
 * Tests the engine as a whole: the order of phases in one frame, the refusal of a nested step, and
 * what a reset leaves behind. Most checks compare the shared hook log with a full expected
 * sequence, so each test empties the log just before the part it measures.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using EngineTest = EngineFixture;

Routine NoteNextFrame(HookRecorder& recorder) {
    co_await NextFrame();
    recorder.Write("routine");
}

// Destroys itself in its LateUpdate.
struct Ephemeral : HookRecorder {
    void LateUpdate() override {
        HookRecorder::LateUpdate();
        Object::Destroy(gameObject());
    }
};

// Tries to start a second frame from within a running one. If that were let through, each nested
// step would reach this Update again and recurse without end.
struct Restepper : Behaviour {
    void Update() override { Engine::Step(1.0); }
};
}  // namespace

TEST_F(EngineTest, StepRunsTheFramePhasesInOrder) {
    HookRecorder& a = GameObject::Create("A").AddComponent<HookRecorder>();
    a.StartCoroutine(NoteNextFrame(a));
    MainThreadQueue::Instance().Post([] {
        HookRecorder::log.push_back("queued work");
        GameObject::Create("Q").AddComponent<Ephemeral>();
    });
    // Drops A's Awake and OnEnable, which ran while the component was being added.
    TakeLog();
    Step();
    // Queued work comes first, so Q exists early enough to get its Start and Update in this same
    // frame. The routine resumes between Update and LateUpdate. Q asks for its own destruction in
    // LateUpdate, yet OnDisable and OnDestroy follow only after that phase.
    EXPECT_EQ(TakeLog(), (Log{"queued work", "Q.Awake", "Q.OnEnable", "A.Start", "Q.Start", "A.Update", "Q.Update",
                              "A.routine", "A.LateUpdate", "Q.LateUpdate", "Q.OnDisable", "Q.OnDestroy"}));
}

TEST_F(EngineTest, StepInsideAFrameIsRefused) {
    GameObject::Create("R").AddComponent<Restepper>();
    Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FALSE(Engine::InFrame());
}

TEST_F(EngineTest, ResetDestroysEverythingWithItsHooksAndForgetsTheScenes) {
    SceneManager::Register("GameScene", [](Scene&) { GameObject::Create("S").AddComponent<HookRecorder>(); });
    ASSERT_TRUE(SceneManager::LoadScene("GameScene"));
    GameObject& kept = GameObject::Create("K");
    kept.AddComponent<HookRecorder>();
    Object::DontDestroyOnLoad(kept);
    // Counts resumptions on both sides of the reset: the single step before it gives 1 even with
    // time frozen, and a routine that survived would bring the count to 3 after the two later
    // steps.
    int resumes = 0;
    auto counting = [](int& resumes) -> Routine {
        while (true) {
            co_await NextFrame();
            ++resumes;
        }
    };
    kept.GetComponent<HookRecorder>()->StartCoroutine(counting(resumes));
    Time::SetTimeScale(0.0f);
    Step();
    TakeLog();

    Engine::Reset();
    EXPECT_EQ(TakeLog(), (Log{"S.OnDisable", "S.OnDestroy", "K.OnDisable", "K.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("K"), nullptr);
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    EXPECT_FALSE(SceneManager::LoadScene("GameScene"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Step(2);
    EXPECT_EQ(resumes, 1);
}
