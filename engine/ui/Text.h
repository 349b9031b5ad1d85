#pragma once
#include <string>

#include "engine/ui/Graphic.h"

// Plain text; tags in it are shown as written.
class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;
};
