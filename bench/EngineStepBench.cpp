/*
 * Compares the cost of an engine step when the scene's routines stay suspended with the cost when
 * they all resume. BuildScene resets the engine and fills it afresh, so the two runs differ only
 * in the routine the objects start.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

// One frame over a scene of 1,000 updating objects, each running one routine: routines that sit in a long wait,
// and routines that resume every frame.
namespace {
constexpr int ObjectCount = 1000;
constexpr double FrameSeconds = 1.0 / 60.0;

struct Drifter : Behaviour {
    int resumes = 0;
    void Update() override {
        gameObject().SetLocalPosition(gameObject().localPosition() + Vector3(0.5f, 0.0f) * Time::deltaTime());
    }
};

// At 1/60 s a frame, one wait spans 216,000 frames.
Routine WaitLong() {
    while (true) co_await WaitForSeconds(3600.0);
}

// The counter is held by reference, so the Drifter that owns it must outlive the routine.
Routine ResumeEveryFrame(int& resumes) {
    while (true) {
        co_await NextFrame();
        ++resumes;
    }
}

void BuildScene(bool resumeEveryFrame) {
    Engine::Reset();
    GameObject& root = GameObject::Create("Party");
    for (int i = 0; i < ObjectCount; ++i) {
        Drifter& drifter = GameObject::Create("Unit" + std::to_string(i), &root).AddComponent<Drifter>();
        drifter.StartCoroutine(resumeEveryFrame ? ResumeEveryFrame(drifter.resumes) : WaitLong());
    }
    // This untimed step keeps the scene's first frame out of the measurement.
    Engine::Step(FrameSeconds);
}

void BM_StepWithWaitingRoutines(benchmark::State& state) {
    BuildScene(false);
    for (auto _ : state) Engine::Step(FrameSeconds);
    // An item is one frame of the whole scene, not one object.
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_StepWithWaitingRoutines);

void BM_StepWithRoutinesResumingEachFrame(benchmark::State& state) {
    BuildScene(true);
    for (auto _ : state) Engine::Step(FrameSeconds);
    state.SetItemsProcessed(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_StepWithRoutinesResumingEachFrame);
}  // namespace
