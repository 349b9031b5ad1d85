/*
 * Runs the swipe game: a drag is reduced to one of four line directions, and each active monster
 * whose next line matches is hit. InitializePanel resets a game and starts the countdown, which
 * sets isPlaying; Update brings a new wave whenever no monster is active. The drag handlers feed
 * DrawingAttack, which scores or, on a miss, silences input for a while. GetDamage takes lives
 * until GameOver passes the score to the result pop-up. Monsters and score texts are pooled, and
 * an inactive object counts as free.
 */
#include "minigames/DrawingGame.h"

#include <algorithm>
#include <cmath>

#include "backend/QuorRankType.h"
#include "battle/GameManager.h"
#include "data/LanguageManager.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Time.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/DrawingMonster.h"
#include "social/RankBackendFunc.h"
#include "ui/MainCanvasRef.h"
#include "ui/SoundManager.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
// Re-placing a monster that lands too close to another one stops after this many placements and keeps the last:
// the band widens with every try, so a crowded wave still ends.
constexpr int MaxPlacements = 40;
// Floating point texts rise this far above the monster they score for.
constexpr float ScoreTextRise = 250.0f;
constexpr int UnitHitSound = 19;

// A floating text's own animation: it plays once each time the text shows and hides the text when it ends.
SkeletonAnimator& AddFloatAnimation(GameObject& text) {
    SkeletonAnimator& animation = text.AddComponent<SkeletonAnimator>();
    animation.SetSkeletonData("drawing_score_text");
    // Hiding the text at the end also frees it, as GenerateScoreText reuses inactive texts.
    animation.onComplete.Add([self = ObjectRef<GameObject>(&text)](TrackEntry&) {
        if (GameObject* live = self.Get()) live->SetActive(false);
    });
    return animation;
}
}  // namespace

void DrawingGame::CheckTime() {
    MinigameTickets::CheckTime(MinigameKind::Drawing, refillTimer);
}

// The callbacks are attached here and not in InitializePanel, so resetting the game does not add
// them again.
void DrawingGame::Awake() {
    const ObjectRef<DrawingGame> self(this);
    if (SkeletonAnimator* puppy = playerSkeleton.Get()) {
        puppy->onComplete.Add([self](TrackEntry& entry) {
            DrawingGame* game = self.Get();
            SkeletonAnimator* skeleton = game ? game->playerSkeleton.Get() : nullptr;
            if (!skeleton) return;
            // The attack plays on track 1 over the idle loop on track 0, so clearing track 1
            // brings the idle back. Damage replaces the loop on track 0 itself, which is why the
            // next line has to start idle again.
            if (entry.AnimationName() == "attack") skeleton->ClearTrack(1);
            if (entry.AnimationName() == "damage") skeleton->SetAnimation(0, "idle", true);
        });
    }
    if (SkeletonAnimator* effect = effectSkeleton.Get()) {
        effect->onComplete.Add([self](TrackEntry& entry) {
            DrawingGame* game = self.Get();
            SkeletonAnimator* skeleton = game ? game->effectSkeleton.Get() : nullptr;
            if (skeleton && entry.AnimationName() == "idle") skeleton->gameObject().SetActive(false);
        });
    }
}

