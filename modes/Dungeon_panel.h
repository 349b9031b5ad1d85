#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/TextComponents.h"

class Dungeon_object;
class RambleMenu;

// The dungeon tab of the bottom menu: one row per dungeon with its tickets and entry, two views chosen along the
// top (the dungeon list and the mini-game menu), and the party preset button. It keeps the dungeon entered last,
// which the battle screens' shared exit question goes by.
class Dungeon_panel final : public Behaviour {
public:
    std::vector<ObjectRef<Dungeon_object>> dungeonObjectList;
    int currentDungeonIndex = 0;
    ObjectRef<GameObject> listPanel;
    std::vector<ObjectRef<RichText>> trList;
    std::vector<TextComponents> textComponentsList;
    std::vector<ObjectRef<Button>> topBtns;
    ObjectRef<Image> topBtnsImg;
    std::vector<ObjectRef<GameObject>> showViews;
    // The mini-game menu of view 1.
    ObjectRef<RambleMenu> rambleMenu;

    // The tab of the main canvas, created on first use; nullptr outside the game scene.
    static Dungeon_panel* Instance();
    static void Template(GameObject& root);
    // The bottom-menu registry's open and close action of "dungeon_panel".
    static void SetVisible(GameObject& panel, int toggle);

    void SetVisiblePanel(int toggle);
    void InitializePanel();
    void _OnClickTopBtn(int index);
    // Shows the preset pop-up at sort order 50.
    void _OnClickPresetButton();
    void TranslateText();

    void OnEnable() override;

protected:
    void OnAttach() override;

private:
    // The view of index alone, its top button highlighted.
    void ShowView(int index);

    static inline ObjectRef<Dungeon_panel> instance;
};
