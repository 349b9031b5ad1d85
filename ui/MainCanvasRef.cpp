/*
 * Builds the main canvas tree in code and gives other code access to its panels. Template creates
 * the objects first, then adds the holder and fills in its references, which BuildSkillRow and the
 * upgrade panel wiring rely on. Awake publishes the holder, so that instance() can return it
 * without a search. The bottom-menu panels are not part of that tree: GetPanel builds one from its
 * MenuPanelRegistry entry on first request and remembers it in panels, and SetPanelVisible and
 * rambleMenu reach their panels through GetPanel.
 */
#include "ui/MainCanvasRef.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "growth/Upgrade_panel.h"
#include "minigames/RambleMenu.h"
#include "modes/Dungeon_panel.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
// The child is stretched by UiLayout::Stretch; passing false for active leaves it hidden until
// other code switches it on.
GameObject& AddChild(const char* name, GameObject& parent, bool active = true) {
    GameObject& child = GameObject::Create(name, &parent);
    UiLayout::Stretch(RectTransform::Of(child));
    child.SetActive(active);
    return child;
}

// The layout entry is looked up by the object's name: "exitButton" is placed by
// "MainCanvasRef.exitButton". Renaming a button here therefore needs a layout entry of the new
// name.
Button& AddButton(const char* name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& image = object.AddComponent<Image>();
    UiLayout::Place(image.rectTransform(), std::string("MainCanvasRef.") + name);
    return object.AddComponent<Button>();
}
}  // namespace

// The scene is searched only while _instance is empty, for example before Awake has run. The
// result can still be nullptr, so callers check it, as PlaceInGamePop does.
MainCanvasRef* MainCanvasRef::instance() {
    if (!_instance) _instance = Object::FindObjectOfType<MainCanvasRef>(true);
    return _instance.Get();
}

