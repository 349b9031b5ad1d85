#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

class GameObject;

// A reward icon in the scene: it pops (swells, shrinks back a little, settles), then homes in on the top bar's
// gold or diamond icon, shrinking as it closes in, and destroys itself on arrival with the coin sound. Types 0-2
// have no target and vanish one second after the pop. The body's velocity and turn rate are set every frame and
// carried out by the icon itself (the 2D physics here has no rigid bodies).
class Item_particle final : public Behaviour {
public:
    // The top bar's icons the types 3 (diamond) and 4 (gold) fly to; the top bar sets them.
    static inline ObjectRef<GameObject> userDiamondIcon;
    static inline ObjectRef<GameObject> userGoldIcon;

    ObjectRef<GameObject> target;
    // The picture: a child object that stays upright while the body turns.
    ObjectRef<GameObject> sprite;
    std::string spriteName;
    float spriteRotation = 0.0f;
    float rotatingSpeed = 1000.0f;
    float movingSpeed = 1.0f;
    bool init = false;
    float time = 0.0f;
    float target_distance = 0.0f;
    std::vector<std::string> list_item_image;

    // The body: velocity in units a second, turn rate and facing in degrees (0 faces up).
    Vector3 velocity;
    float angularVelocity = 0.0f;
    float rotation = 0.0f;
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    // An icon with its picture child and one picture per type.
    static void Template(GameObject& root);

    // Types 0-4 set the target (none, or the diamond or gold icon); any other type keeps it. The picture becomes
    // list_item_image[type]; false, and no picture change, when the list has none.
    bool Item_particle_setting(int type);
    // The direction the body faces.
    Vector3 Up() const;

    void Start() override;
    void Update() override;

    static void ResetForTests() {
        userDiamondIcon = nullptr;
        userGoldIcon = nullptr;
    }

private:
    Routine Pop();
    void Arrive();
};
