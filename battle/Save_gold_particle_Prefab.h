#pragma once
#include <string>
#include <vector>

#include "battle/Save_gold_particle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

// A burst of coin sprites flying to one target; it destroys itself six seconds after it starts.
class Save_gold_particle_Prefab final : public Behaviour {
public:
    static constexpr float LifeSeconds = 5.0f;

    std::vector<ObjectRef<Save_gold_particle>> list_save_gold_sprite;
    std::vector<std::string> list_save_gold_particle_sprite;
    int type = 0;
    ObjectRef<GameObject> target;
    float time = 0.0f;
    // Children to use; 0 means all of them.
    int obj_count = 0;

    void Start() override;

private:
    Routine LifeCheck();
};
