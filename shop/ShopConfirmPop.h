#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "ui/Popups.h"

class Button;
class GameObject;
class Image;
class TextMeshPro_OutlineObject;

// Base of the currency shops' buy and reroll confirmations: a panel that pops in each time the pop-up shows, whose
// close button plays the exit, and a pop-up that hides itself in the first frame its panel is no longer shown.
class ShopConfirmPop : public Popups {
public:
    static constexpr int SortOrder = 50;
    static constexpr float PanelScale = 1.0f;

    ObjectRef<GameObject> panelBG;

    void _OnClickCloseButton();

    void OnEnable() override;
    void Update() override;

protected:
    // The empty back, the panel with a title and a close button, inactive; the caller adds the rest to panelBG.
    static GameObject& BuildPanel(ShopConfirmPop& pop, const std::string& layoutPrefix, const std::string& title);
    static Image& AddPicture(GameObject& parent, const std::string& name, const std::string& layoutKey);
    static TextMeshPro_OutlineObject& AddText(GameObject& parent, const std::string& name,
                                              const std::string& layoutKey);
    static Button& AddButton(GameObject& parent, const std::string& name, const std::string& layoutKey,
                             const std::string& label);
};
