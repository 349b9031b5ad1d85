#include "guide/DialogueManager.h"

#include "ui/UIManager.h"

Routine DialogueManager::ChangeSkel() {
    ++changeSkelCount;
    co_return;
}

Routine DialogueManager::StartDialogue() {
    ++startDialogueCount;
    // With no lines to show, the talk is over at once and its view closes.
    if (UIManager* ui = UIManager::Instance()) {
        if (GameObject* view = ui->dialoguePanel.Get()) view->SetActive(false);
    }
    co_return;
}
