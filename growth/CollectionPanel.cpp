/*
 * Builds the pop-up's object tree in code and fills its list with the sets of the selected tab.
 * Opening and tab clicks both go through OnClickMenu, which stores the tab and calls
 * InitializePanel; that fills the entries, and SortList and PlaceEntries then order and position
 * them. Entries are pooled: they are made when a tab needs more, and hidden when it needs fewer.
 * The tab number ties everything together, since the entries read it back from the panel and reach
 * their levels in the save through TabLevels.
 */
#include "growth/CollectionPanel.h"

#include <cstddef>

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectMask2D.h"
#include "growth/CollectionObject.h"
#include "growth/CollectionUnitObject.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr int SortOrder = 50;
// The order must match the tab numbers used in TabSets and TabLevels.
const char* const TabLabels[CollectionPanel::TabCount] = {"Puppy", "Mate", "Equipment", "Skill"};

// The initializer is there for its side effect: it registers the template during static
// initialization. Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool registered = PopupRegistry::Register(CollectionPanel::PopupName, CollectionPanel::Template);

// One set entry: title, bonus, member cells and the raise button with its dot.
void BuildEntry(GameObject& root) {
    root.name = "collectionObject";
    Image& background = root.AddComponent<Image>();
    background.sprite = "collection_entry";
    UiLayout::Place(background.rectTransform(), "CollectionPanel.entry");
    CollectionObject& entry = root.AddComponent<CollectionObject>();
    entry.titleText = &UiLayout::AddPlaced<RichText>(root, "titleText", "CollectionObject.titleText");
    entry.abilityText = &UiLayout::AddPlaced<RichText>(root, "abilityText", "CollectionObject.abilityText");
    const std::optional<std::vector<float>> step = UiLayout::Values("CollectionObject.cellStep");
    // Without a layout value the step is 0 and the cells all lie on the same spot.
    const float cellStep = step && !step->empty() ? step->front() : 0.0f;
    for (int k = 0; k < CollectionPanel::MemberCells; ++k) {
        Image& grade =
            UiLayout::AddPlaced<Image>(root, "collectionUnitObject" + std::to_string(k), "CollectionObject.cell");
        // Offsets each cell from the shared layout position: with a step of 120, cell 3 sits 360
        // to the right of cell 0.
        grade.rectTransform().anchoredPosition.x += cellStep * static_cast<float>(k);
        CollectionUnitObject& cell = grade.gameObject().AddComponent<CollectionUnitObject>();
        cell.gradeImage = &grade;
        cell.itemImage = &UiLayout::AddPlaced<Image>(grade.gameObject(), "itemImage", "CollectionUnitObject.itemImage");
        cell.levelText =
            &UiLayout::AddPlaced<RichText>(grade.gameObject(), "levelText", "CollectionUnitObject.levelText");
        GameObject& cover = GameObject::Create("coverObject", &grade.gameObject());
        // Half-transparent black stretched over the whole cell. CollectionUnitObject switches it
        // off once the member is above the set's level.
        cover.AddComponent<Image>().color = Color::black().WithAlpha(0.5f);
        UiLayout::Stretch(RectTransform::Of(cover));
        cell.coverObject = &cover;
        // The order matters: InitializeObject pairs cell k with member k.
        entry.collectionUnitObjectList.emplace_back(&cell);
    }
    Image& buttonImage = UiLayout::AddPlaced<Image>(root, "upgradeButton", "CollectionObject.upgradeButton");
    Button& button = buttonImage.gameObject().AddComponent<Button>();
    TextMeshPro_OutlineObject::Create("label", buttonImage.gameObject()).SetTextTR("Upgrade");
    entry.buttonImage = &buttonImage;
    entry.upgradeButton = &button;
    // Attached without types, because the tab is not known yet; InitializeObject sets the type for
    // the tab.
    entry.alarmRed = &AlarmRed::Attach(buttonImage.gameObject(), {});
    // The listener holds an ObjectRef and tests it on each click, so a click does nothing once the
    // reference is empty.
    button.onClick.AddListener([self = ObjectRef<CollectionObject>(&entry)] {
        if (CollectionObject* live = self.Get()) live->OnClickUpgrade();
    });
}
}  // namespace

