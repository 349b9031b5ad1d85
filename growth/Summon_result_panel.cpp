/*
 * Builds the summon result screen and carries it from one batch to the next. Initialize_Panel
 * takes a batch, fills the two repeat buttons, hides list and menu and starts ShowListRoutine,
 * which waits for the list to become visible. Call_Play_summon_start_animation then plays the
 * opening or goes straight to On_Click_skip; the animation's end and the skip button lead there
 * too, and the list shown there lets the cells appear. The calls must come in that order, since
 * Initialize_Panel hides a list already shown. isShowRoutine spans the whole reveal and holds back
 * On_Click_summon and the automatic mode.
 */
#include "growth/Summon_result_panel.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/OrthoCamera.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Canvas.h"
#include "growth/New_summon_object.h"
#include "growth/PickupSummon.h"
#include "growth/SummonManager.h"
#include "ui/AlarmRed.h"
#include "ui/Item_Object.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* StartSkeleton = "summon_start";
constexpr const char* BackgroundSkeleton = "summon_result_bg";
constexpr int GridColumns = 5;
constexpr float CellStep = 190.0f;
// The pickup repeat buttons: their pull counts.
constexpr int PickupCounts[] = {1, 10, 35};
// Diamonds the automatic mode wants in hand before it asks for another pickup pull of 35.
constexpr int64_t PickupAutomaticPrice = 3000;

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Lets a reference to a component be used like one to an object: the component's whole object is
// switched. An empty reference is ignored in both cases.
template <typename T>
void SetShown(const ObjectRef<T>& ref, bool shown) {
    if constexpr (std::is_same_v<T, GameObject>) {
        SetShown(ref.Get(), shown);
    } else if (T* component = ref.Get()) {
        component->gameObject().SetActive(shown);
    }
}

GameObject& Placed(const std::string& name, GameObject& parent, const std::string& layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), layoutKey);
    return object;
}

// An empty label adds no text object; the two repeat buttons use that, as they carry their own
// count and cost texts.
Button& AddButton(const std::string& name, GameObject& parent, const std::string& layoutKey, const char* sprite,
                  const std::string& label) {
    GameObject& object = Placed(name, parent, layoutKey);
    object.AddComponent<Image>().sprite = sprite;
    if (!label.empty()) TextMeshPro_OutlineObject::Create("label", object).SetTextTR(label);
    return object.AddComponent<Button>();
}

Toggle& AddToggle(const std::string& name, GameObject& parent, const std::string& layoutKey, const std::string& label) {
    GameObject& object = Placed(name, parent, layoutKey);
    object.AddComponent<Image>().sprite = "toggle_box";
    TextMeshPro_OutlineObject::Create("label", object).SetTextTR(label);
    return object.AddComponent<Toggle>();
}

// Grades 0 and 1 share an opening, and 3 takes the default. Each name has to contain "gamble",
// because HandleAnimationStateComplete recognises the opening by that word.
const char* StartAnimation(int top) {
    switch (top) {
        case 0:
        case 1:
            return "gamble_B & C";
        case 2:
            return "gamble_A";
        default:
            return "gamble_S";
    }
}
}  // namespace

