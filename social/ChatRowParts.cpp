/*
 * Builds and fills the two-sided layout of chat rows. AddVariant is called once per side and
 * appends its widgets to the caller's vectors, so the order of the calls sets each side's index.
 * Fill writes to both sides alike, and ShowVariant then picks the visible one and its margins.
 */
#include "social/ChatRowParts.h"

#include "engine/ui/RectTransform.h"
#include "growth/GrowthUi.h"
#include "social/ProfilePuppyObject.h"
#include "ui/UiLayout.h"

namespace ChatRowParts {
GameObject& AddVariant(GameObject& root, const std::string& layout, const std::string& name, const Parts& parts) {
    GameObject& variant = GrowthUi::Node(name, root, layout + ".variant");
    // Gives layout keys such as "ChatObjFriend.mineProfile".
    const std::string prefix = layout + "." + name;
    parts.profiles.push_back(&UiLayout::AddPlaced<Image>(variant, "profile", prefix + "Profile"));
    parts.names.push_back(&UiLayout::AddPlaced<RichText>(variant, "name", prefix + "Name"));
    if (parts.times) parts.times->push_back(&UiLayout::AddPlaced<RichText>(variant, "time", prefix + "Time"));
    parts.chats.push_back(&UiLayout::AddPlaced<RichText>(variant, "chat", prefix + "Chat"));
    variant.SetActive(false);
    return variant;
}

// Name and text are written as given, so the caller escapes player text beforehand.
void Fill(const Parts& parts, int profile, const std::string& name, const std::string& text) {
    for (const ObjectRef<RichText>& label : parts.names)
        if (RichText* live = label.Get()) live->text = name;
    for (const ObjectRef<RichText>& label : parts.chats)
        if (RichText* live = label.Get()) live->text = text;
    for (const ObjectRef<Image>& picture : parts.profiles)
        if (Image* live = picture.Get()) live->sprite = ProfileSprite(profile);
}

void ShowVariant(GameObject* shown, GameObject* hidden, float left, float right) {
    if (hidden) hidden->SetActive(false);
    if (!shown) return;
    RectTransform& rect = RectTransform::Of(*shown);
    // With stretched anchors and a centred pivot, left 142 and right 0 make the variant 142
    // narrower than its parent and move its centre 71 to the right, which keeps the right edges
    // flush.
    rect.sizeDelta.x = -(left + right);
    rect.anchoredPosition.x = (left - right) / 2;
    shown->SetActive(true);
}

std::string ProfileSprite(int profile) {
    return ProfilePuppyObject::PictureSprite(profile, true);
}
}  // namespace ChatRowParts
