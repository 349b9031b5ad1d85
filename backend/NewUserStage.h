#pragma once
#include <cstdint>

// The steps of a new player from the first launch to the game scene, each reported once per install.
enum class NewUserStage : int32_t {
    Start = 0,
    CiComplete = 1,
    StartTitle = 2,
    LoginComplete = 3,
    LoadingComplete = 4,
    CartoonMove = 5,
    PrologueEnd = 6,
    GameScene = 7,
};

// The step's name, which is also its once-only preference key: "LoginComplete".
const char* NewUserStageName(NewUserStage stage);
