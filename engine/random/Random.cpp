/*
 * Draws every number from one lazily seeded engine, with a queue of preset floats that value()
 * empties first. The float Range and InsideUnitCircle go through value() and so use up that queue,
 * while the integer Range reads the engine directly. InitState clears the queue as well as
 * seeding, so a seed alone fixes what follows.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <random>

namespace {
std::mt19937& Engine() {
    static std::optional<std::mt19937> engine;
    if (!engine) engine.emplace(std::random_device{}());
    return *engine;
}
std::deque<float>& NextValues() {
    static std::deque<float> values;
    return values;
}
}  // namespace

void Random::InitState(int seed) {
    NextValues().clear();
    Engine().seed(static_cast<uint32_t>(seed));
}

void Random::SetNextValuesForTests(const std::vector<float>& values) {
    NextValues().assign(values.begin(), values.end());
}

float Random::value() {
    if (!NextValues().empty()) {
        const float next = NextValues().front();
        NextValues().pop_front();
        return next;
    }
    // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable.
    constexpr uint32_t top = (1u << 24) - 1;
    return static_cast<float>(Engine()() >> 8) / static_cast<float>(top);
}

float Random::Range(float min, float max) {
    float t = value();
    // Returned directly because min + (max - min) can round to something other than max.
    if (t == 1.0f) return max;
    float result = min + (max - min) * t;
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    // Draws at or past the last whole multiple of the span are redrawn, so every value is equally likely.
    const uint64_t limit = (uint64_t{1} << 32) / span * span;
    uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return static_cast<int>(int64_t{min} + static_cast<int64_t>(draw % span));
}

Random::Point Random::InsideUnitCircle() {
    Point p;
    // Points in the square's corners are rejected; each try takes two values.
    do {
        p.x = value() * 2 - 1;
        p.y = value() * 2 - 1;
    } while (p.x * p.x + p.y * p.y > 1);
    return p;
}
