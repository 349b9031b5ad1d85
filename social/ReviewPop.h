#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "ui/Popups.h"

class GameObject;

// Asks the player to rate the game in the store; the game manager decides when it shows.
class ReviewPop final : public Popups {
public:
    static constexpr const char* PopupName = "reviewPop";
    static constexpr int SortOrder = 50;
    static constexpr const char* StoreDetails = "market://details?id=";

    ObjectRef<GameObject> reviewPanelBG;

    static void Template(GameObject& root);
    // The store page of this app.
    static std::string StoreAddress();

    void OnEnable() override;
    void Update() override;
    void _OnClickReview();
    void _OnClickExit();
};
