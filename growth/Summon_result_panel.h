#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBehaviour.h"
#include "growth/Summon_item_info.h"

class Canvas;
class Item_Object;
class TextMeshPro_OutlineObject;

// The summon result screen: its own camera and canvas, a start animation by the batch's best grade (unless effects
// are skipped), then the batch revealed cell by cell, two repeat buttons, the skip toggle and the automatic mode.
// Open while its object is active.
class Summon_result_panel final : public UiBehaviour {
public:
    // Cells enough for the largest batch: 40 tickets, the large pull with its bonus, 35 pickup pulls.
    static constexpr int CellCount = 40;
    static constexpr int MaxTicketPulls = 40;
    static constexpr float waitTime = 0.5f;
    static constexpr float waitTime2 = 0.05f;

    std::vector<ObjectRef<Item_Object>> item_object_list;
    std::vector<Summon_item_info> summon_info_list;
    int current_list_index = 0;
    // The summon kind of the batch shown.
    int current_index = 0;
    ObjectRef<GameObject> summon_camera;
    ObjectRef<Canvas> summon_canvas;
    ObjectRef<GameObject> menuPanel;
    ObjectRef<GameObject> listPanel;
    ObjectRef<SkeletonAnimator> grade_background_spineGraphic;
    // [0] the small repeat, [1] the large one.
    std::vector<ObjectRef<Button>> menu_button_list;
    std::vector<ObjectRef<Image>> menu_button_image_list;
    std::vector<ObjectRef<Image>> menu_icon_image_list;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> menu_count_text_list;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> menu_cost_text_list;
    ObjectRef<Toggle> summon_effect_toggle;
    ObjectRef<Toggle> automatic_toggle;
    ObjectRef<GameObject> animation_start_panel;
    ObjectRef<SkeletonAnimator> summon_start_spine_graphic;
    ObjectRef<GameObject> skip_button;
    // [0] affordable, [1] not.
    std::vector<std::string> menu_sprite_list = {"summon_menu_on", "summon_menu_off"};
    ObjectRef<GameObject> pickupButtons;
    bool isPickup = false;
    // Batches shown since the panel was made.
    int batchCount = 0;
    // True while the list reveal runs.
    static inline bool isShowRoutine = false;

    // The automatic mode: pulls again half a second after each reveal while tickets or diamonds last.
    class Automatic {
    public:
        static inline float autotime = 0;
        static constexpr float autotimeMax = 0.5f;
        static void Update(Summon_result_panel& panel);
    };

    // Builds the panel, hidden, with its camera and canvas, at the root of the scene.
    static Summon_result_panel& Create();
    static Summon_result_panel* Instance() { return instance.Get(); }
    static bool IsOpen() { return instance.Get() && instance.Get()->gameObject().activeSelf(); }

    // 1 shows the panel on its own camera; anything else hides it and gives the main camera back.
    void Set_Visible_panel(int toggle, bool ispickup);
    void Set_Visible_panel(int toggle);
    void Initialize_Panel(int index, const std::vector<Summon_item_info>& item_list, int top_grade_index);
    void Call_Play_summon_start_animation(int top_grade_index);
    // A repeat pull of the kind of the last batch: 1, 2 diamonds, 3 tickets, 0 an advertisement count.
    void On_Click_summon(int summon_type);
    void _OnClickPickup(int count);
    void On_Click_skip();
    void On_Click_next();
    void OnClickToggle();
    void OnValueChangedAutomaticToggle(bool ison);
    void Initialize_menu_panel(bool is_long, int index);
    void HandleAnimationStateComplete(TrackEntry& trackEntry);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnAttach() override { instance = this; }

private:
    Routine ShowListRoutine(std::vector<Summon_item_info> list);
    RoutineHandle showRoutine;
    static inline ObjectRef<Summon_result_panel> instance;
};
