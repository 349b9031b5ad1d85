/*
 * Hooks one owner's callbacks to a skeleton by remembering the id each Add returns, and builds
 * hidden child objects that carry a skeleton.
 */
#include "skills/strike/SkeletonHandlers.h"

#include <utility>

void SkeletonHandlers::Attach(SkeletonAnimator& skeleton, OnEvent onEvent, OnTrack onComplete, OnTrack onEnd) {
    Detach();
    animator = &skeleton;
    // An empty callback is not added and its id stays -1, which Detach takes as nothing to remove.
    if (onEvent) eventId = skeleton.onEvent.Add(std::move(onEvent));
    if (onComplete) completeId = skeleton.onComplete.Add(std::move(onComplete));
    if (onEnd) endId = skeleton.onEnd.Add(std::move(onEnd));
}

void SkeletonHandlers::Detach() {
    if (SkeletonAnimator* skeleton = animator.Get()) {
        if (eventId >= 0) skeleton->onEvent.Remove(eventId);
        if (completeId >= 0) skeleton->onComplete.Remove(completeId);
        if (endId >= 0) skeleton->onEnd.Remove(endId);
    }
    // Forgotten even when the skeleton is already gone, so a second Detach does nothing.
    animator = nullptr;
    eventId = completeId = endId = -1;
}

SkeletonAnimator& MakeSkeletonChild(GameObject& parent, const char* name, const char* skeleton) {
    GameObject& child = GameObject::Create(name, &parent);
    child.SetActive(false);
    SkeletonAnimator& animator = child.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(skeleton);
    return animator;
}
