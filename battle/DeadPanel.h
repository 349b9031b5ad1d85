#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The defeat advice: shortcuts to the shop, the puppy library, the skills and the mates, each covered until its
// content opens. It sits on the main canvas's defeat panel object.
class DeadPanel final : public UiBehaviour {
public:
    enum class Contents { Shop = 0, Puppy = 1, Skill = 2, Mate = 3 };
    static constexpr int ContentsCount = 4;
    static constexpr int CloseButton = 4;
    static constexpr const char* CoverText = "Open after\nSTAGE {0}";

    std::array<ObjectRef<GameObject>, ContentsCount> coverObjects;
    std::array<ObjectRef<TextMeshPro_OutlineObject>, ContentsCount> coverTexts;
    std::array<ObjectRef<Button>, ContentsCount + 1> buttons;

    // Builds the covers and buttons under root and adds the panel, unless root has one already.
    static DeadPanel& Attach(GameObject& root);

    // Shows each cover whose content is still locked.
    void InitializeCover();
    // Also writes the cover text of a locked content that has one.
    static bool IsContentsUnLocked(Contents contents, TextMeshPro_OutlineObject* text);

    void OnClickGoShop();
    void OnClickPuppy();
    void OnClickSkill();
    void OnClickGoMateDungeon();
    void OnClickClose();

    void Start() override;

private:
    bool wired = false;
};