void DrawingGame::InitializePanel() {
    isPlaying = false;
    const float panelHeight = RectTransform::Of(gameObject()).rect().height;
    if (Image* background = backgroundImage.Get()) {
        RectTransform& rect = RectTransform::Of(background->gameObject());
        const Rect size = rect.rect();
        // Fits the background to the panel's height and scales the width alike: 500 by 1000 in a
        // panel 1200 high becomes 600 by 1200.
        if (size.height > 0.0f) rect.sizeDelta = {size.width * panelHeight / size.height, panelHeight};
    }
    if (RectTransform* area = drawArea.Get()) {
        area->SetPosition({RectTransform::Of(gameObject()).WorldRect().x, Screen::safeArea().y});
    }
    if (GameObject* silence = silenceImage.Get()) silence->SetActive(false);
    if (SkeletonAnimator* effect = effectSkeleton.Get()) effect->gameObject().SetActive(false);
    if (SkeletonAnimator* puppy = playerSkeleton.Get()) {
        puppy->ClearTracks();
        puppy->SetAnimation(0, "idle", true);
    }
    // With every monster hidden, the next Update finds none active and places wave 0, without
    // waiting for the countdown to end.
    for (const ObjectRef<DrawingMonster>& monster : drawingMonsterList) {
        if (DrawingMonster* live = monster.Get()) live->gameObject().SetActive(false);
    }
    currentLine = DrawLine::None;
    // The game ends when life drops below 0, so five hearts allow five hits and the sixth one ends
    // it.
    life = 5;
    ShowLife();
    score = 0;
    comboCount = 0;
    stage = 0;
    ShowScore();
    // A countdown left from an earlier start would otherwise go on and set isPlaying too soon.
    StopAllCoroutines();
    StartCoroutine(CountDown());
}

Routine DrawingGame::CountDown() {
    TextMeshPro_OutlineObject* text = countDownText.Get();
    if (text) text->gameObject().SetActive(true);
    for (int count = 3; count > 0; --count) {
        // The text is fetched again after each wait, since it may have gone in the meantime.
        if (TextMeshPro_OutlineObject* live = countDownText.Get()) live->SetText(std::to_string(count));
        co_await WaitForSeconds(1.0);
    }
    // From here on swipes and damage count; OnBeginDrag and GetDamage ignore them before.
    isPlaying = true;
    if (TextMeshPro_OutlineObject* live = countDownText.Get()) live->gameObject().SetActive(false);
}

void DrawingGame::Update() {
    const bool anyActive = std::any_of(drawingMonsterList.begin(), drawingMonsterList.end(), [](const auto& monster) {
        const DrawingMonster* live = monster.Get();
        return live && live->gameObject().activeSelf();
    });
    if (!anyActive) {
        GenerateMonster(stage);
        ++stage;
    }
    // The image goes away on the first frame that starts with the time already used up, one frame
    // after the count reaches 0.
    if (silenceTime > 0.0f) {
        silenceTime -= Time::deltaTime();
    } else if (GameObject* silence = silenceImage.Get(); silence && silence->activeSelf()) {
        silence->SetActive(false);
    }
}

// Orders the monsters by depth after the frame's updates: a larger z gets a lower sibling index.
// The stable sort keeps monsters of equal z in list order, so they do not swap places from frame
// to frame.
void DrawingGame::LateUpdate() {
    std::vector<GameObject*> monsters;
    for (const ObjectRef<DrawingMonster>& entry : drawingMonsterList) {
        if (DrawingMonster* monster = entry.Get()) monsters.push_back(&monster->gameObject());
    }
    std::stable_sort(monsters.begin(), monsters.end(), [](const GameObject* a, const GameObject* b) {
        return a->localPosition().z > b->localPosition().z;
    });
    for (std::size_t i = 0; i < monsters.size(); ++i) monsters[i]->SetSiblingIndex(static_cast<int>(i));
}

// A missing or empty row counts as 0. For MonsterSpacing that means a spacing of 0, and TooClose
// then finds no monster too close.
float DrawingGame::LayoutValue(std::string_view key) {
    const std::optional<std::vector<float>> row = UiLayout::Values(key);
    return row && !row->empty() ? row->front() : 0.0f;
}

float DrawingGame::MonsterSpacing() const {
    return 1.5f * LayoutValue("Drawing.sceneUnit");
}

// The monster comes back still marked as free if it was taken from the list, so the caller must
// activate it before asking for the next one, or it gets the same one twice.
DrawingMonster& DrawingGame::TakeIdleMonster() {
    for (const ObjectRef<DrawingMonster>& monster : drawingMonsterList) {
        DrawingMonster* live = monster.Get();
        if (live && !live->gameObject().activeSelf()) return *live;
    }
    GameObject* pool = monsterPool.Get();
    DrawingMonster& made = DrawingMonster::Create(pool ? *pool : gameObject(), *this);
    drawingMonsterList.emplace_back(&made);
    return made;
}

