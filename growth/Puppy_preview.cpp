/*
 * Shows one party slot as a framed puppy picture, with a main variant and a sub variant that can
 * also be empty or locked. BuildPreview makes the parts both variants share, and each Create adds
 * its own buttons and marks. ChangePuppy sets which puppy is shown and remembers its index for
 * later taps. A sub slot's lock lives in the active flag of its padlock object, which Lock and
 * Unlock switch and IsLocked reads. Choosing and taking off puppies is passed on to Library_panel.
 */
#include "growth/Puppy_preview.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "data/DBManager.h"
#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
// The lambda takes unsigned char because std::tolower has undefined behaviour for negative values,
// which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void Puppy_preview::ChangePuppy(int index) {
    unitIndex = index;
    if (Image* picture = skeleton.Get()) picture->sprite = ItemSprites::Puppy(index);
    const DBManager* db = DBManager::Instance();
    // The index and picture are already set here; an index outside the puppy table leaves only the
    // frame as it was.
    if (!db || index < 0 || static_cast<std::size_t>(index) >= db->puppyInfoList.size()) return;
    if (Image* frame = slotSpine.Get()) {
        // A grade of "S" selects the sprite "preview_frame_s".
        frame->sprite = "preview_frame_" + Lower(db->puppyInfoList[static_cast<std::size_t>(index)].grade);
    }
}

void Puppy_preview::Select_Mode(bool check) {
    if (GameObject* mark = select_image.Get()) mark->SetActive(check);
}

void Puppy_preview_main::OnClickChange() {
    if (Library_panel* library = Library_panel::Instance()) library->PreviewChangeMode(0);
}

// Filling and emptying switch the same set of objects in opposite directions, so a slot can go
// from either state to the other without a reset in between.
void Puppy_preview_sub::ChangePuppy(int index) {
    if (index >= 0) {
        Puppy_preview::ChangePuppy(index);
        if (GameObject* light = bg_light.Get()) light->SetActive(true);
        if (GameObject* alarm = alarmSpine.Get()) alarm->SetActive(false);
        if (Image* picture = skeleton.Get()) picture->gameObject().SetActive(true);
        // Sub slots count from 0 while the party number starts at 2 for them, so sub_number 0
        // shows "2" and 3 shows "5".
        if (Text* number = slotNumberText.Get()) number->text = std::to_string(sub_number + 2);
        if (GameObject* takeOff = takeOffButton.Get()) takeOff->SetActive(true);
        return;
    }
    if (GameObject* light = bg_light.Get()) light->SetActive(false);
    // The alarm marks an empty slot, but only where the slot is set as interactable.
    if (GameObject* alarm = alarmSpine.Get()) alarm->SetActive(isInteractable);
    if (Image* picture = skeleton.Get()) picture->gameObject().SetActive(false);
    if (GameObject* takeOff = takeOffButton.Get()) takeOff->SetActive(false);
    // Back to the value a new preview starts with, so UnitIndex reports -1 for an empty slot.
    unitIndex = -1;
}

// Keeps the opening chapter because OnClickUnlockButton compares against it later. Hiding the
// select button leaves the padlock as the control for a locked slot.
void Puppy_preview_sub::Lock(int chapter, int stage) {
    currentChapter = chapter;
    currentStage = stage;
    if (TextMeshPro_OutlineObject* text = unlock_level_text.Get()) {
        text->SetText(GrowthUi::OpenStageText(chapter, stage));
    }
    if (GameObject* light = bg_light.Get()) light->SetActive(false);
    if (GameObject* padlock = lock_image.Get()) padlock->SetActive(true);
    if (Image* shadow = shadow_image.Get()) shadow->sprite = array_shadow_image[1];
    if (Button* button = select_button.Get()) button->gameObject().SetActive(false);
}

void Puppy_preview_sub::Unlock() {
    if (GameObject* padlock = lock_image.Get()) padlock->SetActive(false);
    if (Image* shadow = shadow_image.Get()) shadow->sprite = array_shadow_image[0];
    if (Button* button = select_button.Get()) button->gameObject().SetActive(true);
}

// The padlock's own active flag is the lock state, so there is no second flag to keep in step. A
// slot without a padlock object counts as unlocked.
bool Puppy_preview_sub::IsLocked() const {
    const GameObject* padlock = lock_image.Get();
    return padlock && padlock->activeSelf();
}

void Puppy_preview_sub::Select_Mode(bool check) {
    // A locked slot ignores the call for both values of check, so its mark stays as it was.
    if (!IsLocked()) Puppy_preview::Select_Mode(check);
}

