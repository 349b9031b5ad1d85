/*
 * Counts down to the next drone flight, moves the drone across the overlay and hands its reward
 * type to the pop-up on a tap. Start builds the overlay before anything else reads it. After that
 * Update runs droneTime down while the drone object is inactive and steps the flight while it is
 * active, so the object's active flag is the state switch. Leaving past the end point and being
 * tapped both end in Land, which restarts the countdown.
 */
#include "minigames/DronePanel.h"

#include <cmath>

#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "growth/GrowthUi.h"
#include "minigames/DronePopUp.h"
#include "social/ConfigPop.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/MainCanvasRef.h"
#include "ui/SoundManager.h"
#include "ui/UiLayout.h"

namespace {
// The climb is EntryRise times the logarithm of the distance to base EntryLogBase, less EntryDrop.
// At distance 300 the logarithm is 1, giving 600 - 540 = 60, which equals WaveHeight; change these
// together or the climb no longer meets the wave.
constexpr float EntryRise = 600.0f;
constexpr float EntryDrop = 540.0f;
constexpr float EntryLogBase = 300.0f;
constexpr float WaveAnimationSpeed = 0.9f;
constexpr int HeightMin = -180, HeightMaxExclusive = 180;
}  // namespace

GameObject* DronePanel::Overlay() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    return holder ? holder->dronePanel.Get() : nullptr;
}

void DronePanel::Start() {
    audioSource.SetVolume(ConfigPop::config.sfxVolume * ConfigPop::DroneVolumeShare);
    BuildOverlay();
    DroneInfo::ParseData();
    FlightInspection();
    droneTime = FlightInterval;
}

void DronePanel::BuildOverlay() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
    if (!holder || holder->dronePanel.Get() || !hud || !hud->dronparent) return;
    using namespace GrowthUi;
    GameObject& overlay = Node("dronePanel", hud->dronparent->gameObject(), "DronePanel.overlay");
    holder->dronePanel = &overlay;
    startPoint = &RectTransform::Of(Node("startPoint", overlay, "DronePanel.start"));
    endPoint = &RectTransform::Of(Node("endPoint", overlay, "DronePanel.end"));
    Button& drone = TapButton("droneObject", overlay, "drone_body", "DronePanel.drone", [] {
        if (DronePanel* service = DronePanel::inst()) service->OnClickDrone();
    });
    droneObject = &drone.gameObject();
    GameObject& body = Node("skeleton", drone.gameObject(), "DronePanel.fill");
    skeleton = &body.AddComponent<SkeletonAnimator>();
    skeleton->SetSkeletonData("drone");
    drone.gameObject().SetActive(false);
    // Level with the tutorial quest panel.
    if (GameObject* quest = hud->tutorialQuestPanel.Get())
        RectTransform::Of(overlay).anchoredPosition.y = RectTransform::Of(*quest).anchoredPosition.y;
}

void DronePanel::FlightInspection() {
    if (GameObject* overlay = Overlay()) overlay->SetActive(Data::pbData.newUserInfo.droneRewardCount < DailyRewards);
}

// The countdown and a flight in progress both stand still while the overlay is hidden or play is
// not normal.
void DronePanel::Update() {
    GameObject* overlay = Overlay();
    GameManager* manager = GameManager::Instance();
    GameObject* drone = droneObject.Get();
    if (!overlay || !overlay->activeInHierarchy() || !manager || !manager->IsNormalPlay() || !drone) return;
    const float dt = Time::deltaTime();
    if (!drone->activeSelf()) {
        droneTime -= dt;
        if (droneTime > 0) return;
        StartFlight();
    }
    Fly(dt);
}

// With weights 50, 30 and 20 and r = 60 the sum is 50, then 80, so the second row is drawn. If the
// sum stays below r, drawn keeps its content and the flight carries the previous type.
bool DronePanel::RandomDrone(float r, DroneInfo& drawn) {
    float sum = 0;
    for (const DroneInfo& row : DroneInfo::list) {
        if (row.idx != "BONE_00001" && row.idx != "DIA_00001" && row.idx != "TICKET_00001") continue;
        sum += row.typeProbability;
        if (sum < r) continue;
        drawn = row;
        return true;
    }
    return false;
}

void DronePanel::StartFlight() {
    RectTransform& drone = RectTransform::Of(*droneObject);
    if (RectTransform* start = startPoint.Get()) drone.anchoredPosition = start->anchoredPosition;
    heightValue = static_cast<float>(Random::Range(HeightMin, HeightMaxExclusive));
    droneSpeed = StartSpeed;
    changePosX = 0;
    isFirst = true;
    droneObject->SetActive(true);
    if (RandomDrone(Random::Range(0.0f, 100.0f), droneInfo)) {
        DroneInfo::TypeOf(droneInfo.idx, thisType);
        if (SkeletonAnimator* body = skeleton.Get()) body->skin = droneInfo.typeSkinName;
    }
    // Forgets the last flight's state, since ShowAnimation ignores a repeat and that flight may
    // have ended on "up".
    currentAnimation = "Null";
    ShowAnimation("up");
}

void DronePanel::ShowAnimation(const char* state) {
    if (currentAnimation == state) return;
    currentAnimation = state;
    SkeletonAnimator* body = skeleton.Get();
    if (!body) return;
    body->SetAnimation(0, currentAnimation == "up" ? "Up" : "Down", false);
    body->timeScale = WaveAnimationSpeed;
}

void DronePanel::Fly(float dt) {
    RectTransform& drone = RectTransform::Of(*droneObject);
    droneSpeed = droneSpeed > MinSpeed ? droneSpeed - SpeedFall * dt : MinSpeed;
    const float startX = startPoint.Get() ? startPoint->anchoredPosition.x : 0.0f;
    const float x = drone.anchoredPosition.x;
    float height = drone.anchoredPosition.y;
    if (isFirst) {
        const float d = x - startX;
        // The first step has distance 0, where the logarithm is undefined, so the height is left
        // as it was.
        if (d > 0) height = heightValue + EntryRise * std::log(d) / std::log(EntryLogBase) - EntryDrop;
        if (height >= heightValue + WaveHeight) {
            isFirst = false;
            droneSpeed = MinSpeed;
            changePosX = x;
        }
    } else {
        // The phase starts at a quarter turn, where the sine is 1, so the wave begins at its top,
        // where the climb ended. The divisor must stay constant: at speed 60 it is 30, a wave
        // about 188 units long, and a changing speed would make the height jump.
        height = heightValue + WaveHeight * std::sin((x - changePosX) / (droneSpeed * 0.5f) + 1.5707964f);
        // The drone still holds the last frame's height here, so the comparison tells falling from
        // rising.
        ShowAnimation(drone.anchoredPosition.y > height ? "idle" : "up");
    }
    drone.anchoredPosition = {x + droneSpeed * dt, height};
    if (endPoint.Get() && drone.anchoredPosition.x > endPoint->anchoredPosition.x) Land();
}

void DronePanel::Land() {
    if (GameObject* drone = droneObject.Get()) drone->SetActive(false);
    droneTime = FlightInterval;
}

void DronePanel::OnClickDrone() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_button_sfx_sound(0);
    if (DronePopUp* pop = DronePopUp::Get()) pop->InitPanel(thisType);
    Land();
}
