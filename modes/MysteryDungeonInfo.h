#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The mystery dungeon's entry: tickets, the best stage level, the pieces owned, help and start.
class MysteryDungeonInfo final : public Popups {
public:
    ObjectRef<TextMeshPro_OutlineObject> ticketText;
    ObjectRef<TextMeshPro_OutlineObject> bestRecordText;
    ObjectRef<TextMeshPro_OutlineObject> mysteryPeiceValueText;
    ObjectRef<TextMeshPro_OutlineObject> clearText;
    ObjectRef<Button> helpButton;
    ObjectRef<Button> startButton;
    ObjectRef<Button> pieceHelpButton;
    ObjectRef<Button> clearButton;
    ObjectRef<GameObject> mysteryPieceInfoImage;
    std::string buttonImageList[2] = {"sweep_button_on", "sweep_button_off"};

    // The pop-up of the game scene's registry ("mysteryDungeonInfo"), created on first use.
    static MysteryDungeonInfo* Get();
    static void Template(GameObject& root);

    void InitializePanel();
    void OnClickStart();
    void OnClickHelp();
    void OnClickHelpMysteryPiece();
    void SetVisiblePanel(int toggle);

    void OnEnable() override;
};
