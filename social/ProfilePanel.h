#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "social/ProfileUpgradeObject.h"

// The profile pop-up. Until it is built, it counts how often its power detail view, its stat view, its refresh, the
// picture cell tapped and its nickname sub-panels' closings were asked for.
class ProfilePanel {
public:
    static inline int detailViews = 0;
    static inline int createNicknameCloses = 0;
    static inline int changeNicknameCloses = 0;
    static inline int refreshes = 0;
    static inline int statViews = 0;
    static inline int lastPictureChoice = -1;

    static void InitDetailPanel() { ++detailViews; }
    // Redraws the pop-up and its stat rows.
    static void InitProfilePanel() { ++refreshes; }
    // Shows the stat view with the unspent points.
    static void InitStatPanel() { ++statViews; }
    // A picture cell was tapped: takes it when owned.
    static void OnClickProfilePuppyObject(int index) { lastPictureChoice = index; }
    // Closes the create sub-panel and refreshes the pop-up.
    static void OnClickCreateNicknamePanelCloseButton() { ++createNicknameCloses; }
    // Closes the change sub-panel and refreshes the pop-up.
    static void OnClickChangeNicknamePanelCloseButton() { ++changeNicknameCloses; }

    // The tutorial's points in the pop-up and its first stat row, set once the pop-up is built.
    static inline ObjectRef<GameObject> tutoTarget;
    static inline ObjectRef<GameObject> userButtonLayout;
    static inline std::vector<ObjectRef<ProfileUpgradeObject>> statUpgradeObjectList;
    static inline int createNicknameOpens = 0;
    static void OnClickCreateNicknamePanelOpenButton() { ++createNicknameOpens; }

    static void ResetForTests() {
        detailViews = 0;
        createNicknameCloses = 0;
        changeNicknameCloses = 0;
        refreshes = 0;
        statViews = 0;
        lastPictureChoice = -1;
        tutoTarget = nullptr;
        userButtonLayout = nullptr;
        statUpgradeObjectList.clear();
        createNicknameOpens = 0;
    }
};
