/*
 * Moves a coin towards the HUD's gold icon a little each frame and gives it back to the gold pool
 * once it is within ArriveDistance. Without an icon the target is the world origin, so the coin
 * still ends its flight and returns.
 */
#include "battle/GoldDrop.h"

#include <cmath>

#include "battle/ObjectpoolManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "ui/Top_panel.h"

void Gold_piece::Template(GameObject& root) {
    root.name = "Gold_piece";
    root.AddComponent<Gold_piece>();
}

Vector2 Gold_piece::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change{current.x - target.x, current.y - target.y};
    const Vector2 temp{(velocity.x + omega * change.x) * deltaTime, (velocity.y + omega * change.y) * deltaTime};
    velocity = {(velocity.x - omega * temp.x) * decay, (velocity.y - omega * temp.y) * decay};
    return {target.x + (change.x + temp.x) * decay, target.y + (change.y + temp.y) * decay};
}

void Gold_piece::Update() {
    const Top_panel* top = Top_panel::Instance();
    const Image* goldIcon = top ? top->userGoldIcon.Get() : nullptr;
    const Vector3 icon = goldIcon ? goldIcon->gameObject().position() : Vector3{};
    const Vector3 at = gameObject().position();
    const Vector2 next = SmoothDamp({at.x, at.y}, {icon.x, icon.y}, velocity, SmoothTime, Time::deltaTime());
    gameObject().SetPosition({next.x, next.y, 0.0f});
    if (std::hypot(next.x - icon.x, next.y - icon.y) < ArriveDistance) {
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->Enqueue_gold(gameObject());
    }
}
