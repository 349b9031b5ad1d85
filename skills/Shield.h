#pragma once

// The shield skill's state as the party reads it: the absorb value left, above 0 while it holds.
class Shield {
public:
    double ShieldLeftValue = 0;

    // Takes the whole damage off the absorb value, which may fall below 0.
    void BlockDamage(double damage) { ShieldLeftValue -= damage; }
};
