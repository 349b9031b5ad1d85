#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

class Canvas;

// The summon result screen: open while its object is active; it brings its own camera and canvas.
class Summon_result_panel final : public Behaviour {
public:
    ObjectRef<GameObject> summon_camera;
    ObjectRef<Canvas> summon_canvas;

    static Summon_result_panel* Instance() { return instance.Get(); }
    static bool IsOpen() { return instance.Get() && instance.Get()->gameObject().activeSelf(); }

protected:
    void OnAttach() override { instance = this; }

private:
    static inline ObjectRef<Summon_result_panel> instance;
};
