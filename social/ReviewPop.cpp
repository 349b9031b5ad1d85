/*
 * Asks the player to rate the game and opens the store page on request. Both buttons end in
 * _OnClickExit, which closes only the panel; Update notices the finished closing and hides the
 * whole pop-up.
 */
#include "social/ReviewPop.h"

#include "data/Data.h"
#include "data/ENV.h"
#include "engine/core/GameObject.h"
#include "engine/platform/WebPage.h"
#include "growth/GrowthUi.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(ReviewPop::PopupName, ReviewPop::Template);
}  // namespace

// Unlike the other pop-ups' templates this one leaves root active, so OnEnable has to tell the
// registry's creation from a real opening.
void ReviewPop::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = PopupName;
    ReviewPop& pop = root.AddComponent<ReviewPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& frame = Picture("reviewPanelBG", root, "popup_box", "ReviewPop.panel").gameObject();
    pop.reviewPanelBG = &frame;
    Label("text", frame, "ReviewPop.text", "Are you enjoying the game? Please rate us!");
    Button& review = TapButton("reviewButton", frame, "config_button", "ReviewPop.reviewButton",
                               On(pop, [](ReviewPop& live) { live._OnClickReview(); }));
    Label("text", review.gameObject(), "ReviewPop.buttonText", "Rate");
    Button& exit = TapButton("exitButton", frame, "config_button", "ReviewPop.exitButton",
                             On(pop, [](ReviewPop& live) { live._OnClickExit(); }));
    Label("text", exit.gameObject(), "ReviewPop.buttonText", "Later");
}

std::string ReviewPop::StoreAddress() {
    return StoreDetails + ENV::now().validId;
}

// The state must already be Show when the object is activated, otherwise the panel is not opened.
void ReviewPop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state == PopupState::Show) PopupPanel::Open(reviewPanelBG.Get(), 1.0f);
}

void ReviewPop::Update() {
    if (PopupPanel::HasClosed(*this, reviewPanelBG.Get())) Hide();
}

void ReviewPop::_OnClickReview() {
    WebPage::Open(StoreAddress());
    // Set by the tap itself, whether or not a rating follows. "Later" leaves the flag alone.
    Data::pbData.newUserInfo.isReview = true;
    Data::SaveLocal();
    _OnClickExit();
}

// Does not call Hide, so that the panel can finish closing first.
void ReviewPop::_OnClickExit() {
    PopupPanel::Close(reviewPanelBG.Get(), 1.0f);
}
