/*
 * Takes one pooled monster through its life: placed around the panel, given strokes and a speed,
 * walked toward the origin, and killed by its last stroke or by arriving. An empty drawTargetList
 * is what dead means here, so that list is the state the methods share. SetPosition has to run
 * before Initialize, because the speed is worked out from the distance to the origin. When "death"
 * has played the object is deactivated, and OnDisable clears what the next life must not inherit.
 */
#include "minigames/DrawingMonster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/GameManager.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiLayout.h"

namespace {
// Closer than this to the puppy, in local units, a monster has arrived.
constexpr float ReachDistance = 196.0f;
// The stroke icons over a monster: enough for the longest sequence.
constexpr int TargetIcons = 10;
// The row count the present rates lead to; LoadProbability gives up at four times this, 88 rows,
// if other rates do not end the table.
constexpr int TableRows = 22;

RectTransform& RectOf(const DrawingMonster& monster) {
    return RectTransform::Of(monster.gameObject());
}
}  // namespace

DrawingMonster& DrawingMonster::Create(GameObject& pool, DrawingGame& game) {
    GameObject& root = GameObject::Create("DrawingMonster", &pool);
    // Inactive before the component is added, so the monster does not run half built: Awake reads
    // skeletonGraphic, which is set further down.
    root.SetActive(false);
    UiLayout::Place(RectTransform::Of(root), "Drawing.monster");
    DrawingMonster& monster = root.AddComponent<DrawingMonster>();
    monster.game = &game;
    // The order must follow the DrawLine values 1 to 4, since ShowTargets takes the sprite at kind
    // - 1.
    monster.drawSpriteList = {"draw_line_horizontal", "draw_line_vertical", "draw_line_upward", "draw_line_downward"};
    GameObject& body = GameObject::Create("skeletonGraphic", &root);
    UiLayout::Place(RectTransform::Of(body), "Drawing.monsterBody");
    SkeletonAnimator& skeleton = body.AddComponent<SkeletonAnimator>();
    skeleton.SetSkeletonData("drawing_monster");
    monster.skeletonGraphic = &skeleton;
    GameObject& icons = GameObject::Create("drawTargets", &root);
    UiLayout::Place(RectTransform::Of(icons), "Drawing.targets");
    for (int i = 0; i < TargetIcons; ++i) {
        GameObject& icon = GameObject::Create("drawTarget", &icons);
        UiLayout::Place(RectTransform::Of(icon), "Drawing.target");
        Image& image = icon.AddComponent<Image>();
        image.raycastTarget = false;
        icon.SetActive(false);
        monster.drawTargetImageList.emplace_back(&image);
    }
    return monster;
}

void DrawingMonster::Awake() {
    if (SkeletonAnimator* skeleton = skeletonGraphic.Get()) {
        // The callback belongs to the skeleton, so it checks through an ObjectRef that the monster
        // still exists.
        skeleton->onComplete.Add([self = ObjectRef<DrawingMonster>(this)](TrackEntry& entry) {
            if (DrawingMonster* monster = self.Get()) monster->OnAnimationComplete(entry.AnimationName());
        });
    }
}

Vector2 DrawingMonster::LocalPosition() const {
    return RectOf(*this).anchoredPosition;
}

void DrawingMonster::SetLocalPosition(Vector2 position) {
    RectOf(*this).anchoredPosition = position;
}

