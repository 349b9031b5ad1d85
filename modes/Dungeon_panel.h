#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Stand-in of the dungeon hub of the bottom menu until the dungeons are built: it counts how often it is opened
// and closed, its preset button shows the party preset pop-up and
// its mate-rescue row the rescue's selection pop-up. It changes no saved data.
class Dungeon_panel final : public Behaviour {
public:
    static inline int openCount = 0;
    static inline int closeCount = 0;
    // The dungeon entered last: 0 gold, 1 boss, 2 mystery, 3 mate rescue.
    static inline int currentDungeonIndex = 0;

    static void Template(GameObject& root);
    // The bottom-menu registry's open and close action of "dungeon_panel".
    static void SetVisible(GameObject& panel, int toggle);

    void SetVisiblePanel(int toggle);
    // Shows the preset pop-up at sort order 50.
    void _OnClickPresetButton();
    // The mate-rescue row's entry: the selection pop-up at sort order 50.
    void _OnClickMateRescue();

    static void ResetForTests() {
        openCount = 0;
        closeCount = 0;
        currentDungeonIndex = 0;
    }
};
