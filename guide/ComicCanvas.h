#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

class ComicManager;

// The comic's page timer: turns the page every PageSeconds from its start, for as long as the scene lasts.
class ComicCanvas final : public Behaviour {
public:
    static constexpr double PageSeconds = 3.0;

    ObjectRef<ComicManager> comicManager;

    void Start() override;
    Routine CallComicManager();
};
