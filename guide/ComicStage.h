#pragma once
#include <string>
#include <vector>

#include "engine/ui/Vector2.h"

// What the prologue shows, as the art would hold it: the comic's pages in order, the staged scene's background and
// fire, and each puppy's start point and waypoints in the background's units. Read from the resource
// "ui/Comic.tsv" (content/ui/Comic.tsv).
struct ComicStage {
    static constexpr const char* ResourceName = "ui/Comic.tsv";

    struct Picture {
        std::string sprite;
        Vector2 size;
    };
    struct Figure {
        std::string name;
        Vector2 start;
        std::vector<Vector2> waypoints;
    };

    std::vector<std::string> pages;
    Picture background;
    Picture fire;
    std::vector<Figure> figures;
    // Characters of a line that fit in one page of a speech bubble.
    int bubbleChars = 40;

    // The resource's rows; a row it cannot read is logged and left out.
    static ComicStage Load();
};
