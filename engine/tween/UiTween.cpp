/*
 * Builds tweens of UI values by giving Tween::To a getter and a setter that hold a plain pointer
 * to the component. Setting that same component as the target is what keeps the pointer usable,
 * because a tween whose target is gone no longer calls either of them. Nothing is read here: the
 * start value is fetched when the tween first shows itself.
 */
#include "engine/tween/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

Tween UiTween::Scale(RectTransform& rect, Vector3 endValue, float duration) {
    RectTransform* moved = &rect;
    // SetTarget returns a reference to the temporary handle; returning Tween by value copies it
    // before that temporary ends.
    return Tween::To([moved] { return moved->localScale; }, [moved](Vector3 value) { moved->localScale = value; },
                     endValue, duration)
        .SetTarget(rect);
}

Tween UiTween::Scale(RectTransform& rect, float endValue, float duration) {
    // Each axis blends from its own start, so a scale of (1, 2, 1) going to 3 passes (2, 2.5, 2)
    // at an eased half.
    return Scale(rect, Vector3(endValue, endValue, endValue), duration);
}

Tween UiTween::AnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    RectTransform* moved = &rect;
    return Tween::To([moved] { return moved->anchoredPosition; },
                     [moved](Vector2 value) { moved->anchoredPosition = value; }, endValue, duration)
        .SetTarget(rect);
}

Tween UiTween::AnchorPosY(RectTransform& rect, float endValue, float duration) {
    RectTransform* moved = &rect;
    return Tween::To([moved] { return moved->anchoredPosition.y; },
                     [moved](float value) { moved->anchoredPosition.y = value; }, endValue, duration)
        .SetTarget(rect);
}

Tween UiTween::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* faded = &graphic;
    return Tween::To([faded] { return faded->color.a; }, [faded](float value) { faded->color.a = value; }, endAlpha,
                     duration)
        .SetTarget(graphic);
}

Tween UiTween::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* faded = &group;
    // Graphics under the group keep their own alpha: one at 0.5 in a group faded to 0.5 is drawn
    // at 0.25.
    return Tween::To([faded] { return faded->alpha; }, [faded](float value) { faded->alpha = value; }, endAlpha,
                     duration)
        .SetTarget(group);
}

Tween UiTween::Fill(Image& image, float endAmount, float duration) {
    Image* filled = &image;
    return Tween::To([filled] { return filled->fillAmount(); }, [filled](float value) { filled->SetFillAmount(value); },
                     endAmount, duration)
        .SetTarget(image);
}