Summon_result_panel& Summon_result_panel::Create() {
    // The camera is an object of its own, not a child of the panel, so hiding the panel does not
    // switch it off; Set_Visible_panel has to handle both.
    GameObject& cameraObject = GameObject::Create("Summon_camera");
    cameraObject.AddComponent<OrthoCamera>();
    cameraObject.SetActive(false);

    GameObject& root = GameObject::Create("Summon_result_panel");
    Canvas& canvas = UiLayout::AddCanvas(root, "Summon_result_panel.canvas");
    Summon_result_panel& panel = root.AddComponent<Summon_result_panel>();
    UiLayout::Stretch(panel.rectTransform());
    panel.summon_camera = &cameraObject;
    panel.summon_canvas = &canvas;
    // The listeners hold this reference instead of the panel itself, and a click that comes when
    // the panel is gone does nothing.
    const ObjectRef<Summon_result_panel> self(&panel);

    GameObject& background = Placed("grade_background", root, "Summon_result_panel.background");
    SkeletonAnimator& backgroundAnimator = background.AddComponent<SkeletonAnimator>();
    backgroundAnimator.SetSkeletonData(BackgroundSkeleton);
    panel.grade_background_spineGraphic = &backgroundAnimator;

    GameObject& list = Placed("listPanel", root, "Summon_result_panel.listPanel");
    panel.listPanel = &list;
    for (int i = 0; i < CellCount; ++i) {
        Item_Object& cell = Item_Object::Create("cell_" + std::to_string(i), list);
        RectTransform& rect = cell.rectTransform();
        rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
        // Offsets from the top centre of the list, five cells to a row. Cell 0 lies at (-380,
        // -95); cell 7 is column 2 of row 1 and lies at (0, -285).
        rect.anchoredPosition = {(static_cast<float>(i % GridColumns) - (GridColumns - 1) / 2.0f) * CellStep,
                                 -CellStep / 2 - static_cast<float>(i / GridColumns) * CellStep};
        cell.gameObject().SetActive(false);
        panel.item_object_list.emplace_back(&cell);
    }

    GameObject& menu = Placed("menuPanel", root, "Summon_result_panel.menuPanel");
    panel.menuPanel = &menu;
    for (int i = 0; i < 2; ++i) {
        const std::string key = "Summon_result_panel.menuButton" + std::to_string(i);
        Button& button = AddButton("menuButton" + std::to_string(i), menu, key, "summon_menu_on", "");
        panel.menu_button_list.emplace_back(&button);
        panel.menu_button_image_list.emplace_back(button.gameObject().GetComponent<Image>());
        Image& icon = Placed("icon", button.gameObject(), "Summon_result_panel.menuIcon").AddComponent<Image>();
        panel.menu_icon_image_list.emplace_back(&icon);
        TextMeshPro_OutlineObject& count = TextMeshPro_OutlineObject::Create("count", button.gameObject());
        UiLayout::Place(count.rectTransform(), "Summon_result_panel.menuCount");
        panel.menu_count_text_list.emplace_back(&count);
        TextMeshPro_OutlineObject& cost = TextMeshPro_OutlineObject::Create("cost", button.gameObject());
        UiLayout::Place(cost.rectTransform(), "Summon_result_panel.menuCost");
        panel.menu_cost_text_list.emplace_back(&cost);
    }
    // Only the large button gets its listener here. What the small one pulls depends on the
    // tickets left, so Initialize_menu_panel wires it anew for each batch.
    panel.menu_button_list[1]->onClick.AddListener([self] {
        if (Summon_result_panel* shown = self.Get()) shown->On_Click_summon(New_summon_object::LargePull);
    });
    Toggle& skip = AddToggle("summon_effect_toggle", menu, "Summon_result_panel.effectToggle", "Skip");
    skip.onValueChanged.AddListener([self](bool) {
        if (Summon_result_panel* shown = self.Get()) shown->OnClickToggle();
    });
    panel.summon_effect_toggle = &skip;
    Toggle& automatic = AddToggle("automatic_toggle", menu, "Summon_result_panel.automaticToggle", "Auto");
    automatic.onValueChanged.AddListener([self](bool on) {
        if (Summon_result_panel* shown = self.Get()) shown->OnValueChangedAutomaticToggle(on);
    });
    panel.automatic_toggle = &automatic;
    Button& close = AddButton("closeButton", menu, "Summon_result_panel.closeButton", "popup_button", "Close");
    close.onClick.AddListener([self] {
        if (Summon_result_panel* shown = self.Get()) shown->Set_Visible_panel(0);
    });

    GameObject& pickups = Placed("pickupButtons", menu, "Summon_result_panel.pickupButtons");
    for (int i = 0; i < 3; ++i) {
        const int count = PickupCounts[i];
        // The caption and the pull count differ for the last button: it reads "30 times" but
        // passes 35 to _OnClickPickup.
        Button& button =
            AddButton("pickup" + std::to_string(count), pickups, "Summon_result_panel.pickupButton" + std::to_string(i),
                      "summon_menu_on", std::to_string(count == 35 ? 30 : count) + " times");
        button.onClick.AddListener([self, count] {
            if (Summon_result_panel* shown = self.Get()) shown->_OnClickPickup(count);
        });
    }
    pickups.SetActive(false);
    panel.pickupButtons = &pickups;

    GameObject& start = Placed("animation_start_panel", root, "Summon_result_panel.startPanel");
    SkeletonAnimator& startAnimator = start.AddComponent<SkeletonAnimator>();
    startAnimator.SetSkeletonData(StartSkeleton);
    // The end of the opening takes the same way out as the skip button, so list and menu appear
    // without a click.
    startAnimator.onComplete.Add([self](TrackEntry& entry) {
        if (Summon_result_panel* shown = self.Get()) shown->HandleAnimationStateComplete(entry);
    });
    start.SetActive(false);
    panel.animation_start_panel = &start;
    panel.summon_start_spine_graphic = &startAnimator;
    Button& skipButton = AddButton("skip_button", root, "Summon_result_panel.skipButton", "popup_button", "Skip");
    skipButton.onClick.AddListener([self] {
        if (Summon_result_panel* shown = self.Get()) shown->On_Click_skip();
    });
    skipButton.gameObject().SetActive(false);
    panel.skip_button = &skipButton.gameObject();

    root.SetActive(false);
    return panel;
}

