/*
 * A running shake keeps its halved amount in shakeAmountList until its routine ends, and Update
 * moves the holder by the largest entry, or puts it back at the position Awake recorded. Awake
 * therefore has to run before any shake or stop. A stop must end the routines and empty the list
 * together, because a routine cut off midway never removes its own entry.
 */
#include "battle/camera.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/OrthoCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "social/ConfigPop.h"

namespace {
float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The camera object that draws the main canvas; without a game manager's main camera nothing blocks a shake.
bool MainCameraActive() {
    GameManager* manager = GameManager::Instance();
    GameObject* main = manager ? manager->mainCamera.Get() : nullptr;
    return !main || main->activeInHierarchy();
}
}  // namespace

void camera::Awake() {
    originPosition = gameObject().localPosition();
    // try_emplace keeps an entry already stored under this name, so of two holders with one name
    // the first stays registered.
    GameManager::cameraDic.try_emplace(gameObject().name, &gameObject());
    OrthoCamera* view = cam.Get();
    GameObject* target = thirdCharacter.Get();
    if (!view || !target) return;
    // Behind the camera nothing ever comes into view; elsewhere the step count bounds the fit.
    while (fitSteps < MaxFitSteps && !CheckObjectInCamera(*view, target->position())) {
        if (view->WorldToViewportPoint(target->position()).z <= 0.0f) break;
        view->orthographicSize += FitStep;
        ++fitSteps;
    }
}

bool camera::CheckObjectInCamera(const OrthoCamera& targetCam, Vector3 target) {
    const Vector3 point = targetCam.WorldToViewportPoint(target);
    return point.x > 0.0f && point.x < 1.0f && point.y > 0.0f && point.y < 1.0f && point.z > 0.0f;
}

void camera::Update() {
    float a = 0.0f;
    // On an empty list max_element returns end, which must not be dereferenced.
    if (!shakeAmountList.empty()) a = *std::max_element(shakeAmountList.begin(), shakeAmountList.end());
    GameObject& object = gameObject();
    const bool vibration = ConfigPop::config.vibration;
    // Without a shake running the move is zero; skipping the draw keeps the game's random sequence as it was.
    if (vibration && a > 0.0f) {
        const Random::Point p = Random::InsideUnitCircle();
        Vector3 at = object.localPosition();
        at.x += a * p.x;
        at.y += a * p.y;
        // The steps add up from frame to frame, so the drift is capped: a call with amount 0.4
        // stores 0.2, a step is at most 0.2 long, and a position 0.4 or more from the origin is
        // replaced by the origin.
        if (Distance(at, originPosition) >= 2.0f * a) at = originPosition;
        object.SetLocalPosition(at);
    } else if (!(object.localPosition() == originPosition)) {
        object.SetLocalPosition(originPosition);
    }
}

void camera::OnDisable() {
    StopCameraShake();
}

void camera::CallCameraShake(float amount, float duration) {
    if (!MainCameraActive() || !isCameraShakeSetting) return;
    StartCoroutine(Shake(amount * 0.5f, duration));
}

Routine camera::Shake(float a, float duration) {
    shakeAmountList.push_back(a);
    float elapsed = 0.0f;
    // Equality passes, so a duration of 0 still holds the shake for a frame.
    while (elapsed <= duration) {
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    // Just one entry goes, so another shake of equal strength keeps its own.
    if (auto found = std::find(shakeAmountList.begin(), shakeAmountList.end(), a); found != shakeAmountList.end())
        shakeAmountList.erase(found);
    gameObject().SetLocalPosition(originPosition);
}

void camera::StopCameraShake() {
    StopAllCoroutines();
    shakeAmountList.clear();
    gameObject().SetLocalPosition(originPosition);
}
