#include "modes/GoldDungeonObject.h"

#include "engine/core/Time.h"

void GoldDungeonObject::MoveObject(float speed) {
    scrolled += speed * Time::deltaTime();
}