// Sets the pickup mode, which also decides what the automatic mode pulls. The one-argument form,
// used by the close button, leaves that mode as it was.
void Summon_result_panel::Set_Visible_panel(int toggle, bool ispickup) {
    isPickup = ispickup;
    SetShown(pickupButtons, ispickup);
    Set_Visible_panel(toggle);
}

void Summon_result_panel::Set_Visible_panel(int toggle) {
    GameManager* manager = GameManager::Instance();
    if (toggle == 1) {
        // The summon camera's object is switched on before the manager is given it, and on closing
        // the main camera is handed back before the summon camera goes off.
        SetShown(summon_camera, true);
        if (Canvas* canvas = summon_canvas.Get()) canvas->gameObject().SetActive(true);
        gameObject().SetActive(true);
        if (manager) manager->SetActiveCamera(summon_camera.Get());
    } else {
        if (manager) manager->SetActiveCamera(manager->mainCamera.Get());
        SetShown(summon_camera, false);
        gameObject().SetActive(false);
    }
    AlarmRed::Check();
}

// Automatic mode starts off at each opening, while the skip toggle follows the saved setting. Both
// are set without notifying: OnClickToggle would otherwise run On_Click_skip and show list and
// menu too early, and save the data again.
void Summon_result_panel::OnEnable() {
    if (Toggle* automatic = automatic_toggle.Get()) automatic->SetIsOnWithoutNotify(false);
    if (Toggle* skip = summon_effect_toggle.Get()) skip->SetIsOnWithoutNotify(Data::pbData.newUserInfo.isSummonSkip);
}

// A reveal cut off by closing the panel may not reach its last line. Left true, the static flag
// would make On_Click_summon refuse pulls after the panel is opened again.
void Summon_result_panel::OnDisable() {
    isShowRoutine = false;
}

void Summon_result_panel::Update() {
    Automatic::Update(*this);
}

