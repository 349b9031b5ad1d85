#pragma once

// A component that takes taps (UiInput). A tap goes to the nearest active and enabled handler on the object hit or
// above it.
class PointerClickHandler {
public:
    // True when the click did something; false when the control refused it (inactive or not interactable).
    virtual bool OnPointerClick() = 0;

protected:
    ~PointerClickHandler() = default;
};
