/*
 * Runs frames by calling the engine's static services and singletons in a fixed order, and keeps
 * no state of its own: the inFrame flag lives in World. Step sets that flag for the length of the
 * frame and refuses a nested call, while Reset flushes saves before it tears anything down.
 */
#include "engine/core/Engine.h"

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/io/PlayerPrefs.h"

void Engine::Step(double seconds) {
    World& world = World::Get();
    if (world.inFrame) {
        Debug::LogError("Engine::Step called inside a frame");
        return;
    }
    world.inFrame = true;
    Time::Advance(seconds);
    Input::BeginFrame();
    MainThreadQueue::Instance().Drain();
    LocalSaveWriter::Pump();
    SceneManager::AdvanceLoads();
    world.RunStarts();
    world.RunUpdates();
    RoutineScheduler::Instance().ResumeDue();
    world.RunLateUpdates();
    world.RunDestroys();
    // One-frame presses are cleared after updates, routines and late updates have had their chance
    // to read them.
    Input::EndFrame();
    world.inFrame = false;
}

void Engine::Reset() {
    // What the last test saved lands before its world goes.
    LocalSaveWriter::Flush();
    LocalSaveWriter::Discard();
    PlayerPrefs::FlushInstance();
    World::Get().Reset();
    RoutineScheduler::Instance().Clear();
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    Application::Reset();
    // Comes after the world's reset, whose destroy hooks could still post work that must not run
    // in the next world.
    MainThreadQueue::Instance().Clear();
    MainThreadQueue::Instance().SetMainThread(std::this_thread::get_id());
}

bool Engine::InFrame() {
    return World::Get().inFrame;
}
