/*
 * Animates a reward icon that pops up, waits, then either flies to a target icon or disappears
 * after a delay. Item_particle_setting chooses picture and target, Start launches Pop, and Update
 * does nothing until Pop sets init. From then on Update steers, shrinks and moves the icon each
 * frame until Arrive plays the coin sound and destroys it.
 */
#include "ui/Item_particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/ItemSprites.h"
#include "ui/SoundManager.h"

namespace {
constexpr int IconTypes = 5;
constexpr double StepSeconds = 0.01;
constexpr double SettledSeconds = 0.5;
constexpr float NoTargetSeconds = 1.0f;
constexpr float ArriveDistance = 0.4f;
constexpr float ShrinkPerUnit = 0.4f;
// The forward speed is this over the distance, held between the two bounds.
constexpr float SpeedTimesDistance = 6.0f;
constexpr float MinSpeed = 3.0f;
constexpr float MaxSpeed = 6.0f;

SoundManager* Sound() {
    return SoundManager::instance.Get();
}
}  // namespace

void Item_particle::Template(GameObject& root) {
    Item_particle& icon = root.AddComponent<Item_particle>();
    icon.sprite = &GameObject::Create("sprite", &root);
    // Fills the list in type order, because Item_particle_setting uses the type as its index.
    for (int type = 0; type < IconTypes; ++type) icon.list_item_image.push_back(ItemSprites::Particle(type));
}

bool Item_particle::Item_particle_setting(int type) {
    switch (type) {
        case 0:
        case 1:
        case 2:
            target = nullptr;
            break;
        case 3:
            // Copies the reference held at this moment, so userDiamondIcon must be assigned before
            // this call; the same goes for userGoldIcon below.
            target = userDiamondIcon;
            break;
        case 4:
            target = userGoldIcon;
            break;
        default:
            break;
    }
    time = 0.0f;
    if (type < 0 || type >= static_cast<int>(list_item_image.size())) {
        Debug::LogWarning("Item_particle: no picture for type " + std::to_string(type));
        return false;
    }
    spriteName = list_item_image[static_cast<std::size_t>(type)];
    return true;
}

// The icon's forward direction for a rotation in degrees, counter-clockwise: 0 gives (0, 1) and 90
// gives (-1, 0).
Vector3 Item_particle::Up() const {
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    return {-std::sin(radians), std::cos(radians), 0.0f};
}

void Item_particle::Start() {
    StartCoroutine(Pop());
}

Routine Item_particle::Pop() {
    if (SoundManager* sound = Sound()) sound->On_reward_sfx_sound(0);
    // The growth steps add 0.01 * (0 + 1 + ... + 19) = 1.9 to the scale, the next loop takes off
    // 0.4 and the last returns 0.2, a net gain of 1.7 over the starting scale.
    for (int i = 0; i < 20; ++i) {
        localScale.x += 0.01f * static_cast<float>(i);
        localScale.y += 0.01f * static_cast<float>(i);
        co_await WaitForSeconds(StepSeconds);
    }
    for (int i = 0; i < 5; ++i) {
        localScale.x -= 0.08f;
        localScale.y -= 0.08f;
        co_await WaitForSeconds(StepSeconds);
    }
    for (int i = 0; i < 5; ++i) {
        localScale.x += 0.04f;
        localScale.y += 0.04f;
        co_await WaitForSeconds(StepSeconds);
    }
    co_await WaitForSeconds(SettledSeconds);
    init = true;
}

void Item_particle::Update() {
    if (!init) return;
    const float dt = Time::deltaTime();
    GameObject* goal = target.Get();
    if (!goal) {
        time += dt;
        if (time > NoTargetSeconds) Arrive();
        return;
    }
    spriteRotation = 0.0f;
    const Vector3 here = gameObject().position();
    const Vector3 toTarget = goal->position() - here;
    const Vector3 up = Up();
    // Positive when the target lies to the right of the heading. With up (0, 1) and the target at
    // (1, 0) it is 1, and the negated turn lowers the rotation, swinging the icon clockwise
    // towards it, given a positive rotatingSpeed.
    const float cross = toTarget.x * up.y - toTarget.y * up.x;
    angularVelocity = -cross * rotatingSpeed;
    const float distance = std::hypot(toTarget.x, toTarget.y);
    // Speeds up on approach: 3 at distance 2 or more, 4 at 1.5, and 6 at 1 or less. The distance
    // test avoids dividing by zero.
    movingSpeed = std::clamp(distance > 0.0f ? SpeedTimesDistance / distance : MaxSpeed, MinSpeed, MaxSpeed);
    velocity = up * movingSpeed;
    target_distance = distance;
    // Replaces the scale that Pop left, so size follows distance: 0.8 at distance 2 and 0.16 at
    // the arrival distance of 0.4.
    localScale = Vector3(ShrinkPerUnit * distance, ShrinkPerUnit * distance, 1.0f);
    if (distance < ArriveDistance) {
        Arrive();
        return;
    }
    // The body carries out this frame's velocity and turn.
    rotation += angularVelocity * dt;
    gameObject().SetPosition(here + velocity * dt);
}

// Ends both the flight and the wait without a target, so the coin sound plays in either case.
void Item_particle::Arrive() {
    if (SoundManager* sound = Sound()) sound->On_coin_sfx_sound();
    gameObject().SetActive(false);
    Object::Destroy(gameObject());
}
