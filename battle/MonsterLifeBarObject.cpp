/*
 * Life is shown by resizing rectangles: SetLifeGuage sets the life part at once, and MoveLifeBar,
 * through DelayDecrease, pulls the trailing part after it a little per call. The trail therefore
 * moves only while the owner keeps calling MoveLifeBar, normally once a frame. Debuff icons live
 * in debuffPool, where an inactive icon counts as free, so expiry and reset only need to
 * deactivate them.
 */
#include "battle/MonsterLifeBarObject.h"

#include <algorithm>

#include "battle/DebuffObj.h"
#include "engine/core/Time.h"

namespace {
constexpr float BarWidth = 100.0f;
constexpr float CapWidth = 5.0f;
constexpr float BarHeight = 10.0f;
constexpr float TrailSpeed = 3.0f;

// A missing part counts as width 0, so the width sums still work on an incomplete bar.
float WidthOf(const ObjectRef<RectTransform>& rect) {
    return rect ? rect->rect().width : 0.0f;
}

void SetWidth(const ObjectRef<RectTransform>& rect, float width) {
    if (rect) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

RectTransform& Part(GameObject& root, const char* name, float width) {
    RectTransform& rect = RectTransform::Of(GameObject::Create(name, &root));
    rect.sizeDelta = {width, BarHeight};
    return rect;
}
}  // namespace

void MonsterLifeBarObject::Template(GameObject& root) {
    root.name = "MonsterLifeBar";
    RectTransform& whole = RectTransform::Of(root);
    whole.sizeDelta = {BarWidth, BarHeight};
    MonsterLifeBarObject& bar = root.AddComponent<MonsterLifeBarObject>();
    bar.sizeParent = whole;
    bar.leftRect = Part(root, "left", CapWidth);
    // The middle starts full at 100 - 2 * 5 = 90, the same width midSizeWidth later derives from
    // the parts.
    bar.clearSize = Part(root, "clear", BarWidth - 2 * CapWidth);
    bar.hpRect = Part(root, "hp", BarWidth - 2 * CapWidth);
    bar.rightRect = Part(root, "right", CapWidth);
    bar.debuffPanelParent = Part(root, "debuffs", BarWidth);
    bar.debuffPrefab = DebuffObj::Template;
}

float MonsterLifeBarObject::fullSizeWidth() const {
    return WidthOf(sizeParent);
}
float MonsterLifeBarObject::leftSizeWidth() const {
    return WidthOf(leftRect);
}
float MonsterLifeBarObject::rightSizeWidth() const {
    return WidthOf(rightRect);
}

void MonsterLifeBarObject::SetLifeGuage(float guage, bool isBoss) {
    if (guage < 1.0f || isBoss) {
        // Half life on the default bar gives 0.5 * 90 = 45; negative life is held at width 0.
        SetWidth(hpRect, std::max(guage, 0.0f) * midSizeWidth());
        gameObject().SetActive(true);
    } else {
        gameObject().SetActive(false);
    }
}

void MonsterLifeBarObject::MoveLifeBar(GameObject* targetMonster, bool isBoss) {
    if (!isBoss && targetMonster) gameObject().SetPosition(targetMonster->position() + Vector3{0.0f, offsetPosY, 0.0f});
    DelayDecrease();
}

void MonsterLifeBarObject::DelayDecrease() {
    const float clear = WidthOf(clearSize);
    const float hp = WidthOf(hpRect);
    if (clear == hp) return;
    // After healing the trail jumps to the life width, so it is never left shorter than the life
    // part.
    if (clear < hp) {
        SetWidth(clearSize, hp);
        return;
    }
    const float dt = Time::deltaTime();
    // While moveClearTime is still running down the speed is 0 and the trail holds; after that it
    // drains at TrailSpeed.
    const float r = moveClearTime - dt;
    moveSpeed = r > 0 ? 0.0f : TrailSpeed;
    moveClearTime = std::max(r, 0.0f);
    const float t = std::clamp(dt * moveSpeed, 0.0f, 1.0f);
    // Each call closes a share of the remaining gap, so the drain slows as it nears. With dt 0.02,
    // t is 0.06, and a trail of 90 over life 45 moves to 87.3. The clamp keeps a long frame from
    // overshooting.
    SetWidth(clearSize, clear + (hp - clear) * t);
}

// Refills the trail to the whole middle, so a reused bar does not start with the trail of its last
// enemy. The life width is left to SetLifeGuage.
void MonsterLifeBarObject::SetDefault() {
    if (!clearSize) return;
    clearSize->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, midSizeWidth());
    if (hpRect) clearSize->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, hpRect->rect().height);
}

void MonsterLifeBarObject::SetDebuffPrefab(NewEnemy::DEBUFF_TYPE wantType, float wantTime) {
    std::vector<DebuffObj*> same;
    for (const ObjectRef<GameObject>& icon : debuffPool) {
        // Idle icons may still hold an old type, so only active ones count as a match.
        if (!icon || !icon->activeSelf()) continue;
        DebuffObj* obj = icon->GetComponent<DebuffObj>();
        if (obj && obj->Type() == wantType) same.push_back(obj);
    }
    if (!same.empty()) {
        float longest = 0.0f;
        for (const DebuffObj* obj : same) longest = std::max(longest, obj->GetTime());
        for (DebuffObj* obj : same) obj->SetTime(longest);
        return;
    }
    GameObject& icon = GetDebuffFromPool();
    if (DebuffObj* obj = icon.GetComponent<DebuffObj>()) obj->InitializeData(wantType, wantTime);
}

// Reuses the first idle icon or adds a new one. Either way it comes back active, which marks it as
// taken for the next call.
GameObject& MonsterLifeBarObject::GetDebuffFromPool() {
    for (const ObjectRef<GameObject>& icon : debuffPool) {
        if (icon && !icon->activeSelf()) {
            icon->SetActive(true);
            return *icon;
        }
    }
    GameObject* parent = debuffPanelParent ? &debuffPanelParent->gameObject() : &gameObject();
    GameObject& made = debuffPrefab ? GameObject::Instantiate(debuffPrefab, parent)
                                    : GameObject::Instantiate(DebuffObj::Template, parent);
    made.SetActive(true);
    debuffPool.emplace_back(made);
    return made;
}

void MonsterLifeBarObject::ResetAllDebuffs() {
    for (const ObjectRef<GameObject>& icon : debuffPool) {
        if (icon && icon->activeSelf()) icon->SetActive(false);
    }
}
