#pragma once
#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The message box: a title, a message and one button. Callers pass English keys; the box translates them. It is
// not a pop-up of the active list: no back-key entry, no show canvas. Its animations run on the unscaled clock, so
// it works while the game is paused. In the loading scene, closing it quits the application.
class Pubilc_popup_panel final : public UiBehaviour {
public:
    // The visible box; the animations scale it.
    ObjectRef<GameObject> mainPanel;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> infoText;
    ObjectRef<Button> button;

    // The box, inactive until it is first opened.
    static void Template(GameObject& root);

    // 1 opens the box with the translated texts and the pop-in; anything else empties the texts, clicks and plays
    // the close.
    void SetVisiblePanel(int toggle, const std::string& message, const std::string& title);
    // One more click listener, after the closing one; it stays until ClearButtonAction.
    void SetButtonAction(std::function<void()> action);
    // Removes every listener added at run time, the closing one included.
    void ClearButtonAction();
    void PlayPanelanimation();
    void PlayPanelExitAnimation();

    // Wires the button to close the box.
    void Start() override;
};