bool DrawingGame::TooClose(const DrawingMonster& placed) const {
    const float spacing = MonsterSpacing();
    const Vector2 at = placed.LocalPosition();
    return std::any_of(drawingMonsterList.begin(), drawingMonsterList.end(), [&](const auto& monster) {
        const DrawingMonster* other = monster.Get();
        // The monster being placed is in the list as well, and its distance of 0 to itself would
        // always be too close.
        if (!other || other == &placed) return false;
        const Vector2 apart = other->LocalPosition() - at;
        return std::sqrt(apart.x * apart.x + apart.y * apart.y) < spacing;
    });
}

void DrawingGame::GenerateMonster(int wave) {
    // Wave 0 brings 4 monsters and each later wave one more, up to MAX_MONSTER_COUNT.
    const int count = std::min(wave + 4, MAX_MONSTER_COUNT);
    for (int i = 0; i < count; ++i) {
        DrawingMonster& monster = TakeIdleMonster();
        monster.gameObject().SetActive(true);
        monster.SetPosition();
        while (TooClose(monster) && monster.repeat < MaxPlacements) monster.SetPosition();
        monster.Initialize(wave);
    }
}

// Converts a screen point to the panel's units and shifts x for a panel narrower than the safe
// area. With a screen area 1080 wide, a safe rect of 720 and a panel of 600, x = 540 becomes 360 -
// 60 = 300, the panel's middle.
Vector2 DrawingGame::GetPosition(Vector2 screenPoint) const {
    const Rect screenArea = Screen::safeArea();
    MainCanvasRef* holder = MainCanvasRef::instance();
    const RectTransform* area = holder ? holder->safeAreaRect.Get() : nullptr;
    // Without a canvas or with an empty screen area there is no scale to divide by, so the point
    // is returned unconverted.
    if (!area || screenArea.width <= 0.0f || screenArea.height <= 0.0f) return screenPoint;
    const Rect safe = area->rect();
    const float panelWidth = RectTransform::Of(gameObject()).rect().width;
    return {screenPoint.x * (safe.width / screenArea.width) - (safe.width - panelWidth) / 2.0f,
            screenPoint.y * (safe.height / screenArea.height)};
}

DrawingGame::DrawLine DrawingGame::MeasureAngle(Vector2 begin, Vector2 end) {
    const double dx = static_cast<double>(end.x) - begin.x;
    const double dy = static_cast<double>(end.y) - begin.y;
    // atan2 of two zeros is 0, which would pass as a horizontal line.
    if (dx == 0.0 && dy == 0.0) return DrawLine::None;
    return LineOfAngle(static_cast<float>(std::atan2(dy, dx) * 57.29578));
}

// Sorts an angle in degrees, from -180 to 180, into a line regardless of which way it was drawn:
// 45 and -135 are both UpwardDiagonal. Horizontal and vertical each take 35 degrees of a half turn
// and the diagonals 55 each. A lower bound belongs to its own range, so 17.5 is already diagonal.
DrawingGame::DrawLine DrawingGame::LineOfAngle(float a) {
    // NaN fails every comparison below and would otherwise come out as DownwardDiagonal.
    if (!std::isfinite(a)) return DrawLine::None;
    if ((a >= -17.5f && a < 17.5f) || a >= 162.5f || a < -162.5f) return DrawLine::Horizontal;
    if ((a >= 17.5f && a < 72.5f) || (a >= -162.5f && a < -107.5f)) return DrawLine::UpwardDiagonal;
    if ((a >= 72.5f && a < 107.5f) || (a >= -107.5f && a < -72.5f)) return DrawLine::Vertical;
    return DrawLine::DownwardDiagonal;
}

