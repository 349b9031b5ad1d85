#pragma once

// The double-shot skill's state: the bonus missile's damage in percent of a normal attack, 0 while it is off.
class DoubleShot {
public:
    float TotalShotDamageValue = 0;
};
