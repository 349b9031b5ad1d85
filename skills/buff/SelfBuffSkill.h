#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/Skills.h"

// A skill whose effect rides on its own side's party: the effect animation's object, moved under the party while
// the skill runs and back under the skill's object when it stops, and the timer since the cast.
class SelfBuffSkill : public Skills {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;
    float timer = 0.0f;

    void Awake() override;
    // The effect rides on the party, not on the world.
    void MoveObject(float /*speed*/) override {}

protected:
    // The skeleton the effect plays, from the clip table.
    virtual const char* EffectSkeleton() const = 0;
    // Activates the skill's object and puts the effect under the party at its position raised by height.
    void ShowOnParty(float height);
    // Plays name once on track 0 with the completion handler of this cast.
    void PlayOnce(const char* name);
    virtual void OnEffectComplete(TrackEntry& entry) = 0;
    // Once start has played, idle loops.
    void LoopIdleAfter(const TrackEntry& entry, const char* start, const char* idle);
    // Counts the timer up and stops the skill once it reaches the row's duration.
    void RunForDuration();
    // Clears the tracks, drops the cast's handler and puts the hidden effect back under the skill's object.
    void StopEffect();

private:
    int completeHandler = -1;
};