Color DrawingGame::LineColor(DrawLine line) {
    switch (line) {
        case DrawLine::Horizontal:
            return {0.0f, 0.0f, 1.0f};
        case DrawLine::UpwardDiagonal:
            return {1.0f, 1.0f, 0.0f};
        case DrawLine::Vertical:
            return Color::red();
        case DrawLine::DownwardDiagonal:
            return {0.0f, 1.0f, 0.0f};
        case DrawLine::None:
            break;
    }
    return Color::white();
}

void DrawingGame::OnBeginDrag(const PointerEventData& eventData) {
    // Only the start of a drag is checked. One begun during the silence never sets isDrag, so its
    // later moves and release do nothing even if the silence ends meanwhile.
    if (!isPlaying || silenceTime > 0.0f) return;
    isDrag = true;
    dragBeginPos = GetPosition(eventData.position);
    // A release without a move is a swipe of no length, not the end point of the last one.
    dragEndPos = dragBeginPos;
    if (LineRenderer* line = lineRenderer.Get()) {
        line->gameObject().SetActive(true);
        line->SetPosition(0, dragBeginPos);
        line->SetPosition(1, dragBeginPos);
    }
}

void DrawingGame::OnDrag(const PointerEventData& eventData) {
    if (!isDrag) return;
    dragEndPos = GetPosition(eventData.position);
    currentLine = MeasureAngle(dragBeginPos, dragEndPos);
    if (LineRenderer* line = lineRenderer.Get()) {
        line->SetPosition(1, dragEndPos);
        line->color = LineColor(currentLine);
    }
}

void DrawingGame::OnEndDrag(const PointerEventData& eventData) {
    if (!isDrag) return;
    // A release without movement measures as None here, matches no monster and is treated as a
    // miss.
    currentLine = MeasureAngle(dragBeginPos, dragEndPos);
    DrawingAttack();
    // Must run before ClearLine, which resets currentLine, because the effect takes its skin from
    // it.
    ActiveAttackEffect(GetPosition(eventData.position));
    ClearLine();
}

void DrawingGame::ClearLine() {
    if (LineRenderer* line = lineRenderer.Get()) {
        line->gameObject().SetActive(false);
        line->SetPosition(0, Vector2::zero());
        line->SetPosition(1, Vector2::zero());
    }
    currentLine = DrawLine::None;
    isDrag = false;
}

// One swipe is tried on every monster, so it can hit several at once. If it hits none, it costs
// the combo and starts the silence.
void DrawingGame::DrawingAttack() {
    if (SkeletonAnimator* puppy = playerSkeleton.Get()) puppy->SetAnimation(1, "attack", false);
    bool hit = false;
    for (const ObjectRef<DrawingMonster>& entry : drawingMonsterList) {
        DrawingMonster* monster = entry.Get();
        if (!monster) continue;
        monster->Push();
        // front() needs a non-empty list, so a monster that is active and not dead must still hold
        // at least one line.
        if (!monster->gameObject().activeSelf() || monster->isDead() || currentLine == DrawLine::None ||
            monster->drawTargetList.front() != currentLine) {
            continue;
        }
        hit = true;
        // When TakeHit returns false the swipe still counts as a hit, but brings no points and
        // leaves the combo alone.
        if (!monster->TakeHit()) continue;
        ++comboCount;
        // Points grow with the combo: 10, 20 and so on up to 100 from the tenth on. Two scoring
        // monsters in a first swipe give 10 + 20 = 30.
        const int points = std::min(comboCount, 10) * 10;
        score += points;
        ShowScore();
        GenerateScoreText("+ " + std::to_string(points), monster->LocalPosition());
    }
    SoundManager* sound = SoundManager::instance.Get();
    if (hit) {
        if (sound) sound->On_unit_sfx_sound(UnitHitSound);
        return;
    }
    // OnBeginDrag refuses new swipes until Update has counted this down.
    silenceTime = DEFAULT_SILENCE_TIME;
    if (GameObject* silence = silenceImage.Get()) silence->SetActive(true);
    if (SkeletonAnimator* puppy = playerSkeleton.Get()) puppy->SetAnimation(0, "damage", false);
    comboCount = 0;
    if (sound) sound->On_button_sfx_sound(0);
}

