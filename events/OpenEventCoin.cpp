/*
 * Moves a pooled coin toward the HUD's event button frame by frame, then plays a sound and returns
 * the coin to its pool.
 */
#include "events/OpenEventCoin.h"

#include <cmath>

#include "battle/GoldDrop.h"
#include "battle/ObjectpoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/Game_panel.h"
#include "ui/SoundManager.h"

void OpenCoinPiece::Template(GameObject& root) {
    root.name = "OpenCoinPiece";
    OpenCoinPiece& coin = root.AddComponent<OpenCoinPiece>();
    coin.object_sprite = &GameObject::Create("object_sprite", &root);
}

void OpenCoinPiece::Update() {
    const Game_panel* hud = Game_panel::Instance();
    const Button* button = hud ? hud->openEventButton.Get() : nullptr;
    // Without the HUD or its button the coin heads for the origin, so it still arrives and is
    // returned.
    const Vector3 target = button ? button->gameObject().position() : Vector3{};
    const Vector3 at = gameObject().position();
    const Vector2 next =
        Gold_piece::SmoothDamp({at.x, at.y}, {target.x, target.y}, velocity, SmoothTime, Time::deltaTime());
    gameObject().SetPosition({next.x, next.y, 0.0f});
    // Smoothing only approaches the target, so arrival means closer than 0.1, not equal.
    if (std::hypot(next.x - target.x, next.y - target.y) >= ArriveDistance) return;
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_coin_sfx_sound();
    if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->EnqueueOpenCoin(gameObject());
}
