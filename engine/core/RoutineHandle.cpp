/*
 * Asks through a weak reference, so a state already freed counts as not running.
 */
#include "engine/core/RoutineHandle.h"

#include "engine/core/RoutineScheduler.h"

bool RoutineHandle::IsRunning() const {
    std::shared_ptr<RoutineState> running = state.lock();
    return running && !running->done && !running->stopRequested;
}
