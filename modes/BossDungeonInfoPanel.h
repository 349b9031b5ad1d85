#pragma once
#include <optional>
#include <string>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "battle/SupportUnitObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The boss dungeon's entry: the party as three cards, the third of which a friend's party slot may lend for the
// run, the equipment, the power, tickets and best damage, start and sweep.
class BossDungeonInfoPanel final : public Popups {
public:
    std::optional<PublicUserInfoData> publicUserInfoData;
    std::vector<ObjectRef<SupportUnitObject>> supportUnits;
    std::vector<ObjectRef<Image>> equipmentImageList;
    ObjectRef<TextMeshPro_OutlineObject> ticketText;
    ObjectRef<TextMeshPro_OutlineObject> bestRecordText;
    ObjectRef<TextMeshPro_OutlineObject> currentPowerText;
    ObjectRef<TextMeshPro_OutlineObject> clearText;
    ObjectRef<Button> helpButton;
    ObjectRef<Button> changeSupportUnitButton;
    ObjectRef<Button> startButton;
    ObjectRef<Button> closeButton;
    ObjectRef<Button> mainCloseButton;
    ObjectRef<Button> clearButton;
    std::string emptySprite = "empty_slot";
    std::string buttonImageList[2] = {"sweep_button_on", "sweep_button_off"};

    // The pop-up of the game scene's registry ("bossDungeonInfoPanel"), created on first use; Existing creates
    // nothing.
    static BossDungeonInfoPanel* Get();
    static BossDungeonInfoPanel* Existing();
    // The pop-up is shown.
    static bool IsOpen();
    static void Template(GameObject& root);

    void SetVisiblePanel(int toggle);
    void InitializePanel(std::optional<PublicUserInfoData> publicUserInfoData);
    void SetEquipmentImage();
    void OnClickAddFriendSupportUnit();
    void OnClickStart();
    void OnClickClear();
    void OnClickHelp();

    // The friend slot that is lent: the chosen slot when the profile has it, else none.
    int BorrowedSlot() const;
};
