#include "ui/GameSceneUi.h"

#include "engine/core/GameObject.h"
#include "ui/CanvasRef_Sort_0.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

void GameSceneUi::Build() {
    GameObject::Instantiate(CanvasRef_Sort_0::Template);
    GameObject::Instantiate(CanvasRef_Sort_5::Template);
    GameObject::Instantiate(PopupRef::Template);
    GameObject::Instantiate(MainCanvasRef::Template);
    GameObject::Create("Ui_animation_controller").AddComponent<Uianimation_contorller>();
    GameObject::Instantiate(UIManager::Template);
}
