#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The square cell that pictures one received item: grade background, picture, grade word in the grade's colour,
// amount, new mark, and for grades 2 and 3 an animated box behind and in front of the picture. Filled either by
// reward kind (reward pop-up, dungeon reward lists) or by summon kind (summon results).
class Item_Object final : public UiBehaviour {
public:
    ObjectRef<Image> background_image;
    ObjectRef<Image> itemImage;
    ObjectRef<Image> puppyImage;
    ObjectRef<Image> new_image;
    ObjectRef<GameObject> expText;
    ObjectRef<TextMeshPro_OutlineObject> stockText;
    ObjectRef<TextMeshPro_OutlineObject> gradeText;
    ObjectRef<SkeletonAnimator> backgroundSpine;
    ObjectRef<SkeletonAnimator> forgroundSpine;
    ObjectRef<SkeletonAnimator> rewardSpine;
    ObjectRef<SkeletonAnimator> sg_appearence;
    ObjectRef<SkeletonAnimator> sg_leave;
    ObjectRef<GameObject> lockGo;

    // The grade word's colour, "#DDDDDD" ... "#FF5D59" for grades 0-4; white for any other grade.
    static std::string GradeColor(int gradeIndex);

    // A cell named name under parent with every widget; the layout row "Item_Object" sizes it.
    static Item_Object& Create(const std::string& name, GameObject& parent);

    // One reward of kind itemType. sprite, when given, replaces the kind's picture. False when the grade has no
    // colour: the cell is left as filled so far.
    bool InitializeObjectByReward(int itemType, int equipmentType, int gradeIndex, int itemIndex, int64_t value,
                                  bool isNew, const std::optional<std::string>& sprite);
    // One summon result of summon kind index (0 puppy, 1 mate, 2 equipment, 3 skill); the amount is emptied.
    void InitializeObjectBySummon(int index, int equipmentType, int gradeIndex, int itemIndex, int64_t value,
                                  bool isNew);
    // The summon form's appearance: "appearance", 0.333 s of game time, then "leave".
    Routine PlayNoEffect();

private:
    void ShowPicture(Image* image, const std::string& sprite);
    void HidePictures();
    void ShowGradeWord(const std::string& word);
    void HideGradeWord();
    // The summon kinds' pictures and words (reward kinds 2, 3, 4, 5). False for equipment outside 0-2: the
    // previous picture and word stay.
    bool SetUnit(int rewardKind, int equipmentType, int itemIndex);
    void ShowBoxes(int gradeIndex);
    void HideBoxes();
};