void Puppy_preview_sub::OnClickUnlockButton() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // With an opening chapter of 3, a best chapter of 2 stops here and 3 goes on to unlock.
    if (user.bestChapter < currentChapter) return;
    Unlock();
    const auto k = static_cast<std::size_t>(sub_number);
    // A negative sub_number turns into a huge size_t and fails this check too, so no flag outside
    // the list is written.
    if (k < user.subSlotUnlockList.size()) user.subSlotUnlockList[k] = true;
    Data::SaveLocal();
}

void Puppy_preview_sub::OnClickTakeOffButton() {
    // Uses the same library call as the equip button of a grid cell, with the puppy now in this
    // slot.
    if (Library_panel* library = Library_panel::Instance()) library->OnClickEquipButton(unitIndex, -1);
}

namespace {
// Preview is the concrete type, so the component is added as that type and its overrides apply.
// Without onSelect no select button is made and select_button stays null, which is why its users
// test it first.
template <typename Preview>
Preview& BuildPreview(GameObject& parent, std::string_view layoutKey, std::function<void()> onSelect) {
    using namespace GrowthUi;
    GameObject& root = Node("Puppy_preview", parent, layoutKey);
    Preview& preview = root.AddComponent<Preview>();
    Image& frame = Picture("slotSpine", root, "preview_frame_c", "Growth.previewFill", false);
    preview.slotSpine = &frame;
    if (onSelect) {
        preview.select_button =
            &TapButton("select_button", root, "preview_button", "Growth.previewFill", std::move(onSelect));
    }
    preview.skeleton = &Picture("skeleton", root, "puppy_0", "Growth.previewPicture", false);
    GameObject& mark = Picture("select_image", root, "select_mark", "Growth.previewFill", false).gameObject();
    mark.SetActive(false);
    preview.select_image = &mark;
    return preview;
}
}  // namespace

Puppy_preview_main& Puppy_preview_main::Create(GameObject& parent, std::string_view layoutKey,
                                               std::function<void()> onSelect, bool withChange) {
    Puppy_preview_main& preview = BuildPreview<Puppy_preview_main>(parent, layoutKey, std::move(onSelect));
    if (withChange) {
        GrowthUi::TapButton("changeButton", preview.gameObject(), "preview_change", "Growth.previewCorner",
                            [self = ObjectRef<Puppy_preview_main>(&preview)] {
                                // The handler holds a reference object and tests it on each tap
                                // instead of relying on the preview still being there.
                                if (Puppy_preview_main* shown = self.Get()) shown->OnClickChange();
                            });
    }
    return preview;
}

Puppy_preview_sub& Puppy_preview_sub::Create(GameObject& parent, std::string_view layoutKey, int sub,
                                             std::function<void()> onSelect, bool withTakeOff) {
    using namespace GrowthUi;
    Puppy_preview_sub& preview = BuildPreview<Puppy_preview_sub>(parent, layoutKey, std::move(onSelect));
    preview.sub_number = sub;
    GameObject& root = preview.gameObject();
    // One reference captured by value in both handlers below, so neither depends on the local
    // variables of Create.
    const ObjectRef<Puppy_preview_sub> self(&preview);
    preview.shadow_image =
        &Picture("shadow_image", root, preview.array_shadow_image[0], "Growth.previewPicture", false);
    preview.bg_light = &Picture("bg_light", root, "preview_light", "Growth.previewFill", false).gameObject();
    preview.alarmSpine = &Picture("alarmSpine", root, "preview_alarm", "Growth.previewCorner", false).gameObject();
    Text& number = GameObject::Create("slotNumberText", &root).AddComponent<Text>();
    UiLayout::Place(number.rectTransform(), "Growth.previewNumber");
    number.raycastTarget = false;
    preview.slotNumberText = &number;
    // Without this button takeOffButton stays null, and ChangePuppy skips it.
    if (withTakeOff) {
        preview.takeOffButton = &TapButton("takeOffButton", root, "preview_take_off", "Growth.previewCorner", [self] {
                                     if (Puppy_preview_sub* shown = self.Get()) shown->OnClickTakeOffButton();
                                 }).gameObject();
    }
    // The padlock is itself a button, so tapping it asks to unlock. The opening text is its child
    // and therefore shows and hides together with it.
    Button& padlock = TapButton("lock_image", root, "padlock", "Growth.previewFill", [self] {
        if (Puppy_preview_sub* shown = self.Get()) shown->OnClickUnlockButton();
    });
    preview.lock_image = &padlock.gameObject();
    preview.unlock_level_text = &Label("unlock_level_text", padlock.gameObject(), "Growth.previewLockText");
    // A new slot starts unlocked; the caller has to call Lock for one that is still closed.
    padlock.gameObject().SetActive(false);
    return preview;
}
