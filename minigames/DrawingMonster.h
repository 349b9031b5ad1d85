#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Vector2.h"
#include "minigames/DrawingGame.h"

class SkeletonAnimator;

// A monster of the drawing game: walks toward the puppy at the origin of its parent (monsterPool) and dies when its
// strokes are all drawn. Positions are local positions under monsterPool.
class DrawingMonster final : public Behaviour {
public:
    using DrawLine = DrawingGame::DrawLine;

    std::vector<DrawLine> drawTargetList;
    std::vector<ObjectRef<Image>> drawTargetImageList;
    // Icons of Horizontal, Vertical, UpwardDiagonal, DownwardDiagonal (kind - 1).
    std::vector<std::string> drawSpriteList;
    ObjectRef<SkeletonAnimator> skeletonGraphic;
    float speed = 0.0f;
    int targetMaxCount = 0;
    // Weights of the stroke count, one row per wave, built once (LoadProbability).
    static inline std::vector<std::vector<float>> targetCountProbabilityList;
    std::vector<double> increaseRateList = {1, 0.8, 0.6, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15, 0.1, 0.075, 0.05, 0.025, 0};
    int repeat = 0;
    // The game the monster walks in.
    ObjectRef<DrawingGame> game;

    // A monster object under pool: its skeleton and its stroke icons; inactive.
    static DrawingMonster& Create(GameObject& pool, DrawingGame& game);

    bool isDead() const { return drawTargetList.empty(); }
    // A random place on one of the four sides, the band widened by 0.05 for each placement since deactivation.
    void SetPosition();
    // Strokes, skin, run animation and speed for wave w.
    void Initialize(int w);
    // Empties the strokes, plays "death" once and stops.
    void Dead();
    // The stroke icons show drawTargetList.
    void ShowTargets();
    // The next stroke is drawn: it goes, and the monster plays "damage" or dies. True when that killed it.
    bool TakeHit();
    // Away from the origin by 50 / targetMaxCount local units (an integer division).
    void Push();
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Builds the weight table from increaseRateList when it is empty.
    void LoadProbability();
    static void ResetForTests() { targetCountProbabilityList.clear(); }

private:
    void OnAnimationComplete(const std::string& name);
};
