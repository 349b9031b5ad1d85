/*
 * Holds one program-wide pointer to the current progress target, without owning or deleting it.
 */
#include "data/StartMissionProgress.h"

namespace {
StartMissionProgress* installed = nullptr;
}  // namespace

StartMissionProgress* StartMissionProgress::Installed() {
    return installed;
}

void StartMissionProgress::Install(StartMissionProgress* target) {
    installed = target;
}
