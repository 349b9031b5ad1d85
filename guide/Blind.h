#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"
#include "guide/UnlockContentType.h"

class TextMeshPro_OutlineObject;

// A cover over a content that is still locked: it takes the touches meant for the content and says from which
// stage it opens, and goes away once the content is open.
class Blind final : public UiBehaviour {
public:
    static constexpr const char* OpenAfter = "Open after STAGE {0}";
    static constexpr const char* OpensAfter = "This content opens after STAGE {0}";

    UnlockContentType type = UnlockContentType::None;
    ObjectRef<TextMeshPro_OutlineObject> unlockText;

    // A cover of type over parent's whole rect, with its button and text.
    static Blind& Create(GameObject& parent, UnlockContentType type);

    void OnEnable() override;
    void OnDestroy() override;
    void OnClick();

private:
    // Hides the cover once the content is open.
    void Check();

    int listener = 0;
};
