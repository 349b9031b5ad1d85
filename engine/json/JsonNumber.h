#pragma once
#include <optional>

// How a float travels in a tree, which holds only doubles.
class JsonNumber {
public:
    // The double with the float's own shortest digits (0.1f -> 0.1, not 0.100000001...), so the writer's
    // double rule prints those digits unchanged. Non-finite values pass through.
    static double FloatToDouble(float value);

    // The float that a double read from text stands for: the float nearest to the double's shortest digits.
    // A plain cast would round twice and miss for a few values (7.038531e-26). nullopt when the value is
    // beyond the float range; non-finite values pass through.
    static std::optional<float> DoubleToFloat(double value);
};
