#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/DungeonRewardPanel.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The dungeons' help: one page per dungeon with a title, a picture and a text; the arrows step through the pages
// and wrap around.
class DungeonInfoPanel final : public Popups {
public:
    using DungeonType = DungeonRewardPanel::DungeonType;

    DungeonType currentDungeonType = DungeonType::Gold;
    ObjectRef<GameObject> mainObject;
    ObjectRef<TextMeshPro_OutlineObject> infoTitleText;
    ObjectRef<TextMeshPro_OutlineObject> infoBodyText;
    ObjectRef<Image> infoScreenImage;
    std::vector<ObjectRef<Image>> infoIndexImageList;
    ObjectRef<Button> closeButton;
    ObjectRef<Button> rightButton;
    ObjectRef<Button> leftButton;
    ObjectRef<Button> mainCloseButton;
    std::vector<std::string> infoScreenSpriteList{"dungeon_help_0", "dungeon_help_1", "dungeon_help_2",
                                                  "dungeon_help_3"};
    std::vector<std::string> infoScreenKorSpriteList{"dungeon_help_kor_0", "dungeon_help_kor_1", "dungeon_help_kor_2",
                                                     "dungeon_help_kor_3"};

    // The pop-up of the game scene's registry ("dungeonInfoPanel"), created on first use.
    static DungeonInfoPanel* Get();
    static void Template(GameObject& root);

    void SetDungeonInfoPanel(int dungeonType, bool isAnimationPlay);
    void OnClickNext(int direction);
    void OnClickClose();
};
