/*
 * Builds a bottom pop-up with two goods counters above a relic library with grade filters.
 * Template creates and links the parts, and each counter gets its kind of goods before it is first
 * filled. Enabling the pop-up refreshes the counters from the saved user data, so amounts changed
 * while it was hidden appear when it opens again. The filter buttons report to RelicLibraryPanel,
 * while the other two leave for the dungeon panel or toggle the pop-up shut.
 */
#include "growth/RelicPop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "growth/GrowthUi.h"
#include "growth/LibraryBar.h"
#include "growth/RelicItemResource.h"
#include "growth/RelicLibraryPanel.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "relicPop";
// The order must match RelicBtnGrades, because the position in this array is cast to that enum on
// a tap.
constexpr const char* GradeNames[] = {"All", "S", "A", "B", "C"};

[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, RelicPop::Template);

Button& AddButton(const std::string& name, GameObject& parent, const std::string& label, const std::string& layoutKey) {
    return GrowthUi::CaptionButton(name, parent, "popup_button", layoutKey, label);
}
}  // namespace

void RelicPop::Template(GameObject& root) {
    RelicPop& pop = root.AddComponent<RelicPop>();
    pop.type = PopupType::BottomPopup;
    UiLayout::Place(pop.rectTransform(), "RelicPop.root");
    Image& body = GameObject::Create("body", &root).AddComponent<Image>();
    body.sprite = "popup_box";
    UiLayout::Stretch(body.rectTransform());

    constexpr RelicGoods Goods[] = {RelicGoods::MysteryPiece, RelicGoods::Upgrade1};
    for (int i = 0; i < 2; ++i) {
        GameObject& counter = GameObject::Create("relicItemResource" + std::to_string(i), &body.gameObject());
        UiLayout::Place(RectTransform::Of(counter), "RelicPop.resource" + std::to_string(i));
        RelicItemResource& resource = counter.AddComponent<RelicItemResource>();
        // Overrides the default kind, which would otherwise make both counters show the same
        // goods.
        resource.wanytype = Goods[i];
        Image& image = GameObject::Create("itemImage", &counter).AddComponent<Image>();
        image.raycastTarget = false;
        UiLayout::Place(image.rectTransform(), "RelicPop.resourceImage");
        resource.itemImage = &image;
        TextMeshPro_OutlineObject& count = TextMeshPro_OutlineObject::Create("countText", counter);
        UiLayout::Place(count.rectTransform(), "RelicPop.resourceText");
        resource.countText = &count;
        pop.relicItemResourceList.emplace_back(&resource);
    }
    AddButton("dungeonButton", body.gameObject(), "Dungeon", "RelicPop.dungeonButton")
        .onClick.AddListener([self = ObjectRef<RelicPop>(&pop)] {
            if (RelicPop* shown = self.Get()) shown->_OnClickDungeon();
        });
    // Closing is the same toggle that opens the pop-up; it is static, so the handler captures
    // nothing.
    AddButton("relicButton", body.gameObject(), "Close", "RelicPop.relicButton").onClick.AddListener([] {
        _OnClickRelic();
    });

    GameObject& library = GameObject::Create("relicLibraryPanel", &body.gameObject());
    UiLayout::Place(RectTransform::Of(library), "RelicPop.library");
    RelicLibraryPanel& panel = library.AddComponent<RelicLibraryPanel>();
    for (int g = 0; g < 5; ++g) {
        Button& filter = AddButton(std::string("grade") + GradeNames[g], library, GradeNames[g], "RelicPop.filter");
        RectTransform& rect = RectTransform::Of(filter.gameObject());
        // All filters are placed by one layout key and then shifted by their index: with a step of
        // 80, "B" at index 3 moves 240 to the right. Without a step value they keep the common
        // place.
        if (const auto step = UiLayout::Values("RelicPop.filterStep"); step && !step->empty())
            rect.anchoredPosition.x += static_cast<float>(g) * (*step)[0];
        // g is captured by value because the loop variable is gone by the time of a tap.
        filter.onClick.AddListener([self = ObjectRef<RelicLibraryPanel>(&panel), g] {
            if (RelicLibraryPanel* shown = self.Get()) shown->_OnClickType(static_cast<RelicBtnGrades>(g));
        });
        // Appended in grade order, since the panel finds the button to light by the grade's
        // number.
        panel.btns.emplace_back(&filter);
    }
    GameObject& cells = GameObject::Create("relicSlotParent", &library);
    UiLayout::Place(RectTransform::Of(cells), "RelicPop.cells");
    panel.relicSlotParent = &RectTransform::Of(cells);
    // Has to follow the loop: it lights the button of the default grade, "All", and would find an
    // empty list before it.
    panel.InitializeRelicSlot();
    pop.relicLibraryPanel = &panel;
    root.SetActive(false);
}

void RelicPop::_OnClickRelic() {
    LibraryBar::TogglePop(PopupName, LibraryBarIndex, true);
}

void RelicPop::_OnClickDungeon() {
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    // The pop-up hides itself even when there is no UIManager to open the dungeon panel.
    Hide();
}

void RelicPop::InitializeData() {
    for (const ObjectRef<RelicItemResource>& counter : relicItemResourceList) {
        if (RelicItemResource* shown = counter.Get()) shown->InitializeData();
    }
}

void RelicPop::OnEnable() {
    InitializeData();
}
