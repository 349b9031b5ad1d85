#pragma once
#include <vector>

#include "battle/GameManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "growth/PanelHideMove.h"
#include "ui/TextComponents.h"

// The frame the walk and the three game panels share. The ramble menu shows a panel by activating it as the UI
// root's active bottom panel, and anything that hides the active panel deactivates it. Shown: a panel that moves
// between parents goes under the main canvas's middle parent, a new game is set up (OnShown), the texts are
// translated and the game mode becomes the panel's. Hidden: the game mode returns to the stage, OnHidden runs, and a
// panel that moves goes under the pop-up registry's hidden rect one frame later. The exit button returns to the
// ramble menu and ends the game without a result: nothing is spent or paid.
class MinigamePanel : public Behaviour {
public:
    std::vector<ObjectRef<RichText>> trList;
    std::vector<TextComponents> textComponentsList;

    void OnEnable() final;
    void OnDisable() final;

    void _OnClickExitButton();
    void TranslateText();
    // The delayed move under the hidden rect is pending.
    bool ismoving() const { return hideMove.IsMoving(); }
    GameManager::GAMEMODE gameMode() const { return mode; }

protected:
    // mode is the game mode while shown; movesBetweenParents for the panels that leave the middle parent when hidden.
    MinigamePanel(GameManager::GAMEMODE mode, bool movesBetweenParents);

    // The game's set-up, each time the panel is shown.
    virtual void OnShown() = 0;
    virtual void OnHidden() {}

private:
    GameManager::GAMEMODE mode;
    bool movesBetweenParents;
    PanelHideMove hideMove;
};
