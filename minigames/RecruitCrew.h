#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Vector2.h"
#include "minigames/RCPos.h"

class RecruitGame;

// One puppy of the recruit game's board: the leader, a follower of the line, a recruit waiting for the line's end
// or the stray. Positions are in the board's space: its rect's local units divided by the units of one scene unit.
class RecruitCrew final : public Behaviour {
public:
    enum class AnimState { None = 0, Idle = 1, Run = 2, Death = 3 };

    bool isMain = false;
    bool isList = false;
    ObjectRef<SkeletonAnimator> puppyObject;
    AnimState animStat = AnimState::None;
    RCPos* nowPos = nullptr;
    // None while the leader heads off the board.
    RCPos* nextPos = nullptr;
    Vector2 dirVector;
    ObjectRef<RecruitGame> game;

    // Puts the puppy on cell (x, y): one entry of its last cell leaves the occupied list, the new one joins it.
    void SetPos(int x, int y);
    // The next step: the cell to head for, the facing, and for the leader the collision and recruit checks.
    void SetMoveProcess();
    void Move();
    void GameOver();
    void SetSkin();
    void SetAnim(AnimState state);
    // Where the puppy stands, in scene units of the board.
    Vector2 ScenePosition() const;

    void OnEnable() override;
    void Update() override { Move(); }

private:
    void SetNext();
    void SetDirection();
    void PlaceAt(const RCPos& cell);
};
