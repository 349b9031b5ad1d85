#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// The bottom menu bar: upgrades, library, skills, mates, dungeons, shop, ramble, an editor-bound button 7,
// alchemy and PvP. It lights the active button with its on icon; each button opens its bottom-menu panel through
// the UI root or toggles its pop-up. When the scene gives it no buttons, it builds its own ten when it wakes.
class Bottom_panel : public UiBehaviour {
public:
    enum ButtonIndex {
        UpgradeButton = 0,
        LibraryButton = 1,
        SkillButton = 2,
        MateButton = 3,
        DungeonButton = 4,
        ShopButton = 5,
        RambleButton = 6,
        // A slot the bar keeps for its indices, bound to nothing.
        UnboundButton = 7,
        AlchemyButton = 8,
        PvpButton = 9,
        ButtonCount = 10,
    };

    std::vector<ObjectRef<Button>> list_bottom_menu_button;
    std::vector<ObjectRef<Image>> list_bottom_menu_icon;
    std::vector<std::string> botomMenuOnImageList;
    std::vector<std::string> botomMenuOffImageList;
    // The last index passed to On_button_setting; -1 when none is lit.
    int active_bottom_menu = 0;
    std::string lockImage = "lock_icon";
    ObjectRef<GameObject> puppyTutoTarget;
    ObjectRef<GameObject> skillTutoTarget;
    ObjectRef<GameObject> dungeonTutoTarget;
    ObjectRef<GameObject> shopTutoTarget;
    ObjectRef<GameObject> alchemyTutoTarget;

    // Every icon off and every button interactable, then icon index on; a negative index lights none.
    void On_button_setting(int index);
    bool IsIconOn(int index) const;
    void CheckSystemUnlocked() {}

    void Awake() override;
    void Start() override;

private:
    void BuildButtons();
    void OnAlchemyButton();
    void OnPvpButton();
};
