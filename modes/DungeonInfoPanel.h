#pragma once

// Stand-in of the dungeon help pop-up until the dungeon pop-ups are built: it counts the pages it is asked for.
class DungeonInfoPanel {
public:
    enum class DungeonType { Gold = 0, Boss = 1, Mystery = 2, Buddy = 3 };

    static inline int openCount = 0;
    static inline DungeonType lastType = DungeonType::Gold;

    static void SetDungeonInfoPanel(DungeonType type, bool isAnimation) {
        (void)isAnimation;
        ++openCount;
        lastType = type;
    }
    static void ResetForTests() { openCount = 0; }
};