void Summon_result_panel::Initialize_Panel(int index, const std::vector<Summon_item_info>& item_list,
                                           int /*top_grade_index*/) {
    SetShown(listPanel, true);
    SetShown(menuPanel, true);
    current_list_index = 0;
    current_index = index;
    ++batchCount;
    summon_info_list = item_list;
    if (SkeletonAnimator* background = grade_background_spineGraphic.Get())
        background->SetAnimation(0, "result_bg", true);
    // Cells of the previous batch go dark first; a smaller batch would otherwise leave old items
    // standing behind its own.
    for (const ObjectRef<Item_Object>& cell : item_object_list) SetShown(cell, false);
    Initialize_menu_panel(false, index);
    Initialize_menu_panel(true, index);
    // Hidden until On_Click_skip. The list's visibility is the signal ShowListRoutine waits for,
    // so leaving it on would let the cells appear behind the opening.
    SetShown(listPanel, false);
    SetShown(menuPanel, false);
    // Stops a reveal still under way before starting the next, as two routines would fill the same
    // cells and the older one could clear isShowRoutine too soon.
    StopCoroutine(showRoutine);
    showRoutine = StartCoroutine(ShowListRoutine(summon_info_list));
}

// The list is taken by value, so the routine keeps its own copy across its waits even when
// summon_info_list is replaced. The flag goes up before the first wait and therefore covers the
// opening as well.
Routine Summon_result_panel::ShowListRoutine(std::vector<Summon_item_info> list) {
    isShowRoutine = true;
    RoutineWait shown = WaitUntil([self = ObjectRef<Summon_result_panel>(this)] {
        Summon_result_panel* panel = self.Get();
        GameObject* cells = panel ? panel->listPanel.Get() : nullptr;
        // Needs the list and all its parents active, so nothing is revealed while the panel itself
        // is closed.
        return cells && cells->activeInHierarchy();
    });
    co_await shown;
    // Items beyond the number of cells are not shown. One cell comes every 0.05 seconds: a batch
    // of 40 takes 2 seconds, and the pause after the loop brings the reveal to 2.5.
    for (std::size_t i = 0; i < list.size() && i < item_object_list.size(); ++i) {
        if (Item_Object* cell = item_object_list[i].Get()) {
            cell->gameObject().SetActive(true);
            const Summon_item_info& item = list[i];
            cell->InitializeObjectBySummon(current_index, item.equipmentType, item.gradeIndex, item.itemIndex,
                                           item.value, item.isNew);
        }
        co_await WaitForSeconds(waitTime2);
    }
    co_await WaitForSeconds(waitTime);
    isShowRoutine = false;
}

// Only grades 0 to 2 obey the skip toggle; grade 3 plays its opening even with effects switched
// off.
void Summon_result_panel::Call_Play_summon_start_animation(int top_grade_index) {
    const Toggle* skip = summon_effect_toggle.Get();
    if (top_grade_index <= 2 && skip && skip->isOn()) {
        On_Click_skip();
        return;
    }
    SetShown(skip_button, true);
    if (OrthoCamera* view = summon_camera.Get() ? summon_camera->GetComponent<OrthoCamera>() : nullptr)
        view->orthographicSize = 5;
    SetShown(animation_start_panel, true);
    if (top_grade_index > 3) {
        Debug::LogError("Summon start grade index error");
        return;
    }
    if (SkeletonAnimator* start = summon_start_spine_graphic.Get())
        start->SetAnimation(0, StartAnimation(top_grade_index), false);
}

void Summon_result_panel::HandleAnimationStateComplete(TrackEntry& trackEntry) {
    if (trackEntry.AnimationName().find("gamble") != std::string::npos) On_Click_skip();
}

// The one way from the opening to the result. It only sets fixed states, so being called a second
// time, by a click and the animation's end for instance, changes nothing. Showing the list
// releases the waiting ShowListRoutine.
void Summon_result_panel::On_Click_skip() {
    SetShown(animation_start_panel, false);
    SetShown(skip_button, false);
    SetShown(listPanel, true);
    SetShown(menuPanel, true);
}

void Summon_result_panel::On_Click_next() {
    current_list_index += 1;
    On_Click_skip();
}

