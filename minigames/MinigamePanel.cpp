/*
 * Ties the game mode to a minigame panel being shown or hidden, and moves the panels that change
 * parents.
 */
#include "minigames/MinigamePanel.h"

#include "minigames/PanelTexts.h"
#include "minigames/RambleMenu.h"
#include "ui/MainCanvasRef.h"

MinigamePanel::MinigamePanel(GameManager::GAMEMODE mode, bool movesBetweenParents)
    : mode(mode), movesBetweenParents(movesBetweenParents) {}

void MinigamePanel::OnEnable() {
    if (movesBetweenParents) {
        // Shown again before the last hide's move ran: it stays where it is shown.
        hideMove.Stop();
        MainCanvasRef* holder = MainCanvasRef::instance();
        GameObject* middle = holder ? holder->middleParent.Get() : nullptr;
        if (middle && gameObject().parent() != middle) gameObject().SetParent(middle, false);
    }
    OnShown();
    TranslateText();
    // Hiding sets STAGEMODE, so in a swap the old panel must be disabled before the new one is
    // enabled, or it would overwrite this mode.
    if (GameManager* manager = GameManager::Instance()) manager->currentGameMode = mode;
}

void MinigamePanel::OnDisable() {
    // Set before OnHidden, so a game's clean-up already sees the stage mode.
    if (GameManager* manager = GameManager::Instance()) manager->currentGameMode = GameManager::GAMEMODE::STAGEMODE;
    OnHidden();
    if (movesBetweenParents && !hideMove.IsMoving()) hideMove.Start(gameObject());
}

void MinigamePanel::_OnClickExitButton() {
    if (RambleMenu* menu = RambleMenu::Find()) menu->BottomRambleButton();
}

void MinigamePanel::TranslateText() {
    TranslatePanelTexts(trList, textComponentsList);
}
