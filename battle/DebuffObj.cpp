/*
 * Drives one debuff icon. InitializeData picks the sprite and starts the countdown, SetTime
 * restarts it, and Update drains the overlay and deactivates the object at zero. Showing the
 * object again is left to the caller.
 */
#include "battle/DebuffObj.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void DebuffObj::Template(GameObject& root) {
    root.name = "DebuffObj";
    RectTransform::Of(root);
    Image& icon = root.AddComponent<Image>();
    GameObject& overlay = GameObject::Create("activeImage", &root);
    RectTransform::Of(overlay);
    Image& fill = overlay.AddComponent<Image>();
    fill.type = Image::Type::Filled;
    DebuffObj& obj = root.AddComponent<DebuffObj>();
    obj.debuffImage = icon;
    obj.activeImage = fill;
}

void DebuffObj::InitializeData(NewEnemy::DEBUFF_TYPE wantType, float wantTime) {
    // This type has no sprite in the list; the early return leaves the previous type and times in
    // place.
    if (wantType == NewEnemy::DEBUFF_TYPE::MARKING) {
        gameObject().SetActive(false);
        return;
    }
    const auto index = static_cast<std::size_t>(wantType);
    // An index past the list keeps the old sprite instead of reading out of range.
    if (debuffImage && index < debuffImageList.size()) debuffImage->sprite = debuffImageList[index];
    time = originTime = wantTime;
    if (activeImage) activeImage->SetFillAmount(1.0f);
    type = wantType;
}

void DebuffObj::SetTime(float additionalTime) {
    time = originTime = additionalTime;
}

void DebuffObj::_OnClickDebuff() {
    Debug::Log("debuff icon " + std::to_string(static_cast<int>(type)));
}

void DebuffObj::Update() {
    time -= Time::deltaTime();
    // With 2 of 5 seconds left the fill is 0.4. The test on originTime avoids dividing by zero,
    // and the clamp covers a last frame that overshoots.
    if (activeImage) activeImage->SetFillAmount(originTime > 0 ? std::clamp(time / originTime, 0.0f, 1.0f) : 0.0f);
    if (time <= 0) gameObject().SetActive(false);
}
