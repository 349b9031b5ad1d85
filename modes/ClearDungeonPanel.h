#pragma once

// Stand-in of the dungeon clear banner until the dungeon pop-ups are built: it counts how often it is shown or
// hidden and switches the game HUD's banner object, when there is one. It changes no saved data.
class ClearDungeonPanel {
public:
    static inline int shownCount = 0;
    static inline int hiddenCount = 0;

    static void SetVisible(bool shown);
    static void ResetForTests() {
        shownCount = 0;
        hiddenCount = 0;
    }
};
