/*
 * Creates the objects of the game scene's UI in a fixed order. The canvases, registries and
 * controllers come first, then the shared panels that are hung under them.
 */
#include "ui/GameSceneUi.h"

#include "engine/core/GameObject.h"
#include "guide/UnlockNotice.h"
#include "ui/CanvasRef_Sort_0.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PowerUpdatePanel.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

void GameSceneUi::Build() {
    GameObject::Instantiate(CanvasRef_Sort_0::Template);
    // Has to exist before Top_panel is made, because that call dereferences
    // CanvasRef_Sort_5::inst() to get its parent.
    GameObject::Instantiate(CanvasRef_Sort_5::Template);
    GameObject::Instantiate(PopupRef::Template);
    GameObject::Instantiate(MainCanvasRef::Template);
    GameObject::Create("Ui_animation_controller").AddComponent<Uianimation_contorller>();
    GameObject::Instantiate(UIManager::Template);

    // The HUD bars and the panels every screen shares.
    GameObject::Instantiate(Top_panel::Template, &CanvasRef_Sort_5::inst()->gameObject());
    // The canvas is looked up by name; if none is found, these four panels are not created.
    if (GameObject* uiCanvas = GameObject::Find("UiCanvas")) {
        GameObject::Instantiate(PowerUpdatePanel::Template, uiCanvas);
        GameObject::Instantiate(ReinforceResultPanel::Template, uiCanvas);
        GameObject::Instantiate(Reward_instance_panel::Template, uiCanvas);
        GameObject::Instantiate(UnlockNotice::Template, uiCanvas);
    }
}
