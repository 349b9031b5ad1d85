/*
 * Marks a component destroyed first, so a behaviour refuses new routines, then stops those running
 * and queues it with the World.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

void Component::MarkDestroyed() {
    destroyed = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(this)) behaviour->StopAllCoroutines();
    World::Get().QueueDestroy(*this);
}
