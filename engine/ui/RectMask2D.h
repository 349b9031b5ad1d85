#pragma once
#include "engine/ui/UiBehaviour.h"

// While enabled, the objects under it show, and are hit, only inside its rect (a scroll view's viewport).
class RectMask2D final : public UiBehaviour {};
