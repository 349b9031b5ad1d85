#pragma once
#include <string>
#include <vector>

#include "data/MateData.h"
#include "data/NewPuppyInfo.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "modes/RelationshipBar.h"
#include "ui/Popups.h"

class DungeonBuddyList;
class TextMeshPro_OutlineObject;

// The mate-rescue selection: four grade tabs list each grade's mates with their buddy puppies (the k-th mate of a
// grade with the k-th puppy of that grade); a row opens the pair's detail view, whose start button enters the
// rescue with a jail ticket. The chosen pair stays here for the run and its retries.
class DungeonBuddyPop final : public Popups {
public:
    static constexpr int SortOrder = 50;
    static constexpr int Grades = 4;
    static constexpr int DungeonIndex = 3;

    ObjectRef<Button> mainPopCloseButton;
    ObjectRef<Button> helpButton;
    ObjectRef<Button> closeButton;
    ObjectRef<Button> mainCloseButton;
    std::vector<ObjectRef<Button>> topTabBtns;
    std::vector<std::string> topTabBtnsSprites;
    ObjectRef<ScrollRect> listScrollView;
    int currentIndex = -1;
    std::vector<ObjectRef<DungeonBuddyList>> dungeonBuddyLists;
    int currentBuddyListIdx = 0;
    ObjectRef<GameObject> listParent;
    ObjectRef<GameObject> detailRect;
    ObjectRef<Image> puppyImg;
    ObjectRef<Image> mateImg;
    ObjectRef<TextMeshPro_OutlineObject> nameTxt;
    ObjectRef<TextMeshPro_OutlineObject> relationTxt;
    ObjectRef<TextMeshPro_OutlineObject> infoText;
    ObjectRef<TextMeshPro_OutlineObject> relationshipAbilityValueText1;
    ObjectRef<TextMeshPro_OutlineObject> relationshipAbilityValueText2;
    RelationshipBar relationshipBar;
    ObjectRef<Button> startBtn;
    std::vector<std::string> btnSpr;
    int unitIndex = 0;
    int mateidx = 0;
    int puppyidx = 0;
    int gradeidx = 0;

    static void Template(GameObject& root);
    // The scene's pop-up, created on first use; nullptr without a pop-up registry.
    static DungeonBuddyPop* Instance();

    void Show(int sortOrder) override;
    void _OnClickTopTab(int idx);
    void ShowList(int idx);
    void RefreshList();
    void SetupPop(const NewPuppyInfo& puppy, const MateData& mate);
    void _OnClickDetailExit();
    void _OnClickRightButton();
    void _OnClickLeftButton();
    void _OnClickStart();
    // The rescue of the chosen pair, entered from the pop-up from (this one or the older entry panel), which hides.
    // Without a jail ticket only the notice shows.
    void StartRescue(Popups& from);
    // Chooses the pair for the rescue without the detail view: the puppy's and the mate's list positions.
    void ChoosePair(int puppyPosition, int matePosition, int grade);
    void OnClickHelp();
    void _OnClickExit();

    // The mates and the puppies of a grade, in table order.
    static std::vector<const MateData*> MatesOfGrade(int grade);
    static std::vector<const NewPuppyInfo*> PuppiesOfGrade(int grade);

private:
    // Rows of the current tab: one per mate of the grade.
    int ShownRows() const;
    void StepDetail(int step);
};
