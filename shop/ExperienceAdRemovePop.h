#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

// The free trial of three days without advertisements, offered once from the second login day on. The first panel
// (before) shows on the first login day, when only the HUD's button opens it; the second (after) from then on.
class ExperienceAdRemovePop final : public Popups {
public:
    static constexpr const char* Name = "experienceAdRemovePop";
    static constexpr float PanelScale = 1.5f;

    ObjectRef<GameObject> beforePanel;
    ObjectRef<GameObject> afterPanel;
    std::vector<ObjectRef<RichText>> infoTexts;
    // The pop-up's own picture of the trial, shown in the reward pop-up.
    std::string itemSprite = "experience_ad_remove";

    static void Template(GameObject& root);

    // Takes the trial: the advertisements stop for three days.
    void _OnClickGetButton();
    // Declines for now; the offer comes again the next time the game asks.
    void _OnClickCloseButton();

    // Each opening: the steps of a fresh look at the pop-up.
    void Show(int sortOrder) override;
    void Update() override;

private:
    GameObject* ShownPanel() const;
    void Close();
};
