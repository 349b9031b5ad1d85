#pragma once
#include "engine/core/Behaviour.h"

// The sign-out and the stored login type, reachable from every scene: the first instance survives scene loads and
// a later one removes its own object.
class SocialManager final : public Behaviour {
public:
    bool social_login = false;

    static SocialManager* Instance();
    // Logs out (the token and the login type go) and quits.
    void OnSignOut();
    // Stores ServerManager's login type in the preference "login_type".
    void Save_login_type();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
