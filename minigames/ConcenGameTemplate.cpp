/*
 * Builds the concentration game's object tree and wires it into the ConcenGame component. The
 * order in which the lists are filled is a contract with the game code, which addresses
 * backgrounds, aim marks, slots and buttons by index. Pictures set here are placeholders for the
 * ones Init picks when the panel is shown.
 */
#include <string>

#include "growth/GrowthUi.h"
#include "minigames/ConcenGame.h"
#include "ui/UiLayout.h"

namespace {
// Candidate pictures of each kind.
constexpr int SpritesPerKind = 5;
// Three slots stand on either side of the aim, at offsets from -594 to 594. The count must stay
// above AimSlot, or _OnClickButton returns before judging a press.
constexpr int SlotCount = 7;
}  // namespace

void ConcenGame::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = "concengame";
    ConcenGame& game = root.AddComponent<ConcenGame>();
    RectTransform& full = RectTransform::Of(root);
    UiLayout::Place(full, "ConcenGame.panel");
    game.fullRect = &full;
    root.AddComponent<Image>().sprite = "concen_bg";
    // The top comes first, because SetResolution gives index 0 half the height and later entries
    // more.
    game.bgRect.emplace_back(
        &RectTransform::Of(Picture("bgTop", root, "concen_bg_top", "ConcenGame.bgTop", false).gameObject()));
    game.bgRect.emplace_back(
        &RectTransform::Of(Picture("bgBottom", root, "concen_bg_bottom", "ConcenGame.bgBottom", false).gameObject()));
    for (int i = 0; i < SpritesPerKind; ++i) {
        game.weaponSprite.push_back("concen_weapon_" + std::to_string(i));
        game.armorSprite.push_back("concen_armor_" + std::to_string(i));
        game.accessorySprite.push_back("concen_accessory_" + std::to_string(i));
    }
    // SetAim picks from this list by number: plain, match, mismatch.
    game.aimSprite = {"concen_aim", "concen_aim_match", "concen_aim_miss"};

    GameObject& belt = Node("belt", root, "ConcenGame.belt");
    // Behind the slots and larger than one, so it rings the picture under it.
    game.aimImage = &Picture("aimImage", belt, game.aimSprite[0], "ConcenGame.aim", false);
    // The strip is a child of the belt and the aim mark is its sibling, so sliding the strip
    // leaves the mark in place.
    GameObject& strip = Node("moveTarget", belt, "ConcenGame.moveTarget");
    game.moveTarget = &RectTransform::Of(strip);
    for (int i = 0; i < SlotCount; ++i) {
        Image& slot = Picture("slot" + std::to_string(i), strip, game.weaponSprite[0], "ConcenGame.slot", false);
        // The slots stand one slide apart, the aim's slot at the strip's centre.
        RectTransform::Of(slot.gameObject()).anchoredPosition.x += static_cast<float>(i - AimSlot) * SlideDistance;
        game.targetImages.emplace_back(&slot);
    }

    // The order is the kind numbering used by KindSprite and targetNums: 0 weapon, 1 armor, 2
    // accessory.
    const char* const buttons[] = {"weaponButton", "armorButton", "accessoryButton"};
    for (int i = 0; i < 3; ++i) {
        // i is captured by value, so each button keeps its own kind after the loop ends.
        Button& button = TapButton(buttons[i], root, game.weaponSprite[0], "ConcenGame.button" + std::to_string(i),
                                   On(game, [i](ConcenGame& live) { live._OnClickButton(i); }));
        game.btns.emplace_back(&button);
        game.btnImgage.emplace_back(button.gameObject().GetComponent<Image>());
    }
    game.timerText = &Label("timerText", root, "ConcenGame.timerText", "30.00");
    game.countdownText = &Label("countdownText", root, "ConcenGame.countdownText");
    GameObject& puppy = Node("puppyObject", root, "ConcenGame.puppy");
    game.puppyObject = &puppy.AddComponent<SkeletonAnimator>();
    TapButton("exitButton", root, "exit_button", "ConcenGame.exitButton",
              On(game, [](ConcenGame& live) { live._OnClickExitButton(); }));
    root.SetActive(false);
}