void DrawingMonster::SetPosition() {
    const Rect panel = game ? RectTransform::Of(game->gameObject()).rect() : Rect{};
    const float widen = 0.05f * static_cast<float>(repeat);
    float fx = 0.0f;
    float fy = 0.0f;
    switch (Random::Range(0, 4)) {
        case 0:
            fx = Random::Range(0.55f, 0.75f + widen);
            fy = Random::Range(-0.5f, 0.5f);
            break;
        case 1:
            fx = Random::Range(-0.75f - widen, -0.55f);
            fy = Random::Range(-0.5f, 0.5f);
            break;
        case 2:
            fx = Random::Range(-0.5f, 0.5f);
            fy = Random::Range(0.55f, 0.75f + widen);
            break;
        default:
            fx = Random::Range(-0.5f, 0.5f);
            fy = Random::Range(-0.75f - widen, -0.55f);
            break;
    }
    SetLocalPosition({fx * panel.width, fy * panel.height});
    if (SkeletonAnimator* skeleton = skeletonGraphic.Get()) {
        RectTransform& body = RectTransform::Of(skeleton->gameObject());
        // abs keeps the layout's size and lets only the sign follow the side, so a reused monster
        // does not keep its previous facing.
        body.localScale.x = fx > 0.0f ? std::abs(body.localScale.x) : -std::abs(body.localScale.x);
    }
    ++repeat;
}

void DrawingMonster::LoadProbability() {
    // The table is static and shared, so the first monster to get here builds it from its own
    // rates for all of them.
    if (!targetCountProbabilityList.empty()) return;
    const std::size_t lastRate = increaseRateList.size() - 1;
    for (int r = 0;; ++r) {
        std::vector<float> row;
        double left = 100;
        for (int j = 0;; ++j) {
            if (row.size() == 9) {
                row.push_back(static_cast<float>(left));
                break;
            }
            // Each entry takes a share of what is left. Row 0 is {100}; row 1 takes 80, then all
            // of the remaining 20; row 2 is {60, 32, 8}. The leading rate of 1 ends the early
            // rows, while longer ones put the remainder in a tenth entry. An index below zero
            // would wrap to a huge value, which min turns into the last rate.
            const double p = left * increaseRateList[std::min(static_cast<std::size_t>(r - j), lastRate)];
            row.push_back(static_cast<float>(p));
            left -= p;
            if (left <= 0) break;
        }
        targetCountProbabilityList.push_back(row);
        // The rates always end the table at its 22nd row; the bound only guards other rates.
        if ((row.size() == 10 && row.back() == 100.0f) || r + 1 >= 4 * TableRows) break;
    }
}

void DrawingMonster::Initialize(int w) {
    LoadProbability();
    const std::size_t last = targetCountProbabilityList.size() - 1;
    // Waves past the table reuse its last row, which holds nine zeros and then 100.
    const std::vector<float>& row = targetCountProbabilityList[std::min(static_cast<std::size_t>(w), last)];
    // The chance result counts from 0, so one is added; max guarantees a stroke, as a monster
    // without any would count as dead.
    const int n = std::max(GameManager::GetChance(row, false) + 1, 1);
    drawTargetList.clear();
    for (int j = 0; j < n; ++j) drawTargetList.push_back(static_cast<DrawLine>(Random::Range(1, 5)));
    ShowTargets();
    if (SkeletonAnimator* skeleton = skeletonGraphic.Get()) {
        skeleton->skin = std::to_string(Random::Range(1, 3));
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "run", true);
    }
    targetMaxCount = n;
    const Vector2 at = LocalPosition();
    const float d = std::sqrt(at.x * at.x + at.y * at.y);
    // Scaling by the distance makes near and far monsters arrive at about the same time. In wave 0
    // at distance 500, one stroke gives 500 / 10 = 50 units a second; four strokes slow that by
    // 3/12 to 37.5.
    speed = (1.0f + 0.05f * static_cast<float>(w)) * (d / 10.0f) * (1.0f - static_cast<float>(n - 1) / 12.0f);
}

