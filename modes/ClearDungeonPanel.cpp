#include "modes/ClearDungeonPanel.h"

#include "ui/Game_panel.h"

void ClearDungeonPanel::SetVisible(bool shown) {
    ++(shown ? shownCount : hiddenCount);
    if (Game_panel* hud = Game_panel::Instance()) {
        if (GameObject* banner = hud->dungeonClearPanel.Get()) banner->SetActive(shown);
    }
}
