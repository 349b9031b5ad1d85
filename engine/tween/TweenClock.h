#pragma once

// Which time a tween plays on.
enum class TweenClock {
    // Time::deltaTime: follows the time scale and stands still while it is 0.
    Scaled,
    // Time::unscaledDeltaTime: plays on while the game is paused.
    Unscaled,
};
