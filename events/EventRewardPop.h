#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "events/EventRewardItem.h"
#include "ui/Popups.h"

// The attendance reminder: the start of play shows it over everything, at most once a day, listing the rewards
// of the attendance days still to come, equal ones merged into one cell.
class EventRewardPop final : public Popups {
public:
    static constexpr const char* PopupName = "EventRewardPop";
    static constexpr float OpenDelaySeconds = 0.5f;
    static constexpr float PulseScale = 1.05f;
    static constexpr float PulseSeconds = 0.5f;

    ObjectRef<GameObject> panel;
    Prefab eventRewardItem = EventRewardItem::Template;
    ObjectRef<GameObject> rewardItemParent;
    ObjectRef<GameObject> SeashellObject;
    std::vector<ObjectRef<EventRewardItem>> rewardItems;

    static void Template(GameObject& root);

    // Onto the top area; the order is not used.
    void Show(int sortOrder) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitializeData();
    void _OnClickClose();
    void _OnClickGoEvent();

private:
    Routine Open();
};