void DrawingGame::GenerateScoreText(const std::string& text, Vector2 localPosition) {
    TextMeshPro_OutlineObject* floating = nullptr;
    for (const ObjectRef<TextMeshPro_OutlineObject>& entry : comboScoreTextList) {
        TextMeshPro_OutlineObject* live = entry.Get();
        if (live && !live->gameObject().activeSelf()) {
            floating = live;
            break;
        }
    }
    // The pool grows only when every text is still floating; a new one gets its layout and its
    // animation once, here.
    if (!floating) {
        GameObject* pool = textPool.Get();
        floating = &TextMeshPro_OutlineObject::Create("comboScoreText", pool ? *pool : gameObject());
        UiLayout::Place(RectTransform::Of(floating->gameObject()), "Drawing.scoreFloat");
        AddFloatAnimation(floating->gameObject());
        comboScoreTextList.emplace_back(floating);
    }
    floating->SetText(text);
    RectTransform::Of(floating->gameObject()).anchoredPosition = localPosition + Vector2{0.0f, ScoreTextRise};
    floating->gameObject().SetActive(true);
    if (SkeletonAnimator* animation = floating->gameObject().GetComponent<SkeletonAnimator>()) {
        animation->SetAnimation(0, "float", false);
    }
}

void DrawingGame::ActiveAttackEffect(Vector2 position) {
    SkeletonAnimator* effect = effectSkeleton.Get();
    if (!effect) return;
    static const char* const Skins[] = {nullptr, "blue", "red", "yellow", "green"};
    // The table is indexed by the numeric value of DrawLine and must be kept in step with that
    // enum. The null entry leaves the skin as it was.
    if (const char* skin = Skins[static_cast<int>(currentLine)]) effect->skin = skin;
    RectTransform::Of(effect->gameObject()).anchoredPosition = position;
    effect->gameObject().SetActive(true);
    effect->ClearTracks();
    effect->SetAnimation(0, "idle", false);
}

void DrawingGame::ShowLife() {
    // With life at 3, hearts 0 to 2 are on; at 0 or below none are.
    for (std::size_t i = 0; i < lifeObjectList.size(); ++i) {
        if (GameObject* heart = lifeObjectList[i].Get()) heart->SetActive(static_cast<int>(i) < life);
    }
}

void DrawingGame::ShowScore() {
    if (TextMeshPro_OutlineObject* text = scoreText.Get()) {
        text->SetText(LanguageManager::TranslateSingleWord("Score : ") + std::to_string(score));
    }
}

void DrawingGame::GetDamage() {
    // GameOver clears isPlaying, so hits that arrive after the last one change nothing and the
    // result is not submitted twice.
    if (!isPlaying || life < 0) return;
    --life;
    ShowLife();
    if (SkeletonAnimator* puppy = playerSkeleton.Get()) puppy->SetAnimation(0, "damage", false);
    comboCount = 0;
    if (life < 0) GameOver();
}

void DrawingGame::GameOver() {
    isPlaying = false;
    // Drops a swipe still in progress, so releasing it after the end does not attack.
    ClearLine();
    // Death plays on track 1, and the completion callback clears that track only for an attack.
    if (SkeletonAnimator* puppy = playerSkeleton.Get()) puppy->SetAnimation(1, "death", false);
    // The result stores a new high score with the save it writes; the leaderboard takes it after.
    ConcenGamePop* result = ConcenGamePop::Get();
    if (!result) return;
    result->SetScore(MinigameTickets::Info(MinigameKind::Drawing).rewardType, score);
    if (result->newHighScore) {
        RankBackendFunc::InsertDataToTable(
            QuorRankType::MgameSkill, [](const std::string&) {}, [](const std::string&) {});
    }
}
