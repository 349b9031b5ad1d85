/*
 * Passes application events to the behaviours and holds the quit request and the wished frame
 * rate. Pause and quit run the hooks first and flush the save and preferences after, so what a
 * hook writes is included. Quit only sets a flag that the caller of IsQuitRequested must act on.
 */
#include "engine/core/Application.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/io/PlayerPrefs.h"

namespace {
bool quitRequested = false;
constexpr int DefaultFrameRate = 60;
int frameRate = DefaultFrameRate;

void Raise(void (Behaviour::*hook)(bool), bool value) {
    World::Get().ForEachBehaviour([hook, value](Behaviour& behaviour) {
        // Checked right before each call, so a behaviour that an earlier hook disabled or
        // destroyed is passed over.
        if (behaviour.isActiveAndEnabled() && !behaviour.IsDestroyed()) (behaviour.*hook)(value);
    });
}
}  // namespace

void Application::RaisePause(bool paused) {
    Raise(&Behaviour::OnApplicationPause, paused);
    // A paused app may be ended without another word.
    if (paused) {
        LocalSaveWriter::Flush();
        PlayerPrefs::FlushInstance();
    }
}

void Application::RaiseFocus(bool focused) {
    Raise(&Behaviour::OnApplicationFocus, focused);
}

void Application::RaiseQuit() {
    World::Get().ForEachBehaviour([](Behaviour& behaviour) {
        if (behaviour.isActiveAndEnabled() && !behaviour.IsDestroyed()) behaviour.OnApplicationQuit();
    });
    LocalSaveWriter::Flush();
    PlayerPrefs::FlushInstance();
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

int Application::targetFrameRate() {
    return frameRate;
}

void Application::SetTargetFrameRate(int rate) {
    frameRate = rate;
}

void Application::Reset() {
    quitRequested = false;
    frameRate = DefaultFrameRate;
}
