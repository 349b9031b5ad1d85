#pragma once
#include <string>
#include <vector>

#include "data/CollectionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Popups.h"

class CollectionObject;

// The collection pop-up: the sets of puppies (tab 0), mates (1), equipment (2) and skills (3), sets that can be
// raised first. It keeps its tab between openings while the game runs.
class CollectionPanel final : public Popups {
public:
    static constexpr const char* PopupName = "collectionPanel";
    static constexpr int TabCount = 4;
    static constexpr int MemberCells = 5;

    int currentCollectionIndex = 0;
    Prefab collectionObject;
    ObjectRef<GameObject> parent;
    ObjectRef<ScrollRect> scrollView;
    std::vector<ObjectRef<CollectionObject>> collectionObjectList;
    ObjectRef<Button> closeButton;
    std::vector<ObjectRef<Image>> menuButtonImageList;
    // [0] selected tab, [1] other tab.
    std::vector<std::string> menuButtonSpriteList = {"collection_tab_on", "collection_tab_off"};
    // [0] the set can be raised, [1] it cannot.
    std::vector<std::string> buttonSpriteList = {"collection_button_on", "collection_button_off"};

    static void Template(GameObject& root);
    // The registry's pop-up; nullptr without a pop-up registry.
    static CollectionPanel* Get();

    // 1 shows the pop-up on its current tab; any other value hides it.
    void SetVisiblePanel(int toggle);
    void OnClickMenu(int menuIndex);
    void InitializePanel();
    void CreateCollectionObject();
    // Sets that can be raised first, the others in their table order.
    void SortList();

    // The tab's sets and its level list in the save; nullptr for a tab outside 0 to 3.
    static const std::vector<CollectionData>* TabSets(int tab);
    static std::vector<int32_t>* TabLevels(int tab);

    void Start() override;

private:
    void PlaceEntries();
};
