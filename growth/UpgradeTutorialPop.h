#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

// The upgrade hint: after a summon it tells the player that a puppy (0), an equipment item (2) or a skill (3) can
// be made stronger, and "Yes" opens the screen where it can. It pops in once the game's main camera is back.
class UpgradeTutorialPop final : public Popups {
public:
    static constexpr const char* PopupName = "upgradeTutorialPop";
    static constexpr int SortOrder = 50;

    ObjectRef<GameObject> panelBG;
    ObjectRef<Image> exampleImage;
    ObjectRef<RichText> infoText;
    std::vector<std::string> backgrondPanelSpriteList = {"upgrade_hint_puppy", "upgrade_hint_none",
                                                         "upgrade_hint_equipment", "upgrade_hint_skill"};
    std::vector<std::string> exampleSpriteList = {"upgrade_example_puppy", "upgrade_example_none",
                                                  "upgrade_example_equipment", "upgrade_example_skill"};
    std::vector<std::string> infoTextList = {"There are puppies that can become stronger!", "",
                                             "There's an equipment that can be stronger!",
                                             "There's a Skill to be stronger!"};
    int currentIndex = 0;
    bool isOpen = false;

    static void Template(GameObject& root);
    // The registry's pop-up; nullptr without a pop-up registry.
    static UpgradeTutorialPop* Get();

    // An index outside the lists shows the pop-up with its text and pictures unchanged (logged).
    void Initialize(int index);
    void _OnClickYes();
    void _OnClickLater();

    void OnEnable() override;
    void Update() override;
};
