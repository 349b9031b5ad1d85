/*
 * Bounces the boss-button hint vertically: OnEnable records its resting position and sets the
 * text, and Update offsets it from there by a curve sampled over one second.
 */
#include "ui/BossButtonTutorial.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/Game_panel.h"

void BossButtonTutorial::OnEnable() {
    Game_panel* hud = Game_panel::Instance();
    if (!hud) return;
    // A zero origin counts as not yet recorded, so enabling again mid-bounce keeps the first
    // resting position.
    if (originpos.x == 0 && originpos.y == 0 && hud->bossButtonTutorial)
        originpos = RectTransform::Of(*hud->bossButtonTutorial).anchoredPosition;
    if (hud->bbuton_text) hud->bbuton_text->text = LanguageManager::TranslateSingleWord(HintKey);
}

void BossButtonTutorial::Update() {
    Game_panel* hud = Game_panel::Instance();
    if (!hud || !hud->bossButtonTutorial) return;
    const float v = hud->bbutton_curve ? hud->bbutton_curve(bbutton_time) : 0.0f;
    RectTransform::Of(*hud->bossButtonTutorial).anchoredPosition = {originpos.x, originpos.y + BounceHeight * v};
    bbutton_time += Time::deltaTime();
    if (bbutton_time > 1.0f) bbutton_time = 0.0f;
}
