#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

// The mini-game menu: opens the concentration, recruit and drawing games. Until they are built, each game is the
// object the caller named, switched on.
class RambleMenu {
public:
    ObjectRef<GameObject> concengame;
    ObjectRef<GameObject> recruitGame;
    ObjectRef<GameObject> drawingGame;
    int opened[3] = {0, 0, 0};
    int bottomOpens = 0;

    // The main canvas's menu.
    static RambleMenu& Main() {
        static RambleMenu menu;
        return menu;
    }

    // The menu of the game scene, or nullptr.
    static RambleMenu* Find() { return &Main(); }

    // The bottom bar's ramble button; until the dungeon hub is built it only counts.
    void BottomRambleButton() { ++bottomOpens; }

    void _OnClickConcenGame() { Open(0, concengame); }
    void _OnClickRecuitGame() { Open(1, recruitGame); }
    void _OnClickSkillPracticeGame() { Open(2, drawingGame); }

    void ResetForTests() { *this = RambleMenu(); }

private:
    void Open(int game, ObjectRef<GameObject>& object) {
        ++opened[game];
        if (GameObject* screen = object.Get()) screen->SetActive(true);
    }
};
