#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/core/Routine.h"

// Stand-in of the dungeon reward pop-up until the dungeon pop-ups are built: its routine counts the results it is
// handed and keeps the last one, and after the pop-up's 2.6 s it takes a mate rescue back to the dungeon tab as the
// receive button would. It shows nothing and changes no saved data.
class DungeonRewardPanel {
public:
    enum class DungeonType { Gold = 0, Boss = 1, Mystery = 2, Buddy = 3 };

    struct Result {
        DungeonType type = DungeonType::Gold;
        int64_t value1 = 0;
        int64_t value2 = 0;
        std::vector<ItemObjectInfo> items;
        std::string info;
    };
    static inline int shownCount = 0;
    static Result& last();

    // Run by the caller on the game manager.
    static constexpr double ShowDelay = 2.6;

    static Routine InitializePanel(DungeonType type, int64_t value1, int64_t value2,
                                   std::vector<ItemObjectInfo> itemObjectInfoList, std::string info);
    // Whether the pop-up is up; the stand-in never is.
    static bool IsActive() { return false; }
    static void ResetForTests() {
        shownCount = 0;
        last() = {};
    }
};
