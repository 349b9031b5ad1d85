/*
 * Supplies the shared frame and animation of the confirmation pop-ups. BuildPanel lays out the
 * frame, and enabling the pop-up opens the panel through PopupPanel. Closing takes two steps: the
 * close button starts the panel's exit, and Update hides the pop-up once the panel is inactive.
 */
#include "shop/ShopConfirmPop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/PopupPanel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {}  // namespace

GameObject& ShopConfirmPop::BuildPanel(ShopConfirmPop& pop, const std::string& layoutPrefix, const std::string& title) {
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = AddPicture(pop.gameObject(), "panelBG", layoutPrefix + ".panelBG").gameObject();
    panel.GetComponent<Image>()->sprite = "popup_box";
    pop.panelBG = &panel;
    AddText(panel, "title", layoutPrefix + ".title").SetTextTR(title);
    Button& close = AddButton(panel, "closeButton", layoutPrefix + ".closeButton", "");
    close.gameObject().GetComponent<Image>()->sprite = "close_button";
    close.onClick.AddListener([self = ObjectRef<ShopConfirmPop>(&pop)] {
        if (ShopConfirmPop* live = self.Get()) live->_OnClickCloseButton();
    });
    // Left inactive so that OnEnable, and with it the opening animation, belongs to a later show,
    // when panelBG is already set.
    pop.gameObject().SetActive(false);
    return panel;
}

Image& ShopConfirmPop::AddPicture(GameObject& parent, const std::string& name, const std::string& layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), layoutKey);
    return object.AddComponent<Image>();
}

TextMeshPro_OutlineObject& ShopConfirmPop::AddText(GameObject& parent, const std::string& name,
                                                   const std::string& layoutKey) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), layoutKey);
    return text;
}

Button& ShopConfirmPop::AddButton(GameObject& parent, const std::string& name, const std::string& layoutKey,
                                  const std::string& label) {
    Image& face = AddPicture(parent, name, layoutKey);
    face.sprite = "button_yellow";
    // An empty label creates no text object, which is how the close button stays a bare picture.
    if (!label.empty()) TextMeshPro_OutlineObject::Create("label", face.gameObject()).SetTextTR(label);
    return face.gameObject().AddComponent<Button>();
}

void ShopConfirmPop::_OnClickCloseButton() {
    // Acts on the panel alone; the pop-up stays up so the exit can be seen.
    PopupPanel::Close(panelBG.Get(), PanelScale);
}

void ShopConfirmPop::OnEnable() {
    PopupPanel::Open(panelBG.Get(), PanelScale);
}

void ShopConfirmPop::Update() {
    const GameObject* panel = panelBG.Get();
    // The state test restricts Hide to a pop-up that is showing, so an inactive panel does not
    // trigger it in other states.
    if (panel && !panel->activeSelf() && state == PopupState::Show) Hide();
}
