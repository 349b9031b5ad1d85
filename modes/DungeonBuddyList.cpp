/*
 * Builds and fills one list row that pairs a mate with a puppy. Template creates the row's
 * children once, and Setup rewrites their content for a given pair, so the same row can serve
 * different pairs. A position found in the DBManager tables doubles as the index into the player's
 * own lists in Data::pbData, which is how ownership and relationship level are looked up. A tap
 * hands the stored pair to DungeonBuddyPop, so Setup has to run before the button means anything.
 */
#include "modes/DungeonBuddyList.h"

#include "data/DBManager.h"
#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonBuddyPop.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

using GrowthUi::Label;
using GrowthUi::Picture;

void DungeonBuddyList::Template(GameObject& root) {
    root.name = "DungeonBuddyList";
    DungeonBuddyList& row = root.AddComponent<DungeonBuddyList>();
    Picture("background", root, "buddy_row_bg", "MateRescue.fill", false);
    // Under the row's pictures and texts, so a row that cannot be entered still shows whom it holds.
    row.blind = &Picture("blind", root, "buddy_row_blind", "MateRescue.fill", false).gameObject();
    // The order matters: GradeSprite returns an index into this list, so entry 0 belongs to C and
    // entry 3 to S.
    for (int g = 0; g < 4; ++g) row.gradeImgList.push_back(ItemSprites::Grade(g));
    row.gradeImg = &Picture("gradeImg", root, ItemSprites::Grade(0), "DungeonBuddyList.grade", false);
    row.puppyImg = &Picture("puppyImg", root, ItemSprites::Puppy(0), "DungeonBuddyList.puppy", false);
    row.mateImg = &Picture("mateImg", root, ItemSprites::Mate(0), "DungeonBuddyList.mate", false);
    row.nameTxt = &Label("nameTxt", root, "DungeonBuddyList.name");
    row.relationshipBar.Build(root, "DungeonBuddyList");
    row.relationTxt = &Label("relationTxt", root, "DungeonBuddyList.relation");
    row.btnSpr = {"button_disabled", "button_green"};
    // The tap callback keeps an ObjectRef and tests it before use, so it holds no raw pointer to a
    // row that may be gone.
    ObjectRef<DungeonBuddyList> self = &row;
    row.btn = &GrowthUi::TapButton("btn", root, row.btnSpr[1], "DungeonBuddyList.button", [self] {
        if (self) self->_OnClickEnter();
    });
    row.buttonText = &Label("buttonText", row.btn->gameObject(), "MateRescue.fill");
}

// Matches on the index field but returns the place in the list. With entries whose index is 10, 11
// and 12, a puppy of index 12 gives 2. The first match wins.
int DungeonBuddyList::PuppyPosition(const NewPuppyInfo& puppy) {
    const DBManager* db = DBManager::Instance();
    if (!db) return -1;
    for (std::size_t i = 0; i < db->puppyInfoList.size(); ++i)
        if (db->puppyInfoList[i].index == puppy.index) return static_cast<int>(i);
    return -1;
}

int DungeonBuddyList::MatePosition(const MateData& mate) {
    const DBManager* db = DBManager::Instance();
    if (!db) return -1;
    for (std::size_t i = 0; i < db->mateDataList.size(); ++i)
        if (db->mateDataList[i].index == mate.index) return static_cast<int>(i);
    return -1;
}

// Level 0 also stands for a mate that is not in the table, or whose position lies beyond the end
// of the player's list.
int DungeonBuddyList::RelationshipLevel(const MateData& mate) {
    const int position = MatePosition(mate);
    const auto& mates = Data::pbData.userMateList;
    if (position < 0 || position >= static_cast<int>(mates.size())) return 0;
    return mates[static_cast<std::size_t>(position)].relationShipLevel;
}

bool DungeonBuddyList::IsEnterable(const NewPuppyInfo& puppy, const MateData& mate) {
    const int position = PuppyPosition(puppy);
    const auto& puppies = Data::pbData.userPuppyInfoList;
    // The -1 of an unlisted puppy must be ruled out before the cast, because it would become a
    // huge unsigned index. An entry of level 0 counts as not owned.
    const bool owned = position >= 0 && position < static_cast<int>(puppies.size()) &&
                       puppies[static_cast<std::size_t>(position)].level > 0;
    return owned && RelationshipLevel(mate) < RelationshipBar::MaxLevel;
}

// Any other text, the empty string included, falls back to 0, the same sprite as C.
int DungeonBuddyList::GradeSprite(const std::string& grade) {
    if (grade == "C") return 0;
    if (grade == "B") return 1;
    if (grade == "A") return 2;
    if (grade == "S") return 3;
    return 0;
}

// Copies the pair into the row first, since the later tap reads those copies. Each widget is
// checked on its own, so a missing one skips only its own update.
void DungeonBuddyList::Setup(const NewPuppyInfo& puppy, const MateData& mate) {
    thispuppy = puppy;
    thismate = mate;
    const int puppyPosition = PuppyPosition(puppy);
    const int matePosition = MatePosition(mate);
    if (Image* image = puppyImg.Get()) image->sprite = ItemSprites::Puppy(puppyPosition);
    if (Image* image = mateImg.Get()) image->sprite = ItemSprites::Mate(matePosition);
    if (TextMeshPro_OutlineObject* name = nameTxt.Get()) name->SetText(mate.NameTranslate());
    const int grade = GradeSprite(mate.grade);
    if (Image* image = gradeImg.Get(); image && grade < static_cast<int>(gradeImgList.size()))
        image->sprite = gradeImgList[static_cast<std::size_t>(grade)];
    if (TextMeshPro_OutlineObject* label = buttonText.Get()) label->SetTextTR("Enter");
    const bool enterable = IsEnterable(puppy, mate);
    if (GameObject* cover = blind.Get()) cover->SetActive(!enterable);
    if (Button* button = btn.Get()) {
        // Interactivity and sprite are set from the same flag so that look and behaviour agree:
        // entry 0 of btnSpr is the disabled look, entry 1 the usable one.
        button->interactable = enterable;
        if (Image* look = button->GetComponent<Image>()) look->sprite = btnSpr[enterable ? 1 : 0];
    }
    const int level = RelationshipLevel(mate);
    if (TextMeshPro_OutlineObject* text = relationTxt.Get()) text->SetText(RelationshipBar::Percent(level));
    relationshipBar.Draw(level);
}

void DungeonBuddyList::_OnClickEnter() {
    if (DungeonBuddyPop* pop = DungeonBuddyPop::Instance()) pop->SetupPop(thispuppy, thismate);
}
