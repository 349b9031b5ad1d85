#pragma once

// How a tween repeats.
enum class LoopType {
    // Each loop starts again from the start value.
    Restart,
    // Every second loop plays backwards, from the end value to the start value.
    Yoyo,
};