// Fills one repeat button from the summon table's row for this kind: entry 1 of each list for the
// large pull, entry 0 for the small. An index outside the table leaves the button as it was. The
// row's lists need both entries and summonTicketList one entry per kind, because at() throws
// otherwise.
void Summon_result_panel::Initialize_menu_panel(bool is_long, int index) {
    const DBManager* db = DBManager::Instance();
    if (!db || index < 0 || index >= static_cast<int>(db->summonDataList.size())) return;
    const SummonData& row = db->summonDataList[static_cast<std::size_t>(index)];
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int64_t diamonds = user.Diamond();
    const std::size_t slot = is_long ? 1 : 0;
    TextMeshPro_OutlineObject* count = menu_count_text_list.size() > slot ? menu_count_text_list[slot].Get() : nullptr;
    TextMeshPro_OutlineObject* cost = menu_cost_text_list.size() > slot ? menu_cost_text_list[slot].Get() : nullptr;
    Image* image = menu_button_image_list.size() > slot ? menu_button_image_list[slot].Get() : nullptr;
    Image* icon = menu_icon_image_list.size() > slot ? menu_icon_image_list[slot].Get() : nullptr;
    const std::string times = LanguageManager::TranslateSingleWord("times");
    if (is_long) {
        // A count of 30 with a bonus of 5 would read "30+5 " followed by the translated word.
        if (count)
            count->SetText(
                Formatter::Format("{0}+{1} ", {row.diamondCountList.at(1), row.diamondBonusCountList.at(1)}) + times);
        if (cost) cost->SetText(Formatter::FormatNumber(row.diamondCostList.at(1), "N0"));
        // The sprite only tells whether the diamonds suffice; the button keeps reacting, and
        // PayForPull decides at the click.
        if (image) image->sprite = menu_sprite_list[diamonds >= row.diamondCostList.at(1) ? 0 : 1];
        if (icon) icon->sprite = "goods_1";
        return;
    }
    Button* button = menu_button_list.empty() ? nullptr : menu_button_list[0].Get();
    const int tickets = user.summonTicketList.at(static_cast<std::size_t>(index));
    // Tickets go before diamonds: with even one left, the small button becomes a ticket pull.
    const int type = tickets > 0 ? New_summon_object::TicketPull : New_summon_object::SmallPull;
    if (button) {
        // The button outlives the batch, so the old listener has to go first. Without this, the
        // listeners would pile up and one click would ask for several pulls, perhaps of different
        // types.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = ObjectRef<Summon_result_panel>(this), type] {
            if (Summon_result_panel* shown = self.Get()) shown->On_Click_summon(type);
        });
    }
    if (tickets > 0) {
        // Each pull costs one ticket, so the same number serves as count and cost. With 7 tickets
        // both show 7, with 55 both show 40, which is also the number of cells.
        const int pulls = std::min(tickets, MaxTicketPulls);
        if (count) count->SetText(Formatter::Format("{0} ", {pulls}) + times);
        if (cost) cost->SetText(Formatter::Format("{0}", {pulls}));
        if (image) image->sprite = menu_sprite_list[0];
        if (icon) {
            icon->sprite = "summon_ticket_" + std::to_string(index);
            // Ticket and diamond pictures share this icon but differ in size. Both branches set
            // the size, or the icon would keep that of the batch before.
            icon->rectTransform().sizeDelta = {70, 70};
        }
    } else {
        if (count) count->SetText(Formatter::Format("{0} ", {row.diamondCountList.at(0)}) + times);
        if (cost) cost->SetText(Formatter::FormatNumber(row.diamondCostList.at(0), "N0"));
        if (icon) {
            icon->sprite = "goods_1";
            icon->rectTransform().sizeDelta = {45, 45};
        }
        if (image) image->sprite = menu_sprite_list[diamonds >= row.diamondCostList.at(0) ? 0 : 1];
    }
}

