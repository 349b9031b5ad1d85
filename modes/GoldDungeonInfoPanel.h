#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The gold dungeon's entry: tickets, best damage, the level chosen among those open, start and sweep.
class GoldDungeonInfoPanel final : public Popups {
public:
    ObjectRef<TextMeshPro_OutlineObject> ticketText;
    ObjectRef<TextMeshPro_OutlineObject> bestRecordText;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> clearText;
    ObjectRef<TextMeshPro_OutlineObject> levelInfoText;
    ObjectRef<Button> helpButton;
    ObjectRef<Button> startButton;
    ObjectRef<Button> closeButton;
    ObjectRef<Button> mainCloseButton;
    ObjectRef<Button> levelUpButton;
    ObjectRef<Button> levelDownButton;
    ObjectRef<Button> clearButton;
    std::string buttonImageList[2] = {"sweep_button_on", "sweep_button_off"};
    int CurrentLevel = 1;

    // The pop-up of the game scene's registry ("goldDungeonInfoPanel"), created on first use; Existing creates
    // nothing.
    static GoldDungeonInfoPanel* Get();
    static GoldDungeonInfoPanel* Existing();
    static void Template(GameObject& root);

    void SetVisiblePanel(int toggle);
    void InitializePanel();
    void InitializeLevelInfo();
    void OnClickStart();
    void OnClickClear();
    void OnClickLevelControlButton(int num);
    void OnClickHelp();
};
