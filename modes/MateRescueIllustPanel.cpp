/*
 * Shows one mate's rescue illustration and fades it in, offering the close button only when the
 * fade is done. Template prepares one sprite name per mate in the database; InitializePanel picks
 * from that list by position and starts the FadeIn coroutine, whose handle is kept so that a new
 * call can stop the old one.
 */
#include "modes/MateRescueIllustPanel.h"

#include <algorithm>

#include "data/DBManager.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "growth/GrowthUi.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered =
    PopupRegistry::Register("mateRescueIllustPanel", MateRescueIllustPanel::Template);
}  // namespace

void MateRescueIllustPanel::Template(GameObject& root) {
    MateRescueIllustPanel& panel = root.AddComponent<MateRescueIllustPanel>();
    UiLayout::Stretch(panel.rectTransform());
    panel.illustImage =
        &GrowthUi::Picture("illustImage", root, "mate_rescue_illust_0", "MateRescueIllustPanel.illust", false);
    // The tap handler keeps a reference that can be tested, so it does nothing once the panel is
    // gone.
    ObjectRef<MateRescueIllustPanel> self = &panel;
    panel.closeButton =
        &GrowthUi::TapButton("closeButton", root, "close_button", "MateRescueIllustPanel.closeButton", [self] {
            if (self) self->OnClickClose();
        });
    // The names are built only here. Without a database at this point the list stays empty, and
    // the picture keeps its first sprite.
    if (const DBManager* db = DBManager::Instance()) {
        for (std::size_t i = 0; i < db->mateDataList.size(); ++i)
            panel.illustList.push_back("mate_rescue_illust_" + std::to_string(i));
    }
    root.SetActive(false);
}

MateRescueIllustPanel* MateRescueIllustPanel::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<MateRescueIllustPanel>("mateRescueIllustPanel") : nullptr;
}

void MateRescueIllustPanel::InitializePanel(int index) {
    Show(SortOrder);
    if (closeButton) closeButton->gameObject().SetActive(false);
    if (Image* image = illustImage.Get()) {
        image->color.a = 0.0f;
        // An index outside the list keeps the previous sprite, and the fade still runs.
        if (index >= 0 && index < static_cast<int>(illustList.size()))
            image->sprite = illustList[static_cast<std::size_t>(index)];
    }
    // Two running fades would both write the alpha, and the older one would bring the close button
    // back too early.
    if (sequence.IsRunning()) StopCoroutine(sequence);
    sequence = StartCoroutine(FadeIn());
}

Routine MateRescueIllustPanel::FadeIn() {
    float elapsed = 0.0f;
    while (elapsed < FadeSeconds) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
        // The last frame usually overshoots the duration, so the ratio is capped at 1. The picture
        // is fetched again each frame because it may disappear between frames.
        if (Image* image = illustImage.Get()) image->color.a = std::min(elapsed / FadeSeconds, 1.0f);
    }
    if (closeButton) closeButton->gameObject().SetActive(true);
}

void MateRescueIllustPanel::OnClickClose() {
    Hide();
}
