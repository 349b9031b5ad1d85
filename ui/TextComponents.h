#pragma once
#include <cstdint>

#include "engine/core/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

// Which translation a text shows: the translation service keeps one per text that carries a key. Exactly one of
// text and textmesh is set in a record the service builds.
struct TextComponents {
    int32_t index = 0;
    ObjectRef<Text> text;
    ObjectRef<RichText> textmesh;
};
