/*
 * Plays a short animation where the screen is pressed and reuses the effect objects. Update takes
 * an effect from queue or makes one, and Requeue puts it back after ReuseSeconds, so queue holds
 * only effects not in use and the pool grows no larger than the busiest second needs.
 */
#include "battle/TouchFX.h"

#include "battle/OrthoCamera.h"
#include "engine/core/Input.h"
#include "engine/ui/Screen.h"

void TouchFX::Template(GameObject& root) {
    root.name = "TouchFX";
    TouchFX& touch = root.AddComponent<TouchFX>();
    touch.touchEffect = [](GameObject& effect) { effect.AddComponent<SkeletonAnimator>().SetSkeletonData(Owner); };
}

void TouchFX::Awake() {
    DontDestroyOnLoad(gameObject());
}

Vector3 TouchFX::ScreenToWorld(const OrthoCamera* camera, float screenX, float screenY) {
    if (!camera || Screen::width() <= 0 || Screen::height() <= 0) return {screenX, screenY, 0.0f};
    const Rect& view = camera->rect;
    // u and v run from 0 to 1 across the camera's view. With a full view 1920 high,
    // orthographicSize 5 and the camera at y 0, a press at 1440 gives v 0.75 and world y 2.5.
    const float u = (screenX / static_cast<float>(Screen::width()) - view.x) / view.width;
    const float v = (screenY / static_cast<float>(Screen::height()) - view.y) / view.height;
    const Vector3 centre = camera->gameObject().position();
    const float halfHeight = camera->orthographicSize;
    return {centre.x + (u * 2.0f - 1.0f) * halfHeight * camera->aspect(), centre.y + (v * 2.0f - 1.0f) * halfHeight,
            0.0f};
}

void TouchFX::Update() {
    // One effect a press, whether a finger, the mouse or a scripted tap made it.
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector3 point = Input::mousePosition();
    const Vector3 at = ScreenToWorld(mainCamera.Get(), point.x, point.y);
    SkeletonAnimator* effect = nullptr;
    // References to destroyed effects are dropped here until a live one turns up.
    while (!queue.empty() && !effect) {
        effect = queue.front().Get();
        queue.pop_front();
    }
    if (!effect) {
        GameObject& made = GameObject::Create("touchEffect", &gameObject());
        if (touchEffect) touchEffect(made);
        effect = made.GetComponent<SkeletonAnimator>();
        if (!effect) effect = &made.AddComponent<SkeletonAnimator>();
        ++madeCount;
    }
    effect->gameObject().SetPosition(at);
    effect->SetAnimation(0, "Touch", false);
    StartCoroutine(Requeue(effect));
}

Routine TouchFX::Requeue(ObjectRef<SkeletonAnimator> effect) {
    co_await WaitForSeconds(ReuseSeconds);
    if (effect) queue.push_back(effect);
}
