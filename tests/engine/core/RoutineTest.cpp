/*
 * Tests routines: when each kind of wait ends, how nested routines resume one another, and what
 * stops them. Small coroutines write to logs, frame numbers or counters owned by the test, while a
 * guard held in the frame shows when that frame is freed. Tests start them on a component and then
 * step the engine frame by frame, at 0.1 seconds unless told otherwise. Those logs and counters
 * are held by reference, so they must stay alive for as long as a routine may still resume.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
// live counts routine frames still allocated; a member, so frames freed in TearDown find it.
class RoutineTest : public EngineFixture {
protected:
    int live = 0;
};

struct Host : Behaviour {};

// Counts how many copies are alive; a routine frame holds one as a parameter, so 0 means the frame is freed.
struct FrameGuard {
    int* live;
    explicit FrameGuard(int* live) : live(live) { ++*live; }
    FrameGuard(const FrameGuard& other) : live(other.live) { ++*live; }
    ~FrameGuard() { --*live; }
};

Routine ResumeFrame(RoutineWait wait, int64_t& resumedAt) {
    co_await wait;
    resumedAt = Time::frameCount();
}

// Starts one routine per wait in its first Update.
struct StartsInUpdate : Behaviour {
    std::vector<RoutineWait> waits;
    std::vector<int64_t> resumedAt;
    void Update() override {
        if (Time::frameCount() != 1) return;
        // Sized in full before the first routine starts, because each routine keeps a reference to
        // its element and growing the vector later could move the elements away.
        resumedAt.assign(waits.size(), -1);
        for (std::size_t i = 0; i < waits.size(); ++i) StartCoroutine(ResumeFrame(waits[i], resumedAt[i]));
    }
};

// The strings and the wait are taken by value, so they live in the frame; references to the
// caller's temporaries would be dangling by the time the routine resumes.
Routine Say(Log& log, std::string before, RoutineWait wait, std::string after) {
    log.push_back(before);
    co_await wait;
    log.push_back(after);
}

// Takes a function that makes the inner routine, so the inner one is created only after the first
// log line has been written.
Routine Nest(Log& log, std::function<Routine()> inner) {
    log.push_back("outer begins");
    co_await inner();
    log.push_back("outer ends");
}

Routine Forever([[maybe_unused]] FrameGuard guard, int& resumes) {
    while (true) {
        co_await NextFrame();
        ++resumes;
    }
}

// Needs the counter a second time to give the nested routine a guard of its own, so both frames
// are counted.
Routine ForeverNested([[maybe_unused]] FrameGuard guard, int* live, int& resumes) {
    co_await Forever(FrameGuard(live), resumes);
}

Routine Throws([[maybe_unused]] FrameGuard guard) {
    // Waits once before throwing, so the exception arises during a frame and not inside
    // StartCoroutine.
    co_await NextFrame();
    throw std::runtime_error("bad row");
}
}  // namespace

TEST_F(RoutineTest, WaitsResumeInTheFirstFrameTheyAreOver) {
    struct Case {
        const char* name;
        RoutineWait wait;
        float timeScale;
        int64_t frame;  // -1: not within 30 frames of 0.1 s
    };
    // With steps of 0.1 s, half a second takes 5 frames at full speed. At half speed each step
    // adds 0.05 s, hence 10. Frozen time never gets there, but the real-time wait still takes 5.
    // Frames(0) does not wait at all and ends in frame 0, while WaitForSeconds(0) and a condition
    // that is already true still take one frame.
    const Case cases[] = {
        {"NextFrame", NextFrame(), 1.0f, 1},
        {"Frames(3)", Frames(3), 1.0f, 3},
        {"Frames(0)", Frames(0), 1.0f, 0},
        {"WaitForSeconds(0.5)", WaitForSeconds(0.5), 1.0f, 5},
        {"WaitForSeconds(0.5) at half speed", WaitForSeconds(0.5), 0.5f, 10},
        {"WaitForSeconds(0.5) frozen", WaitForSeconds(0.5), 0.0f, -1},
        {"WaitForSecondsRealtime(0.5) frozen", WaitForSecondsRealtime(0.5), 0.0f, 5},
        {"WaitForSeconds(0)", WaitForSeconds(0), 1.0f, 1},
        {"WaitUntil(true)", WaitUntil([] { return true; }), 1.0f, 1},
        {"WaitUntil(frame 4)", WaitUntil([] { return Time::frameCount() >= 4; }), 1.0f, 4},
        {"WaitWhile(before frame 6)", WaitWhile([] { return Time::frameCount() < 6; }), 1.0f, 6},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Time::SetTimeScale(c.timeScale);
        // The frozen case ends with its routine still waiting and holding a reference to this
        // variable. The reset at the start of the next round frees that routine before it could
        // resume.
        int64_t resumedAt = -1;
        GameObject::Create("Host").AddComponent<Host>().StartCoroutine(ResumeFrame(c.wait, resumedAt));
        for (int i = 0; i < 30 && resumedAt < 0; ++i) Engine::Step(0.1);
        EXPECT_EQ(resumedAt, c.frame) << c.name;
    }
}

TEST_F(RoutineTest, WaitBegunDuringAFrameIsFirstCheckedInTheNextOne) {
    StartsInUpdate& starter = GameObject::Create("Starter").AddComponent<StartsInUpdate>();
    // All four waits are over as soon as they begin or by the next frame. They begin in the Update
    // of frame 1, before the point where that frame resumes routines, and still must not resume
    // until frame 2.
    starter.waits = {WaitUntil([] { return true; }), WaitWhile([] { return false; }), WaitForSeconds(0), NextFrame()};
    Step(3);
    EXPECT_EQ(starter.resumedAt, (std::vector<int64_t>{2, 2, 2, 2}));
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndResumptionComesAfterUpdate) {
    HookRecorder& recorder = GameObject::Create("A").AddComponent<HookRecorder>();
    TakeLog();
    // The first log line is written inside this call, before any step. The second comes in the
    // next frame, after Update and before LateUpdate, and at that point the handle stops reporting
    // the routine as running.
    RoutineHandle handle = recorder.StartCoroutine(Say(HookRecorder::log, "begins", NextFrame(), "resumes"));
    EXPECT_EQ(TakeLog(), (Log{"begins"}));
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A.Start", "A.Update", "resumes", "A.LateUpdate"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineResumesTheAwaiterInTheFrameItEnds) {
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    Log log;
    host.StartCoroutine(Nest(log, [&log] { return Say(log, "inner begins", Frames(2), "inner ends"); }));
    EXPECT_EQ(log, (Log{"outer begins", "inner begins"}));
    // Frames(2) is not over after one step, so the log still has its two opening lines. The second
    // step ends the inner routine and, in that same frame, lets the outer one finish.
    Step();
    EXPECT_EQ(log.size(), 2u);
    Step();
    EXPECT_EQ(log, (Log{"outer begins", "inner begins", "inner ends", "outer ends"}));

    Log deep;
    host.StartCoroutine(Nest(deep, [&deep] {
        return Nest(deep, [&deep] { return Say(deep, "innermost begins", Frames(0), "innermost ends"); });
    }));
    EXPECT_EQ(deep,
              (Log{"outer begins", "outer begins", "innermost begins", "innermost ends", "outer ends", "outer ends"}))
        << "nothing waits, so it all runs inside StartCoroutine";
}

TEST_F(RoutineTest, EveryWayOfStoppingFreesTheFramesAtOnceAndForGood) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, Host&, const RoutineHandle&)> stop;
    };
    // Covers direct stops, destruction and deactivation, the latter two both on the object itself
    // and through its parent. Each entry does a single thing, so a failure names the way that
    // broke.
    const Case cases[] = {
        {"StopCoroutine", [](GameObject&, Host& host, const RoutineHandle& h) { host.StopCoroutine(h); }},
        {"StopAllCoroutines", [](GameObject&, Host& host, const RoutineHandle&) { host.StopAllCoroutines(); }},
        {"destroy the object", [](GameObject& object, Host&, const RoutineHandle&) { Object::Destroy(object); }},
        {"destroy its parent",
         [](GameObject& object, Host&, const RoutineHandle&) { Object::Destroy(object.parent()); }},
        {"destroy the behaviour", [](GameObject&, Host& host, const RoutineHandle&) { Object::Destroy(host); }},
        {"deactivate the object", [](GameObject& object, Host&, const RoutineHandle&) { object.SetActive(false); }},
        {"deactivate its parent",
         [](GameObject& object, Host&, const RoutineHandle&) { object.parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        // The reset must come before the counter is cleared: frames left from an earlier round
        // lower it as they are freed, and would otherwise take it below zero.
        Engine::Reset();
        live = 0;
        GameObject& parent = GameObject::Create("Parent");
        GameObject& object = GameObject::Create("Object", &parent);
        Host& host = object.AddComponent<Host>();
        int resumes = 0;
        RoutineHandle handle = host.StartCoroutine(ForeverNested(FrameGuard(&live), &live, resumes));
        Step(2);
        ASSERT_EQ(resumes, 2) << c.name;
        // A lower bound, as the guard may be copied more than once on its way into a frame; what
        // matters is that both frames are present.
        ASSERT_GE(live, 2) << c.name << ": outer and nested frames";

        c.stop(object, host, handle);
        // Checked before any further step, so the frames must have gone during the stop itself and
        // not at the end of a frame.
        EXPECT_EQ(live, 0) << c.name << ": frames freed";
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        // Activating everything again must not bring the routine back. The references can still be
        // used after the cases that destroy something, because destroyed objects are only marked
        // until the next step.
        parent.SetActive(true);
        object.SetActive(true);
        Step(3);
        EXPECT_EQ(resumes, 2) << c.name << ": never resumed";
    }
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    int resumes = 0;
    host.StartCoroutine(Forever(FrameGuard(&live), resumes));
    // Unlike deactivating the object, this leaves the routine running: three steps give three
    // resumptions.
    host.SetEnabled(false);
    Step(3);
    EXPECT_EQ(resumes, 3);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectRunsOnlyToItsNextWait) {
    GameObject& object = GameObject::Create("Host");
    Host& host = object.AddComponent<Host>();
    Log log;
    auto selfStopping = [](FrameGuard, GameObject& object, Log& log) -> Routine {
        co_await NextFrame();
        // The routine is in the middle of running when its owner goes inactive, so its frame
        // cannot be freed here. It carries on to the next wait and is freed there, which is why
        // the line after this one is logged and the last one is not.
        object.SetActive(false);
        log.push_back("after deactivating");
        co_await NextFrame();
        log.push_back("never");
    };
    host.StartCoroutine(selfStopping(FrameGuard(&live), object, log));
    Step();
    EXPECT_EQ(log, (Log{"after deactivating"}));
    EXPECT_EQ(live, 0);
    object.SetActive(true);
    Step(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedAndFreesTheRoutine) {
    GameObject& object = GameObject::Create("Host");
    Host& host = object.AddComponent<Host>();
    object.SetActive(false);
    int resumes = 0;
    // The routine's frame, and the guard in it, are created before StartCoroutine is even entered.
    // A refusal therefore has to free a frame that already exists, and the count of 0 shows that
    // it does.
    RoutineHandle handle = host.StartCoroutine(Forever(FrameGuard(&live), resumes));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(live, 0);
    object.SetActive(true);
    Step(2);
    EXPECT_EQ(resumes, 0);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndTheRoutinesAwaitingIt) {
    std::vector<LogType> seen;
    Debug::AddHandler([&seen](const std::string&, const std::string&, LogType type) { seen.push_back(type); });
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    Log log;
    // The exception leaves the inner routine and passes through the outer one at its await, so
    // "outer ends" is never logged. Both frames are freed, yet the handler sees one Exception
    // message, not one for each routine.
    host.StartCoroutine(Nest(log, [this] { return Throws(FrameGuard(&live)); }));
    Step(3);
    EXPECT_EQ(log, (Log{"outer begins"}));
    EXPECT_EQ(live, 0);
    EXPECT_EQ(seen, (std::vector<LogType>{LogType::Exception}));
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}
