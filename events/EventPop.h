#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popups.h"

class GameObject;

// The tab of the event hub.
enum class EventPopType { None = 0, Attendance = 1, Open = 2, Month = 3, Puzzle = 4 };

// The event hub: four tabs that open the attendance event, the coin event, the monthly attendance and the daily
// puzzle over it, one at a time. It remembers its last tab while closed.
class EventPop final : public Popups {
public:
    static constexpr const char* PopupName = "eventPop";
    static constexpr int SortOrder = 50;
    static constexpr int Tabs = 4;

    ObjectRef<RectTransform> msgEvent;
    // Entry i belongs to tab i + 1.
    std::vector<ObjectRef<Image>> onBtns;
    std::vector<ObjectRef<Image>> offBtns;
    EventPopType etype = EventPopType::None;
    ObjectRef<GameObject> tutoTarget;
    ObjectRef<GameObject> monthTutoTarget;

    static void Template(GameObject& root);

    void OnEnable() override;
    void _OnClickBtn(int index);
    // The coin tab while the coin event runs; the puzzle tab while it runs and its content is unlocked.
    void SetActiveBtn();
    void SetActivePanels(EventPopType type);
    void ChangeBtn(EventPopType type);
    void OffPanels();
    void Hide() override;
    void _OnClickMail();
};
