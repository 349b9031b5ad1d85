/*
 * Registers small popups under fixed names for tests to open and builds the object tree they
 * share. Registration runs in a static initialiser, before a test body starts. Four of the names
 * use the template as it is, and two pass through WithSettings to get another type or back
 * setting.
 */
#include "tests/ui/TestPopups.h"

#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
Prefab WithSettings(PopupType type, bool canBack) {
    // The settings are captured by value because the prefab runs after WithSettings has returned.
    // Template has to run first, since it adds the TestPopup that they are written to.
    return [type, canBack](GameObject& root) {
        TestPopup::Template(root);
        TestPopup* popup = root.GetComponent<TestPopup>();
        popup->type = type;
        popup->isCanBack = canBack;
    };
}

// The chain stops at the first Register that returns false, and the names after it would then stay
// unregistered.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register("testPopA", TestPopup::Template) &&
    PopupRegistry::Register("testPopB", TestPopup::Template) &&
    PopupRegistry::Register("testPopC", TestPopup::Template) &&
    PopupRegistry::Register("testBottomPop", WithSettings(PopupType::BottomPopup, true)) &&
    PopupRegistry::Register("testStayPop", WithSettings(PopupType::None, false)) &&
    PopupRegistry::Register("pvpSkillBuyPop", TestPopup::Template);
}  // namespace

void TestPopup::Template(GameObject& root) {
    TestPopup& popup = root.AddComponent<TestPopup>();
    UiLayout::Stretch(popup.rectTransform());
    AddEmptyBack(popup);
    GameObject& panel = GameObject::Create("panel", &root);
    Image& background = panel.AddComponent<Image>();
    RectTransform& box = background.rectTransform();
    box.sizeDelta = {400.0f, 400.0f};
    GameObject& label = GameObject::Create("label", &panel);
    label.AddComponent<RichText>().text = "Close";
    GameObject& hint = GameObject::Create("hint", &panel);
    hint.AddComponent<Text>().text = "Tap outside to close";
    // The hint starts inactive, so it stays hidden until something activates it.
    hint.SetActive(false);
}
