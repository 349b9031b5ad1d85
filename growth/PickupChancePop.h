#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "ui/Popups.h"

class TextMeshPro_OutlineObject;

// The odds of a pickup banner: the C, B and A chances of the odds it pulls on, then the featured puppy's and the
// other S puppies' halves of the S chance.
class PickupChancePop final : public Popups {
public:
    static constexpr int SortOrder = 50;

    std::vector<ObjectRef<TextMeshPro_OutlineObject>> chanceTexts;
    ObjectRef<TextMeshPro_OutlineObject> pickupName;

    static void Template(GameObject& root);
    void Setup(const std::string& pickupname);
};
