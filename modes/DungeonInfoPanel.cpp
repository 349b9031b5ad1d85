/*
 * Fills one shared help pop-up with whichever dungeon page is asked for. Template builds the
 * widgets, and SetDungeonInfoPanel alone shows and fills them, both on opening and when paging.
 * The page number is kept in currentDungeonType; OnClickNext reads it, works out the neighbouring
 * page and calls SetDungeonInfoPanel again without the opening animation.
 */
#include "modes/DungeonInfoPanel.h"

#include "data/LanguageManager.h"
#include "engine/io/PlayerPrefs.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonKind.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr const char* PopupName = "dungeonInfoPanel";
constexpr int PopupSortOrder = 50;
constexpr float PanelScale = 0.6f;

struct Page {
    const char* title;
    int body;
};
// Row order is the dungeon index, so it must match DungeonType and the two picture lists. The
// title goes through SetTextTR, the body number through GetTranslate.
const Page pages[DungeonKind::Count] = {
    {"Mine Part-Time", 1254}, {"Boss Battle", 1269}, {"Mystery Dungeon", 1276}, {"Mate Rescue Dungeon", 1257}};

const Color dotColor{0.86f, 0.86f, 0.86f, 1.0f};
const Color currentDotColor{0.2f, 0.75f, 0.55f, 1.0f};

// Runs during static initialisation for its side effect: the registry then knows the template
// under the name that Get asks for.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, DungeonInfoPanel::Template);
}  // namespace

DungeonInfoPanel* DungeonInfoPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<DungeonInfoPanel>(PopupName) : nullptr;
}

void DungeonInfoPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    DungeonInfoPanel& pop = root.AddComponent<DungeonInfoPanel>();
    UiLayout::Stretch(pop.rectTransform());
    // Handlers capture this reference, not the raw pointer, so a tap looks the pop-up up again and
    // does nothing once it is gone.
    const ObjectRef<DungeonInfoPanel> self(&pop);
    const auto Close = [self] {
        if (DungeonInfoPanel* live = self.Get()) live->OnClickClose();
    };
    pop.mainCloseButton = &TapButton("mainCloseButton", root, "empty_back", "DungeonInfo.back", Close);
    GameObject& panel = Picture("mainObject", root, "popup_box", "DungeonInfo.panel").gameObject();
    pop.mainObject = &panel;
    pop.infoTitleText = &Label("infoTitleText", panel, "DungeonInfo.title");
    pop.infoScreenImage = &Picture("infoScreenImage", panel, "dungeon_help_0", "DungeonInfo.screen", false);
    pop.infoBodyText = &Label("infoBodyText", panel, "DungeonInfo.body");
    for (int i = 0; i < DungeonKind::Count; ++i) {
        Image& dot = Picture("dot" + std::to_string(i), panel, "page_dot", "DungeonInfo.dot", false);
        // 1.5 is the middle of indices 0 to 3, so the dots land at -60, -20, 20 and 60 around the
        // layout position. Another page count needs another centre.
        dot.rectTransform().anchoredPosition.x += 40.0f * (static_cast<float>(i) - 1.5f);
        pop.infoIndexImageList.emplace_back(&dot);
    }
    pop.closeButton = &TapButton("closeButton", panel, "close_button", "DungeonInfo.close", Close);
    pop.rightButton = &TapButton("rightButton", panel, "arrow_right", "DungeonInfo.right", [self] {
        if (DungeonInfoPanel* live = self.Get()) live->OnClickNext(1);
    });
    pop.leftButton = &TapButton("leftButton", panel, "arrow_left", "DungeonInfo.left", [self] {
        if (DungeonInfoPanel* live = self.Get()) live->OnClickNext(-1);
    });
    root.SetActive(false);
}

// A number outside the pages still opens the pop-up and is stored, but picture, title and body
// keep their former content and no dot is highlighted.
void DungeonInfoPanel::SetDungeonInfoPanel(int dungeonType, bool isAnimationPlay) {
    Show(PopupSortOrder);
    if (isAnimationPlay && mainObject) {
        UIManager* root = UIManager::Instance();
        if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr)
            animations->Play_Panel_animation(&RectTransform::Of(*mainObject), PanelScale);
    }
    currentDungeonType = static_cast<DungeonType>(dungeonType);
    const bool korean = PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey) == LanguageManager::Korean;
    const std::vector<std::string>& pictures = korean ? infoScreenKorSpriteList : infoScreenSpriteList;
    if (Image* screen = infoScreenImage.Get();
        screen && dungeonType >= 0 && dungeonType < static_cast<int>(pictures.size()))
        screen->sprite = pictures[static_cast<std::size_t>(dungeonType)];
    // Every dot is recoloured, which also clears the highlight of the page just left.
    for (std::size_t i = 0; i < infoIndexImageList.size(); ++i) {
        if (Image* dot = infoIndexImageList[i].Get())
            dot->color = static_cast<int>(i) == dungeonType ? currentDotColor : dotColor;
    }
    if (dungeonType < 0 || dungeonType >= DungeonKind::Count) return;
    const Page& page = pages[dungeonType];
    if (TextMeshPro_OutlineObject* title = infoTitleText.Get()) title->SetTextTR(page.title);
    if (TextMeshPro_OutlineObject* body = infoBodyText.Get()) body->SetText(LanguageManager::GetTranslate(page.body));
}

// The number of dots sets the wrap. With four dots last is 3: page 3 plus 1 gives 4 and becomes 0,
// page 0 minus 1 gives -1 and becomes 3.
void DungeonInfoPanel::OnClickNext(int direction) {
    const int last = static_cast<int>(infoIndexImageList.size()) - 1;
    int page = static_cast<int>(currentDungeonType) + direction;
    if (page < 0) page = last;
    if (page > last) page = 0;
    SetDungeonInfoPanel(page, false);
}

void DungeonInfoPanel::OnClickClose() {
    Hide();
}