void DrawingMonster::ShowTargets() {
    const float step = DrawingGame::LayoutValue("Drawing.targetStep");
    // Centres the row of icons: with a step of 40 and three strokes they stand at -40, 0 and 40.
    // The size becomes an int before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number.
    const float first = -0.5f * step * static_cast<float>(static_cast<int>(drawTargetList.size()) - 1);
    for (std::size_t i = 0; i < drawTargetImageList.size(); ++i) {
        Image* icon = drawTargetImageList[i].Get();
        if (!icon) continue;
        const bool shows = i < drawTargetList.size();
        if (shows) {
            icon->sprite = drawSpriteList[static_cast<std::size_t>(drawTargetList[i]) - 1];
            RectTransform::Of(icon->gameObject()).anchoredPosition.x = first + step * static_cast<float>(i);
        }
        icon->gameObject().SetActive(shows);
    }
}

void DrawingMonster::Dead() {
    drawTargetList.clear();
    ShowTargets();
    if (SkeletonAnimator* skeleton = skeletonGraphic.Get()) skeleton->SetAnimation(0, "death", false);
    speed = 0.0f;
}

// The first stroke in the list is the one due. A monster already dead returns false, so its death
// is not reported twice.
bool DrawingMonster::TakeHit() {
    if (drawTargetList.empty()) return false;
    drawTargetList.erase(drawTargetList.begin());
    if (drawTargetList.empty()) {
        Dead();
        return true;
    }
    ShowTargets();
    if (SkeletonAnimator* skeleton = skeletonGraphic.Get()) skeleton->SetAnimation(0, "damage", false);
    return false;
}

void DrawingMonster::Push() {
    // The count is the one set by Initialize, not the strokes left, so the push stays the same
    // through a life. At zero the division below would fail.
    if (isDead() || targetMaxCount <= 0) return;
    const Vector2 at = LocalPosition();
    const float d = std::sqrt(at.x * at.x + at.y * at.y);
    if (d <= 0.0f) return;
    const float push = static_cast<float>(50 / targetMaxCount);
    // Moves along the line from the origin. From (300, 400), distance 500, three strokes give a
    // push of 16 and a factor of 1.032, so the monster lands at (309.6, 412.8).
    SetLocalPosition(at * ((d + push) / d));
}

void DrawingMonster::Update() {
    if (!DrawingGame::isPlaying) return;
    const Vector2 at = LocalPosition();
    const float d = std::sqrt(at.x * at.x + at.y * at.y);
    SkeletonAnimator* skeleton = skeletonGraphic.Get();
    auto playing = [skeleton](const char* name) { return skeleton && skeleton->CurrentAnimationName(0) == name; };
    // The distance was measured before this frame's step, so arrival is noticed on the next frame.
    // In this branch d is above 196, which keeps the division valid.
    if (d > ReachDistance) {
        SetLocalPosition(at * (std::max(d - speed * Time::deltaTime(), 0.0f) / d));
    } else if (!isDead()) {
        // Dead empties the strokes, so later frames skip this branch and one arrival costs the
        // player once.
        if (DrawingGame* owner = game.Get()) owner->GetDamage();
        Dead();
    } else if (skeleton && !playing("death")) {
        skeleton->SetAnimation(0, "death", false);
    }
    // Also catches a monster without strokes outside the reach distance, which the first branch
    // above only moves.
    if (isDead() && !playing("death")) Dead();
    // Lower monsters stand nearer: the pool draws them in front (DrawingGame::LateUpdate).
    const Vector2 now = LocalPosition();
    gameObject().SetLocalPosition({now.x, now.y, now.y * 0.0001f});
}

void DrawingMonster::OnAnimationComplete(const std::string& name) {
    // "damage" plays once, so walking has to be started again here; the monster keeps moving
    // meanwhile, as Update does not look at that animation.
    if (name == "damage") {
        if (SkeletonAnimator* skeleton = skeletonGraphic.Get()) skeleton->SetAnimation(0, "run", true);
    } else if (name == "death") {
        gameObject().SetActive(false);
    }
}

// With repeat back at 0 the next placement uses the narrow band again. The icons are left alone;
// Initialize redraws them.
void DrawingMonster::OnDisable() {
    drawTargetList.clear();
    speed = 0.0f;
    repeat = 0;
}
