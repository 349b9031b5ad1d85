#include "guide/DialogueManager.h"

Routine DialogueManager::ChangeSkel() {
    ++changeSkelCount;
    co_return;
}

Routine DialogueManager::StartDialogue() {
    ++startDialogueCount;
    co_return;
}
