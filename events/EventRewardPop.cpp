/*
 * Lists the unclaimed attendance days as reward cells and offers a way into the event hub.
 * Becoming visible starts Open, which waits, plays the panel animation and calls InitializeData to
 * create, merge and place the cells. OnDisable destroys those cells again, so each opening builds
 * its list from the current save.
 */
#include "events/EventRewardPop.h"

#include <cstddef>
#include <utility>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/RoutineWait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "events/EventPop.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(EventRewardPop::PopupName, EventRewardPop::Template);

Button& PlacedButton(GameObject& parent, const std::string& name, const std::string& sprite) {
    Image& picture = UiLayout::AddPlaced<Image>(parent, name, "EventRewardPop." + name);
    picture.sprite = sprite;
    return picture.gameObject().AddComponent<Button>();
}
}  // namespace

void EventRewardPop::Template(GameObject& root) {
    root.name = PopupName;
    EventRewardPop& pop = root.AddComponent<EventRewardPop>();
    pop.isCanBack = false;
    UiLayout::Stretch(pop.rectTransform());
    // Black at 60 percent opacity. It belongs to the root, so it stays at full size while only the
    // frame is scaled.
    root.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    GameObject& frame = GameObject::Create("panel", &root);
    UiLayout::Place(RectTransform::Of(frame), "EventRewardPop.panel");
    frame.AddComponent<Image>().sprite = "event_reward_background";
    pop.panel = &frame;
    UiLayout::AddPlaced<RichText>(frame, "title", "EventRewardPop.title").text =
        LanguageManager::TranslateSingleWord("Attendance rewards to come");
    GameObject& cells = GameObject::Create("rewardItemParent", &frame);
    UiLayout::Place(RectTransform::Of(cells), "EventRewardPop.rewardItemParent");
    pop.rewardItemParent = &cells;
    Image& shell = UiLayout::AddPlaced<Image>(frame, "SeashellObject", "EventRewardPop.SeashellObject");
    shell.sprite = "seashell";
    pop.SeashellObject = &shell.gameObject();
    const ObjectRef<EventRewardPop> self(&pop);
    Button& go = PlacedButton(frame, "goEventButton", "event_go_button");
    go.onClick.AddListener([self] {
        if (EventRewardPop* live = self.Get()) live->_OnClickGoEvent();
    });
    RichText& goText = GameObject::Create("text", &go.gameObject()).AddComponent<RichText>();
    UiLayout::Stretch(goText.rectTransform());
    goText.text = LanguageManager::TranslateSingleWord("Go to event");
    PlacedButton(frame, "closeButton", "close_button").onClick.AddListener([self] {
        if (EventRewardPop* live = self.Get()) live->_OnClickClose();
    });
}

void EventRewardPop::Show(int /*sortOrder*/) {
    // Replaces the base class's Show without calling it, so the placing is left to PlaceInTopArea.
    PlaceInTopArea();
}

void EventRewardPop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    // Shrunk to nothing first, because the frame would otherwise be visible during the delay
    // before its animation.
    if (GameObject* frame = panel.Get()) RectTransform::Of(*frame).localScale = {0, 0, 0};
    StartCoroutine(Open());
}

Routine EventRewardPop::Open() {
    co_await WaitForSeconds(OpenDelaySeconds);
    UIManager* root = UIManager::Instance();
    if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr)
        if (GameObject* frame = panel.Get()) animations->Play_Panel_animation(&RectTransform::Of(*frame), 1);
    InitializeData();
}