void MainCanvasRef::Template(GameObject& root) {
    root.name = "MainCanvas";
    Canvas& mainCanvas = UiLayout::AddCanvas(root, "MainCanvasRef.canvas");
    GameObject& safeArea = AddChild("safeAreaRect", root);
    // The stage layout's panels, switched off as one during a PvP race.
    GameObject& stageLayout = AddChild("uiParent", safeArea);
    GameObject& home = AddChild("upgrade_panel", stageLayout);
    GameObject& scroll = AddChild("scrollbar", home);
    ScrollRect& list = scroll.AddComponent<ScrollRect>();
    GameObject& content = AddChild("content", scroll);
    list.content = &RectTransform::Of(content);
    GameObject& middle = AddChild("middleParent", stageLayout);
    // The bottom-menu screens open here, in front of the HUD's shortcut columns and unlock lines, under the pop-ups.
    Canvas& screens = middle.AddComponent<Canvas>();
    screens.overrideSorting = true;
    screens.sortingOrder = UiLayout::Order("MainCanvasRef.middleParent.canvas");
    GameObject& bar = GameObject::Create("bottom_panel", &stageLayout);
    Bottom_panel& bottom = bar.AddComponent<Bottom_panel>();
    UiLayout::Place(bottom.rectTransform(), "MainCanvasRef.bottom_panel");
    GameObject& dead = AddChild("deadPanel", safeArea, false);
    GameObject& gamePop = AddChild("gamePopParent", safeArea);
    GameObject& damageTexts = AddChild("damage_text_panel", root);
    GameObject& exitPanel = AddChild("exit_popup_panel", root, false);
    exitPanel.AddComponent<Image>().color = Color::black().WithAlpha(0.5f);
    Button& exit = AddButton("exitButton", exitPanel);
    Button& cancel = AddButton("exitCancleButton", exitPanel);
    GameObject& dungeonExit = AddChild("dungeonExitPanel", root, false);
    // The question asked over a dungeon's battle screen, whose reward list grows under it.
    Canvas& inFront = dungeonExit.AddComponent<Canvas>();
    inFront.overrideSorting = true;
    inFront.sortingOrder = UiLayout::Order("MainCanvasRef.dungeonExitPanel.canvas");
    dungeonExit.AddComponent<Image>().color = Color::black().WithAlpha(0.5f);
    GameObject& dungeonExitMain = GameObject::Create("dungeonExitMainPanel", &dungeonExit);
    dungeonExitMain.AddComponent<Image>().sprite = "popup_box";
    UiLayout::Place(RectTransform::Of(dungeonExitMain), "MainCanvasRef.dungeonExitMainPanel");
    TextMeshPro_OutlineObject& question = TextMeshPro_OutlineObject::Create("text", dungeonExitMain);
    UiLayout::Place(question.rectTransform(), "MainCanvasRef.dungeonExitText");
    question.SetTextTR("Leave the dungeon? Nothing is paid and the ticket stays.");
    Button& dungeonExitButton = AddButton("dungeonExitButton", dungeonExitMain);
    Button& dungeonExitClose = AddButton("dungeonExitPanelCloseButton", dungeonExitMain);
    GameObject& cover = AddChild("cover_panel", root, false);
    Image& coverImage = cover.AddComponent<Image>();
    // The cover starts inactive and with alpha 0, so activating it alone does not black out the
    // screen; its alpha has to be raised as well.
    coverImage.color = Color::black().WithAlpha(0.0f);

    // The references can be filled only now that the whole tree exists. Awake reads safeAreaRect,
    // so the fit to the safe area depends on Awake running after these assignments.
    MainCanvasRef& holder = root.AddComponent<MainCanvasRef>();
    holder.canvasRect = &mainCanvas.rectTransform();
    holder.safeAreaRect = &RectTransform::Of(safeArea);
    holder.uiParent = &stageLayout;
    holder.middleParent = &middle;
    holder.deadPanel = &dead;
    holder.gamePopParent = &gamePop;
    holder.canvas = &mainCanvas;
    holder.upgrade_panel = &home;
    holder.bottom_panel = &bottom;
    holder.exit_popup_panel = &exitPanel;
    holder.exitButton = &exit;
    holder.exitCancleButton = &cancel;
    holder.damage_text_panel = &damageTexts;
    holder.dungeonExitPanel = &dungeonExit;
    holder.dungeonExitMainPanel = &dungeonExitMain;
    holder.dungeonExitButton = &dungeonExitButton;
    holder.dungeonExitPanelCloseButton = &dungeonExitClose;
    holder.cover_panel = &coverImage;
    // Must come before the upgrade panel is wired below, because it is what sets
    // holder.skillPanel.
    BuildSkillRow(holder, safeArea);
    Upgrade_panel::Build(home, content);
    // The component is looked up on home after Build has run; if there is none, the skill row
    // simply stays unlinked from it.
    if (Upgrade_panel* upgrades = home.GetComponent<Upgrade_panel>()) {
        upgrades->skillpanel = holder.skillPanel.Get();
        upgrades->skillpanelParent = &safeArea;
    }
}

// Fills seven per-slot lists in step, one element each per pass, so index i means the same slot in
// all of them. A change that adds or skips an element in one list must do so in the others too.
void MainCanvasRef::BuildSkillRow(MainCanvasRef& holder, GameObject& parent) {
    GameObject& panel = GameObject::Create("skillPanel", &parent);
    UiLayout::Place(RectTransform::Of(panel), "MainCanvasRef.skillPanel");
    holder.skillPanel = &panel;
    Button& autoButton = AddButton("skillAutoButtonImage", panel);
    holder.skillAutoButtonImage = autoButton.GetComponent<Image>();
    GameObject& autoAnimation = AddChild("autoSpineAnimation", autoButton.gameObject());
    SkeletonAnimator& autoSkeleton = autoAnimation.AddComponent<SkeletonAnimator>();
    autoSkeleton.SetSkeletonData("skill_auto_button");
    holder.autoSpineAnimation = &autoSkeleton;
    holder.autoSpineAnimation2 = &AddChild("autoSpineAnimation2", autoButton.gameObject(), false);
    // The five objects share the name "slot" and differ only by index: pass 0 takes the layout
    // "MainCanvasRef.slot0" and pass 4 "MainCanvasRef.slot4". More slots need more layout entries.
    for (int i = 0; i < 5; ++i) {
        GameObject& slot = GameObject::Create("slot", &panel);
        Image& background = slot.AddComponent<Image>();
        UiLayout::Place(background.rectTransform(), "MainCanvasRef.slot" + std::to_string(i));
        slot.AddComponent<Button>();
        holder.slotBackgroundImageList.emplace_back(&background);
        holder.slotImageList.emplace_back(&AddChild("image", slot).AddComponent<Image>());
        holder.slotCooldownImageList.emplace_back(&AddChild("cooldown", slot, false));
        holder.slotCooldownGuageList.emplace_back(&AddChild("gauge", slot).AddComponent<Image>());
        holder.spineObjectList.emplace_back(&AddChild("active", slot, false));
        SkeletonAnimator& frame = AddChild("frame", slot).AddComponent<SkeletonAnimator>();
        frame.SetSkeletonData("skill_slot_frame");
        holder.startSpineAnimationList.emplace_back(&frame);
        holder.slotCooldownTextList.emplace_back(&AddChild("text", slot).AddComponent<Text>());
    }
}

