/*
 * Builds the pop-up that shows one mate beside its buddy puppy and hands that pair to
 * DungeonBuddyPop when the player starts the rescue. Template creates the widgets once and leaves
 * them hidden; Show refreshes the tickets and runs ChangeMate for the last mate shown. ChangeMate
 * resolves the pair and stores its positions and grade in the fields, and OnClickStart later reads
 * those fields instead of looking the pair up again. A failed lookup is carried in the same way,
 * as a puppyIndex of -1 with the start button disabled.
 */
#include "modes/MateRescueDungeonInfoPanel.h"

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonBuddyList.h"
#include "modes/DungeonBuddyPop.h"
#include "modes/DungeonInfoPanel.h"
#include "modes/DungeonKind.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

using GrowthUi::Label;
using GrowthUi::Picture;
using GrowthUi::TapButton;

namespace {
// Registration and Instance both use this key, so the two must stay the same for the lookup to
// find the template.
constexpr const char* PopupName = "mateRescueDungeonInfoPanel";
// The constant exists for its initializer, which registers the template during static
// initialization; nothing reads the value.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, MateRescueDungeonInfoPanel::Template);

// The buddy puppy of a mate: the puppy of the mate's grade at the mate's place among its grade.
const NewPuppyInfo* BuddyOf(const MateData& mate) {
    // Both lists hold one grade only and are paired by position: the third mate of a grade (k = 2)
    // gets puppies[2]. With four mates and three puppies, the fourth mate gets nullptr, which
    // ChangeMate treats like an invalid position.
    const std::vector<const MateData*> mates = DungeonBuddyPop::MatesOfGrade(mate.gradeIndex);
    const std::vector<const NewPuppyInfo*> puppies = DungeonBuddyPop::PuppiesOfGrade(mate.gradeIndex);
    for (std::size_t k = 0; k < mates.size() && k < puppies.size(); ++k)
        if (mates[k]->index == mate.index) return puppies[k];
    return nullptr;
}

// looks holds the disabled sprite at 0 and the enabled one at 1, so it needs two entries in that
// order.
void SetStart(Button* start, const std::vector<std::string>& looks, bool enterable) {
    if (!start) return;
    start->interactable = enterable;
    if (Image* look = start->GetComponent<Image>()) look->sprite = looks[enterable ? 1 : 0];
}
}  // namespace

void MateRescueDungeonInfoPanel::Template(GameObject& root) {
    MateRescueDungeonInfoPanel& pop = root.AddComponent<MateRescueDungeonInfoPanel>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    const ObjectRef<MateRescueDungeonInfoPanel> self(&pop);
    // Turns a member function into a tap handler. The handler holds an ObjectRef and not the raw
    // pointer, so a tap that arrives after the pop-up is gone does nothing.
    const auto call = [self](void (MateRescueDungeonInfoPanel::*method)()) {
        return [self, method] {
            if (MateRescueDungeonInfoPanel* live = self.Get()) (live->*method)();
        };
    };
    GameObject& panel = Picture("panel", root, "popup_box", "DungeonEntry.panel").gameObject();
    Label("title", panel, "DungeonEntry.title", "Mate Rescue Dungeon");
    pop.closeButton = &TapButton("closeButton", panel, "close_button", "DungeonEntry.close",
                                 call(&MateRescueDungeonInfoPanel::OnClickClose));
    pop.helpButton = &TapButton("helpButton", panel, "help_button", "DungeonEntry.help",
                                call(&MateRescueDungeonInfoPanel::OnClickHelp));
    pop.ticketText = &Label("ticketText", panel, "DungeonEntry.ticket");
    // Has to be filled before the grade picture below is created, because that takes entry 0 as
    // its first sprite.
    for (int g = 0; g < DungeonBuddyPop::Grades; ++g) pop.gradeImgList.push_back(ItemSprites::Grade(g));
    pop.gradeImg = &Picture("gradeImg", panel, pop.gradeImgList[0], "MateRescueInfo.grade", false);
    pop.puppyImg = &Picture("puppyImg", panel, ItemSprites::Puppy(0), "MateRescueInfo.puppy", false);
    pop.mateImg = &Picture("mateImg", panel, ItemSprites::Mate(0), "MateRescueInfo.mate", false);
    pop.nameTxt = &Label("nameTxt", panel, "MateRescueInfo.name");
    pop.relationshipBar.Build(panel, "MateRescueInfo");
    pop.relationTxt = &Label("relationTxt", panel, "MateRescueInfo.relation");
    pop.expTxt = &Label("expTxt", panel, "MateRescueInfo.exp");
    // The order is the one SetStart indexes by: entry 0 for a closed start, entry 1 for an open
    // one.
    pop.btnSpr = {"button_disabled", "button_green"};
    pop.startButton = &TapButton("startButton", panel, pop.btnSpr[1], "MateRescueInfo.start",
                                 call(&MateRescueDungeonInfoPanel::OnClickStart));
    Label("label", pop.startButton->gameObject(), "DungeonEntry.buttonLabel", "Start");
    root.SetActive(false);
}

