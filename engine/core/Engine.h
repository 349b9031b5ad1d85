#pragma once

// The frame loop. Step runs exactly one frame, in this order:
//   1. Time advances by the frame's seconds; keys pressed before the frame go down.
//   2. Work posted to MainThreadQueue runs; the local save writer hands over a landed write and starts a due one.
//   3. A background scene load advances (and may activate its scene).
//   4. Start for behaviours that became active and enabled before this point and have not started.
//   5. Update, in creation order.
//   6. Routines whose waits are over resume, in start order.
//   7. LateUpdate, in creation order.
//   8. What was destroyed gets OnDisable and OnDestroy and is freed.
// Behaviours created during steps 4 to 8 start in the next frame.
class Engine {
public:
    static void Step(double seconds);
    // A clean world: every object destroyed (with its hooks) and freed, routines, scenes, registered builders,
    // time, keys and application state back to the start, the pending local save written first. Tests call it in SetUp
    // and TearDown.
    static void Reset();
    static bool InFrame();
};
