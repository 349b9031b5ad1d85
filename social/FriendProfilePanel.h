#pragma once
#include <optional>

#include "backend/PublicUserInfoData.h"

// The boss dungeon's friend profile pop-up: which friend party slot is chosen (-1 none). Until it is built,
// a rebuild only keeps the friend it was given.
class FriendProfilePanel {
public:
    int32_t selectPartyIndex = -1;
    std::optional<PublicUserInfoData> shownData;
    int rebuilds = 0;
    int lastToggle = -1;
    int visibilityCalls = 0;

    static FriendProfilePanel& Instance() {
        static FriendProfilePanel panel;
        return panel;
    }

    void InitializePanel(const std::optional<PublicUserInfoData>& data, bool /*flag*/) {
        shownData = data;
        ++rebuilds;
    }

    void SetVisiblePanel(int toggle) {
        lastToggle = toggle;
        ++visibilityCalls;
    }

    void ResetForTests() { *this = FriendProfilePanel(); }
};
