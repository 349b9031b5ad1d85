#pragma once
#include <cstdint>

// How a party puppy talks: alone, with another puppy, or with its buddy mate.
enum class InteractionType : int32_t { Monologue = 0, Dialogue = 1, Buddy = 2 };
