#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/CTmp.h"

class GameObject;

// The short toast with the party's new combat power and its rise (green, skin "up") or fall (red, skin "down").
// It fades in, holds and fades out on unscaled time, so it completes while the game is paused. The component
// stays on an active object; the toast is its child "toast", shown while it plays.
class PowerUpdatePanel final : public UiBehaviour {
public:
    // Seconds the toast stays fully visible.
    float visibleTimer = 0.5f;
    ObjectRef<CTmp> powerText;
    ObjectRef<CanvasGroup> canvasGroup;
    ObjectRef<SkeletonAnimator> skelUI;
    Sequence imageSequence;

    static constexpr float FadeSeconds = 0.5f;

    static PowerUpdatePanel* Instance() { return instance.Get(); }
    static void Template(GameObject& root);

    // The new power, with its change when there is one.
    void SetVisiblePanel(int64_t previousPower, int64_t afterPower);
    // "12,345 (<color=#34BE8A>+ 345</color>)"; the change goes through a float, as the toast always showed it.
    static std::string PowerText(int64_t previousPower, int64_t afterPower);

    void Awake() override;
    void Start() override;

private:
    void BuildSequence();
    GameObject* Toast() const;

    bool sequenceBuilt = false;
    static inline ObjectRef<PowerUpdatePanel> instance;
};
