#pragma once
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "guide/IntroDialoguePuppy.h"

// The prologue's puppies by name ("Flower", "Lupin", "Knight", "Archer", "Magician"), filled by the scene.
class IntroPuppyDictionary final : public Behaviour {
public:
    std::map<std::string, ObjectRef<IntroDialoguePuppy>> puppies;

    // The named puppy; nullptr, with an error in the log, when the scene has none of that name.
    IntroDialoguePuppy* Get(const std::string& name) const;
};
