/*
 * Pins down when Behaviour hooks run, using recorders that log the object's name and the hook.
 * Awake and OnEnable come as soon as an enabled component is added to an active object; Start,
 * Update and LateUpdate come from a frame step; the destroy hooks and the freeing wait for the end
 * of the frame. Instantiate puts off the waking until its callback has built the object. TakeLog
 * empties the log between steps, so a list holds just what came since the last look.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using BehaviourTest = EngineFixture;

// Counts frees, to tell a marked object from a freed one.
struct FreeCounter : Behaviour {
    // Shared by the whole program, so a test sets it to zero before counting.
    static inline int freed = 0;
    ~FreeCounter() override { ++freed; }
};

// Destroys its target in its Update and notes in LateUpdate whether the target was freed yet.
struct Killer : HookRecorder {
    ObjectRef<GameObject> target;
    // The -1 tells a LateUpdate that never ran from one that saw no frees.
    int freedAtLateUpdate = -1;
    void Update() override {
        HookRecorder::Update();
        // Runs in frames before a target is set too, so Destroy has to accept an empty one.
        Object::Destroy(target.Get());
    }
    void LateUpdate() override {
        HookRecorder::LateUpdate();
        freedAtLateUpdate = FreeCounter::freed;
    }
};

// Makes a recorded child object in its first Update.
struct Spawner : Behaviour {
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("Child", &gameObject()).AddComponent<HookRecorder>();
    }
};

struct Configured : Behaviour {
    int value = 0;
    // Keeps the value Awake saw; -1 means Awake has not run.
    int valueInAwake = -1;
    void Awake() override { valueInAwake = value; }
};
}  // namespace

TEST_F(BehaviourTest, HooksRunInLifecycleOrderAcrossFrames) {
    GameObject& a = GameObject::Create("A");
    a.AddComponent<HookRecorder>();
    EXPECT_EQ(TakeLog(), (Log{"A.Awake", "A.OnEnable"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A.Start", "A.Update", "A.LateUpdate"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A.Update", "A.LateUpdate"}));

    a.SetActive(false);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A.OnDisable"}));
    a.SetActive(true);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A.OnEnable", "A.Update", "A.LateUpdate"})) << "no second Awake or Start";

    Object::Destroy(a);
    EXPECT_TRUE(TakeLog().empty()) << "destroy hooks wait for the frame end";
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A.OnDisable", "A.OnDestroy"})) << "no Update once marked";
}

TEST_F(BehaviourTest, InactiveObjectWakesOnFirstActivationAndNeverIfDestroyedFirst) {
    GameObject& late = GameObject::Create("Late");
    late.SetActive(false);
    late.AddComponent<HookRecorder>();
    GameObject& never = GameObject::Create("Never");
    never.SetActive(false);
    never.AddComponent<HookRecorder>();
    Step();
    EXPECT_TRUE(TakeLog().empty());

    late.SetActive(true);
    EXPECT_EQ(TakeLog(), (Log{"Late.Awake", "Late.OnEnable"}));
    // It never woke, so it gets no OnDisable or OnDestroy either.
    Object::Destroy(never);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST_F(BehaviourTest, DisabledBehaviourWakesButStartsOnlyOnceEnabled) {
    HookRecorder* recorder = nullptr;
    GameObject::Instantiate([&](GameObject& object) {
        object.name = "D";
        recorder = &object.AddComponent<HookRecorder>();
        // Disabled inside the callback, before waking; on an active object AddComponent would
        // already have run OnEnable.
        recorder->SetEnabled(false);
    });
    EXPECT_EQ(TakeLog(), (Log{"D.Awake"}));
    Step(2);
    EXPECT_TRUE(TakeLog().empty());

    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"D.OnEnable", "D.Start", "D.Update", "D.LateUpdate"}));
    recorder->SetEnabled(false);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"D.OnDisable"}));
}

TEST_F(BehaviourTest, PrefabBuildsTheWholeTreeBeforeAnythingWakes) {
    Configured* configured = nullptr;
    GameObject& made = GameObject::Instantiate([&](GameObject& object) {
        object.name = "P";
        object.AddComponent<HookRecorder>();
        configured = &object.AddComponent<Configured>();
        // Set after AddComponent but before Awake, which therefore sees 7.
        configured->value = 7;
        GameObject::Create("C", &object).AddComponent<HookRecorder>();
    });
    EXPECT_EQ(configured->valueInAwake, 7);
    EXPECT_TRUE(made.activeSelf());
    EXPECT_EQ(TakeLog(), (Log{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));

    GameObject& held = GameObject::Instantiate([](GameObject& object) {
        object.name = "H";
        object.AddComponent<HookRecorder>();
        // Turning the object off in the callback holds it back: Instantiate does not activate it
        // afterwards.
        object.SetActive(false);
    });
    EXPECT_FALSE(held.activeSelf());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(BehaviourTest, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
    GameObject::Create("Spawner").AddComponent<Spawner>();
    Step();
    // Made during Update, the child wakes at once but misses that frame's LateUpdate as well.
    EXPECT_EQ(TakeLog(), (Log{"Child.Awake", "Child.OnEnable"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Child.Start", "Child.Update", "Child.LateUpdate"}));
}

TEST_F(BehaviourTest, DestroyMarksAtOnceAndFreesWithChildrenAtTheFrameEnd) {
    FreeCounter::freed = 0;
    Killer& killer = GameObject::Create("K").AddComponent<Killer>();
    GameObject& victim = GameObject::Create("V");
    victim.AddComponent<HookRecorder>();
    victim.AddComponent<FreeCounter>();
    GameObject::Create("VC", &victim).AddComponent<HookRecorder>();
    Step();
    TakeLog();

    killer.target = victim;
    // An ObjectRef tests false after its object is destroyed; the plain reference victim must not
    // be used after the Step below.
    ObjectRef<GameObject> watched = victim;
    Step();
    // V has no Update line, since K marked it earlier in the frame. The destroy hooks come after
    // LateUpdate, the parent's before the child's.
    EXPECT_EQ(TakeLog(),
              (Log{"K.Update", "K.LateUpdate", "V.OnDisable", "V.OnDestroy", "VC.OnDisable", "VC.OnDestroy"}));
    EXPECT_EQ(killer.freedAtLateUpdate, 0) << "still allocated during the frame";
    EXPECT_EQ(FreeCounter::freed, 1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(GameObject::Find("VC"), nullptr);
}

TEST_F(BehaviourTest, DestroyingOneComponentKeepsItsObject) {
    GameObject& object = GameObject::Create("O");
    HookRecorder& recorder = object.AddComponent<HookRecorder>();
    object.AddComponent<Configured>();
    Step();
    TakeLog();

    Object::Destroy(recorder);
    EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr) << "gone for lookups at once";
    // The component is freed in this step, so recorder is not used after it.
    Step();
    EXPECT_EQ(TakeLog(), (Log{"O.OnDisable", "O.OnDestroy"}));
    EXPECT_NE(object.GetComponent<Configured>(), nullptr);
    EXPECT_EQ(GameObject::Find("O"), &object);
}
