#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Bottom_panel.h"

class GameObject;
class RambleMenu;

// The main canvas holder of the game scene: the main canvas, its bottom bar, the home view, the exit, defeat and
// cover panels, and the large bottom-menu panels, created on first use under middleParent from their templates
// (MenuPanelRegistry). Views whose classes come with later subsystems are held as their objects.
class MainCanvasRef final : public Behaviour {
public:
    ObjectRef<RectTransform> canvasRect;
    // Fitted to the screen's safe area when the holder is created.
    ObjectRef<RectTransform> safeAreaRect;
    // The stage layout: the home view, the bottom-menu panels and the bottom bar. Hidden while the PvP HUD shows.
    ObjectRef<GameObject> uiParent;
    // The PvP match HUD on the HUD canvas, set by the scene that builds it.
    ObjectRef<GameObject> pvpPanel;
    // Parent of the bottom-menu panels.
    ObjectRef<GameObject> middleParent;
    ObjectRef<GameObject> deadPanel;
    ObjectRef<Canvas> canvas;
    // The home view of the bottom menu (the gold-upgrade panel); its list scrolls in the ScrollRect below it.
    ObjectRef<GameObject> upgrade_panel;
    ObjectRef<Bottom_panel> bottom_panel;
    ObjectRef<GameObject> exit_popup_panel;
    ObjectRef<Button> exitButton;
    ObjectRef<Button> exitCancleButton;
    ObjectRef<GameObject> damage_text_panel;
    // The one exit question of the dungeon battle screens; each screen adds its own listeners to its two buttons.
    ObjectRef<GameObject> dungeonExitPanel;
    ObjectRef<GameObject> dungeonExitMainPanel;
    ObjectRef<Button> dungeonExitButton;
    ObjectRef<Button> dungeonExitPanelCloseButton;
    // The full-screen black cover of UIManager.Cover_animation.
    ObjectRef<Image> cover_panel;
    // The drone bonus widget, moved onto the HUD canvas when the holder is created.
    ObjectRef<GameObject> dronePanel;
    // Parent of the stage result panels (the clear panel and the stage defeat pop-up), over the battle field.
    ObjectRef<GameObject> gamePopParent;

    // The skill slot row of the HUD: the auto button with its animations, and per slot in order its button, picture,
    // duration overlay, gauge, active effect, frame animation and text.
    ObjectRef<GameObject> skillPanel;
    ObjectRef<Image> skillAutoButtonImage;
    ObjectRef<SkeletonAnimator> autoSpineAnimation;
    ObjectRef<GameObject> autoSpineAnimation2;
    std::vector<ObjectRef<Image>> slotBackgroundImageList;
    std::vector<ObjectRef<Image>> slotImageList;
    std::vector<ObjectRef<GameObject>> slotCooldownImageList;
    std::vector<ObjectRef<Image>> slotCooldownGuageList;
    std::vector<ObjectRef<GameObject>> spineObjectList;
    std::vector<ObjectRef<SkeletonAnimator>> startSpineAnimationList;
    std::vector<ObjectRef<Text>> slotCooldownTextList;

    static MainCanvasRef* instance();
    // Moves panel under gamePopParent, keeping its layout; false while there is no holder.
    static bool PlaceInGamePop(GameObject& panel);
    static void Template(GameObject& root);
    static void BuildSkillRow(MainCanvasRef& holder, GameObject& parent);

    // The panel registered under name, created under middleParent in its template's state on first use (and
    // again after it was destroyed); nullptr while no subsystem has registered it.
    GameObject* GetPanel(std::string_view name);
    // The panel was created and still exists.
    bool HasPanel(std::string_view name) const {
        auto slot = panels.find(name);
        return slot != panels.end() && slot->second.Get();
    }
    // Opens (1) or closes the panel the way its class does; false when there is no such panel.
    bool SetPanelVisible(std::string_view name, int toggle);

    GameObject* skill_select_panel() { return GetPanel("skill_select_panel"); }
    GameObject* new_shop_Panel() { return GetPanel("new_shop_Panel"); }
    GameObject* dungeon_panel() { return GetPanel("dungeon_panel"); }
    GameObject* libraryPanel() { return GetPanel("libraryPanel"); }
    GameObject* matePanel() { return GetPanel("matePanel"); }
    GameObject* walkPanel() { return GetPanel("walkPanel"); }
    GameObject* concengame() { return GetPanel("concengame"); }
    GameObject* recruitGame() { return GetPanel("recruitGame"); }
    GameObject* drawingGame() { return GetPanel("drawingGame"); }
    // The mini-game menu the dungeon tab holds, the tab created if needed.
    RambleMenu* rambleMenu();

    void Awake() override;

private:
    static inline ObjectRef<MainCanvasRef> _instance;
    std::map<std::string, ObjectRef<GameObject>, std::less<>> panels;
};
