#pragma once

// One weighted entry of a draw: what to return and its relative weight.
template <class Key, class Value>
struct Pair {
    Key gradeIndex{};
    Value probability{};

    Pair() = default;
    Pair(Key gradeIndex, Value probability) : gradeIndex(gradeIndex), probability(probability) {}

    bool operator==(const Pair&) const = default;
};