// Clicks during a reveal are dropped, not queued. The kind comes from the manager, and payment
// comes first: without a unit count from PayForPull nothing is rolled and no experience is added.
// The same count then goes to both the roll and the experience.
void Summon_result_panel::On_Click_summon(int summon_type) {
    if (isShowRoutine) return;
    SummonManager* manager = SummonManager::Instance();
    if (!manager) return;
    const int kind = manager->current_summon_index;
    const std::optional<int> units = New_summon_object::PayForPull(kind, summon_type);
    if (!units) return;
    manager->Set_SummonData(kind, 0, *units, false, -1, 1);
    New_summon_object::AddSummonExp(kind, *units);
}

void Summon_result_panel::_OnClickPickup(int count) {
    // The pull is left to a hook held by PickupSummon; while none is set, the click does nothing.
    if (PickupSummon::OnClickPickupSummon) PickupSummon::OnClickPickupSummon(count);
}

void Summon_result_panel::OnClickToggle() {
    const Toggle* skip = summon_effect_toggle.Get();
    const bool on = skip && skip->isOn();
    Data::pbData.newUserInfo.isSummonSkip = on;
    // Switching the toggle on during an opening ends it at once; switching it off only changes the
    // setting for later batches.
    if (on) On_Click_skip();
    Data::SaveLocal();
}

// Automatic mode brings effect skipping with it, and switching it off does not take that back. The
// skip toggle is set without notifying, so an opening already running is not cut short. The first
// pull comes about half a second later at the earliest.
void Summon_result_panel::OnValueChangedAutomaticToggle(bool ison) {
    if (!ison) return;
    if (Toggle* skip = summon_effect_toggle.Get()) skip->SetIsOnWithoutNotify(true);
    Data::pbData.newUserInfo.isSummonSkip = true;
    Data::SaveLocal();
    Automatic::autotime = 0;
}

// Runs every frame, and the order of the checks sets the pace: an opening on screen, then the
// timer, then a reveal under way, then the means to pay.
void Summon_result_panel::Automatic::Update(Summon_result_panel& panel) {
    Toggle* automatic = panel.automatic_toggle.Get();
    if (!automatic || !automatic->isOn()) return;
    const GameObject* start = panel.animation_start_panel.Get();
    if (start && start->activeSelf()) {
        // Set again each frame while the opening shows, so the count begins when it disappears:
        // from -5 up to 0.5 makes about 5.5 seconds before the next pull.
        autotime = -5;
        return;
    }
    if (autotime < autotimeMax) {
        autotime += Time::deltaTime();
        return;
    }
    // The timer also runs during the reveal and is not reset here. After a reveal longer than half
    // a second, the next pull comes as soon as the flag clears.
    if (isShowRoutine) return;
    // Reset before the attempt, so that a pull that does not go through is tried again after half
    // a second, not on the next frame.
    autotime = 0;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (!panel.isPickup) {
        const SummonManager* manager = SummonManager::Instance();
        const DBManager* db = DBManager::Instance();
        const int kind = manager ? manager->current_summon_index : -1;
        if (kind < 0 || !db || kind >= static_cast<int>(db->summonDataList.size())) {
            // SetIsOn, unlike the silent form, notifies; OnValueChangedAutomaticToggle returns at
            // once for false, so nothing is saved.
            automatic->SetIsOn(false);
            return;
        }
        // Tickets are used up first; after that only the large diamond pull is considered, and the
        // mode ends when its price is not covered.
        if (user.summonTicketList.at(static_cast<std::size_t>(kind)) > 0) {
            panel.On_Click_summon(New_summon_object::TicketPull);
        } else if (user.Diamond() >= db->summonDataList[static_cast<std::size_t>(kind)].diamondCostList.at(1)) {
            panel.On_Click_summon(New_summon_object::LargePull);
        } else {
            automatic->SetIsOn(false);
        }
    } else if (user.Diamond() >= PickupAutomaticPrice) {
        // The largest pickup pull, the same count the third pickup button passes.
        panel._OnClickPickup(35);
    } else {
        automatic->SetIsOn(false);
    }
}
