#include "skills/SkillManager.h"

#include "engine/core/Time.h"

void SkillManager::MoveObject(float speed) {
    scrolled += speed * Time::deltaTime();
}
