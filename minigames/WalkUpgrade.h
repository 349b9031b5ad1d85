#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "minigames/WalkUpgradeData.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The walk's aim box: shows the aim's size now and at the next level with its gold price, sells the next level and
// sizes the walk's aim to the level bought.
class WalkUpgrade final : public UiBehaviour {
public:
    static constexpr int MinLevel = 1;
    static constexpr int MaxLevel = 10;
    // The aim's side at size factor 1.
    static constexpr float AimSide = 250.0f;

    ObjectRef<TextMeshPro_OutlineObject> title;
    ObjectRef<TextMeshPro_OutlineObject> nowValue;
    ObjectRef<TextMeshPro_OutlineObject> nextValue;
    ObjectRef<TextMeshPro_OutlineObject> enforceText;
    ObjectRef<TextMeshPro_OutlineObject> priceText;
    ObjectRef<Button> enforceBtn;
    std::vector<std::string> enforceBtnSprite{"button_gray", "button_yellow"};
    bool isbuy = false;
    // The row of the current level.
    static inline WalkUpgradeData wud;
    // The rectangle the level sizes: the walk's aim.
    ObjectRef<RectTransform> aimRect;

    void Setup();
    void CheckBtnState();
    void _OnClickUpgrade();

    void OnEnable() override;
    void Update() override { CheckBtnState(); }

private:
    Routine SizeAim(float side);
};
