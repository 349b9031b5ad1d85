#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/Vector2.h"

class New_shop_panel;
class SummonBottomMenuList;

// The pager of the shop's summon tab: one page in front at a time (the skill, puppy and equipment cards, the
// lucky-box page, one page per open pickup banner), a strip of bottom buttons kept with the chosen one in the
// middle, and arrows to the neighbouring pages.
class SummonPanel final : public UiBehaviour {
public:
    enum class TYPE { SKILL = 0, PUPPY = 1, EQUIP = 2, LUCKYBOX = 3, PICKUP1 = 4, PICKUP2 = 5, PICKUP3 = 6 };
    static constexpr float BSMoveSeconds = 0.5f;
    static constexpr float BSMoveShare = 0.1f;

    // One pickup banner the tab can show.
    struct PickupSummonData {
        std::string pickuptype;
        // Table id of the featured puppy.
        int pickupIndex = 0;
        std::string pickupBG;
        ObjectRef<GameObject> obj;

        // Creates the banner's page, appends it to the shop's pages and its name to bb_names.
        void InstantiateObject();
        // The summon page's entry of that name, or none.
        static PickupSummonData* GetPickupSummon(const std::string& pickuptype);
    };

    int lastSummonPageIndex = 0;
    ObjectRef<RectTransform> middleButtonRect;
    float MBA_time = 0;
    std::vector<float> MBA_range = {1030, 980};
    // The page names in page order; each created pickup page adds its own.
    static inline std::vector<std::string> bb_names = {"skill", "puppy", "equip", "luckybox"};
    ObjectRef<GameObject> pickupParent;
    std::vector<PickupSummonData> pickupSummonList;
    std::vector<ObjectRef<SummonBottomMenuList>> BS_buttons;
    ObjectRef<ScrollRect> BS_scrollRect;
    Vector2 BS_targetpos;
    bool isBSMove = false;
    float BSmovetime = 0;

    static SummonPanel* Instance() { return instance.Get(); }
    New_shop_panel* shopPanel() const;

    // Brings page index to the front; past the last wraps to 0, below 0 to the last.
    void SetSummonPageImmediatley(int index);
    // The page of that name; a name not in bb_names gives the last page.
    void SetSummonPageImmediatley(const std::string& bb_name);
    void SetSummonPageImmediatley();
    // -1 or 1: the nearest page that way whose bottom button shows, wrapping around.
    void _OnClickMBA(int direction);
    void PositionBsMiddle(int index);
    void SetupBsButton();
    void AnimationMiddleButton();
    void UpdateBSPos();
    // Removes, last first, every bottom button whose name is not in bb_names.
    void RemoveClosedButtons();

    // The four pages every tab has, before any banner adds its own.
    static void ResetPageNames() { bb_names = {"skill", "puppy", "equip", "luckybox"}; }

    void Start() override;
    void OnEnable() override;
    void Update() override;

protected:
    void OnAttach() override { instance = this; }

private:
    static inline ObjectRef<SummonPanel> instance;
};
