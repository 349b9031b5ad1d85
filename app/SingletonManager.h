#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

class GameObject;

// The loading scene's start-up object: switches on the long-lived managers, each on an inactive object of its
// own, in the order their creation code relies on.
class SingletonManager final : public Behaviour {
public:
    ObjectRef<GameObject> languageManager;
    ObjectRef<GameObject> ServerManager;
    ObjectRef<GameObject> SoundManager;
    ObjectRef<GameObject> DBManager;

    void Awake() override;
};
