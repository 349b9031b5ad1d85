/*
 * Sizes the life gauge and lets a second bar lag behind when life drops. SetLifeGuage writes the
 * gauge width; Update moves the object to the player, then eases the trail toward that width.
 */
#include "battle/PlayerLifeBarObject.h"

#include <algorithm>
#include <limits>

#include "battle/Player.h"
#include "engine/core/Time.h"

namespace {
constexpr float kTrailSpeed = 3.0f;

float Width(const ObjectRef<RectTransform>& rect) {
    return rect ? rect->sizeDelta.x : 0.0f;
}
}  // namespace

float PlayerLifeBarObject::midSizeWidth() const {
    return Width(sizeParent) - Width(leftRect) - Width(rightRect);
}

void PlayerLifeBarObject::SetLifeGuage(double guage) {
    if (hpRect) hpRect->sizeDelta.x = midSizeWidth() * static_cast<float>(std::max(guage, 0.0));
    if (sizeParent) sizeParent->gameObject().SetActive(guage > 0.0);
}

void PlayerLifeBarObject::MoveLifeBar() {
    const Player* player = Player::Instance();
    if (!player) return;
    gameObject().SetPosition(player->gameObject().position() + Vector3{0.0f, offsetPosY, 0.0f});
}

void PlayerLifeBarObject::Update() {
    MoveLifeBar();
    if (!clearSize || !hpRect) return;
    float& trail = clearSize->sizeDelta.x;
    const float gauge = hpRect->sizeDelta.x;
    if (trail == gauge) return;
    // A rising gauge pulls the trail up at once; only a drop is eased.
    if (trail < gauge) clearSize->sizeDelta = hpRect->sizeDelta;
    if (moveClearTime > 0.0f) {
        moveClearTime = std::max(moveClearTime - Time::deltaTime(), 0.0f);
        moveSpeed = 0.0f;
    } else {
        moveSpeed = kTrailSpeed;
        // Closes part of the remaining gap: at 0.02 s the share is 0.06, so a gap of 100 shrinks
        // to 94. The clamp stops a long frame from overshooting.
        trail = trail + (gauge - trail) * std::clamp(Time::deltaTime() * moveSpeed, 0.0f, 1.0f);
    }
    if (backSizeParent) backSizeParent->gameObject().SetActive(trail > std::numeric_limits<float>::denorm_min());
}
