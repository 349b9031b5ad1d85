#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/core/Singletone.h"
#include "engine/ui/Image.h"

class GameObject;

// The lowest UI canvas: its tinted overlay, coloured by skill effects while they play.
class CanvasRef_Sort_0 final : public Singletone<CanvasRef_Sort_0> {
public:
    ObjectRef<Image> fadeUI;

    static void Template(GameObject& root);
};
