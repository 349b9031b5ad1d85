#pragma once
#include <cstdint>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The stage clear: the celebrating puppy and flag, the last kill's gold and experience, and a countdown to the
// next stage after which the panel hides itself.
class ClearPanel final : public UiBehaviour {
public:
    ObjectRef<TextMeshPro_OutlineObject> secondText;
    ObjectRef<SkeletonAnimator> skeleton;
    ObjectRef<SkeletonAnimator> clearSkel;
    ObjectRef<SkeletonAnimator> flagSkeleton;
    // The inner panel, shown after the first half second.
    ObjectRef<GameObject> clearPanel;
    ObjectRef<TextMeshPro_OutlineObject> goldText;
    ObjectRef<TextMeshPro_OutlineObject> expText;
    float second = CountdownSeconds;
    int64_t tempGoldValue = 0;
    int32_t tempexpValue = 0;

    static constexpr float CountdownSeconds = 4.0f;
    static constexpr double InnerPanelDelay = 0.5;
    static constexpr const char* CountdownText = "<color=#bff56a>in {0}s</color>,we`ll move in to the next stage.";

    // The panel of the game scene, or nullptr.
    static ClearPanel* Instance() { return instance.Get(); }
    // Built inactive: the stage loop shows it.
    static void Template(GameObject& root);

    void InitializeData(int64_t goldValue, int32_t expValue);
    void _OnClickClose();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Countdown();
    static inline ObjectRef<ClearPanel> instance;
};
