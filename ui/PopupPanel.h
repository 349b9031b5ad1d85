#pragma once

class GameObject;
class Popups;

// The panel of a pop-up that grows in as the pop-up opens and shrinks away to close it, with the UI root's
// animation controller; the pop-up hides itself once its panel has gone.
namespace PopupPanel {
// Turns the panel on and plays its opening animation; nothing without a panel.
void Open(GameObject* panel, float scale);
// Plays the closing animation, which turns the panel off at its end; without the controller the panel goes off at
// once.
void Close(GameObject* panel, float scale);
// True when the panel has gone while the pop-up is still active and shown: time for the pop-up to hide.
bool HasClosed(const Popups& popup, const GameObject* panel);
}  // namespace PopupPanel