void EventRewardPop::InitializeData() {
    // Drops references only; the cell objects themselves are destroyed in OnDisable.
    rewardItems.clear();
    GameObject* parent = rewardItemParent.Get();
    const DBManager* store = DBManager::Instance();
    if (!parent || !store) return;
    // The loop tests day + 1 < size because size is unsigned: size - 1 would wrap to a huge number
    // on an empty list. With 7 entries it visits days 0 to 5.
    const std::vector<int32_t>& active = Data::pbData.userEventAttendanceData.attendanceActiveCheck;
    // The last day gives stat bonuses and is never listed.
    for (std::size_t day = 0; day + 1 < active.size(); ++day) {
        // A non-zero mark takes the day off the list. Days beyond the reward table are skipped
        // too, as Init would leave their cells blank.
        if (active[day] != 0 || day >= store->eventAttendanceDataList.size()) continue;
        GameObject& object = GameObject::Instantiate(eventRewardItem, parent);
        EventRewardItem* cell = object.GetComponent<EventRewardItem>();
        if (!cell) continue;
        cell->Init(static_cast<int>(day));
        // Holds the cells that are merged away below as well; their references turn null, which is
        // why later loops test each one.
        rewardItems.emplace_back(cell);
    }

    // Equal rewards, by (first type, first index), fold into the first cell of their kind.
    std::vector<ObjectRef<EventRewardItem>> kept;
    // The first cell of a kind keeps its place and collects the rest. Days giving reward A x100,
    // reward B x5 and A x50 end as two cells, "X150" and "X5".
    for (const ObjectRef<EventRewardItem>& ref : rewardItems) {
        EventRewardItem* cell = ref.Get();
        if (!cell) continue;
        EventRewardItem* first = nullptr;
        for (const ObjectRef<EventRewardItem>& earlier : kept) {
            EventRewardItem* candidate = earlier.Get();
            if (candidate && candidate->FirstType() == cell->FirstType() &&
                candidate->FirstIndex() == cell->FirstIndex()) {
                first = candidate;
                break;
            }
        }
        if (first) {
            first->CombineWith(*cell);
        } else {
            kept.push_back(ref);
        }
    }

    // The distance between neighbouring cells, 150 when the layout has no entry for it.
    const std::vector<float> step = UiLayout::Values("EventRewardPop.cellStep").value_or(std::vector<float>{150});
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Not tested for null: a cell in kept was resolved above, and CombineWith destroys only
        // cells that never got into kept.
        EventRewardItem* cell = kept[i].Get();
        RectTransform& rect = cell->rectTransform();
        // Added to the position the template gave the cell, so the first one stays put. With a
        // step of 150 the third moves right by 300.
        rect.anchoredPosition.x += step[0] * static_cast<float>(i);
        const ObjectRef<RectTransform> moved(&rect);
        // The pulse runs from the current scale to 1.05 and back without end, so it may outlast
        // its cell. Both functions therefore go through a reference, and the getter falls back to
        // 1. The unscaled clock keeps it moving when game time is slowed or stopped.
        Tween::To([moved] { return moved ? moved->localScale.x : 1.0f; },
                  [moved](float value) {
                      if (RectTransform* shown = moved.Get()) shown->localScale = {value, value, 1};
                  },
                  PulseScale, PulseSeconds)
            .SetLoops(-1, LoopType::Yoyo)
            .SetClock(TweenClock::Unscaled)
            .SetTarget(rect);
    }
    if (GameObject* shell = SeashellObject.Get()) {
        shell->SetActive(true);
        shell->SetAsLastSibling();
    }
}

void EventRewardPop::OnDisable() {
    // Without this the next opening would add its cells beside the old ones.
    for (const ObjectRef<EventRewardItem>& cell : rewardItems)
        if (EventRewardItem* live = cell.Get()) Object::Destroy(&live->gameObject());
    rewardItems.clear();
}

void EventRewardPop::_OnClickClose() {
    Hide();
}

void EventRewardPop::_OnClickGoEvent() {
    PopupRef* registry = PopupRef::inst();
    if (EventPop* hub = registry ? registry->Get<EventPop>(EventPop::PopupName) : nullptr) {
        // Show may bring back the tab the hub remembers, so attendance is chosen explicitly
        // afterwards: a hub left on Month goes from 3 to 1. This also covers a hub that is already
        // open.
        hub->Show(EventPop::SortOrder);
        hub->SetActivePanels(EventPopType::Attendance);
        hub->ChangeBtn(EventPopType::Attendance);
        hub->etype = EventPopType::Attendance;
    }
    // Runs even when no hub was found, so the button closes the reminder either way.
    Hide();
}
