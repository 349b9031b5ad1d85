#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/DungeonRewardPanel.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The failure of a dungeon run (the gold dungeon's time-out, a failed mate rescue): close, or retry by ticket or
// advertisement. Opens 2.6 s of game time after its routine starts on the game manager.
class DungeonFailPanel final : public Popups {
public:
    DungeonRewardPanel::DungeonType currentDungeonType = DungeonRewardPanel::DungeonType::Gold;
    ObjectRef<Button> closeButton;
    ObjectRef<Button> retryButton;
    ObjectRef<Image> retryAdImage;
    ObjectRef<TextMeshPro_OutlineObject> retryText;
    ObjectRef<TextMeshPro_OutlineObject> retryRemainText;
    ObjectRef<GameObject> retryRemainLayout;
    std::string buttonSpriteList[3] = {"dungeon_pop_button_0", "dungeon_pop_button_1", "dungeon_pop_button_2"};
    std::string adImage = "ad_icon";
    ObjectRef<Button> closeBtn;

    // The pop-up of the game scene's registry ("dungeonFailPop"), created on first use.
    static DungeonFailPanel* Get();
    static void Template(GameObject& root);

    Routine InitializePanel(DungeonRewardPanel::DungeonType dungeonType);
    void OnClickClose();
    void OnClickReEntry();
};
