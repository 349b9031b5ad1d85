#pragma once
#include <cstdint>
#include <vector>

// The game's one source of randomness. A fixed seed gives the same draws on every platform: the engine is
// the standard Mersenne Twister and the distributions are our own. Main thread only.
// Until InitState is called the source is seeded from the device.
class Random {
public:
    struct Point {
        float x = 0;
        float y = 0;
    };

    static void InitState(int seed);
    // Tests: the next draws of value() (and of the float Range, which scales it) come from values, in order,
    // before the seeded source is drawn again. InitState clears what is left.
    static void SetNextValuesForTests(const std::vector<float>& values);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included; the bounds may come in either order.
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform inside the circle of radius 1 around the origin.
    static Point InsideUnitCircle();
};
