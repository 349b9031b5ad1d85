#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "guide/Blind.h"

// The covers the game lays over what is still locked, on purpose: they take the taps meant for what they lock.
// The layout walk's cover test for the game's screens (LayoutWalk::IsCover).
inline bool IsLockCover(const GameObject& blocker) {
    for (const GameObject* at = &blocker; at; at = at->parent()) {
        if (at->GetComponent<Blind>()) return true;
    }
    const Image* image = blocker.GetComponent<Image>();
    return image && (image->sprite.ends_with("lock_cover") || image->sprite == "item_slot_locked");
}
