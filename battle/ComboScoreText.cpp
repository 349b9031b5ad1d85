/*
 * Moves its object up by speed times the frame time, about 200 units in all at the default speed,
 * then deactivates it. OnEnable refills the time but leaves the position as it is, so whoever
 * shows the text again has to place it.
 */
#include "battle/ComboScoreText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ComboScoreText::OnEnable() {
    time = RiseSeconds;
}

void ComboScoreText::Update() {
    if (time > 0) {
        const float dt = Time::deltaTime();
        gameObject().SetLocalPosition(gameObject().localPosition() + Vector3{0.0f, speed * dt, 0.0f});
        time -= dt;
    } else {
        gameObject().SetActive(false);
    }
}
