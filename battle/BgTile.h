#pragma once
#include <string>

#include "engine/core/Component.h"

// One picture of a background layer; only the picture's name matters here, the renderer draws it.
class BgTile final : public Component {
public:
    std::string sprite;
};
