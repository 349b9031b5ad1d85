#include "modes/MateRescueDungeonObject.h"

#include "engine/core/Time.h"

void MateRescueDungeonObject::MoveObject(float speed) {
    scrolled += speed * Time::deltaTime();
}