MateRescueDungeonInfoPanel* MateRescueDungeonInfoPanel::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<MateRescueDungeonInfoPanel>(PopupName) : nullptr;
}

// Running ChangeMate again with the stored index re-reads the player's records, so a level or EXP
// gained since the last showing appears without the caller naming the mate again.
void MateRescueDungeonInfoPanel::Show(int sortOrder) {
    Popups::Show(sortOrder);
    SetTicketText();
    ChangeMate(mateIndex);
}

// Only the first number is looked up; the 2 is fixed text, so one ticket reads "(1/2)".
void MateRescueDungeonInfoPanel::SetTicketText() {
    if (TextMeshPro_OutlineObject* text = ticketText.Get())
        text->SetText(Formatter::Format("({0}/2)", {DungeonKind::Tickets(DungeonBuddyPop::DungeonIndex)}));
}

void MateRescueDungeonInfoPanel::ChangeMate(int index) {
    mateIndex = index;
    const DBManager* db = DBManager::Instance();
    // The range is checked before the table is indexed, and a missing database counts as an
    // invalid position.
    const bool listed = db && index >= 0 && index < static_cast<int>(db->mateDataList.size());
    const MateData* mate = listed ? &db->mateDataList[static_cast<std::size_t>(index)] : nullptr;
    const NewPuppyInfo* puppy = mate ? BuddyOf(*mate) : nullptr;
    if (!mate || !puppy) {
        Debug::LogError("MateRescueDungeonInfoPanel: no mate with a buddy puppy at position " + std::to_string(index));
        // Clears the puppy of an earlier successful call, so OnClickStart cannot start with the
        // previous pair. The return comes before any picture or text is touched.
        puppyIndex = -1;
        SetStart(startButton.Get(), btnSpr, false);
        return;
    }
    puppyIndex = DungeonBuddyList::PuppyPosition(*puppy);
    gradeIndex = mate->gradeIndex;
    const auto& records = Data::pbData.userMateList;
    // The player's records are read at the same position as the mate table. When that list is
    // shorter, the mate has no record yet and is shown with level 0 and 0 EXP.
    const UserMateData* record =
        index < static_cast<int>(records.size()) ? &records[static_cast<std::size_t>(index)] : nullptr;
    relationShipLevel = record ? record->relationShipLevel : 0;
    relationShipExp = record ? record->relationShipExp : 0;
    if (Image* image = puppyImg.Get()) image->sprite = ItemSprites::Puppy(puppyIndex);
    if (Image* image = mateImg.Get()) image->sprite = ItemSprites::Mate(index);
    const int grade = DungeonBuddyList::GradeSprite(mate->grade);
    if (Image* image = gradeImg.Get(); image && grade < static_cast<int>(gradeImgList.size()))
        image->sprite = gradeImgList[static_cast<std::size_t>(grade)];
    if (TextMeshPro_OutlineObject* name = nameTxt.Get()) name->SetText(mate->NameTranslate());
    if (TextMeshPro_OutlineObject* text = relationTxt.Get()) text->SetText(RelationshipBar::Percent(relationShipLevel));
    relationshipBar.Draw(relationShipLevel);
    if (TextMeshPro_OutlineObject* text = expTxt.Get())
        text->SetText(LanguageManager::TranslateSingleWord("EXP") + " " + std::to_string(relationShipExp));
    // Comes last because it needs both halves of the pair; it also reopens a start button that an
    // earlier failed call had closed.
    SetStart(startButton.Get(), btnSpr, DungeonBuddyList::IsEnterable(*puppy, *mate));
}

void MateRescueDungeonInfoPanel::OnClickHelp() {
    if (DungeonInfoPanel* help = DungeonInfoPanel::Get())
        help->SetDungeonInfoPanel(static_cast<int>(DungeonInfoPanel::DungeonType::Buddy), true);
}

void MateRescueDungeonInfoPanel::OnClickStart() {
    DungeonBuddyPop* selection = DungeonBuddyPop::Instance();
    if (!selection) {
        Debug::LogError("MateRescueDungeonInfoPanel: no mate-rescue selection to start the rescue from");
        return;
    }
    // Holds even if the tap arrives while the button is disabled: -1 means that ChangeMate has
    // stored no valid pair.
    if (puppyIndex < 0) return;
    // The rescue reads its pair from the selection.
    selection->ChoosePair(puppyIndex, mateIndex, gradeIndex);
    selection->StartRescue(*this);
}

void MateRescueDungeonInfoPanel::OnClickClose() {
    Hide();
}
