#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The summon tab's lucky-box page: how many boxes the player holds, and buttons that open them, each box one draw
// of the lucky-box table.
class LuckyBoxPanel final : public UiBehaviour {
public:
    static constexpr int SmallOpen = 1;
    static constexpr int LargeOpen = 10;
    static constexpr int ChancePopSortOrder = 50;

    ObjectRef<TextMeshPro_OutlineObject> countText;
    // The count last shown; -1 until the first frame.
    int lastCount = -1;

    // The panel's widgets on the page object.
    static LuckyBoxPanel& Build(GameObject& page);

    void Update() override;
    // Opens count boxes; a shortage shows a notice and takes nothing.
    void _OnClickGotcha(int count);
    void On_Click_probability();
};
