/*
 * Looks puppies up by name; an unknown name and an entry whose puppy is gone end alike.
 */
#include "guide/IntroPuppyDictionary.h"

#include "engine/core/Debug.h"

IntroDialoguePuppy* IntroPuppyDictionary::Get(const std::string& name) const {
    const auto found = puppies.find(name);
    IntroDialoguePuppy* puppy = found == puppies.end() ? nullptr : found->second.Get();
    if (!puppy) Debug::LogError("The prologue has no puppy \"" + name + "\"");
    return puppy;
}
