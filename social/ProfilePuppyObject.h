#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

// One picture cell of the profile's picture choice: a puppy by its list position in the puppy table, or the
// special cell (10000). A cover hides a picture the player does not own.
class ProfilePuppyObject final : public UiBehaviour {
public:
    static constexpr int SpecialIndex = 10000;

    ObjectRef<Image> frameImage;
    ObjectRef<Image> puppyImage;
    ObjectRef<GameObject> lockCover;

    int UnitIndex() const { return unitIndex; }

    // A cell with its widgets under parent.
    static ProfilePuppyObject& Create(GameObject& parent);

    void ChangePuppy(int index);
    void InitObject();
    void OnClickButton();

    // Whether the player owns the picture at index: a puppy whose record is at level 1 or more, or a special
    // profile he holds.
    static bool IsOwned(int index);
    // The frame and picture of the puppy at a list position, or of a special profile. The portrait art lists are
    // not in the table store yet; the pictures are named after the position.
    // The portrait's frame and picture from the table store, by list position (by puppy id when convert is set) or
    // special profile id; none without a store.
    static std::string FrameSprite(int index, bool convert = false);
    static std::string PictureSprite(int index, bool convert = false);

private:
    int unitIndex = 0;
};
