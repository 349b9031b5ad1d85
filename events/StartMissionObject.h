#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

// One starting-mission row: the title with its progress, the reward and the claim button, locked on days not open
// yet and stamped once claimed.
class StartMissionObject final : public UiBehaviour {
public:
    enum class Look { Locked, InProgress, Claimable, Claimed };

    int date = 0;
    int index = 0;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<Image> rewardImage;
    ObjectRef<TextMeshPro_OutlineObject> rewardText;
    ObjectRef<Button> receiveButton;
    ObjectRef<TextMeshPro_OutlineObject> buttonText;
    ObjectRef<GameObject> cover;
    ObjectRef<GameObject> stamp;
    // Finished first, the other looks second.
    std::vector<std::string> buttonSpriteList = {"mission_button_on", "mission_button_off"};
    Look look = Look::Locked;

    static StartMissionObject& Create(GameObject& parent, int slot);
    // Binds the row to (date, index) and draws it; a pair the table lacks hides the row.
    void InitializeObject(int date, int index);
    void _OnClickReceiveButton();
};
