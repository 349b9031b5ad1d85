#pragma once

class Collider2D;

// A behaviour that also derives from this hears the trigger contacts of the colliders on its own object
// (TriggerContacts): other is the collider on the far side of the contact.
class TriggerHandler {
public:
    // The first pass in which the two touch.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // Every later pass in which they still touch.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    // The first pass in which they no longer touch, or after one of them was disabled or hidden.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};
