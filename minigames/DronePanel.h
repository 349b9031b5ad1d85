#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/audio/EffectChannel.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Singletone.h"
#include "engine/ui/RectTransform.h"
#include "minigames/DroneInfo.h"

// The drone service: during stage play a drone flies over the stage 180 seconds of play after the last one left or
// was tapped, carrying a reward type drawn from the drone sheet; a tap opens the reward pop-up. The overlay it
// flies in is the main canvas's drone panel, shown while fewer than 10 drone rewards were taken today.
class DronePanel final : public Singletone<DronePanel> {
public:
    static constexpr float FlightInterval = 180.0f;
    static constexpr int DailyRewards = 10;
    static constexpr float StartSpeed = 480.0f;
    static constexpr float MinSpeed = 60.0f;
    static constexpr float SpeedFall = 420.0f;
    static constexpr float WaveHeight = 60.0f;

    ObjectRef<GameObject> droneObject;
    ObjectRef<RectTransform> startPoint;
    ObjectRef<RectTransform> endPoint;
    ObjectRef<SkeletonAnimator> skeleton;
    float droneTime = FlightInterval;
    float droneSpeed = 0;
    float changePosX = 0;
    float heightValue = 0;
    bool isFirst = false;
    std::string currentAnimation = "Null";
    DroneInfo droneInfo;
    DroneType thisType = DroneType::BONE;
    // The drone's sound, at half the effect volume.
    EffectChannel audioSource;

    // The overlay: shown exactly while today's drone rewards are below 10.
    void FlightInspection();
    void OnClickDrone();
    // The type drawn for a flight: r in [0, 100] against the running sum of the three type rows' weights.
    static bool RandomDrone(float r, DroneInfo& drawn);

    void Start() override;
    void Update() override;

    // The overlay of the main canvas, built on first use under the HUD's drone area.
    static GameObject* Overlay();

private:
    void BuildOverlay();
    void StartFlight();
    void Fly(float dt);
    void ShowAnimation(const char* state);
    void Land();
};