// Builds the whole pop-up under root and wires its listeners. No entries are made here;
// InitializePanel creates them when a tab is shown.
void CollectionPanel::Template(GameObject& root) {
    CollectionPanel& panel = root.AddComponent<CollectionPanel>();
    UiLayout::Stretch(panel.rectTransform());
    GameObject& body = GameObject::Create("panel", &root);
    Image& bodyImage = body.AddComponent<Image>();
    bodyImage.sprite = "popup_box";
    UiLayout::Place(bodyImage.rectTransform(), "CollectionPanel.panel");
    TextMeshPro_OutlineObject& title = TextMeshPro_OutlineObject::Create("title", body);
    UiLayout::Place(title.rectTransform(), "CollectionPanel.title");
    title.SetTextTR("Collection");

    const std::optional<std::vector<float>> step = UiLayout::Values("CollectionPanel.tabStep");
    const float tabStep = step && !step->empty() ? step->front() : 0.0f;
    const ObjectRef<CollectionPanel> self(&panel);
    for (int tab = 0; tab < TabCount; ++tab) {
        Image& image =
            UiLayout::AddPlaced<Image>(body, "menuButton" + std::to_string(tab), "CollectionPanel.menuButton");
        image.rectTransform().anchoredPosition.x += tabStep * static_cast<float>(tab);
        // Each tab starts with the unselected sprite; OnClickMenu gives the selected one its own.
        image.sprite = panel.menuButtonSpriteList[1];
        Button& button = image.gameObject().AddComponent<Button>();
        button.onClick.AddListener([self, tab] {
            if (CollectionPanel* live = self.Get()) live->OnClickMenu(tab);
        });
        TextMeshPro_OutlineObject::Create("label", image.gameObject()).SetTextTR(TabLabels[tab]);
        // Added in tab order, because OnClickMenu takes the position in this list as the tab
        // number.
        panel.menuButtonImageList.emplace_back(&image);
    }

    ScrollRect& list = UiLayout::AddPlaced<ScrollRect>(body, "scrollView", "CollectionPanel.scrollView");
    list.gameObject().AddComponent<RectMask2D>();
    GameObject& content = GameObject::Create("parent", &list.gameObject());
    UiLayout::Place(RectTransform::Of(content), "CollectionPanel.parent");
    // The list grows downward from the top of the view.
    RectTransform::Of(content).pivot = {0.5f, 1.0f};
    list.content = &RectTransform::Of(content);
    panel.scrollView = &list;
    panel.parent = &content;
    // The build function serves as the prefab that CreateCollectionObject instantiates.
    panel.collectionObject = BuildEntry;

    Image& closeImage = UiLayout::AddPlaced<Image>(body, "closeButton", "CollectionPanel.closeButton");
    closeImage.sprite = "close_button";
    Button& close = closeImage.gameObject().AddComponent<Button>();
    close.onClick.AddListener([self] {
        if (CollectionPanel* live = self.Get()) live->SetVisiblePanel(0);
    });
    panel.closeButton = &close;
    // Left inactive until SetVisiblePanel(1) activates it.
    root.SetActive(false);
}

CollectionPanel* CollectionPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<CollectionPanel>(PopupName) : nullptr;
}

const std::vector<CollectionData>* CollectionPanel::TabSets(int tab) {
    // Static, so that the address returned below stays valid after the call.
    static const std::vector<CollectionData> none;
    const DBManager* db = DBManager::Instance();
    // Without the database a valid tab still gets an empty list, so InitializePanel hides its
    // entries without logging an error. A tab out of range gets nullptr either way.
    if (!db) return tab >= 0 && tab < TabCount ? &none : nullptr;
    switch (tab) {
        case 0:
            return &db->puppyCollectionDataList;
        case 1:
            return &db->mateCollectionDataList;
        case 2:
            return &db->equipmentCollectionDataList;
        case 3:
            return &db->skillCollectionDataList;
        default:
            return nullptr;
    }
}

// The pointer leads into the live save and is not const: CollectionObject::OnClickUpgrade raises a
// level through it.
std::vector<int32_t>* CollectionPanel::TabLevels(int tab) {
    UserCollectionData& levels = Data::pbData.userCollectionData;
    switch (tab) {
        case 0:
            return &levels.puppyLevelList;
        case 1:
            return &levels.mateLevelList;
        case 2:
            return &levels.equipmentLevelList;
        case 3:
            return &levels.skillLevelList;
        default:
            return nullptr;
    }
}

void CollectionPanel::Start() {
    Popups::Start();
}

