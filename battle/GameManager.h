#pragma once
#include <functional>
#include <stack>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The object of the game scene that owns the frame. So far: the game mode, the back-key stack through which
// pop-ups close, and actions run a number of frames later.
class GameManager : public Behaviour {
public:
    enum class GAMEMODE {
        STAGEMODE = 0,
        STAGEBOSSMODE = 1,
        GOLDMODE = 2,
        BOSSMODE = 3,
        MYSTERY = 4,
        BUDDY = 5,
        PVP = 6,
        MINIGAME_TREASURE = 7,
        MINIGAME_CONCENTRATION = 8,
        MINIGAME_RECRUIT = 9,
        MINIGAME_DRAWING = 10,
    };

    // Takes the back key: true when it handled it, false when it had nothing left to close.
    using BackKeyEntry = std::function<bool(bool isUserCommand)>;

    GAMEMODE currentGameMode = GAMEMODE::STAGEMODE;

    // The manager set when it was created; nullptr once it is gone.
    static GameManager* Instance() { return instance.Get(); }

    // Kept for the whole run, across loads of the game scene.
    static inline std::stack<BackKeyEntry> backKeyStack;

    // Pushes action one frame later, so a back key handled in the frame of the push never reaches it.
    static void AddBackKeyAction(BackKeyEntry action);
    // Pops and invokes entries until one returns true. A stack that runs empty asks whether to quit in the stage
    // and stage-boss modes and does nothing in the others.
    static void BackKeyAction(bool isUserCommand);
    // Runs act after count frames, from a routine on the manager: count 0 or less runs it inside the call. Lost
    // when there is no manager or it goes away first.
    static void DelayFrameAction(std::function<void()> act, int count);

    // The stage or the stage boss: the modes in which the bottom menu and the exit question work.
    bool IsNormalPlay() const { return static_cast<int>(currentGameMode) <= static_cast<int>(GAMEMODE::STAGEBOSSMODE); }

    // Empties the back-key stack, as a fresh run has it.
    static void ResetStatics();

protected:
    void OnAttach() override { instance = this; }

private:
    static inline ObjectRef<GameManager> instance;
};
