#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// One slot cell of the play-time rewards: the amount, its icon, the claim button and the cover of a claimed slot.
class PlaytimeObject final : public UiBehaviour {
public:
    ObjectRef<Image> backgroundImage;
    ObjectRef<TextMeshPro_OutlineObject> rewardText;
    ObjectRef<Image> rewardIcon;
    ObjectRef<Button> rewardBtn;
    ObjectRef<TextMeshPro_OutlineObject> rewardButtonText;
    ObjectRef<GameObject> cover;

    // Cell index under parent, placed by the panel's grid; the button is the caller's to wire.
    static PlaytimeObject& Create(GameObject& parent, int index);
};