// The drone widget moves only if the HUD canvas and its dronparent exist by now. Otherwise it
// stays under its present parent, as nothing here tries again later.
void MainCanvasRef::Awake() {
    _instance = this;
    if (GameObject* drone = dronePanel.Get()) {
        CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
        if (hud && hud->dronparent) drone->SetParent(&hud->dronparent->gameObject(), false);
    }
    if (RectTransform* area = safeAreaRect.Get()) UiLayout::FitToSafeArea(*area);
}

bool MainCanvasRef::PlaceInGamePop(GameObject& panel) {
    MainCanvasRef* holder = instance();
    GameObject* parent = holder ? holder->gamePopParent.Get() : nullptr;
    if (!parent) return false;
    // A panel already under gamePopParent is left untouched and still counts as placed.
    if (panel.parent() != parent) panel.SetParent(parent, false);
    return true;
}

// Returns the remembered panel while it lives, otherwise builds it. An unregistered name or a
// missing middleParent gives nullptr and leaves panels unchanged, so a later call can succeed once
// both are there.
GameObject* MainCanvasRef::GetPanel(std::string_view name) {
    auto slot = panels.find(name);
    if (slot != panels.end()) {
        // A remembered panel that was destroyed yields null here and falls through to be built
        // again.
        if (GameObject* live = slot->second.Get()) return live;
    }
    const MenuPanelRegistry::Entry* entry = MenuPanelRegistry::Find(name);
    GameObject* parent = middleParent.Get();
    if (!entry || !parent) return nullptr;
    // Name and template are copied because entry points into the registry's vector: if the
    // template registers another panel while it runs, the vector may reallocate and entry would
    // dangle.
    const std::string panelName = entry->name;
    const Prefab build = entry->build;
    GameObject& panel = GameObject::Instantiate(
        [&](GameObject& made) {
            // Named before the template runs, so a template that sets its own name has the last
            // word.
            made.name = panelName;
            build(made);
        },
        parent);
    // Stored only after the template has finished, replacing any dead reference under the same
    // name. A template must not request its own panel by name, since it would not be found yet and
    // a second build would start.
    panels[panelName] = &panel;
    return &panel;
}

// Asking for the menu creates the dungeon tab as a side effect; nullptr means the tab could not be
// made, has no Dungeon_panel, or holds no menu.
RambleMenu* MainCanvasRef::rambleMenu() {
    GameObject* hub = dungeon_panel();
    Dungeon_panel* panel = hub ? hub->GetComponent<Dungeon_panel>() : nullptr;
    return panel ? panel->rambleMenu.Get() : nullptr;
}

// Closing goes through GetPanel too, so a toggle of 0 for a panel never opened first creates it.
// Callers that want to avoid this can ask HasPanel beforehand.
bool MainCanvasRef::SetPanelVisible(std::string_view name, int toggle) {
    GameObject* panel = GetPanel(name);
    if (!panel) return false;
    const MenuPanelRegistry::Entry* entry = MenuPanelRegistry::Find(name);
    if (entry && entry->setVisible) {
        // The panel's own action replaces the plain activation entirely, so it has to handle
        // closing as well as opening.
        entry->setVisible(*panel, toggle);
    } else {
        panel->SetActive(toggle == 1);
    }
    return true;
}
