/*
 * The template builds a half-black veil with the loading image created after it, and registers
 * under "pendingPOp" during static initialisation. Showing goes straight to the top area,
 * bypassing the base Show and its back-key step; Update then turns the image.
 */
#include "ui/PendingPOp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// Negative, so the z angle falls: a frame of 0.02 s turns the image by -3.6 degrees.
constexpr float DegreesPerSecond = -180.0f;

[[maybe_unused]] const bool registered = PopupRegistry::Register("pendingPOp", PendingPOp::Template);
}  // namespace

void PendingPOp::Template(GameObject& root) {
    PendingPOp& spinner = root.AddComponent<PendingPOp>();
    UiLayout::Stretch(spinner.rectTransform());
    // A full-screen veil that swallows taps while the purchase is recorded.
    GameObject& veil = GameObject::Create("veil", &root);
    Image& veilImage = veil.AddComponent<Image>();
    veilImage.color = Color::black().WithAlpha(0.5f);
    UiLayout::Stretch(veilImage.rectTransform());
    GameObject& loading = GameObject::Create("loadingObj", &root);
    Image& loadingImage = loading.AddComponent<Image>();
    loadingImage.sprite = "loading";
    UiLayout::Place(loadingImage.rectTransform(), "PendingPOp.loadingObj");
    spinner.loadingObj = &loadingImage;
}

void PendingPOp::Show(int /*sortOrder*/) {
    PlaceInTopArea();
}

void PendingPOp::Update() {
    // Scaled time is used, so the image stands still while the time scale is 0.
    if (Image* image = loadingObj.Get())
        image->rectTransform().localEulerAngles.z += DegreesPerSecond * Time::deltaTime();
}
