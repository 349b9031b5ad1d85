#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "ui/Popups.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The chance of every row of the lucky-box table, one line a row, written as a percentage with one decimal.
class LuckyBoxChancePop final : public Popups {
public:
    static constexpr const char* PopupName = "luckyBoxChancePop";

    std::vector<ObjectRef<TextMeshPro_OutlineObject>> chances;
    ObjectRef<GameObject> popBg;

    static void Template(GameObject& root);
    // The scene's pop-up, created on first use; nullptr without a pop-up registry.
    static LuckyBoxChancePop* Instance();
    // "12.5%", "3.0%": one decimal, whatever the device's culture.
    static std::string ChanceText(float chance);

    void Awake() override;
    void OnEnable() override;
};
