#include "growth/Upgrade_panel.h"

#include "engine/core/GameObject.h"

void Upgrade_panel::ReturnSkillPanel() {
    GameObject* panel = skillpanel.Get();
    GameObject* home = skillpanelParent.Get();
    if (panel && home && panel->parent() != home) panel->SetParent(home);
}
