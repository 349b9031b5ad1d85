#pragma once
#include "engine/core/Routine.h"
#include "modes/DungeonRewardPanel.h"

// Stand-in of the dungeon failure pop-up until the dungeon pop-ups are built: its routine counts the failures it
// is handed, and after the pop-up's 2.6 s it takes a mate rescue back to the dungeon tab as the close button would.
// It shows nothing and changes no saved data.
class DungeonFailPanel {
public:
    static inline int shownCount = 0;
    static inline DungeonRewardPanel::DungeonType lastType = DungeonRewardPanel::DungeonType::Gold;

    // Run by the caller on the game manager.
    static Routine InitializePanel(DungeonRewardPanel::DungeonType type);
    static void ResetForTests() { shownCount = 0; }
};
