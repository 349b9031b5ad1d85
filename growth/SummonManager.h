#pragma once
#include "engine/core/Behaviour.h"

// The scene's summon manager; the game manager finds it by its tag at start. Nothing to summon yet.
class SummonManager final : public Behaviour {};
