#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/RelationshipBar.h"
#include "ui/Popups.h"

class TextMeshPro_OutlineObject;

// The older mate-rescue entry: one mate with its buddy puppy, the mate's relationship and the jail tickets left;
// its start enters the rescue as the selection's start does.
class MateRescueDungeonInfoPanel final : public Popups {
public:
    static constexpr int SortOrder = 50;

    ObjectRef<TextMeshPro_OutlineObject> ticketText;
    ObjectRef<Image> puppyImg;
    ObjectRef<Image> mateImg;
    ObjectRef<Image> gradeImg;
    ObjectRef<TextMeshPro_OutlineObject> nameTxt;
    ObjectRef<TextMeshPro_OutlineObject> relationTxt;
    ObjectRef<TextMeshPro_OutlineObject> expTxt;
    RelationshipBar relationshipBar;
    ObjectRef<Button> helpButton;
    ObjectRef<Button> startButton;
    ObjectRef<Button> closeButton;
    std::vector<std::string> gradeImgList;
    std::vector<std::string> btnSpr;
    // The shown mate's list position, its buddy puppy's, its grade and its relationship.
    int mateIndex = 0;
    int puppyIndex = -1;
    int gradeIndex = 0;
    int relationShipLevel = 0;
    int relationShipExp = 0;

    static void Template(GameObject& root);
    // The scene's pop-up, created on first use; nullptr without a pop-up registry.
    static MateRescueDungeonInfoPanel* Instance();

    void Show(int sortOrder) override;
    // Shows the mate at a list position of the mate table with its buddy puppy (the k-th puppy of the mate's
    // grade for its k-th mate); a position outside the table shows nothing and keeps the start closed.
    void ChangeMate(int index);
    void SetTicketText();
    void OnClickHelp();
    void OnClickStart();
    void OnClickClose();
};
