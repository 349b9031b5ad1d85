#pragma once
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Vector2.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI fields, each targeted at the component it moves, so it dies with it.
class UiTween {
public:
    static Tween Scale(RectTransform& rect, Vector3 endValue, float duration);
    // The same value on all three axes.
    static Tween Scale(RectTransform& rect, float endValue, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 endValue, float duration);
    // Only y; x keeps whatever it is given meanwhile.
    static Tween AnchorPosY(RectTransform& rect, float endValue, float duration);
    // The colour's alpha; red, green and blue keep whatever they are given meanwhile.
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween Fill(Image& image, float endAmount, float duration);
};
