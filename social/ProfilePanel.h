#pragma once

// The profile pop-up. Until it is built, it counts how often its power detail view, its refresh and its nickname
// sub-panels' closings were asked for.
class ProfilePanel {
public:
    static inline int detailViews = 0;
    static inline int createNicknameCloses = 0;
    static inline int changeNicknameCloses = 0;
    static inline int refreshes = 0;

    static void InitDetailPanel() { ++detailViews; }
    // Redraws the pop-up and its stat rows.
    static void InitProfilePanel() { ++refreshes; }
    // Closes the create sub-panel and refreshes the pop-up.
    static void OnClickCreateNicknamePanelCloseButton() { ++createNicknameCloses; }
    // Closes the change sub-panel and refreshes the pop-up.
    static void OnClickChangeNicknamePanelCloseButton() { ++changeNicknameCloses; }

    static void ResetForTests() {
        detailViews = 0;
        createNicknameCloses = 0;
        changeNicknameCloses = 0;
        refreshes = 0;
    }
};
