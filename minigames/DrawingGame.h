#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Vector2.h"
#include "minigames/MinigamePanel.h"
#include "minigames/MinigameTickets.h"

class DrawingMonster;
class LineRenderer;
class RectTransform;
class SkeletonAnimator;
class TextMeshPro_OutlineObject;

// The swipe game of the ramble menu: waves of monsters walk toward the puppy in the middle, each carrying the
// strokes that defeat it, and every straight swipe takes the matching next stroke off every monster. A swipe that
// hits nothing silences the player for a second; the sixth monster to arrive ends the game.
class DrawingGame final : public MinigamePanel, public DragHandler {
public:
    DrawingGame() : MinigamePanel(GameManager::GAMEMODE::MINIGAME_DRAWING, false) {}

    enum class DrawLine { None = 0, Horizontal = 1, Vertical = 2, UpwardDiagonal = 3, DownwardDiagonal = 4 };

    static inline bool isPlaying = false;
    Vector2 dragBeginPos;
    Vector2 dragEndPos;
    DrawLine currentLine = DrawLine::None;
    int score = 0;
    int comboCount = 0;
    int stage = 0;
    int life = 5;
    float silenceTime = 0.0f;
    static constexpr float DEFAULT_SILENCE_TIME = 1.0f;
    static constexpr int MAX_MONSTER_COUNT = 16;
    ObjectRef<SkeletonAnimator> playerSkeleton;
    ObjectRef<SkeletonAnimator> effectSkeleton;
    ObjectRef<Image> backgroundImage;
    ObjectRef<GameObject> silenceImage;
    ObjectRef<LineRenderer> lineRenderer;
    std::vector<ObjectRef<DrawingMonster>> drawingMonsterList;
    ObjectRef<GameObject> monsterPool;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> comboScoreTextList;
    ObjectRef<GameObject> textPool;
    std::vector<ObjectRef<GameObject>> lifeObjectList;
    ObjectRef<TextMeshPro_OutlineObject> scoreText;
    bool isDrag = false;
    ObjectRef<TextMeshPro_OutlineObject> countDownText;
    // The drawing tickets' refill clock (MinigameTickets).
    static inline float refillTimer = MinigameTickets::REFILLTIME;
    // Parent of the line and the hit effect, its origin where panel coordinates have theirs: the panel's left edge
    // at the bottom of the screen's safe area.
    ObjectRef<RectTransform> drawArea;

    // The panel's object tree (the registry's template for "drawingGame"), hidden.
    static void Template(GameObject& root);
    // The refill clock of the drawing tickets, checked every frame by the game manager.
    static void CheckTime();

    // A new game: the counters, the hearts, the idle monsters and the countdown to play.
    void InitializePanel();

    void Awake() override;
    void Update() override;
    // Draws the monsters of the pool back to front by their depth.
    void LateUpdate() override;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    // A monster reached the puppy.
    void GetDamage();

    // The stroke kind of a swipe from begin to end (y up); None when both are the same point.
    static DrawLine MeasureAngle(Vector2 begin, Vector2 end);
    // The stroke kind of a swipe at a degrees, from -180 to 180.
    static DrawLine LineOfAngle(float a);
    // The line's colour for a kind.
    static Color LineColor(DrawLine line);
    void GenerateMonster(int wave);
    void DrawingAttack();
    // The first number of the layout row key; 0 without one.
    static float LayoutValue(std::string_view key);
    // A screen point in the panel's coordinates.
    Vector2 GetPosition(Vector2 screenPoint) const;

    static void ResetForTests() {
        isPlaying = false;
        refillTimer = MinigameTickets::REFILLTIME;
    }

protected:
    void OnShown() override { InitializePanel(); }
    void OnHidden() override { isPlaying = false; }

private:
    // Spacing of a wave, in monsterPool's local units: 1.5 scene units.
    float MonsterSpacing() const;
    bool TooClose(const DrawingMonster& placed) const;
    DrawingMonster& TakeIdleMonster();
    void GenerateScoreText(const std::string& text, Vector2 localPosition);
    void ActiveAttackEffect(Vector2 position);
    void ShowLife();
    void ShowScore();
    void ClearLine();
    void GameOver();
    Routine CountDown();
};