void CollectionPanel::SetVisiblePanel(int toggle) {
    if (toggle != 1) {
        Hide();
        return;
    }
    gameObject().SetActive(true);
    Show(SortOrder);
    // Reopening runs the same path as a tab click, so the entries are filled again from the
    // current save and the tab's button plays its animation.
    OnClickMenu(currentCollectionIndex);
    // 1 is the top of the list. This comes after the filling, which sets the height of the
    // content.
    if (ScrollRect* list = scrollView.Get()) list->SetVerticalNormalizedPosition(1.0f);
}

void CollectionPanel::OnClickMenu(int menuIndex) {
    // Stored before InitializePanel runs, because the entries ask the panel for the tab while they
    // are being filled.
    currentCollectionIndex = menuIndex;
    for (std::size_t tab = 0; tab < menuButtonImageList.size(); ++tab) {
        if (Image* image = menuButtonImageList[tab].Get())
            image->sprite = menuButtonSpriteList[static_cast<int>(tab) == menuIndex ? 0 : 1];
    }
    // A negative menuIndex turns into a huge value here, but the condition below tests the sign
    // before this is used as an index.
    const auto selected = static_cast<std::size_t>(menuIndex);
    if (UIManager* root = UIManager::Instance(); root && root->animation_contorller && menuIndex >= 0 &&
                                                 selected < menuButtonImageList.size() && menuButtonImageList[selected])
        root->animation_contorller->Play_Button_animation(&menuButtonImageList[selected]->rectTransform());
    InitializePanel();
}

void CollectionPanel::CreateCollectionObject() {
    GameObject& made = GameObject::Instantiate(collectionObject, parent.Get());
    // Not tested for null: BuildEntry puts a CollectionObject on the root of every entry.
    CollectionObject* entry = made.GetComponent<CollectionObject>();
    // Has to be set before the first InitializeObject, or the entry would see tab -1 and stop with
    // an error.
    entry->panel = this;
    collectionObjectList.emplace_back(entry);
}

void CollectionPanel::InitializePanel() {
    const std::vector<CollectionData>* sets = TabSets(currentCollectionIndex);
    if (!sets) {
        Debug::LogError("Set collection data error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return;
    }
    while (collectionObjectList.size() < sets->size()) CreateCollectionObject();
    // Walks the whole pool, not just the sets. Going from a tab with 12 sets to one with 8 fills
    // entries 0 to 7 and hides 8 to 11.
    for (std::size_t i = 0; i < collectionObjectList.size(); ++i) {
        CollectionObject* entry = collectionObjectList[i].Get();
        if (!entry) continue;
        if (i < sets->size()) {
            entry->gameObject().SetActive(true);
            // Remembers the table order, which SortList needs once sibling positions have changed.
            entry->index = static_cast<int>(i);
            entry->InitializeObject(&(*sets)[i]);
        } else {
            entry->gameObject().SetActive(false);
        }
    }
    SortList();
}

// Goes through the entries in table order and moves each one that can be raised to the front, so a
// later one ends up ahead of an earlier one. With five entries of which 1 and 3 can be raised, the
// order becomes 3, 1, 0, 2, 4.
void CollectionPanel::SortList() {
    for (const ObjectRef<CollectionObject>& each : collectionObjectList) {
        CollectionObject* entry = each.Get();
        if (!entry) continue;
        if (entry->isButtonAvail)
            entry->gameObject().SetAsFirstSibling();
        else
            entry->gameObject().SetSiblingIndex(entry->index);
    }
    // Changing sibling order does not set positions, so the entries are laid out anew after each
    // sort.
    PlaceEntries();
}

// The entries stack from the top of the list in sibling order; the list is as tall as the shown ones.
void CollectionPanel::PlaceEntries() {
    GameObject* content = parent.Get();
    if (!content) return;
    const std::optional<std::vector<float>> step = UiLayout::Values("CollectionPanel.entryStep");
    const float entryStep = step && !step->empty() ? step->front() : 0.0f;
    int shown = 0;
    for (GameObject* child : content->children()) {
        CollectionObject* entry = child->GetComponent<CollectionObject>();
        // Hidden pool entries take no place, so they leave no gap between the shown ones.
        if (!entry || !child->activeSelf()) continue;
        // Starts again from the layout position each time; without it the offset below would add
        // up over repeated calls.
        UiLayout::Place(entry->rectTransform(), "CollectionPanel.entry");
        // With a step of 200 the third shown entry lies 400 below the first, and three shown
        // entries make the list 600 tall.
        entry->rectTransform().anchoredPosition.y -= entryStep * static_cast<float>(shown);
        ++shown;
    }
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.sizeDelta.y = entryStep * static_cast<float>(shown);
}
