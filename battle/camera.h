#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

class OrthoCamera;

// The camera's holder: keeps the camera at its rest position, shakes it with the largest of the shakes running,
// and when created widens its camera until a chosen object is in view. Registers itself by object name.
class camera final : public Behaviour {
public:
    float newHeight = 0.0f;
    float heright = 0.0f;
    bool isCameraShaking = false;
    // Shakes are allowed.
    bool isCameraShakeSetting = true;
    // The stored amounts of the shakes running now, one entry per shake.
    std::vector<float> shakeAmountList;
    Vector3 originPosition;
    ObjectRef<GameObject> thirdCharacter;
    ObjectRef<OrthoCamera> cam;

    // Size steps of the fit, and the most it takes: an object that never comes into view stops the fit there.
    static constexpr float FitStep = 0.1f;
    static constexpr int MaxFitSteps = 1000;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void CallCameraShake(float amount, float duration);
    void StopCameraShake();
    static bool CheckObjectInCamera(const OrthoCamera& targetCam, Vector3 target);

private:
    Routine Shake(float a, float duration);
    // Steps taken by the fit when the camera was created.
    int fitSteps = 0;

public:
    int FitStepsTaken() const { return fitSteps; }
};
