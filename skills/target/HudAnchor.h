#pragma once
#include "engine/core/Vector3.h"

class GameObject;

// The world point under a HUD object, through the game camera.
class HudAnchor {
public:
    // The point under the object's rect pivot; false when there is no such object.
    static bool WorldPosition(const GameObject* object, Vector3& out);
};
