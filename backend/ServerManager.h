#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"

// The loading scene's server component: here only the fields that the backend calls read and write.
class ServerManager : public Behaviour {
public:
    // Tester custom-login mode: logins go to the custom-login path.
    static inline bool isCustomLoginMode = false;

    // The game clock; 0 ticks until the first server-time reply.
    DateTime servertime = DateTime::MinValue();
    // The account is new; set from the login reply.
    bool user_new = false;

    // The live instance, or nullptr.
    static ServerManager* Instance();
    // The instance's servertime, 0 ticks without an instance.
    static DateTime ServerTime();

    void Awake() override;

    static void ResetForTests();
};
