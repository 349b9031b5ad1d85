#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

// What the chat's rows and bubbles share: two variants (own and other's) of a picture with a nick and a text,
// and the inner margins that put the own variant on the right.
namespace ChatRowParts {
struct Parts {
    std::vector<ObjectRef<Image>>& profiles;
    std::vector<ObjectRef<RichText>>& names;
    std::vector<ObjectRef<RichText>>& chats;
    // Null for rows without a time.
    std::vector<ObjectRef<RichText>>* times = nullptr;
};
// The variant name ("mine", "your") under root, its widgets placed by the rows "<layout>.<name>Profile" and so on.
GameObject& AddVariant(GameObject& root, const std::string& layout, const std::string& name, const Parts& parts);
// Fills every variant with the picture of profile, nick and text.
void Fill(const Parts& parts, int profile, const std::string& name, const std::string& text);
// Shows one variant with its margins from the row's sides and hides the other.
void ShowVariant(GameObject* shown, GameObject* hidden, float left, float right);
// The picture of a profile index.
std::string ProfileSprite(int profile);
}  // namespace ChatRowParts
