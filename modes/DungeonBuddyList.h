#pragma once
#include <string>
#include <vector>

#include "data/MateData.h"
#include "data/NewPuppyInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/RelationshipBar.h"

class TextMeshPro_OutlineObject;

// One row of the mate-rescue selection: a mate and its buddy puppy, their relationship, and the enter button,
// covered while the puppy is not owned or the relationship is complete.
class DungeonBuddyList final : public Behaviour {
public:
    std::vector<std::string> gradeImgList;
    ObjectRef<Image> gradeImg;
    ObjectRef<Image> puppyImg;
    ObjectRef<Image> mateImg;
    ObjectRef<TextMeshPro_OutlineObject> nameTxt;
    RelationshipBar relationshipBar;
    ObjectRef<TextMeshPro_OutlineObject> relationTxt;
    ObjectRef<GameObject> blind;
    ObjectRef<Button> btn;
    std::vector<std::string> btnSpr;
    ObjectRef<TextMeshPro_OutlineObject> buttonText;
    NewPuppyInfo thispuppy{0, 0};
    MateData thismate;

    static void Template(GameObject& root);

    // The puppy's and the mate's list positions in the table store; -1 when not listed.
    static int PuppyPosition(const NewPuppyInfo& puppy);
    static int MatePosition(const MateData& mate);
    // The pair may be rescued: the puppy is owned and the relationship is below its last level.
    static bool IsEnterable(const NewPuppyInfo& puppy, const MateData& mate);
    static int RelationshipLevel(const MateData& mate);
    // The grade sprite by the mate's grade letter.
    static int GradeSprite(const std::string& grade);

    void Setup(const NewPuppyInfo& puppy, const MateData& mate);
    void _OnClickEnter();
};
