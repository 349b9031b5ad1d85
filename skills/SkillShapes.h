#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Vector2.h"

// What the skills' art would have held: collider sizes, effect offsets, list lengths and pool sizes, one row per
// key ("PuppyPress.hitBox") in the resource "skills/SkillShapes.tsv" (content/skills/SkillShapes.tsv), read on
// first use. A key that is missing or has another count of numbers logs an error and gives the fallback, so a
// skill still runs.
class SkillShapes {
public:
    // The count numbers of key's row.
    static std::optional<std::vector<float>> Values(std::string_view key, std::size_t count);
    static float Number(std::string_view key, float fallback = 0.0f);
    static int Count(std::string_view key, int fallback = 0);
    static Vector2 Size(std::string_view key, Vector2 fallback = {0.0f, 0.0f});

    // Read the resource again on next use; a test may put its own text in its place.
    static void ResetForTests();
    static void SetTextForTests(std::string_view text);
};
